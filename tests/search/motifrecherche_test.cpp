/*
 * Tests the four pattern classes that join keywords with AND or OR, in order or not. The checks
 * cover splitting an expression into keywords with their except flags and highlight codes, the
 * exact-expression mode, the counting and presence methods, the quick checks on folded text, and
 * how a pattern writes and draws itself. sOptions holds the settings in iInitialise's order;
 * Initialise keeps a copy, builds the class chosen by bET and bOrdonne, and parses the expression.
 * Compte and ParMot then run the pattern on a verse, so Initialise must come first; Compte removes
 * punctuation first when the copy asks for it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "display/contextelargeurfixe.h"
#include "foundation/proprieteschaine.h"
#include "search/motcle.h"
#include "search/motcleics.h"
#include "search/motifrecherche.h"
#include "search/outils_recherche.h"
#include "search/tables.h"
#include "support/ecrit.h"

namespace {
struct sOptions {
    // Defaults: mode 1, a minus marks an except keyword, keywords rather than an exact expression,
    // AND, first occurrences only, unordered.
    int iMode = 1;
    int bMoinsEgalSauf = 1;
    int bDebut = 0;
    int bFin = 0;
    int bIgnorePonctuation = 0;
    int iMotif = MOTIF_MOTS_CLES;
    int bET = 1;
    int bToutes = 0;
    int bOrdonne = 0;
};

std::unique_ptr<cMotifRecherche> pMotif(const sOptions &o) {
    if (o.bET) {
        if (o.bOrdonne) return std::make_unique<cMotifRechercheETOrdonne>();
        return std::make_unique<cMotifRechercheETNonordonne>();
    }
    if (o.bOrdonne) return std::make_unique<cMotifRechercheOUOrdonne>();
    return std::make_unique<cMotifRechercheOUNonordonne>();
}

class Motif : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }

    int Initialise(const char *pszExpression, const sOptions &o) {
        options = o;
        p = pMotif(o);
        return p->iInitialise(pszExpression, o.iMode, o.bMoinsEgalSauf, o.bDebut, o.bFin, o.bIgnorePonctuation, o.iMotif,
                              o.bET, o.bToutes, o.bOrdonne);
    }
    // The keywords as printed, each followed by its highlight code.
    std::string sMotsCles() {
        std::string s;
        for (int32_t i = 0; i < p->iNombre(); i++) {
            char szMot[256] = "";
            s += std::string(p->pMotCle(i)->pszConcateneA(szMot)) + "/" + std::to_string(p->pMotCle(i)->iSurbrillance) + " ";
        }
        return s;
    }
    // iCompteOccurrences on a verse, with the highlight shown as brackets.
    int Compte(const std::string &sVerset, std::string *psSurlignage = nullptr) {
        std::string sCherche = options.bIgnorePonctuation ? sSansPonctuation(sVerset) : sVerset;
        cProprietesChaine cellules(static_cast<int32_t>(sVerset.size()), 0);
        int r = p->iCompteOccurrences(sCherche.c_str(), sVerset.c_str(), &cellules);
        if (psSurlignage) *psSurlignage = sSurligne(sVerset, cellules, true);
        return r;
    }
    std::vector<int32_t> ParMot(const std::string &sVerset, bool bPresences = false, int *piResultat = nullptr) {
        // Filled with 99 so any entry the method does not write shows up in the comparison.
        std::vector<int32_t> ai(static_cast<size_t>(p->iNombre()), 99);
        // Both methods get the verse unfolded and no cells; the return value goes to piResultat
        // when one is given.
        int r = bPresences ? p->iTestePresences(sVerset.c_str(), sVerset.c_str(), nullptr, ai.data())
                           : p->iCompteParMot(sVerset.c_str(), sVerset.c_str(), nullptr, ai.data());
        if (piResultat) *piResultat = r;
        return ai;
    }

    sOptions options;
    std::unique_ptr<cMotifRecherche> p;
};
}  // namespace

TEST_F(Motif, ConstructionEtTypes) {
    EXPECT_EQ(cMotifRechercheETNonordonne().iType(), 31);
    EXPECT_EQ(cMotifRechercheETOrdonne().iType(), 32);
    EXPECT_EQ(cMotifRechercheOUNonordonne().iType(), 33);
    EXPECT_EQ(cMotifRechercheOUOrdonne().iType(), 34);
    cMotifRechercheETNonordonne motif;
    EXPECT_EQ(motif.pszExpression, nullptr);
    // A pattern not yet initialised has no expression and folding mode -1.
    EXPECT_EQ(motif.iModePliage, -1);
    EXPECT_EQ(motif.iNombreLignes(), 1);
}

TEST_F(Motif, MotsClesSaufEtSurbrillances) {
    struct {
        const char *pszExpression;
        int bMoinsEgalSauf;
        int iResultat;
        const char *pszMotsCles;
    } cas[] = {
        {"Jésus-Christ", 1, 0, "Jésus/16 -Christ/0 "},
        {"Jésus-Christ", 0, 0, "Jésus/16 Christ/8 "},
        {"-amour", 1, 0, "-amour/0 "},
        {"- amour", 1, 0, "amour/16 "},
        {"123 456", 1, 4, ""},
        {"", 1, 4, ""},
        {"l'Éternel", 1, 0, "l/16 Éternel/8 "},
        {"Dieu dieu DIEU", 1, 0, "Dieu/16 "},
        {"Dieu amour -mal grâce paix joie", 1, 0, "Dieu/16 amour/8 -mal/0 grâce/32 paix/64 joie/16 "},
        {"Dieu -Dieu dieu -dieu", 1, 0, "Dieu/16 -Dieu/0 "},
        {"a1b2c", 1, 0, "a/16 b/8 c/32 "},
    };
    for (auto c : cas) {
        sOptions o;
        o.bMoinsEgalSauf = c.bMoinsEgalSauf;
        EXPECT_EQ(Initialise(c.pszExpression, o), c.iResultat) << c.pszExpression;
        EXPECT_EQ(sMotsCles(), c.pszMotsCles) << c.pszExpression;
        // The expression is kept exactly as given, whatever was parsed out of it.
        EXPECT_STREQ(p->pszExpression, c.pszExpression);
    }
    sOptions sensible;
    // Mode 0 does not fold, so "Dieu" and "dieu" stay two keywords.
    sensible.iMode = 0;
    Initialise("Dieu dieu", sensible);
    EXPECT_EQ(sMotsCles(), "Dieu/16 dieu/8 ") << "case kept: two keywords";
}

TEST_F(Motif, ExpressionExacte) {
    sOptions o;
    o.iMotif = MOTIF_EXPRESSION_EXACTE;
    // In exact mode the whole text is one keyword, minus included; an empty expression returns 13.
    EXPECT_EQ(Initialise("", o), 13);
    EXPECT_EQ(Initialise("-amour", o), 0);
    EXPECT_EQ(sMotsCles(), "-amour/16 ") << "one keyword, never an except keyword";
    EXPECT_FALSE(p->pMotCle(0)->bSauf);
    EXPECT_EQ(p->pMotCle(0)->iType(), TYPE_MOT_CLE);
    // With punctuation ignored, the keyword is a cMotCleICS whose key loses the minus and is
    // folded.
    o.bIgnorePonctuation = 1;
    EXPECT_EQ(Initialise("-amour", o), 0);
    EXPECT_EQ(p->pMotCle(0)->iType(), TYPE_MOT_CLE_ICS);
    EXPECT_STREQ(p->pMotCle(0)->pszCle(), "AMOUR");
    // Only punctuation with punctuation ignored leaves nothing to search.
    EXPECT_EQ(Initialise(", ;", o), 0) << "the space is not punctuation";
    EXPECT_EQ(Initialise(",;«»", o), 4);
    EXPECT_EQ(p->iNombre(), 0);
    o.bIgnorePonctuation = 0;
    EXPECT_EQ(Initialise(",;", o), 0) << "punctuation kept: a keyword of its own";
    // Kept punctuation matches literally: ",;" is found once in "a,;b".
    EXPECT_EQ(Compte("a,;b"), 1);
    // Motif value 3 returns 0 yet builds no keyword.
    o.iMotif = 3;
    EXPECT_EQ(Initialise("Dieu", o), 0);
    EXPECT_EQ(p->iNombre(), 0);
}

TEST_F(Motif, EtOrdonne) {
    sOptions o;
    o.bOrdonne = 1;
    Initialise("Dieu amour", o);
    EXPECT_EQ(Compte("l'amour de Dieu"), 0) << "amour only before the first Dieu";
    EXPECT_EQ(Compte("Dieu est amour"), 2);
    // Ordered AND counts each keyword from the first occurrence of the one before it: Dieu at byte
    // 7 counts 1 and the two amour after it count 2, giving 3.
    EXPECT_EQ(Compte("amour, Dieu, amour et amour"), 3) << "every occurrence after the first Dieu counts";
    Initialise("ab bc", o);
    EXPECT_EQ(Compte("abc"), 2) << "occurrences may overlap";
    Initialise("Dieu Dieu", o);
    EXPECT_EQ(p->iNombre(), 1);
    EXPECT_EQ(Compte("Dieu"), 1);
    Initialise("amour -haine Dieu", o);
    // An except keyword resets the start, so Dieu is searched from 0 again and found before amour.
    EXPECT_EQ(Compte("Dieu et amour"), 2) << "after an except keyword the next one starts again at 0";
}

TEST_F(Motif, EtAvecSauf) {
    sOptions o;
    Initialise("Dieu -amour", o);
    // Plain AND counts every occurrence of each plain keyword; a present except keyword or a
    // missing plain one makes the total 0.
    EXPECT_EQ(Compte("Dieu dit: Dieu"), 2);
    EXPECT_EQ(Compte("Dieu est amour"), 0);
    EXPECT_EQ(Compte("rien"), 0);
    Initialise("-amour", o);
    // With only an except keyword, its absence gives -1 and its presence 0.
    EXPECT_EQ(Compte("rien"), -1);
    EXPECT_EQ(Compte("amour"), 0);
}

TEST_F(Motif, OuToutesOccurrencesEtSurlignage) {
    sOptions o;
    o.bET = 0;
    Initialise("Dieu amour", o);
    std::string s;
    // Without bToutes, OR counts the first typed keyword that is present and stops, so amour is
    // neither counted nor highlighted.
    EXPECT_EQ(Compte("amour de Dieu, Dieu", &s), 2);
    EXPECT_EQ(s, "amour de [Dieu]16, [Dieu]16") << "the test ends at the first keyword found";
    int r = 0;
    // Per-keyword counting stops the same way and returns 0; the presence test marks Dieu and
    // returns -1, and returns 0 when nothing is present.
    EXPECT_EQ(ParMot("amour de Dieu", false, &r), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(ParMot("amour de Dieu", true, &r), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(r, -1);
    EXPECT_EQ(ParMot("rien", true, &r), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(r, 0);
    o.bToutes = 1;
    Initialise("Dieu amour", o);
    // With bToutes every keyword is counted and highlighted: two Dieu plus one amour.
    EXPECT_EQ(Compte("amour de Dieu, Dieu", &s), 3);
    EXPECT_EQ(s, "[amour]8 de [Dieu]16, [Dieu]16");
    EXPECT_EQ(ParMot("amour de Dieu, Dieu"), (std::vector<int32_t>{2, 1}));
    o.bToutes = 0;
    Initialise("Dieu -amour", o);
    EXPECT_EQ(Compte("rien"), -1) << "the absent except keyword satisfies it";
    EXPECT_EQ(Compte("amour"), 0);
    // The present except keyword keeps entry 0 while Dieu still counts 1.
    EXPECT_EQ(ParMot("amour Dieu"), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(ParMot("amour"), (std::vector<int32_t>{0, 0}));
}

TEST_F(Motif, TestePremieresEtPresencesEt) {
    sOptions o;
    Initialise("Dieu amour -mal", o);
    cProprietesChaine cellules(30, 0);
    // Only the first occurrence of each plain keyword is highlighted, and the result is the number
    // of plain keywords found.
    EXPECT_EQ(p->iTestePremieres("Dieu, Dieu est amour", "Dieu, Dieu est amour", &cellules), 2);
    EXPECT_EQ(sSurligne("Dieu, Dieu est amour", cellules, true), "[Dieu]16, Dieu est [amour]8");
    int r = 0;
    // Presences mark a found plain keyword with 1 and an absent except keyword with 1; the present
    // mal stays 0.
    EXPECT_EQ(ParMot("Dieu et le mal", true, &r), (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(r, 1) << "every keyword tested, the total returned";
    EXPECT_EQ(ParMot("rien", true, &r), (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(r, -1);
    // Per-keyword counts give every occurrence, and the present except keyword's entry stays 0.
    EXPECT_EQ(ParMot("Dieu amour amour mal"), (std::vector<int32_t>{1, 2, 0}));
}

TEST_F(Motif, PliageDansLeTamponEtVersetTropLong) {
    sOptions o;
    o.iMode = 3;
    Initialise("ÉLU", o);
    // Compte passes the verse unfolded, so the pattern folds it itself: "ÉLU" matches "élus".
    EXPECT_EQ(Compte("les élus"), 1);
    // At and past the size of the working buffer: searched whole, the buffer
    // is never overrun.
    for (size_t uLongueur : {2046u, 2047u, 2048u, 2049u, 5000u}) {
        // The keyword sits at the very end of each verse, so a verse cut at the buffer size would
        // lose it and the highlight on the last four bytes.
        std::string sLong(uLongueur - 4, 'x');
        sLong += " élu";
        std::string sSurlignage;
        EXPECT_EQ(Compte(sLong, &sSurlignage), 1) << uLongueur;
        EXPECT_EQ(sSurlignage.substr(uLongueur - 4), " [élu]16") << uLongueur;
    }
}

TEST_F(Motif, VerificationsRapides) {
    sOptions o;
    Initialise("Dieu amour", o);
    // These take text already folded: AND fails for certain when a plain keyword is missing, and
    // OR only when none is present.
    EXPECT_TRUE(p->bEchecCertain("DIEU", 4));
    EXPECT_FALSE(p->bEchecCertain("DIEU AMOUR", 10));
    EXPECT_FALSE(p->bToutNulCertain("DIEU", 4));
    EXPECT_TRUE(p->bToutNulCertain("RIEN", 4));
    Initialise("Dieu -amour", o);
    // Once an except keyword is in the pattern, an empty verse is no longer surely all zero, and
    // OR is no longer a sure failure on "AMOUR".
    EXPECT_FALSE(p->bToutNulCertain("RIEN", 4));
    o.bET = 0;
    Initialise("Dieu amour", o);
    EXPECT_FALSE(p->bEchecCertain("AMOUR", 5));
    EXPECT_TRUE(p->bEchecCertain("RIEN", 4));
    Initialise("Dieu -amour", o);
    EXPECT_FALSE(p->bEchecCertain("AMOUR", 5));
}

TEST_F(Motif, EcritEtDessine) {
    sOptions o;
    Initialise("Dieu -mal amour", o);
    // Each keyword is followed by a space, except keywords carry their minus, and a newline ends
    // the line.
    EXPECT_EQ(sEcrit(*p), "Dieu -mal amour \n");

    struct cEnregistreur : cContexteLargeurFixe {
        // Each colour change is kept and written with every span drawn after it, so the log shows
        // what was drawn and in which colours.
        void FixeCouleurs(uint32_t uTexte, uint32_t uFond) override {
            uTexteCourant = uTexte;
            uFondCourant = uFond;
        }
        void EcritTexte(int32_t x, int32_t y, const char *psz, int32_t n) override {
            char szLigne[128];
            std::snprintf(szLigne, sizeof szLigne, "%d,%d %06X/%06X %.*s|", x, y, uTexteCourant, uFondCourant, n, psz);
            s += szLigne;
        }
        uint32_t uTexteCourant = 0, uFondCourant = 0;
        std::string s;
    } contexte;
    // The zone starts at 5, 20 and the offset is -5, 10, so spans start at 0, 30; each byte is 8
    // units wide, placing the space after Dieu at 32. Dieu, code 16, and amour, code 8, get their
    // own backgrounds, while the minus and mal share the spaces' background.
    p->FixeZone(5, 20, 100, 20);
    p->Dessine(&contexte, -5, 10);
    EXPECT_EQ(contexte.s,
              "0,30 000000/00FF00 Dieu|32,30 000000/FFFFFF  |40,30 000000/FFFFFF -|48,30 000000/FFFFFF mal|"
              "72,30 000000/FFFFFF  |80,30 000000/00FFFF amour|120,30 000000/FFFFFF  |");
}

// The four tests of the four classes on the same verses. "amour" occurs only
// before the first "Dieu": the ordered classes must not find it, whichever test
// is run; an absent except keyword holds without counting.
TEST_F(Motif, QuatreTestsDesQuatreClasses) {
    // Row two, ordered AND on "amour de Dieu et Dieu": amour only precedes Dieu, so the
    // first-occurrence test gives 0, presences give {1, 0} with 1, the count is 0, and per-keyword
    // counting still reports two Dieu.
    struct {
        const char *pszExpression;
        int bET, bOrdonne, bToutes;
        const char *pszVerset;
        int iPremieres;
        std::vector<int32_t> aiPresences;
        int iPresences, iOccurrences;
        std::vector<int32_t> aiParMot;
    } cas[] = {
        {"Dieu amour", 1, 0, 0, "amour de Dieu et Dieu", 2, {1, 1}, 2, 3, {2, 1}},
        {"Dieu amour", 1, 1, 0, "amour de Dieu et Dieu", 0, {1, 0}, 1, 0, {2, 0}},
        {"Dieu amour", 0, 0, 0, "amour de Dieu et Dieu", 1, {1, 0}, -1, 2, {2, 0}},
        {"Dieu amour", 0, 1, 0, "amour de Dieu et Dieu", 1, {1, 0}, -1, 2, {2, 0}},
        {"Dieu amour", 0, 0, 1, "amour de Dieu et Dieu", 2, {1, 1}, -1, 3, {2, 1}},
        {"Dieu amour", 0, 1, 1, "amour de Dieu et Dieu", 1, {1, 0}, -1, 2, {2, 0}},
        {"Dieu amour", 1, 1, 0, "Dieu, amour et amour", 2, {1, 1}, 2, 3, {1, 2}},
        {"Dieu -mal", 1, 0, 0, "rien", 0, {0, 1}, -1, 0, {0, -1}},
        {"Dieu -mal", 1, 1, 0, "rien", 0, {0, 1}, -1, 0, {0, -1}},
        {"Dieu -mal", 0, 0, 0, "rien", -1, {0, 1}, -1, -1, {0, -1}},
        {"Dieu -mal", 0, 1, 0, "le mal", 0, {0, 0}, 0, 0, {0, 0}},
        {"-mal Dieu", 0, 1, 0, "Dieu", -1, {1, 0}, -1, -1, {-1, 0}},
        {"-mal Dieu", 0, 1, 1, "Dieu", 1, {1, 1}, -1, 1, {-1, 1}},
    };
    for (auto c : cas) {
        sOptions o;
        o.bET = c.bET;
        o.bOrdonne = c.bOrdonne;
        o.bToutes = c.bToutes;
        ASSERT_EQ(Initialise(c.pszExpression, o), 0);
        const std::string sCas = std::string(c.pszExpression) + " ET " + std::to_string(c.bET) + " ordre " +
                                 std::to_string(c.bOrdonne) + " toutes " + std::to_string(c.bToutes) + " sur " +
                                 c.pszVerset;
        // In ordered OR, an except keyword typed first decides alone unless bToutes is set:
        // absent, it gives -1 and Dieu is not counted.
        EXPECT_EQ(p->iTestePremieres(c.pszVerset, c.pszVerset, nullptr), c.iPremieres) << sCas;
        int r = 99;
        EXPECT_EQ(ParMot(c.pszVerset, true, &r), c.aiPresences) << sCas;
        EXPECT_EQ(r, c.iPresences) << sCas;
        EXPECT_EQ(Compte(c.pszVerset), c.iOccurrences) << sCas;
        EXPECT_EQ(ParMot(c.pszVerset, false, &r), c.aiParMot) << sCas;
        // iCompteParMot returns 0 in every row, whatever the class.
        EXPECT_EQ(r, 0) << sCas;
    }
}
