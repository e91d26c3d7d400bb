/*
 * Tests the single-keyword matchers: the character tables they use, the folding modes, the
 * construction of cMotCle and of cMotCleICS, which ignores punctuation, and how each finds the
 * first or every occurrence in a verse. Cherche builds one keyword and folds the verse in the same
 * mode, after removing punctuation for cMotCleICS. It searches that folded text, passes the
 * displayed verse alongside, and turns the highlight cells back into brackets with sSurligne. A
 * search returns the number of occurrences, 0 when there are none, while an except keyword returns
 * -1 when absent and 0 when present. The tables must be built before any of this, hence the suite
 * setup.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "foundation/chaine.h"
#include "foundation/proprieteschaine.h"
#include "foundation/tablescaracteres.h"
#include "search/motcle.h"
#include "search/motcleics.h"
#include "search/outils_recherche.h"
#include "search/tables.h"

namespace {
class TablesConstruites : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
};

// Indexes the 256-entry tables by the first byte; the source strings are single-byte text, as
// "«(Dieu, le Père)!" being given as 17 bytes shows.
unsigned char uc(const char *psz) { return static_cast<unsigned char>(psz[0]); }

// Result of one keyword on one verse, with the highlight shown as brackets.
struct sResultat {
    int iResultat;
    std::string sSurlignage;
};

// bSauf, bDebut and bFin feed the except, word-start and word-end flags, passed to the
// constructors in the order bSauf, bDebut, bFin, then the mode.
sResultat Cherche(const char *pszMot, const std::string &sVerset, int iMode, bool bIgnorePonctuation, bool bToutes,
                  int bDebut = 0, int bFin = 0, int bSauf = 0) {
    std::unique_ptr<cMotCle> pMot;
    int32_t n = static_cast<int32_t>(std::strlen(pszMot));
    if (bIgnorePonctuation)
        pMot.reset(new cMotCleICS(pszMot, n, bSauf, bDebut, bFin, iMode));
    else
        pMot.reset(new cMotCle(pszMot, n, bSauf, bDebut, bFin, iMode));
    // A keyword is built with code 0, so a nonzero code is set for the matches to be written into
    // the cells.
    pMot->iSurbrillance = 16;
    // Mode 3 thus compares "ELU" with "ELU" whatever the case and accents of the verse.
    std::string sCherche = sPlie(bIgnorePonctuation ? sSansPonctuation(sVerset) : sVerset, iMode);
    // One cell per byte of the displayed verse, even when the searched text is shorter once
    // punctuation is removed.
    cProprietesChaine cellules(static_cast<int32_t>(sVerset.size()), 0);
    int r = bToutes ? pMot->iChercheToutes(sCherche.c_str(), sVerset.c_str(), &cellules)
                    : pMot->iCherchePremiere(sCherche.c_str(), sVerset.c_str(), &cellules);
    return {r, sSurligne(sVerset, cellules)};
}
}  // namespace

TEST_F(TablesConstruites, LettresEtPonctuation) {
    int iLettres = 0, iPonctuations = 0;
    // Counts the nonzero entries over all 256 bytes, so adding or removing a single letter or
    // punctuation byte breaks the totals.
    for (int c = 0; c < 256; c++) {
        iLettres += aiLettre[c] != 0;
        iPonctuations += aiPonctuation[c] != 0;
    }
    EXPECT_EQ(iLettres, 52 + 56);
    EXPECT_EQ(iPonctuations, 17);
    for (const char *psz : {"é", "Œ", "æ", "ý", "Ý", "a", "Z"}) EXPECT_TRUE(aiLettre[uc(psz)]) << psz;
    for (const char *psz : {"ÿ", "Ÿ", "š", "ø", "ß", "0", "'", "-", " "}) EXPECT_FALSE(aiLettre[uc(psz)]) << psz;
    for (const char *psz : {",", "'", "«", "»", "#", "\xA0", "*"}) EXPECT_TRUE(aiPonctuation[uc(psz)]) << psz;
    for (const char *psz : {" ", "\"", "/", "\x92", "\x97"}) EXPECT_FALSE(aiPonctuation[uc(psz)]) << psz;
    EXPECT_FALSE(aiPonctuation[0]);
}

TEST_F(TablesConstruites, PliagesEtAffichage) {
    struct {
        const char *pszSource;
        int iMode;
        const char *pszAttendu;
    } cas[] = {
        {"Élu élu elu", 1, "ÉLU ÉLU ELU"}, {"Élu élu elu", 2, "Elu elu elu"}, {"Élu élu elu", 3, "ELU ELU ELU"},
        {"cœur Cœur æ", 1, "CŒUR CŒUR Æ"}, {"cœur Cœur æ", 2, "cœur Cœur æ"}, {"cœur Cœur æ", 3, "CŒUR CŒUR Æ"},
        {"ÿŸšß 09-,", 3, "ÿŸšß 09-,"},   {"Ça ñ ý", 3, "CA N Y"},           {"Ça ñ ý", 0, "Ça ñ ý"},
        {"Ça", 7, "Ça"},
    };
    for (auto c : cas) EXPECT_EQ(sPlie(c.pszSource, c.iMode), c.pszAttendu) << c.pszSource << " mode " << c.iMode;
    // Byte 0xA0 is displayed as 0x20; every other byte is displayed as itself.
    EXPECT_EQ(aucAffichage[0xA0], 0x20);
    for (int c = 0; c < 256; c++) {
        if (c != 0xA0) {
            EXPECT_EQ(aucAffichage[c], c);
        }
    }
}

TEST_F(TablesConstruites, ConstructionDuMotCle) {
    // Only the first 3 bytes are taken, so the keyword is "Élu" and mode 3 gives the key "ELU";
    // the typed text is kept for display, where an except keyword is written with a leading minus.
    cMotCle mot("Élu de Dieu", 3, 1, 1, 1, 3);
    EXPECT_STREQ(mot.pszTexte(), "ELU");
    EXPECT_STREQ(mot.pszSaisi, "Élu");
    EXPECT_EQ(mot.iLongueurMot, 3);
    EXPECT_TRUE(mot.bSauf);
    EXPECT_TRUE(mot.bDebutMot);
    EXPECT_TRUE(mot.bFinMot);
    EXPECT_EQ(mot.iSurbrillance, 0u);
    EXPECT_EQ(mot.iType(), TYPE_MOT_CLE);
    char szSortie[32] = "";
    EXPECT_STREQ(mot.pszConcateneA(szSortie), "-Élu");

    // A keyword that begins or ends with a byte that is not a letter is never
    // held to a word start or end.
    cMotCle chiffre("12ab", 4, 0, 1, 1, 0);
    // "12ab" starts with a digit, so only the end flag remains; "(amour)" has punctuation at both
    // ends and loses both flags.
    EXPECT_FALSE(chiffre.bDebutMot);
    EXPECT_TRUE(chiffre.bFinMot);
    cMotCle ponctue("(amour)", 7, 0, 1, 1, 0);
    EXPECT_FALSE(ponctue.bDebutMot);
    EXPECT_FALSE(ponctue.bFinMot);
    cMotCle sansDemande("amour", 5, 0, 0, 0, 0);
    EXPECT_FALSE(sansDemande.bDebutMot);
    EXPECT_FALSE(sansDemande.bFinMot);
}

TEST_F(TablesConstruites, ConstructionDuMotCleICS) {
    // The key drops the punctuation, so 17 bytes become 12, and the typed span runs from byte 2 to
    // just past byte 14, before ")!".
    cMotCleICS mot("«(Dieu, le Père)!", 17, 0, 1, 1, 1);
    EXPECT_STREQ(mot.pszTexte(), "DIEU LE PÈRE");
    EXPECT_EQ(mot.iLongueurMot, 12);
    EXPECT_STREQ(mot.pszSaisi, "«(Dieu, le Père)!");
    EXPECT_EQ(mot.pszDebutSaisi, mot.pszSaisi + 2);
    EXPECT_EQ(mot.pszFinSaisi, mot.pszSaisi + 15);
    EXPECT_TRUE(mot.bDebutMot) << "worked out again on the text without punctuation";
    EXPECT_TRUE(mot.bFinMot);
    EXPECT_EQ(mot.iType(), TYPE_MOT_CLE_ICS);

    // With only punctuation the key is empty and the span is inverted: the start pointer lies past
    // the end pointer.
    cMotCleICS vide(",;", 2, 0, 1, 1, 0);
    EXPECT_STREQ(vide.pszTexte(), "");
    EXPECT_EQ(vide.iLongueurMot, 0);
    EXPECT_EQ(vide.pszDebutSaisi, vide.pszSaisi + 2);
    EXPECT_EQ(vide.pszFinSaisi, vide.pszSaisi);
}

TEST_F(TablesConstruites, PliageDesMotsEtDesVersets) {
    struct {
        const char *pszMot;
        int iMode;
        const char *pszVerset;
        int iAttendu;
    } cas[] = {
        {"Élu", 3, "élu", 1},  {"Élu", 3, "ÉLU", 1},  {"Élu", 3, "elu", 1},   {"Élu", 2, "Elu", 1},
        {"Élu", 2, "Élu", 1},  {"Élu", 2, "élu", 0},  {"Élu", 1, "elu", 0},   {"Élu", 1, "élu", 1},
        {"Élu", 0, "élu", 0},  {"cœur", 3, "coeur", 0}, {"cœur", 2, "coeur", 0}, {"cœur", 3, "CŒUR", 1},
    };
    // Each row folds keyword and verse alike: mode 2 keeps case, so "Élu" misses "élu"; mode 1
    // keeps accents, so it misses "elu"; and no mode turns "œ" into "oe".
    for (auto c : cas)
        EXPECT_EQ(Cherche(c.pszMot, c.pszVerset, c.iMode, false, false).iResultat, c.iAttendu)
            << c.pszMot << " dans " << c.pszVerset << " mode " << c.iMode;
}

TEST_F(TablesConstruites, DebutsEtFinsDeMots) {
    struct {
        const char *pszMot;
        const char *pszVerset;
        int bDebut, bFin;
        int iAttendu;
        const char *pszSurlignage;
    } cas[] = {
        {"amour", "l'amour", 1, 0, 1, "l'[amour]"},
        {"amour", "(amour)", 1, 1, 1, "([amour])"},
        {"amour", "glamour", 1, 0, 0, "glamour"},
        {"amour", "glamour", 0, 1, 1, "gl[amour]"},
        {"amour", "amoureux", 0, 1, 0, "amoureux"},
        {"amour", "amoureux amour", 0, 1, 1, "amoureux [amour]"},
        {"amour", "glamour amoureux amour", 1, 1, 1, "glamour amoureux [amour]"},
        {"9ab", "x9ab", 1, 0, 1, "x[9ab]"},
        {",ab", "x,ab", 1, 0, 1, "x[,ab]"},
        {"écu", "Sécurité", 1, 0, 0, "Sécurité"},
    };
    // With bDebut the byte before the match must not be a letter, so "écu" after "S" fails; with
    // bFin, "amoureux" is skipped and the later "amour" is highlighted; "9ab" and ",ab" match
    // after "x" because their start flag was dropped.
    for (auto c : cas) {
        sResultat r = Cherche(c.pszMot, c.pszVerset, 0, false, false, c.bDebut, c.bFin);
        EXPECT_EQ(r.iResultat, c.iAttendu) << c.pszMot << " dans " << c.pszVerset;
        EXPECT_EQ(r.sSurlignage, c.pszSurlignage);
    }
}

TEST_F(TablesConstruites, ConventionDesResultatsEtOccurrencesChevauchantes) {
    // Whether the first or all occurrences are searched, an absent except keyword gives -1; in
    // "animal" the start flag makes "mal" count as absent.
    EXPECT_EQ(Cherche("mal", "le bien", 0, false, false, 0, 0, 1).iResultat, -1);
    EXPECT_EQ(Cherche("mal", "le bien", 0, false, true, 0, 0, 1).iResultat, -1);
    sResultat present = Cherche("mal", "animal, mal", 0, false, true, 1, 0, 1);
    EXPECT_EQ(present.iResultat, 0) << "present as a word further on";
    EXPECT_EQ(present.sSurlignage, "animal, mal") << "an except keyword highlights nothing";
    EXPECT_EQ(Cherche("mal", "animal", 0, false, false, 1, 0, 1).iResultat, -1);

    cMotCle mot("aa", 2, 0, 0, 0, 0);
    mot.iSurbrillance = 8;
    cProprietesChaine cellules(4, 0);
    // Occurrences overlap: "aa" is found at 0, 1 and 2 in "aaaa", and iPremiere keeps the first
    // position.
    EXPECT_EQ(mot.iChercheToutes("aaaa", "aaaa", &cellules), 3);
    EXPECT_EQ(mot.iPremiere, 0);
    EXPECT_EQ(cellules.iFin, 4) << "the last span written ends at 4";
    // Returns the count 1 and sets iPremiere to where it was found, position 1.
    EXPECT_EQ(mot.iCherchePremiere("baaaa", "baaaa", nullptr), 1);
    EXPECT_EQ(mot.iPremiere, 1);
    // iDepart sets where the search starts: from 2 in "baaaa" the matches at 2 and 3 count;
    // iPremiere is reset so the new first position shows.
    mot.iDepart = 2;
    mot.iPremiere = -1;
    EXPECT_EQ(mot.iChercheToutes("baaaa", "baaaa", nullptr), 2);
    EXPECT_EQ(mot.iPremiere, 2);
    mot.iDepart = 6;
    EXPECT_EQ(mot.iChercheToutes("baaaa", "baaaa", nullptr), 0) << "a start past the text finds nothing";
}

TEST_F(TablesConstruites, PlageQuiNeTientPasDansLesCellules) {
    cMotCle mot("fin", 3, 0, 0, 0, 0);
    mot.iSurbrillance = 16;
    cProprietesChaine courtes(5, 0);
    // The match at bytes 5 to 7 lies past the 5 cells, so it is counted but no cell is written;
    // zero cells are accepted too.
    EXPECT_EQ(mot.iChercheToutes("a la fin", "a la fin", &courtes), 1) << "the occurrence still counts";
    for (int i = 0; i < 5; i++) EXPECT_EQ(courtes.auCellules[i], 0u);
    cProprietesChaine aucune(0, 0);
    EXPECT_EQ(mot.iCherchePremiere("fin", "fin", &aucune), 1);
}

TEST_F(TablesConstruites, PonctuationIgnoree) {
    struct {
        const char *pszMot;
        const char *pszVerset;
        int bDebut, bFin;
        bool bToutes;
        int iAttendu;
        const char *pszSurlignage;
    } cas[] = {
        {"Dieu, le Père", "Dieu le Père", 0, 0, false, 1, "[Dieu le Père]"},
        {"Dieu le Père", "Dieu, le Père", 0, 0, false, 1, "[Dieu, le Père]"},
        {"«Dieu", "«Dieu»", 0, 0, false, 1, "[«Dieu]»"},
        {"Dieu", "«Dieu»", 0, 0, false, 1, "«[Dieu]»"},
        {"«Dieu", "«Dieu»", 1, 0, false, 1, "«[Dieu]»"},
        {"Dieu»", "«Dieu»", 0, 0, false, 1, "«[Dieu»]"},
        {"Dieu»", "«Dieu»", 0, 1, false, 1, "«[Dieu]»"},
        {"JésusChrist", "Jésus-Christ", 0, 0, false, 1, "[Jésus-Christ]"},
        {"Jésus-Christ", "Jésus Christ", 0, 0, false, 0, "Jésus Christ"},
        {"amour", "l'amour", 1, 0, false, 1, "l'[amour]"},
        {"amour", "glamour", 1, 0, false, 0, "glamour"},
        {"amour", "amour-propre", 0, 1, false, 1, "[amour]-propre"},
        {"amour", "amoureux", 0, 1, false, 0, "amoureux"},
        // Leading widening: the run is matched backwards against the keyword's
        // leading punctuation; unmatched run bytes are covered only when a byte
        // before them matches.
        {"(«Dieu", "x («Dieu", 0, 0, false, 1, "x [(«Dieu]"},
        {"(«Dieu", "x (;«Dieu", 0, 0, false, 1, "x [(;«Dieu]"},
        {"«(Dieu", "x («Dieu", 0, 0, false, 1, "x ([«Dieu]"},
        {"#Dieu", "x (Dieu", 0, 0, false, 1, "x ([Dieu]"},
        // Trailing widening: each trailing byte is looked for in the run that follows.
        {"Dieu!»", "Dieu!»", 0, 0, false, 1, "[Dieu!»]"},
        {"Dieu»", "Dieu!;» x", 0, 0, false, 1, "[Dieu!;»] x"},
        {"Dieu»!", "Dieu!» x", 0, 0, false, 1, "[Dieu!»] x"},
        {"Dieu!", "Dieu x!", 0, 0, false, 1, "[Dieu] x!"},
        // Punctuation between the matched bytes is covered, after them it is not.
        {"ab", "a,,b,,", 0, 0, false, 1, "[a,,b],,"},
        // Each leading run stops at what the previous occurrence covered.
        {"a»", "a»a»", 0, 0, true, 2, "[a»a»]"},
        {"«a", "«a«a", 0, 0, true, 2, "[«a«a]"},
        {"-a", "-a-a ", 0, 0, true, 2, "[-a-a] "},
    };
    for (auto c : cas) {
        // Every row runs in mode 1, so the keys are upper-cased with accents kept.
        sResultat r = Cherche(c.pszMot, c.pszVerset, 1, true, c.bToutes, c.bDebut, c.bFin);
        EXPECT_EQ(r.iResultat, c.iAttendu) << c.pszMot << " dans " << c.pszVerset;
        EXPECT_EQ(r.sSurlignage, c.pszSurlignage) << c.pszMot << " dans " << c.pszVerset;
    }
}

TEST_F(TablesConstruites, MotCleICSPositionsEtExceptions) {
    cMotCleICS mot("ab", 2, 0, 0, 0, 0);
    mot.iSurbrillance = 32;
    const char *pszAffiche = ".a.b.ab";
    // Without punctuation ".a.b.ab" becomes "abab", where the first match is at 0; the cells
    // follow the displayed text and cover the dot between a and b.
    std::string sCherche = sSansPonctuation(pszAffiche);
    cProprietesChaine cellules(7, 0);
    EXPECT_EQ(mot.iChercheToutes(sCherche.c_str(), pszAffiche, &cellules), 2);
    EXPECT_EQ(mot.iPremiere, 0) << "a position in the searched text";
    EXPECT_EQ(sSurligne(pszAffiche, cellules, true), ".[a.b]32.[ab]32");

    // The start flag of the except keyword is judged on the displayed text: in "a-nimal", "mal"
    // follows "i" and is absent; in "ani-mal" it follows "-" and is present.
    EXPECT_EQ(Cherche("mal", "a-nimal", 0, true, true, 1, 0, 1).iResultat, -1) << "rejected on the displayed text";
    EXPECT_EQ(Cherche("mal", "ani-mal", 0, true, true, 1, 0, 1).iResultat, 0);
}

TEST_F(TablesConstruites, MotCleVideNeTrouveRien) {
    for (bool bToutes : {false, true}) {
        // An empty key finds nothing and highlights nothing for either search; as an except
        // keyword it counts as absent.
        sResultat r = Cherche(",;", "a, b; c", 0, true, bToutes);
        EXPECT_EQ(r.iResultat, 0);
        EXPECT_EQ(r.sSurlignage, "a, b; c");
        EXPECT_EQ(Cherche("", "abc", 0, false, bToutes).iResultat, 0);
        EXPECT_EQ(Cherche(",;", "abc", 0, true, bToutes, 0, 0, 1).iResultat, -1);
    }
}
