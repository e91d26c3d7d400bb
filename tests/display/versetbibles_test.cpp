/*
 * Checks looking up one verse, by book, chapter and verse numbers, in every Bible of a catalogue.
 * Each Bible answers with its own book names and reference, says the verse is absent, or reports
 * that its file cannot be read. The fixture writes three small Bible files and catalogues them;
 * VersetDansLesBibles then gives one sVersetBible per Bible. Those entries feed
 * iCopieVersetBibles, which needs a copy source for its options and fills the in-memory clipboard
 * with text and RTF. They also feed LignesVersetBibles, which lays them out as wrapped lines at a
 * pixel width.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bible/listebibles.h"
#include "bible/petitebible.h"
#include "display/copieversets.h"
#include "display/versetbibles.h"
#include "search/tables.h"
#include "settings/optionspressepapiers.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"
#include "support/pressepapiersmemoire.h"

namespace {

// A Bible of the fixture: its language, book names and verses.
std::string sBible(const char *pszLangue, std::vector<std::pair<int, std::string>> aNoms,
                   std::vector<std::tuple<int, int, int, const char *>> aVersets) {
    // Builds a Bible file in memory from the header's language, a section of book names keyed by
    // book index, and each verse as (book, chapter, verse, text). The file's bytes are returned as
    // a string.
    cEcrivainBible e;
    e.Cartouche.sLangue = pszLangue;
    e.bSectionNoms = 1;
    e.aNoms = std::move(aNoms);
    for (const auto &v : aVersets) e.iAjouteVerset(std::get<0>(v), std::get<1>(v), std::get<2>(v), std::get<3>(v));
    return e.sFichier();
}

// Three Bibles that number and name Genesis differently: the French one
// (Genesis 1:1-3, 2:1, Psalms with a title, Jude 1-2), an English one without
// Genesis 1:2 and Jude 1, and a German one without Genesis 1 whose Genesis
// is "1. Mose". The catalogue reads their headers only, as at start.
class VersetBibles : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        dossier.Ecrit("francaise.kvx", PetiteBible().sFichier());
        // Jude verses are written with chapter 0, the number the lookups below use for that book.
        dossier.Ecrit("anglaise.kvx", sBible("English (Test)", {{0, "Genesis"}, {64, "Jude"}},
                                             {{0, 1, 1, "In the beginning God created the heaven and the earth."},
                                              {0, 1, 3, "And God said, Let there be light."},
                                              {0, 2, 1, "Thus the heavens and the earth were finished."},
                                              {64, 0, 2, "Mercy unto you."}}));
        dossier.Ecrit("allemande.kvx", sBible("Deutsch", {{0, "1. Mose"}, {64, "Judas"}},
                                              {{0, 2, 1, "So wurden vollendet Himmel und Erde."},
                                               {64, 0, 1, "Judas, ein Knecht Jesu Christi."}}));
    }
    // Fails the test unless iChercheBibles returns 0; the Bibles' texts stay unloaded, as pBible
    // stays null.
    void Catalogue() { ASSERT_EQ(iChercheBibles(&bibles, dossier.chemin.string().c_str(), 1), 0); }

    cEnregistreurMessages enregistreur;
    cDossierTemporaire dossier;
    cListeBibles bibles;
};

// Each Bible's entry as "name | reference | text", or "name | absent".
std::vector<std::string> asEntrees(const std::vector<sVersetBible> &versets) {
    std::vector<std::string> as;
    // Any state other than present or absent is shown as unreadable, with its message.
    for (const sVersetBible &v : versets)
        as.push_back(v.sBible + " | " +
                     (v.eEtat == VERSET_PRESENT ? v.sReference + " | " + v.sTexte
                      : v.eEtat == VERSET_ABSENT ? std::string("absent")
                                                 : "illisible: " + v.sTexte));
    return as;
}

}  // namespace

TEST_F(VersetBibles, ChaqueBibleParNumerosEtSesNomsDeLivres) {
    Catalogue();
    ASSERT_EQ(bibles.iNombre(), 3);
    // Only headers are loaded, yet the lookups below return verse texts, so VersetDansLesBibles
    // obtains the texts itself.
    EXPECT_EQ(bibles.pFichier(0)->pBible, nullptr) << "en-têtes seuls avant la première lecture";
    // Entries come as Deutsch, English, Français. Each Bible names Genesis its own way, and a
    // verse missing from one Bible still shows in the others. Jude, stored with chapter 0, is
    // referenced as "Jude 2", and verse 0 of a psalm is its subtitle. Genesis 3 and books 65 and
    // 66, held by no Bible, give absent everywhere rather than an error.
    struct {
        uint16_t usLivre, usChapitre, usVerset;
        std::vector<std::string> asAttendues;
    } cas[] = {
        {0, 1, 3,
         {"Deutsch | absent", "English (Test) | Genesis 1:3 | And God said, Let there be light.",
          "Français | Genèse 1:3 | Dieu dit: Que la lumière soit!"}},
        {0, 1, 2,
         {"Deutsch | absent", "English (Test) | absent", "Français | Genèse 1:2 | La terre était informe et vide."}},
        {0, 2, 1,
         {"Deutsch | 1. Mose 2:1 | So wurden vollendet Himmel und Erde.",
          "English (Test) | Genesis 2:1 | Thus the heavens and the earth were finished.",
          "Français | Genèse 2:1 | Ainsi furent achevés les cieux et la terre."}},
        {64, 0, 2,
         {"Deutsch | absent", "English (Test) | Jude 2 | Mercy unto you.",
          "Français | Jude 2 | Que la miséricorde vous soit multipliée!"}},
        {18, 3, 0,
         {"Deutsch | absent", "English (Test) | absent", "Français | Psaume 3:(sous-titre) | Psaume de David."}},
        {0, 3, 1, {"Deutsch | absent", "English (Test) | absent", "Français | absent"}},
        {65, 1, 1, {"Deutsch | absent", "English (Test) | absent", "Français | absent"}},
        {66, 1, 1, {"Deutsch | absent", "English (Test) | absent", "Français | absent"}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(asEntrees(VersetDansLesBibles(bibles, c.usLivre, c.usChapitre, c.usVerset)), c.asAttendues)
            << c.usLivre << " " << c.usChapitre << ":" << c.usVerset;
    // No lookup logs a message, absent verses included.
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

TEST_F(VersetBibles, UneBibleIllisibleLeDitASaPlace) {
    // The file's structure is sound, so the catalogue takes it; its text is damaged.
    cEcrivainBible abimee = PetiteBible();
    abimee.Cartouche.sLangue = "Zoulou";
    std::string sAbimee = abimee.sFichier();
    // Flipping bit 0x20 of the byte 40 from the end damages the text while leaving what the
    // catalogue checks intact.
    sAbimee[sAbimee.size() - 40] ^= 0x20;
    dossier.Ecrit("abimee.kvx", sAbimee);
    Catalogue();
    ASSERT_EQ(bibles.iNombre(), 4);
    const std::vector<sVersetBible> versets = VersetDansLesBibles(bibles, 0, 2, 1);
    ASSERT_EQ(versets.size(), 4u);
    // The damaged file "abimee.kvx" would sort first by file name, yet its entry comes last after
    // Français, in line with its language "Zoulou".
    EXPECT_EQ(versets[2].eEtat, VERSET_PRESENT) << "les autres Bibles restent lues";
    EXPECT_EQ(versets[3].eEtat, BIBLE_ILLISIBLE);
    EXPECT_EQ(versets[3].sTexte.rfind("abimee.kvx : le fichier est abîmé", 0), 0u) << versets[3].sTexte;
    EXPECT_EQ(versets[3].sTexte.find('\n'), std::string::npos) << "une ligne par Bible dans la copie";
    // For an unreadable Bible, the copied body is the message itself.
    EXPECT_EQ(sCorpsVersetBible(versets[3]), versets[3].sTexte);
}

TEST_F(VersetBibles, CopieEnTexteEtRichTextSelonLesOptions) {
    Catalogue();
    const std::vector<sVersetBible> versets = VersetDansLesBibles(bibles, 0, 1, 3);
    cOptionsPressePapiers options;
    cPressePapiersMemoire pressePapiers;
    // Without a copy source nothing is copied and the clipboard is never called.
    EXPECT_EQ(iCopieVersetBibles(versets), COPIE_IMPOSSIBLE) << "sans source de copie, rien n'est copié";
    EXPECT_EQ(pressePapiers.iAppels, 0);
    // Each Bible writes its own references: the source need not give book names.
    cSourceCopieEssai source(&options, nullptr);
    // Rows set the four clipboard options, then give the expected plain text and, for the first
    // row, the RTF. Each line starts with the Bible's language and " : ". The German Bible lacks
    // Genesis 1:3, so it gives the same fixed sentence in every layout.
    struct {
        int32_t iPosition, iSeparateur, bGuillemets, bParentheses;
        const char *pszTexte, *pszRtf;
    } cas[] = {
        // Quotes, the reference after the verse between parentheses (the default layout).
        {1, ' ', 1, 1,
         "Deutsch : Ce verset n'est pas dans cette Bible.\r\n"
         "English (Test) : \xAB\xA0" "And God said, Let there be light.\xA0\xBB (Genesis 1:3)\r\n"
         "Français : \xAB\xA0" "Dieu dit: Que la lumière soit!\xA0\xBB (Genèse 1:3)\r\n",
         "{\\rtf1\\ansi\\ansicpg1252\n"
         "{Deutsch : Ce verset n'est pas dans cette Bible.\r\\par}"
         "{English (Test) : \xAB\\~And God said, Let there be light.\\~\xBB (Genesis 1:3)\r\\par}"
         "{Français : \xAB\\~Dieu dit: Que la lumière soit!\\~\xBB (Genèse 1:3)\r\\par}}"},
        // The reference first, then a tab; no quotes, no parentheses.
        {-1, '\t', 0, 0,
         "Deutsch : Ce verset n'est pas dans cette Bible.\r\n"
         "English (Test) : Genesis 1:3\tAnd God said, Let there be light.\r\n"
         "Français : Genèse 1:3\tDieu dit: Que la lumière soit!\r\n",
         nullptr},
        // No reference at all: the Bible's name still heads each verse.
        {0, ' ', 0, 1,
         "Deutsch : Ce verset n'est pas dans cette Bible.\r\n"
         "English (Test) : And God said, Let there be light.\r\n"
         "Français : Dieu dit: Que la lumière soit!\r\n",
         nullptr},
    };
    for (const auto &c : cas) {
        // The options change on the object the source points to, so each copy sees the new layout.
        options.Modifie(OPTION_PP_POSITION_REFERENCE, c.iPosition);
        options.Modifie(OPTION_PP_SEPARATEUR, c.iSeparateur);
        options.Modifie(OPTION_PP_GUILLEMETS, c.bGuillemets);
        options.Modifie(OPTION_PP_PARENTHESES, c.bParentheses);
        EXPECT_EQ(iCopieVersetBibles(versets), PRESSE_PAPIERS_FAIT);
        EXPECT_EQ(pressePapiers.sTexte, c.pszTexte);
        if (c.pszRtf) {
            EXPECT_EQ(pressePapiers.sRtf, c.pszRtf);
        }
    }
    // Each of the three copies succeeded and beeped once.
    EXPECT_EQ(enregistreur.iBips, 3);
}

TEST(LignesVersetBibles, NomPuisTexteRetourneALaLargeur) {
    sAvances avances;
    // Every character is 10 pixels wide, so widths below count characters.
    for (int32_t &i : avances.aiLargeur) i = 10;
    const std::vector<sVersetBible> versets = {
        {"Français", VERSET_PRESENT, "Jean 3:16", "Car Dieu a tant aimé le monde"},
        {"English", VERSET_ABSENT, "", ""},
    };
    // A column of 12 characters.
    const int32_t iLargeur = 2 * MARGE_VERSET_BIBLES + RETRAIT_VERSET_BIBLES + 120;
    int32_t iHauteur = 0;
    std::vector<std::string> as;
    // Each line is shown as "x,y genre reference|text": N for a Bible's name, V for a present
    // verse, R for the absent message. iReference counts the leading bytes of sTexte that belong
    // to the reference.
    for (const sLigneVersetBibles &l : LignesVersetBibles(versets, avances, iLargeur, &iHauteur))
        as.push_back(std::to_string(l.x) + "," + std::to_string(l.y) + " " + "NVR"[l.eGenre] + " " +
                     l.sTexte.substr(0, l.iReference) + "|" + l.sTexte.substr(l.iReference));
    // Reference and text wrap as one flow: "Jean 3:16 Car" is 13 characters, over 12, so the break
    // falls after the reference, which gets a line whose text part is empty. Names sit at x 8 and
    // verse lines at x 24, 20 pixels apart.
    EXPECT_EQ(as, (std::vector<std::string>{
                      "8,8 N |Français",
                      "24,28 V Jean 3:16|",
                      "24,48 V |Car Dieu a",
                      "24,68 V |tant aimé le",
                      "24,88 V |monde",
                      "8,118 N |English",
                      "24,138 R |Ce verset",
                      "24,158 R |n'est pas",
                      "24,178 R |dans cette",
                      "24,198 R |Bible.",
                  }));
    // 226 is 8 at the top, 20 for a name, four 20-pixel verse lines, 10 between Bibles, 20 for the
    // next name, four more lines and 8 at the bottom. The second name's y of 118 is 88 + 20 + 10.
    EXPECT_EQ(iHauteur, 226);

    // Narrower than the minimum column, the text wraps at that column (8
    // characters), the reference over two lines.
    std::vector<std::string> asEtroites;
    // At width 10 the reference splits into "Jean" and "3:16", and the text starts on the
    // reference's second line, where iReference is 4 and " Car" follows.
    for (const sLigneVersetBibles &l : LignesVersetBibles(versets, avances, 10, &iHauteur))
        asEtroites.push_back(l.sTexte.substr(0, l.iReference) + "|" + l.sTexte.substr(l.iReference));
    EXPECT_EQ(asEtroites, (std::vector<std::string>{"|Français", "Jean|", "3:16| Car", "|Dieu a", "|tant", "|aimé le",
                                                    "|monde", "|English", "|Ce", "|verset", "|n'est", "|pas dans",
                                                    "|cette", "|Bible."}));
    EXPECT_EQ(iHauteur, 8 + 20 + 6 * 20 + 10 + 20 + 6 * 20 + 8);
}
