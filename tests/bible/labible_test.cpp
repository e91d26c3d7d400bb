/*
 * Tests how cLaBible loads Bible files built in memory with cEcrivainBible, mostly from the small
 * PetiteBible, and how it describes the ones it refuses. A file is three sections in order: the
 * cartouche and the names section, each with a 2-byte length, then the text section with a 4-byte
 * length. Each loaded file goes through ChargeBible. A refused file sets bValide to 0 and records
 * a cause, a label number and a technical detail in Diagnostic, without emitting messages. Other
 * tests check the book, chapter and verse tables, passage lookup, checked verses, command 1603 and
 * labels taken from the interface language.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bible/chargebible.h"
#include "bible/petitebible.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "settings/ihmlangue.h"
#include "support/runsverset.h"

namespace {

// What a refused file tells: its cause and the label of the step that failed
// (the message built from them is tested with the catalogue).
struct sRefus {
    // A cause constant such as CAUSE_BIBLE_ABIMEE or CAUSE_BIBLE_TRONQUEE.
    int32_t iCause;
    // The label number of the failed step, for example 5303; it is 0 when the file is accepted.
    int32_t iLibelle;
};
const sRefus ACCEPTEE = {CAUSE_BIBLE_AUCUNE, 0};
const int32_t ABIMEE = CAUSE_BIBLE_ABIMEE;
const int32_t TRONQUEE = CAUSE_BIBLE_TRONQUEE;

// Reading shows nothing: the reason is kept for the one who names the file.
void VerifieRefus(const sBibleChargee &chargee, sRefus attendu) {
    // A refusal adds nothing to aMessages while loading, so the diagnostic is the only trace
    // checked.
    EXPECT_TRUE(chargee.aMessages.empty());
    EXPECT_EQ(chargee.pBible->Diagnostic.iCause, attendu.iCause);
    EXPECT_EQ(chargee.pBible->Diagnostic.iLibelle, attendu.iLibelle);
}

std::string sTexte(cLaBible &bible, int32_t i) {
    cReference *p = bible.pVerset(i);
    // A null position gives "<aucun>" instead of dereferencing, so an out-of-range position still
    // compares as a string.
    return p ? std::string(p->pTexte()->pszTexte()) : std::string("<aucun>");
}

std::string sOctets(std::initializer_list<int> octets) {
    std::string s;
    // Each int is cut to a char, so 0xFB becomes a single byte that the names section reads as
    // book -5.
    for (int i : octets) s += static_cast<char>(i);
    return s;
}

}  // namespace

TEST(LaBible, ChargeVersetsNomsEtTables) {
    sBibleChargee chargee = ChargeBible(PetiteBible().sFichier());
    cLaBible &b = *chargee.pBible;
    VerifieRefus(chargee, ACCEPTEE);
    ASSERT_EQ(b.bValide, 1);
    // PetiteBible holds 11 verses: Genesis has 4 over 2 chapters, Psalms has 5 over 3 chapters and
    // Jude has 2 with no chapter, which gives 4 + 5 + 2 = 11.
    EXPECT_EQ(b.iNombre(), 11);
    EXPECT_STREQ(b.pCartouche->szLangue, "Français");
    EXPECT_STREQ(b.aszNomsLivres[0], "Genèse");
    // Book 2 is missing from the names section, so it keeps its default name.
    EXPECT_STREQ(b.aszNomsLivres[1], "AT-Livre 2");
    EXPECT_STREQ(b.aszNomsLivres[18], "Psaumes");
    EXPECT_STREQ(b.szNomPsaume, "Psaume");
    EXPECT_STREQ(b.aszNomsLivres[64], "Jude");
    EXPECT_EQ(b.aiVersetsLivre[0], 4);
    EXPECT_EQ(b.aiVersetsLivre[18], 5);
    EXPECT_EQ(b.aiVersetsLivre[64], 2);
    EXPECT_EQ(b.aiVersetsLivre[1], 0);
    EXPECT_EQ(b.ausChapitresLivre[0], 2);
    EXPECT_EQ(b.ausChapitresLivre[18], 3);
    EXPECT_EQ(b.ausChapitresLivre[64], 0);
    // Six chapters are read: 2 in Genesis and 3 in Psalms, plus Jude counted as one. That is why
    // Jude's first chapter index is 5.
    EXPECT_EQ(b.iNombreChapitresLus(), 6);
    EXPECT_EQ(b.aiPremierChapitre[0], 0);
    EXPECT_EQ(b.aiPremierChapitre[18], 2);
    EXPECT_EQ(b.aiPremierChapitre[64], 5);
    EXPECT_EQ(b.aiPremierChapitre[1], POSITION_ABSENTE);
    // The table is indexed by chapter index. Genesis 1 has 3 verses, so Genesis 2 starts at
    // position 3. The two one-verse Psalm chapters sit at positions 4 and 5, so the third starts
    // at 6. Index 6 is past the sixth chapter.
    EXPECT_EQ(b.aiPremierVerset[0], 0);
    EXPECT_EQ(b.aiPremierVerset[1], 3);
    EXPECT_EQ(b.aiPremierVerset[4], 6);
    EXPECT_EQ(b.aiPremierVerset[6], POSITION_ABSENTE);
    // Psalm 3: its title at verse position 0, verse 1 at position 1.
    EXPECT_EQ(sTexte(b, b.iPosition(18, 2, 0)), "Psaume de David.");
    EXPECT_EQ(sTexte(b, b.iPosition(18, 2, 1)), "Ô Éternel, que mes ennemis sont nombreux!");
    cReference *pTitre = b.pVerset(b.iPosition(18, 2, 0));
    EXPECT_EQ(pTitre->iChapitre, 3);
    EXPECT_EQ(pTitre->iVerset, 0);
    EXPECT_EQ(sTexte(b, b.iPosition(0, 0, 0)), "Au commencement, Dieu créa les cieux et la terre.");
    EXPECT_EQ(b.pszNomLivre(64), std::string("Jude"));
    // Books are numbered 0 to 65, so 66 has no name.
    EXPECT_EQ(b.pszNomLivre(66), nullptr);
}

TEST(LaBible, PassagesValides) {
    sBibleChargee chargee = ChargeBible(PetiteBible().sFichier());
    cLaBible &b = *chargee.pBible;
    struct sCas {
        int16_t sLivre, sChapitre, sVerset;
        int bValide;
    } aCas[] = {
        {0, 0, 0, 1},   {0, 0, 2, 1},   {0, 0, 3, 0},  // Genesis 1:4 does not exist (2:1 follows)
        {0, 1, 0, 1},   {0, 2, 0, 0},   {0, -1, 0, 0}, {18, 2, 0, 1},  {18, 2, 2, 1},
        {18, 2, 3, 0},  {64, 0, 1, 1},  {64, -1, 0, 1}, {64, 1, 0, 0}, {64, 0, 2, 0},
        {1, 0, 0, 0},   {65, 0, 0, 0},  {66, 0, 0, 0}, {-1, 0, 0, 0},  {-32768, 0, 0, 0},
        {0, 0, 32767, 0}, {0, 32767, 0, 0},
    };
    for (const sCas &cas : aCas)
        EXPECT_EQ(b.bPassageValide(cas.sLivre, cas.sChapitre, cas.sVerset), cas.bValide)
            << cas.sLivre << " " << cas.sChapitre << " " << cas.sVerset;
}

TEST(LaBible, NomsParDefautSansSectionDesNoms) {
    cEcrivainBible e = PetiteBible();
    // Without a names section every book gets a default name: "AT-Livre n" for the 39 Old
    // Testament books and "NT-Livre n" for the 27 New Testament books, counted from 1. szNomPsaume
    // follows book 18.
    e.bSectionNoms = 0;
    sBibleChargee chargee = ChargeBible(e.sFichier());
    cLaBible &b = *chargee.pBible;
    ASSERT_EQ(b.bValide, 1);
    EXPECT_STREQ(b.aszNomsLivres[0], "AT-Livre 1");
    EXPECT_STREQ(b.aszNomsLivres[38], "AT-Livre 39");
    EXPECT_STREQ(b.aszNomsLivres[39], "NT-Livre 1");
    EXPECT_STREQ(b.aszNomsLivres[65], "NT-Livre 27");
    EXPECT_STREQ(b.szNomPsaume, "AT-Livre 19");
}

TEST(LaBible, SectionDesNoms) {
    // A 40-byte name is accepted; the case is named for the name being cut.
    const std::string sLongue(40, 'n');
    struct sCas {
        const char *pszNom;
        std::string sContenu;  // content of the names section
        int bValide;
        sRefus refus;
        const char *pszTechnique;
    } aCas[] = {
        {"livre 18 sans -18", sOctets({1, 18, 7}) + "Psaumes", 1, ACCEPTEE, ""},
        {"nom long coupé", sOctets({1, 5, 40}) + sLongue, 1, ACCEPTEE, ""},
        {"aucune entrée", sOctets({0}), 1, ACCEPTEE, ""},
        {"livre 66", sOctets({1, 66, 1}) + "x", 0, {ABIMEE, 5303}, ""},
        {"livre -5", sOctets({1, 0xFB, 1}) + "x", 0, {ABIMEE, 5304}, "-5"},
        {"numéro manquant", sOctets({2, 5, 1}) + "x", 0, {ABIMEE, 5301}, ""},
        {"nom coupé", sOctets({1, 5, 9}) + "abc", 0, {ABIMEE, 5302}, "3/9"},
        {"section vide", "", 0, {ABIMEE, 5300}, ""},
        {"octet en trop", sOctets({0, 0}), 0, {ABIMEE, 5399}, ""},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        cEcrivainBible e = PetiteBible();
        e.bSectionNoms = 0;
        e.Cartouche.ucDrapeaux = 3;
        // The file is assembled by hand: the cartouche, then the case's names content, then the
        // text, each framed by sSection with the given length width.
        std::string sFichier = cEcrivainBible::sSection(e.sContenuCartouche(), 2) +
                               cEcrivainBible::sSection(cas.sContenu, 2) +
                               cEcrivainBible::sSection(e.sContenuTexte(), 4);
        sBibleChargee chargee = ChargeBible(sFichier);
        EXPECT_EQ(chargee.pBible->bValide, cas.bValide);
        VerifieRefus(chargee, cas.refus);
        EXPECT_STREQ(chargee.pBible->Diagnostic.szTechnique, cas.pszTechnique);
        if (cas.bValide) {
            EXPECT_STREQ(chargee.pBible->szNomPsaume, chargee.pBible->aszNomsLivres[18]);
        }
    }
    // A names section with a wrong CRC: damaged, both CRCs in the figures.
    cEcrivainBible e = PetiteBible();
    std::string sFichier = e.sFichier();
    // uFinNoms is the offset just past the names section as sSection writes it. Flipping that
    // section's last byte must fail the CRC check, which reports the CRC values in the technical
    // detail.
    size_t uFinNoms = cEcrivainBible::sSection(e.sContenuCartouche(), 2).size() +
                      cEcrivainBible::sSection(e.sContenuNoms(), 2).size();
    sFichier[uFinNoms - 1] ^= 1;
    sBibleChargee chargee = ChargeBible(sFichier);
    EXPECT_EQ(chargee.pBible->bValide, 0);
    VerifieRefus(chargee, {ABIMEE, 5399});
    EXPECT_EQ(std::string(chargee.pBible->Diagnostic.szTechnique).rfind("CRC 0x", 0), 0u);
}

TEST(LaBible, LignesDuTexte) {
    // 2047 bytes of text plus 3 number bytes plus the line feed make 2051. That is the longest
    // line accepted: LigneTropLongue refuses 2052.
    const std::string sLong(2051 - 4, 'a');
    std::string s1190;
    // Line i has book i / 200, chapter 1 + i % 200 and verse 1, so every line opens a new chapter.
    // The 1190th line is refused after 1189 verses are kept.
    for (int i = 0; i < 1190; i++) s1190 += sOctets({i / 200, 1 + i % 200, 1}) + "v\n";
    struct sCas {
        const char *pszNom;
        std::string sTexte;  // content of the text section
        int bValide;
        int32_t iVersets;
        sRefus refus;
        const char *pszTechnique;
    } aCas[] = {
        {"sauts de ligne comme nombres", sOctets({10, 10, 10}) + "Texte\n", 1, 1, ACCEPTEE, ""},
        {"ligne de 2051 octets", sOctets({0, 1, 1}) + sLong + "\n", 1, 1, ACCEPTEE, ""},
        {"titre de psaume", sOctets({18, 3, 0}) + "Titre\n", 1, 1, ACCEPTEE, ""},
        {"titre hors des psaumes", sOctets({0, 1, 1}) + "a\n" + sOctets({19, 3, 0}) + "Titre\n", 0, 1,
         {ABIMEE, 5402}, "19 3:0"},
        {"livre 66", sOctets({66, 1, 1}) + "Texte\n", 0, 0, {ABIMEE, 5401}, "66 1:1"},
        {"1190 chapitres", s1190, 0, 1189, {ABIMEE, 5404}, ""},
        // The reader reports an unended last line as the end of the section.
        {"dernière ligne sans saut de ligne", sOctets({0, 1, 1}) + "a\n" + sOctets({0, 1, 2}) + "b", 1, 1, ACCEPTEE,
         ""},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        cEcrivainBible e;
        e.AjouteOctetsTexte(cas.sTexte);
        sBibleChargee chargee = ChargeBible(e.sFichier());
        EXPECT_EQ(chargee.pBible->bValide, cas.bValide);
        EXPECT_EQ(chargee.pBible->iNombre(), cas.iVersets);
        VerifieRefus(chargee, cas.refus);
        EXPECT_STREQ(chargee.pBible->Diagnostic.szTechnique, cas.pszTechnique);
    }
    cEcrivainBible e;
    // The verse numbered 10/10:10 keeps those numbers, and its text loses the trailing line feed.
    e.AjouteOctetsTexte(sOctets({10, 10, 10}) + "Texte\n");
    sBibleChargee chargee = ChargeBible(e.sFichier());
    cReference *p = chargee.pBible->pVerset(0);
    EXPECT_EQ(p->iLivre, 10);
    EXPECT_EQ(p->iChapitre, 10);
    EXPECT_EQ(p->iVerset, 10);
    EXPECT_EQ(sTexte(*chargee.pBible, 0), "Texte");
}

// A text section of several hundred kilobytes is read in pieces: lines of
// every length cross the pieces' edges, numbers are often 10 (a line feed's
// byte), and each verse keeps its own numbers and text. A refused line far in
// the text is found all the same, after the lines before it.
TEST(LaBible, GrandTexteLuParMorceaux) {
    const int32_t iLignes = 5000;
    std::string sSection;
    std::vector<std::string> asTextes;
    // Line i gets book i / 80, chapter 1 + (i / 10) % 20 and verse 1 + i % 10. For example, i = 9
    // gives {0, 1, 10}, whose verse byte is a line feed. The highest book is 4999 / 80 = 62, still
    // valid.
    auto Numeros = [](int32_t i) { return sOctets({i / 80, 1 + (i / 10) % 20, 1 + i % 10}); };
    for (int32_t i = 0; i < iLignes; i++) {
        std::string sTexte;
        // Runs of three short lines put several line feeds in 64 bytes.
        const int32_t n = i % 5 < 3 ? 1 + i % 4 : 1 + (i * 37) % 300;
        for (int32_t k = 0; k < n; k++) sTexte += static_cast<char>('a' + (i + k) % 26);
        asTextes.push_back(sTexte);
        sSection += Numeros(i) + sTexte + "\n";
    }
    struct sCas {
        const char *pszNom;
        std::string sFin;  // what follows the 5000 lines
        int bValide;
        sRefus refus;
        const char *pszTechnique;
    } aCas[] = {
        {"lignes seules", "", 1, ACCEPTEE, ""},
        {"ligne trop longue au bout", Numeros(iLignes) + std::string(2100, 'x') + "\n" + Numeros(iLignes) + "y\n", 0,
         {ABIMEE, 5400}, "2104 > 2051"},
        {"dernière ligne trop longue sans saut", Numeros(iLignes) + std::string(2048, 'x'), 0, {ABIMEE, 5400},
         "2051 > 2051"},
        {"livre 66 au bout", sOctets({66, 1, 1}) + "z\n", 0, {ABIMEE, 5401}, "66 1:1"},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        cEcrivainBible e;
        e.AjouteOctetsTexte(sSection + cas.sFin);
        sBibleChargee chargee = ChargeBible(e.sFichier());
        EXPECT_EQ(chargee.pBible->bValide, cas.bValide);
        VerifieRefus(chargee, cas.refus);
        EXPECT_STREQ(chargee.pBible->Diagnostic.szTechnique, cas.pszTechnique);
        // Every case, refused or not, must keep exactly the 5000 earlier lines. A refusal at the
        // end neither drops them nor adds the bad line.
        ASSERT_EQ(chargee.pBible->iNombre(), iLignes);
        for (int32_t i = 0; i < iLignes; i++) {
            cReference *p = chargee.pBible->pVerset(i);
            const std::string sNumeros = Numeros(i);
            // The number bytes are compared as unsigned char, matching how the verse stores them.
            ASSERT_EQ(p->iLivre, static_cast<unsigned char>(sNumeros[0])) << i;
            ASSERT_EQ(p->iChapitre, static_cast<unsigned char>(sNumeros[1])) << i;
            ASSERT_EQ(p->iVerset, static_cast<unsigned char>(sNumeros[2])) << i;
            ASSERT_EQ(sTexte(*chargee.pBible, i), asTextes[static_cast<size_t>(i)]) << i;
        }
    }
}

TEST(LaBible, LigneTropLongue) {
    cEcrivainBible e;
    // 3 number bytes plus 2048 bytes plus the line feed give 2052, one more than the limit, and no
    // verse is kept.
    e.AjouteOctetsTexte(sOctets({0, 1, 1}) + std::string(2048, 'a') + "\n");
    sBibleChargee chargee = ChargeBible(e.sFichier());
    EXPECT_EQ(chargee.pBible->bValide, 0);
    EXPECT_EQ(chargee.pBible->iNombre(), 0);
    VerifieRefus(chargee, {ABIMEE, 5400});
    EXPECT_STREQ(chargee.pBible->Diagnostic.szTechnique, "2052 > 2051");
}

TEST(LaBible, FichiersRefuses) {
    cEcrivainBible e = PetiteBible();
    const std::string sBonne = e.sFichier();
    const std::string sEntete = cEcrivainBible::sSection(e.sContenuCartouche(), 2) +
                                cEcrivainBible::sSection(e.sContenuNoms(), 2);
    // Flipping a bit in the file's last byte spoils the text CRC without changing any length.
    std::string sCRCFaux = sBonne;
    sCRCFaux.back() ^= 0x40;
    struct sCas {
        const char *pszNom;
        std::string sOctets;
        sRefus refus;
        const char *pszTechnique;  // null: not checked (CRC values)
    } aCas[] = {
        {"onze octets", sBonne.substr(0, 11), {TRONQUEE, 5151}, "11 < 12"},
        {"ancien format", sOctets({0, 1, 1}) + "Au commencement, Dieu créa", {CAUSE_BIBLE_ANCIENNE, 5152}, ""},
        {"sans section de texte", sEntete, {TRONQUEE, 5102}, "4"},
        {"longueur du texte coupée", sEntete + sOctets({7, 0}), {TRONQUEE, 5102}, "4"},
        {"section de texte de 7 octets", sEntete + sOctets({7, 0, 0, 0}), {ABIMEE, 5102}, "6"},
        {"CRC du texte faux", sCRCFaux, {ABIMEE, 5499}, nullptr},
        {"CRC du texte absent", sBonne.substr(0, sBonne.size() - 4), {TRONQUEE, 5499}, ""},
        {"texte coupé", sBonne.substr(0, sBonne.size() - 20), {TRONQUEE, 5499}, ""},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        sBibleChargee chargee = ChargeBible(cas.sOctets);
        EXPECT_EQ(chargee.pBible->bValide, 0);
        VerifieRefus(chargee, cas.refus);
        if (cas.pszTechnique) {
            EXPECT_STREQ(chargee.pBible->Diagnostic.szTechnique, cas.pszTechnique);
        }
    }

    // A missing file.
    cEnregistreurMessages messages;
    cLaBible absente("absente-de-partout.kvx");
    EXPECT_EQ(absente.bValide, 0);
    EXPECT_TRUE(messages.aMessages.empty());
    EXPECT_EQ(absente.Diagnostic.iCause, CAUSE_BIBLE_ILLISIBLE);
    EXPECT_EQ(absente.Diagnostic.iLibelle, 5101);
}

TEST(LaBible, FichiersAbimesDonnentUneBibleInvalide) {
    const std::string sBonne = PetiteBible().sFichier();
    // Every truncation point, and one flipped bit in every byte: each byte
    // belongs to a section and is covered by its CRC.
    std::vector<std::string> aFichiers;
    // Every prefix, from empty up to one byte short, comes first in aFichiers, so an index below
    // the file size identifies a truncation.
    for (size_t n = 0; n < sBonne.size(); n++) aFichiers.push_back(sBonne.substr(0, n));
    for (size_t i = 0; i < sBonne.size(); i++) {
        std::string s = sBonne;
        // Byte i has bit i % 8 flipped, so all eight bit positions are exercised across the file.
        s[i] = static_cast<char>(s[i] ^ (1 << (i % 8)));
        aFichiers.push_back(s);
    }
    for (size_t i = 0; i < aFichiers.size(); i++) {
        sBibleChargee chargee = ChargeBible(aFichiers[i]);
        ASSERT_EQ(chargee.pBible->bValide, 0) << i;
        ASSERT_TRUE(chargee.aMessages.empty()) << i;
        // Cut short: told as such, whatever section it ends in.
        if (i < sBonne.size()) {
            ASSERT_EQ(chargee.pBible->Diagnostic.iCause, TRONQUEE) << i;
        }
        // A flipped bit may be reported under any cause, as long as some cause is given.
        ASSERT_NE(chargee.pBible->Diagnostic.iCause, CAUSE_BIBLE_AUCUNE) << i;
    }
}

TEST(LaBible, Commande1603DecocheTout) {
    sBibleChargee chargee = ChargeBible(PetiteBible().sFichier());
    cLaBible &b = *chargee.pBible;
    b.pVerset(0)->bCoche = 1;
    b.pVerset(10)->bCoche = 1;
    sRectangle rectangle = {0, 0, 500, 400};
    // Command 1603 clears every mark and returns 1. It sets iDroite to 19 and leaves iBas at 400.
    EXPECT_EQ(b.bTraiteCommande(1603, 0, 0, &rectangle), 1);
    for (int32_t i = 0; i < b.iNombre(); i++) EXPECT_EQ(b.pVerset(i)->bCoche, 0);
    EXPECT_EQ(rectangle.iDroite, 19);
    EXPECT_EQ(rectangle.iBas, 400);
    // Command 1602 is not handled here and returns 0.
    EXPECT_EQ(b.bTraiteCommande(1602, 0, 0, &rectangle), 0);
}

TEST(LaBible, LibellesDeLaLangue) {
    // A label used as a format is used only when its conversions match the default.
    IHMLangue().AjouteLibelle(new cIHMLibelle(5030, "%s%n"));
    IHMLangue().AjouteLibelle(new cIHMLibelle(5031, "Livre NT n°%d"));
    IHMLangue().AjouteLibelle(new cIHMLibelle(5151, "File too short."));
    IHMLangue().AjouteLibelle(new cIHMLibelle(5150, "BIBLE ERROR"));
    cEcrivainBible e = PetiteBible();
    e.bSectionNoms = 0;
    sBibleChargee chargee = ChargeBible(e.sFichier());
    // 11 bytes are below the 12-byte minimum, which gives the truncation refusal with "11 < 12".
    sBibleChargee courte = ChargeBible("0123456789A");
    // The default language is restored after both loads, so later tests see the default labels.
    // The loads still used the replaced ones.
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
    EXPECT_STREQ(chargee.pBible->aszNomsLivres[0], "AT-Livre 1");
    EXPECT_STREQ(chargee.pBible->aszNomsLivres[65], "Livre NT n°27");
    // The refusal names the file, gives the cause message and ends with label 5151 and the detail
    // in parentheses. The replaced 5150 text does not appear.
    EXPECT_EQ(courte.sRefus, "essai.kvx : le fichier est incomplet : sa fin manque.\nFile too short. (11 < 12)");
}

namespace {

// The chapter:verse of each verse of a result, "c:v" separated by spaces.
std::string sVersets(cResultats *p) {
    std::string s;
    for (int32_t i = 0; i < p->iNombre(); i++) {
        cReference *r = p->pVerset(i);
        // Each entry is written book/chapter:verse, for example "0/1:2".
        s += (s.empty() ? "" : " ") + std::to_string(r->iLivre) + "/" + std::to_string(r->iChapitre) + ":" +
             std::to_string(r->iVerset);
    }
    return s;
}

}  // namespace

TEST(LaBible, PassagesEtVersetsCoches) {
    sBibleChargee chargee = ChargeBible(PetiteBible().sFichier());
    cLaBible &b = *chargee.pBible;
    struct sCas {
        int16_t sLivre, sChapitre, sVerset;
        const char *pszVersets;
    } aCas[] = {
        {0, 0, 0, "0/1:1"},
        {0, 0, 1, "0/1:2"},
        {0, 0, -1, "0/1:1 0/1:2 0/1:3"},
        {0, -1, -1, "0/1:1 0/1:2 0/1:3 0/2:1"},
        {0, 1, -1, "0/2:1"},
        {18, 2, -1, "18/3:0 18/3:1 18/3:2"},
        {64, 0, -1, "64/0:1 64/0:2"},  // a book without chapters is one chapter
        {64, -1, -1, "64/0:1 64/0:2"},
        {1, 0, 0, ""},                 // a book the Bible lacks
        {66, 0, 0, ""},
        {-3, 0, 0, ""},
        {0, 30000, -1, ""},
        // Positions past the end of a book give nothing, not the next book.
        {0, 2, -1, ""},
        {0, 2, 0, ""},
        {0, 1, 1, ""},
        {18, 3, -1, ""},
        {18, 2, 3, ""},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(std::to_string(cas.sLivre) + " " + std::to_string(cas.sChapitre) + " " + std::to_string(cas.sVerset));
        // The last argument 0 leaves the check marks alone. With 1 it clears the marks of the
        // verses returned.
        std::unique_ptr<cResultats> p(b.pPassage(cas.sLivre, cas.sChapitre, cas.sVerset, 0));
        // Every case returns an object, even when it holds no verse.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(sVersets(p.get()), cas.pszVersets);
    }
    // Without highlight: one run of value 0 over the whole text.
    std::unique_ptr<cResultats> pGenese(b.pPassage(0, 0, 0, 0));
    const std::string sLongueur = std::to_string(std::strlen(pGenese->pVerset(0)->pTexte()->pszTexte()));
    // With no highlight, the verse has one run starting at 0, spanning the whole text, with value
    // 0.
    EXPECT_EQ(sRunsVerset(*pGenese, pGenese->pVerset(0)), "(0," + sLongueur + ",0)");

    b.pVerset(1)->bCoche = 1;
    b.pVerset(9)->bCoche = 1;
    // Positions 1 and 9 are Genesis 1:2 and Jude's first verse, returned in Bible order.
    std::unique_ptr<cResultats> pCoches(b.pVersetsCoches());
    EXPECT_EQ(sVersets(pCoches.get()), "0/1:2 64/0:1");
    // -1 means no occurrence count, since no search produced these verses.
    EXPECT_EQ(pCoches->pStats->iNombreOccurrences, -1);
    // The uncheck flag clears the marks of the verses shown, and only those.
    std::unique_ptr<cResultats> pPassage(b.pPassage(0, 0, -1, 1));
    EXPECT_EQ(b.pVerset(1)->bCoche, 0);
    EXPECT_EQ(b.pVerset(9)->bCoche, 1);
}

TEST(LaBible, LongueursDeSectionFausses) {
    cEcrivainBible e = PetiteBible();
    const std::string sBonne = e.sFichier();
    // uNoms is where the names section starts, just after the cartouche section. uTexte is where
    // the text section starts.
    const size_t uNoms = cEcrivainBible::sSection(e.sContenuCartouche(), 2).size();
    const size_t uTexte = uNoms + cEcrivainBible::sSection(e.sContenuNoms(), 2).size();
    auto sAvecLongueur = [&](size_t uPosition, int iLargeur, uint32_t uLongueur) {
        std::string s = sBonne;
        // The length is written little-endian over iLargeur bytes, for example 2 bytes for the
        // cartouche.
        for (int i = 0; i < iLargeur; i++) s[uPosition + i] = static_cast<char>(uLongueur >> (8 * i));
        return s;
    };
    auto uLongueur = [&](size_t uPosition, int iLargeur) {
        uint32_t u = 0;
        for (int i = 0; i < iLargeur; i++) u |= static_cast<uint32_t>(static_cast<unsigned char>(sBonne[uPosition + i])) << (8 * i);
        return u;
    };
    // The stored lengths are read back little-endian, so each case can change them by exactly one.
    const uint32_t uCartouche = uLongueur(0, 2), uSectionNoms = uLongueur(uNoms, 2), uSectionTexte = uLongueur(uTexte, 4);
    struct sCas {
        const char *pszNom;
        std::string sOctets;
        sRefus refus;
    } aCas[] = {
        {"cartouche plus long d'un octet", sAvecLongueur(0, 2, uCartouche + 1), {CAUSE_BIBLE_PAS_BIBLE, 5299}},
        {"cartouche plus court d'un octet", sAvecLongueur(0, 2, uCartouche - 1), {CAUSE_BIBLE_PAS_BIBLE, 5222}},
        {"cartouche de 65535 octets", sAvecLongueur(0, 2, 65535), {TRONQUEE, 5299}},
        {"cartouche de 0 octet", sAvecLongueur(0, 2, 0), {CAUSE_BIBLE_PAS_BIBLE, 5200}},
        {"noms plus longs d'un octet", sAvecLongueur(uNoms, 2, uSectionNoms + 1), {ABIMEE, 5399}},
        {"noms plus courts d'un octet", sAvecLongueur(uNoms, 2, uSectionNoms - 1), {ABIMEE, 5302}},
        {"noms de 5 octets", sAvecLongueur(uNoms, 2, 5), {ABIMEE, 5300}},
        {"texte plus long d'un octet", sAvecLongueur(uTexte, 4, uSectionTexte + 1), {TRONQUEE, 5499}},
        {"texte plus court d'un octet", sAvecLongueur(uTexte, 4, uSectionTexte - 1), {ABIMEE, 5499}},
        {"texte de 4 Go", sAvecLongueur(uTexte, 4, 0xFFFFFFFFu), {TRONQUEE, 5499}},
        {"texte de 7 octets", sAvecLongueur(uTexte, 4, 7), {ABIMEE, 5102}},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        sBibleChargee chargee = ChargeBible(cas.sOctets);
        EXPECT_EQ(chargee.pBible->bValide, 0);
        VerifieRefus(chargee, cas.refus);
    }
}
