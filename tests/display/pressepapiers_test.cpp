/*
 * Checks how verses are turned into clipboard text and how the copy commands use it. A verse is
 * laid out by the four fields of sMiseEnFormeCopie, verses are joined with CRLF, and the plain
 * text becomes an RTF document whose groups stay balanced; each counting call made with a null
 * buffer must match the size actually written. Appending either extends an existing RTF document
 * before its closing brace or starts a fresh one. Copies take their options and book names from a
 * cSourceCopieEssai, write to an in-memory clipboard, beep on success and log a message on
 * failure. The model fixture then drives the same copies through commands on a displayed result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "bible/labible.h"
#include "bible/petitebible.h"
#include "display/action.h"
#include "display/copieversets.h"
#include "display/nomslivres.h"
#include "display/reference.h"
#include "display/textepressepapiers.h"
#include "foundation/listeobjets.h"
#include "search/modele.h"
#include "search/magasinjournal.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "settings/optionsmodele.h"
#include "settings/optionspressepapiers.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"
#include "support/pressepapiersmemoire.h"

namespace {

// Book names for the tests: book 0 is "Genèse", every other book "Livre", and psalms are "Psaume".
class cNomsGenese : public cNomsLivres {
public:
    const char *pszNomLivre(int32_t iLivre) override { return iLivre == 0 ? "Genèse" : "Livre"; }
    const char *pszNomPsaume() override { return "Psaume"; }
};

// Takes a malloc'd string from the code under test, frees it and returns a copy. A null result
// fails the expectation and becomes an empty string, so the remaining cases of a loop still run.
std::string sPrend(char *psz) {
    EXPECT_NE(psz, nullptr);
    std::string s = psz ? psz : "";
    std::free(psz);
    return s;
}

// The header every expected RTF document begins with; a document then ends with one brace matching
// its opening one.
const std::string sEntete = "{\\rtf1\\ansi\\ansicpg1252\n";

// Whether every brace opened in the Rich Text is closed, none too early.
bool bAccoladesEquilibrees(const std::string &sRtf) {
    int iProfondeur = 0;
    for (size_t i = 0; i < sRtf.size(); i++) {
        // A backslash escapes the next character, so \{ and \} are skipped and never counted.
        if (sRtf[i] == '\\') {
            i++;
            continue;
        }
        if (sRtf[i] == '{') iProfondeur++;
        if (sRtf[i] == '}' && --iProfondeur < 0) return false;
        // For "{a}}" the depth returns to 0 at index 2 with a character still left, so the check
        // fails there. Text that does not open with "{" fails at its first character unless that
        // is its only one.
        if (iProfondeur == 0 && i + 1 < sRtf.size()) return false;  // text after the document
    }
    return iProfondeur == 0;
}

}  // namespace

TEST(TextePressePapiers, MiseEnPageDUnVerset) {
    // Each row is {reference position, separator, quotes, parentheses}. -1 puts the reference
    // first and 1 puts it last, while 0 and 7 both drop it. Quotes add a no-break space inside
    // each mark.
    struct {
        sMiseEnFormeCopie forme;
        const char *pszAttendu;
    } cas[] = {
        {{-1, '\t', 1, 1}, "(Genèse 1:1)\t\xAB\xA0" "Au commencement\xA0\xBB"},
        {{1, ' ', 0, 0}, "Au commencement Genèse 1:1"},
        {{0, ' ', 0, 1}, "Au commencement"},
        {{0, ' ', 1, 1}, "\xAB\xA0" "Au commencement\xA0\xBB"},
        {{1, ' ', 1, 1}, "\xAB\xA0" "Au commencement\xA0\xBB (Genèse 1:1)"},
        {{-1, '#', 0, 0}, "Genèse 1:1#Au commencement"},
        {{7, '\t', 0, 1}, "Au commencement"},
    };
    cNomsGenese noms;
    cReference verset(0, 1, 1, "Au commencement");
    for (auto &c : cas) {
        EXPECT_EQ(sPrend(pszVersetCopie(c.forme, verset, noms)), c.pszAttendu) << c.forme.iPositionReference;
        // With a null buffer uEcritVersetCopie only counts; given the reference already as text,
        // its count must equal the formatted length for every layout.
        EXPECT_EQ(uEcritVersetCopie(c.forme, "Genèse 1:1", "Au commencement", nullptr), std::strlen(c.pszAttendu));
    }
}

TEST(TextePressePapiers, LesOptionsSontLuesParLeurNom) {
    cEnregistreurMessages enregistreur;
    cOptionsPressePapiers options;
    // Defaults: reference after the verse, a space (32) as separator, quotes and parentheses on.
    sMiseEnFormeCopie forme = MiseEnFormeCopie(options);
    EXPECT_EQ(forme.iPositionReference, 1);
    EXPECT_EQ(forme.iSeparateur, 32);
    EXPECT_EQ(forme.bGuillemets, 1);
    EXPECT_EQ(forme.bParentheses, 1);
    // Only three options change, so parentheses keep their default of 1.
    options.Modifie(OPTION_PP_POSITION_REFERENCE, -1);
    options.Modifie(OPTION_PP_SEPARATEUR, 9);
    options.Modifie(OPTION_PP_GUILLEMETS, 0);
    forme = MiseEnFormeCopie(options);
    EXPECT_EQ(forme.iPositionReference, -1);
    EXPECT_EQ(forme.iSeparateur, 9);
    EXPECT_EQ(forme.bGuillemets, 0);
    EXPECT_EQ(forme.bParentheses, 1);
    // Reading options by their names must log no message.
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

TEST(TextePressePapiers, TroisVersetsPuisLesCochesSeulement) {
    cNomsGenese noms;
    cReference v1(0, 1, 1, "Au commencement"), v2(0, 1, 2, "La terre"), v3(0, 1, 3, "Dieu dit");
    // The list is given the addresses of the verses above, so they must outlive it.
    cListeObjets versets(0, 0);
    versets.iAjoute(&v1);
    versets.iAjoute(&v2);
    versets.iAjoute(&v3);
    sMiseEnFormeCopie forme = {1, ' ', 0, 0};
    // Third argument 0 copies every verse, and each line ends with CRLF, the last one included.
    std::string sTexte = sPrend(pszVersetsCopie(forme, versets, 0, noms));
    EXPECT_EQ(sTexte, "Au commencement Genèse 1:1\r\nLa terre Genèse 1:2\r\nDieu dit Genèse 1:3\r\n");
    // In RTF each CRLF-ended line becomes a group {line\r\par}: the line feed gives way to \par,
    // and one brace closes the document.
    EXPECT_EQ(sPrend(pszRtf(sTexte.c_str(), 1)), sEntete +
                                                     "{Au commencement Genèse 1:1\r\\par}"
                                                     "{La terre Genèse 1:2\r\\par}"
                                                     "{Dieu dit Genèse 1:3\r\\par}"
                                                     "}");

    // With 1, only checked verses are copied; none checked gives an empty string, not a null one.
    EXPECT_EQ(sPrend(pszVersetsCopie(forme, versets, 1, noms)), "") << "aucun verset coché";
    v2.bCoche = 1;
    EXPECT_EQ(sPrend(pszVersetsCopie(forme, versets, 1, noms)), "La terre Genèse 1:2\r\n");
}

TEST(TextePressePapiers, RichText) {
    // Rows are text, header flag and expected RTF. "oe" in "coeur", "oeil" and a lone "oe" becomes
    // the byte \x9C, while "moelle" keeps its letters. Backslash and braces gain a backslash, the
    // no-break space becomes \~, a line end closes a {…\r\par} group, and without the header no
    // closing brace is added.
    struct {
        const char *pszTexte;
        int bEntete;
        std::string sAttendu;
    } cas[] = {
        {"Mon coeur et mon oeil", 1, sEntete + "Mon c\x9Cur et mon \x9Cil}"},
        {"la moelle, oe", 0, "la moelle, \x9C"},
        {"a\\b{c}d\xA0" "e", 1, sEntete + "a\\\\b\\{c\\}d\\~e}"},
        {"un\r\ndeux", 1, sEntete + "{un\r\\par}deux}"},
        {"\r\nsuite", 0, "{\r\\par}suite"},
        {"", 1, sEntete + "}"},
    };
    for (auto &c : cas) {
        std::string sRtf = sPrend(pszRtf(c.pszTexte, c.bEntete));
        EXPECT_EQ(sRtf, c.sAttendu) << c.pszTexte;
        // The size counted beforehand is the size written.
        EXPECT_EQ(uEcritRtf(c.pszTexte, c.bEntete, nullptr), sRtf.size()) << c.pszTexte;
        // Only documents with the header form one outer group; a headerless fragment such as "la
        // moelle, …" would fail bAccoladesEquilibrees at its first character.
        if (c.bEntete) {
            EXPECT_TRUE(bAccoladesEquilibrees(sRtf)) << sRtf;
        }
    }
}

TEST(TextePressePapiers, FinsDeLigneCRLF) {
    struct {
        const char *pszTexte, *pszAttendu;
    } cas[] = {{"a\nb\r\nc\n", "a\r\nb\r\nc\r\n"}, {"\n\n", "\r\n\r\n"}, {"sans fin", "sans fin"}, {"", ""}};
    // A lone LF becomes CRLF, an existing CRLF is not doubled, and no line end is added at the
    // end.
    for (auto &c : cas) EXPECT_EQ(sPrend(pszAvecCRLF(c.pszTexte)), c.pszAttendu);
}

TEST(TextePressePapiers, AjoutApresUnDocumentOuSansDocument) {
    // After one verse copied: the added verse follows a paragraph break, inside the document.
    std::string sRtf = sPrend(pszRtfAjoute((sEntete + "un}").c_str(), "un", "\r\ndeux"));
    // The old closing brace is dropped, the added text is converted as pszRtf does without header,
    // and a new brace closes the document.
    EXPECT_EQ(sRtf, sEntete + "un{\r\\par}deux}");
    EXPECT_TRUE(bAccoladesEquilibrees(sRtf));
    // A document that another program ended with a line end.
    EXPECT_EQ(sPrend(pszRtfAjoute((sEntete + "un}\r\n").c_str(), "un", "\r\ndeux")), sEntete + "un{\r\\par}deux}");
    // Nothing on the clipboard, or no document: a fresh one, which carries
    // the plain text another program left, escaped.
    EXPECT_EQ(sPrend(pszRtfAjoute(nullptr, nullptr, "\r\ndeux")), sEntete + "{\r\\par}deux}");
    // A string without the RTF header is not taken as a document, so with no plain text the result
    // equals the empty-clipboard case.
    EXPECT_EQ(sPrend(pszRtfAjoute("pas de document", nullptr, "\r\ndeux")), sEntete + "{\r\\par}deux}");
    // Plain text left on the clipboard is escaped and split into paragraph groups ahead of the
    // added verse.
    EXPECT_EQ(sPrend(pszRtfAjoute(nullptr, "a{b}\\c\r\nd", "\r\ndeux")),
              sEntete + "{a\\{b\\}\\\\c\r\\par}{d\r\\par}deux}");
    // Plain text is simply joined; with no previous text only the added text remains, its leading
    // CRLF kept.
    EXPECT_EQ(sPrend(pszTexteAjoute("un", "\r\ndeux")), "un\r\ndeux");
    EXPECT_EQ(sPrend(pszTexteAjoute(nullptr, "\r\ndeux")), "\r\ndeux");
}

TEST(CopieVersets, CopierPuisAjouterUnVerset) {
    cEnregistreurMessages enregistreur;
    cPressePapiersMemoire pressePapiers;
    cOptionsPressePapiers options;
    options.Modifie(OPTION_PP_GUILLEMETS, 0);
    cNomsGenese noms;
    cReference v1(0, 1, 1, "Au commencement"), v2(0, 1, 2, "La terre");

    EXPECT_EQ(iCopieVerset(&v1), COPIE_IMPOSSIBLE) << "sans source, rien n'est copié";
    EXPECT_EQ(pressePapiers.iAppels, 0);

    // Once the source exists, copies find their options and names through it. Quotes are off and
    // the other options are defaults, so the reference follows in parentheses.
    cSourceCopieEssai source(&options, &noms);
    EXPECT_EQ(iCopieVerset(&v1), 0);
    EXPECT_EQ(pressePapiers.sTexte, "Au commencement (Genèse 1:1)");
    // Appending adds CRLF and the verse to the plain text, and a paragraph group inside the
    // existing RTF document.
    EXPECT_EQ(iAjouteVerset(&v2), 0);
    EXPECT_EQ(pressePapiers.sTexte, "Au commencement (Genèse 1:1)\r\nLa terre (Genèse 1:2)");
    EXPECT_EQ(pressePapiers.sRtf, sEntete + "Au commencement (Genèse 1:1){\r\\par}La terre (Genèse 1:2)}");
    EXPECT_EQ(enregistreur.iBips, 2) << "chaque copie réussie sonne";

    EXPECT_TRUE(enregistreur.aMessages.empty());
    // The memory clipboard is made to fail with system error 5, which the message then reports.
    pressePapiers.iResultat = PRESSE_PAPIERS_NON_OUVERT;
    pressePapiers.uErreurEchec = 5;
    EXPECT_EQ(iCopieVerset(&v1), PRESSE_PAPIERS_NON_OUVERT);
    EXPECT_EQ(enregistreur.iBips, 2) << "un échec ne sonne pas";
    // ... but says so, with the system's reason.
    ASSERT_EQ(enregistreur.aMessages.size(), 1u);
    EXPECT_EQ(enregistreur.aMessages[0].sTitre, "Presse-papiers");
    EXPECT_EQ(enregistreur.aMessages[0].sTexte,
              "Le texte copié n'a pas pu être placé dans le presse-papiers.\n\nErreur systeme 5");
}

TEST(CopieVersets, AjoutDansUnPressePapiersVide) {
    cEnregistreurMessages enregistreur;
    cPressePapiersMemoire pressePapiers;
    cOptionsPressePapiers options;
    cNomsGenese noms;
    cSourceCopieEssai source(&options, &noms);
    cReference verset(0, 1, 3, "Dieu dit");
    cObjet &objet = verset;
    sRectangle rect = {0, 0, 100, 100};
    // The command goes through the cObjet base. On an empty clipboard the verse keeps its leading
    // CRLF in the text and starts a fresh RTF document with an empty paragraph group. Default
    // options apply: quotes with no-break spaces, and the reference after the verse in
    // parentheses.
    EXPECT_TRUE(objet.bTraiteCommande(COMMANDE_AJOUTER_VERSET, 300, 5, &rect));
    EXPECT_EQ(pressePapiers.sTexte, "\r\n\xAB\xA0" "Dieu dit\xA0\xBB (Genèse 1:3)");
    EXPECT_EQ(pressePapiers.sRtf, sEntete + "{\r\\par}\xAB\\~Dieu dit\\~\xBB (Genèse 1:3)}");
}

namespace {

class CopieModele : public testing::Test {
protected:
    // Character tables are built once for the suite, before any test.
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    // Each test gets the small Bible written into its own temporary folder, from which the model
    // loads it.
    void SetUp() override { dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier()); }

    cEnregistreurMessages enregistreur;
    cDossierTemporaire dossier;
    cMagasinJournal magasin;
    cPressePapiersMemoire pressePapiers;
};

}  // namespace

TEST_F(CopieModele, CommandesDuResultatAffiche) {
    cModele modele(dossier.chemin.string().c_str());
    ASSERT_NE(modele.pVersets, nullptr);
    // With quotes off and the reference first, each line reads "(reference) text", using the
    // default space as separator.
    modele.pOptions->OptionsPressePapiers.Modifie(OPTION_PP_GUILLEMETS, 0);
    modele.pOptions->OptionsPressePapiers.Modifie(OPTION_PP_POSITION_REFERENCE, -1);
    sRectangle rect = {0, 0, 100, 100};
    // With nothing displayed, the command is refused.
    EXPECT_FALSE(modele.bTraiteCommande(COMMANDE_COPIER_AFFICHES, 0, 0, &rect)) << "rien d'affiché";

    ASSERT_NE(modele.pAffiche(modele.pVersets->pPassage(18, 2, -1, 0), 0, 1), nullptr);  // Psalm 3
    // The results belong to the model's current action: the psalm's subtitle and its verses 1 and
    // 2.
    cResultats *pResultats = modele.pActionCourante->pResultats;
    ASSERT_EQ(pResultats->iNombre(), 3);
    EXPECT_TRUE(modele.bTraiteCommande(COMMANDE_COPIER_AFFICHES, 0, 0, &rect));
    EXPECT_EQ(pressePapiers.sTexte,
              "(Psaume 3:(sous-titre)) Psaume de David.\r\n"
              "(Psaume 3:1) Ô Éternel, que mes ennemis sont nombreux!\r\n"
              "(Psaume 3:2) Combien qui disent à mon sujet: Plus de salut pour lui!\r\n");

    // Checking the second result narrows COPIER_COCHES to that verse alone.
    pResultats->pVerset(1)->bCoche = 1;
    EXPECT_TRUE(modele.bTraiteCommande(COMMANDE_COPIER_COCHES, 0, 0, &rect));
    EXPECT_EQ(pressePapiers.sTexte, "(Psaume 3:1) Ô Éternel, que mes ennemis sont nombreux!\r\n");

    // 1004 and 1005 go to the verse under the last context menu, then it is forgotten.
    EXPECT_FALSE(modele.bTraiteCommande(COMMANDE_COPIER_VERSET, 0, 0, &rect));
    pResultats->pDernierClique = pResultats->pVerset(2);
    EXPECT_TRUE(modele.bTraiteCommande(COMMANDE_COPIER_VERSET, 0, 0, &rect));
    // A single-verse copy has no trailing CRLF, unlike the list copies.
    EXPECT_EQ(pressePapiers.sTexte, "(Psaume 3:2) Combien qui disent à mon sujet: Plus de salut pour lui!");
    EXPECT_EQ(pResultats->pDernierClique, nullptr);
    // pDernierClique was cleared by the copy, so the add command has no verse and is refused.
    EXPECT_FALSE(modele.bTraiteCommande(COMMANDE_AJOUTER_VERSET, 0, 0, &rect));
    // Three successful copies beeped; the refused commands did not.
    EXPECT_EQ(enregistreur.iBips, 3);
}
