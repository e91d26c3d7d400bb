#include "display/retourligne.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bible/chargebible.h"
#include "bible/petitebible.h"
#include "display/couleurssurbrillance.h"
#include "display/dessinresultat.h"
#include "display/miseenpage.h"
#include "display/reference.h"
#include "search/motifrecherche.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "support/contexteenregistreur.h"

namespace {

// A font of 8-pixel characters, but 4 for a space and 12 for "m".
class cContexteProportionnel : public cContexteLargeurFixe {
public:
    int32_t iLargeurTexte(const char *pszTexte, int32_t n) override {
        int32_t iLargeur = 0;
        for (int32_t i = 0; i < n; i++) iLargeur += pszTexte[i] == ' ' ? 4 : pszTexte[i] == 'm' ? 12 : 8;
        return iLargeur;
    }
};

sAvances AvancesFixes(int32_t iLargeur) {
    sAvances avances;
    for (int32_t &i : avances.aiLargeur) i = iLargeur;
    return avances;
}

// The lines of a text as iFinLigne cuts them.
std::vector<std::string> aLignes(const std::string &sTexte, const sAvances &avances, int32_t iLargeur) {
    std::vector<std::string> a;
    const int32_t n = static_cast<int32_t>(sTexte.size());
    for (int32_t iDebut = 0, iSuivant = 0;; iDebut = iSuivant) {
        const int32_t iFin = iFinLigne(sTexte.c_str(), iDebut, n, avances, iLargeur, &iSuivant);
        a.push_back(sTexte.substr(static_cast<size_t>(iDebut), static_cast<size_t>(iFin - iDebut)));
        if (iSuivant >= n) return a;
    }
}

using tLignes = std::vector<std::string>;

}  // namespace

TEST(RetourLigne, CoupeAuxEspacesEtDansUnMotTropLong) {
    const sAvances huit = AvancesFixes(8);
    const struct {
        const char *pszTexte;
        int32_t iLargeur;
        tLignes attendu;
    } aCas[] = {
        {"un deux trois", 56, {"un deux", "trois"}},       // "un deux" fills the 56 pixels exactly
        {"un deux trois", 55, {"un", "deux", "trois"}},
        {"abc", 24, {"abc"}},
        {"abcdefghij", 32, {"abcd", "efgh", "ij"}},        // a word longer than the column
        {"ab abcdefghij", 32, {"ab", "abcd", "efgh", "ij"}},
        {"ab   cd", 24, {"ab", "cd"}},                     // the spaces at a break vanish
        {"ab cd ", 40, {"ab cd"}},                         // a closing space hangs
        {"ab cd  ", 16, {"ab", "cd"}},
        {"ab", 4, {"a", "b"}},                             // at least one character a line
        {"", 40, {""}},
        {"ab\xA0" "cd ef", 48, {"ab\xA0" "cd", "ef"}},     // the no-break space holds
    };
    for (const auto &cas : aCas) {
        EXPECT_EQ(aLignes(cas.pszTexte, huit, cas.iLargeur), cas.attendu) << cas.pszTexte << " / " << cas.iLargeur;
        EXPECT_EQ(iNombreLignesTexte(cas.pszTexte, huit, cas.iLargeur), static_cast<int32_t>(cas.attendu.size()))
            << cas.pszTexte;
    }
}

// Counting the lines in one pass gives what cutting them one by one gives,
// for texts of words, runs of spaces and no-break spaces in fonts of
// characters narrower than the column.
TEST(RetourLigne, LeCompteDesLignesSuitLeurCoupe) {
    unsigned uGraine = 12345;
    auto Hasard = [&uGraine](unsigned n) {
        uGraine = uGraine * 1103515245u + 12345u;
        return (uGraine >> 16) % n;
    };
    const char acLettres[] = {'a', 'b', 'm', ' ', ' ', '\xA0', ','};
    for (int iCas = 0; iCas < 3000; iCas++) {
        sAvances avances = AvancesFixes(0);
        for (char c : acLettres) avances.aiLargeur[static_cast<unsigned char>(c)] = 1 + static_cast<int32_t>(Hasard(20));
        const int32_t iLargeur = 20 + static_cast<int32_t>(Hasard(100));
        std::string sTexte;
        for (unsigned i = 0, n = Hasard(120); i < n; i++) sTexte += acLettres[Hasard(sizeof acLettres)];
        EXPECT_EQ(iNombreLignesTexte(sTexte.c_str(), avances, iLargeur),
                  static_cast<int32_t>(aLignes(sTexte, avances, iLargeur).size()))
            << "\"" << sTexte << "\" / " << iLargeur;
    }
}

TEST(RetourLigne, AvancesMesureesUneFoisParCaractereAffiche) {
    ConstruitTablesCaracteres();
    cContexteProportionnel contexte;
    sAvances avances;
    ASSERT_TRUE(bMesureAvances(contexte, avances));
    EXPECT_EQ(avances.aiLargeur[static_cast<unsigned char>('m')], 12);
    EXPECT_EQ(avances.aiLargeur[0xA0], 4) << "drawn as a space";
    // "mm m" is 12 + 12 + 4 + 12 = 40 pixels, as the context measures it in one piece.
    EXPECT_EQ(contexte.iLargeurTexte("mm m", 4), 40);
    EXPECT_EQ(aLignes("mm m", avances, 40), (tLignes{"mm m"}));
    EXPECT_EQ(aLignes("mm m", avances, 39), (tLignes{"mm", "m"}));
    // The column: from x = 240 to the right edge less the margin, never too narrow.
    EXPECT_EQ(iLargeurColonne(900), 900 - X_TEXTE_VERSET - MARGE_DROITE_RETOUR);
    EXPECT_EQ(iLargeurColonne(100), LARGEUR_COLONNE_MIN);
}

namespace {

// A result of verses made here (not of a Bible), its header of 2 lines.
class RetourResultat : public testing::Test {
protected:
    void Ajoute(const char *pszTexte) {
        aVersets.emplace_back(new cReference(0, 1, static_cast<uint16_t>(aVersets.size() + 1), pszTexte));
        resultats.iAjouteVerset(aVersets.back().get());
    }
    std::vector<std::unique_ptr<cReference>> aVersets;
    cResultats resultats{nullptr};
    const sAvances huit = AvancesFixes(8);
};

}  // namespace

TEST_F(RetourResultat, LignesDesVersetsEtVersetDeChaqueLigne) {
    Ajoute("a");                 // line 0
    Ajoute("aaaa bbbb cccc");    // lines 1-3 at 32 pixels
    Ajoute("dd e");              // line 4
    cRetourLignes retour;
    ASSERT_TRUE(retour.bCalcule(resultats, huit, 32));
    EXPECT_EQ(retour.iNombreLignes(), 5);
    const int32_t aVersetAttendu[] = {0, 1, 1, 1, 2};
    for (int32_t iLigne = 0; iLigne < 5; iLigne++) EXPECT_EQ(retour.iVersetDeLigne(iLigne), aVersetAttendu[iLigne]);
    EXPECT_EQ(retour.iVersetDeLigne(5), -1);
    EXPECT_EQ(retour.iVersetDeLigne(-1), -1);
    // Wider: one line each.
    ASSERT_TRUE(retour.bCalcule(resultats, huit, 400));
    EXPECT_EQ(retour.iNombreLignes(), 3);
    EXPECT_EQ(retour.iLargeur, 400);
}

// Wrapping a result adds its verses' word widths up: the lines are those that
// cutting each verse character by character gives, at every width, also for
// verses that start with a space or hold a word wider than the column.
TEST_F(RetourResultat, LesMotsDonnentLesMemesLignesQueLesCaracteres) {
    unsigned uGraine = 777;
    auto Hasard = [&uGraine](unsigned n) {
        uGraine = uGraine * 1103515245u + 12345u;
        return (uGraine >> 16) % n;
    };
    const char acLettres[] = {'a', 'b', 'm', ' ', ' ', '\xA0', ','};
    sAvances avances = AvancesFixes(0);
    for (char c : acLettres) avances.aiLargeur[static_cast<unsigned char>(c)] = 1 + static_cast<int32_t>(Hasard(20));
    std::vector<std::string> asTextes;
    for (int i = 0; i < 700; i++) {
        std::string sTexte;
        for (unsigned j = 0, n = Hasard(120); j < n; j++) sTexte += acLettres[Hasard(sizeof acLettres)];
        asTextes.push_back(sTexte);
    }
    for (const std::string &sTexte : asTextes) Ajoute(sTexte.c_str());
    cRetourLignes retour;
    for (int32_t iLargeur : {20, 57, 120, 57}) {
        ASSERT_TRUE(retour.bCalcule(resultats, avances, iLargeur));
        for (int32_t i = 0; i < 700; i++)
            ASSERT_EQ(retour.iPremiereLigne(i + 1) - retour.iPremiereLigne(i),
                      static_cast<int32_t>(aLignes(asTextes[static_cast<size_t>(i)], avances, iLargeur).size()))
                << "\"" << asTextes[static_cast<size_t>(i)] << "\" / " << iLargeur;
    }
}

TEST_F(RetourResultat, LeVersetDuHautResteEnHautQuandLaLargeurChange) {
    // 700 verses (more than two blocks of the list), every third one long.
    for (int i = 0; i < 700; i++) Ajoute(i % 3 ? "court" : "un verset bien plus long que les autres versets");
    const int32_t iEntete = 2;
    cRetourLignes retour;
    ASSERT_TRUE(retour.bCalcule(resultats, huit, 80));
    // Scrolled to a line inside verse 600: the one-line position names verse 600.
    const int32_t iLigne = iEntete + retour.iPremiereLigne(600) + 2;
    ASSERT_EQ(retour.iVersetDeLigne(iLigne - iEntete), 600);
    const int32_t iPosition = iPositionUneLigne(retour, iEntete, iLigne);
    EXPECT_EQ(iPosition, iEntete + 600);
    EXPECT_EQ(iPositionUneLigne(retour, iEntete, 1), 1) << "header lines stay";
    for (int32_t iLargeur : {160, 800, 40}) {
        ASSERT_TRUE(retour.bCalcule(resultats, huit, iLargeur));
        const int32_t iNouvelle = iLigneRetour(retour, iEntete, iPosition);
        EXPECT_EQ(iNouvelle - iEntete, retour.iPremiereLigne(600)) << iLargeur;
        EXPECT_EQ(iPositionUneLigne(retour, iEntete, iNouvelle), iPosition) << iLargeur;
    }
    // Past the end: the position after the last verse.
    EXPECT_EQ(iLigneRetour(retour, iEntete, iEntete + 900), iEntete + retour.iNombreLignes());
}

TEST_F(RetourResultat, UnPointDeNImporteQuelleLigneDesigneSonVerset) {
    Ajoute("a");
    Ajoute("aaaa bbbb cccc");
    const int32_t iEntete = 2, yEntete = 40;
    cRetourLignes retour;
    ASSERT_TRUE(retour.bCalcule(resultats, huit, 32));
    const struct {
        int32_t x, y;          // wrapped content
        int32_t xUn, yUn;      // one line per verse
        const cReference *pVerset;
    } aCas[] = {
        {5, 10, 5, 10, nullptr},                                      // the header
        {5, yEntete + 3, 5, yEntete + 3, aVersets[0].get()},          // check box of verse 1
        {5, yEntete + 20 + 7, 5, yEntete + 20 + 7, aVersets[1].get()},  // its first line: the box
        {5, yEntete + 60 + 7, LARGEUR_CASE_A_COCHER, yEntete + 20 + 7, aVersets[1].get()},  // third line: the text
        {300, yEntete + 40, 300, yEntete + 20, aVersets[1].get()},
        {300, yEntete + 80 + 5, 300, yEntete + 40 + 5, nullptr},      // below the last verse
    };
    for (const auto &cas : aCas) {
        int32_t x = cas.x, y = cas.y;
        PointUneLigne(retour, iEntete, &x, &y);
        EXPECT_EQ(x, cas.xUn) << cas.y;
        EXPECT_EQ(y, cas.yUn) << cas.y;
    }
}

TEST(RetourDessin, SurbrillanceIdentiqueDePartEtDAutreDUnRetour) {
    ConstruitTablesCaracteres();
    sBibleChargee chargee = ChargeBible(PetiteBible().sFichier());
    ASSERT_TRUE(chargee.pBible && chargee.pBible->bValide);
    // "Au commencement, Dieu créa les cieux et la terre.": the exact expression
    // "Dieu créa les" in green, across the end of the first line.
    auto *pMotif = new cMotifRechercheETNonordonne();
    ASSERT_EQ(pMotif->iInitialise("Dieu créa les", 1, 1, 1, 0, 1, 2, 1, 0, 0), 0);
    cRecherche moteur;
    std::unique_ptr<cResultats> pResultats(moteur.pCherche(chargee.pBible.get(), pMotif, 0));
    ASSERT_TRUE(pResultats && pResultats->iNombre() == 1);
    cContexteLargeurFixe mesure;
    MiseEnPage(pResultats.get(), &mesure, 1, 2);
    const int32_t yVerset = pResultats->iBasEntete();
    const sAvances huit = AvancesFixes(8);
    cRetourLignes lignes;
    ASSERT_TRUE(lignes.bCalcule(*pResultats, huit, 21 * 8));  // "Au commencement, Dieu" fills the first line
    const sRetourAffiche retour = {&lignes, &huit};
    cContexteEnregistreur contexte;
    DessineResultat(*pResultats, chargee.pBible.get(), contexte, 0, 0, 420, 400, &retour);
    const uint32_t VERT = uCouleurRGB(0, 255, 0);
    const auto *pDieu = contexte.pTexte("Dieu", yVerset);
    const auto *pCrea = contexte.pTexte("créa les", yVerset + 20);
    ASSERT_NE(pDieu, nullptr);
    ASSERT_NE(pCrea, nullptr);
    EXPECT_EQ(pDieu->x, X_TEXTE_VERSET + 17 * 8);
    EXPECT_EQ(pCrea->x, X_TEXTE_VERSET);
    EXPECT_EQ(pDieu->uFond, VERT);
    EXPECT_EQ(pCrea->uFond, VERT);
    ASSERT_NE(contexte.pTexte(" cieux et la", yVerset + 20), nullptr);
    EXPECT_EQ(contexte.pTexte(" cieux et la", yVerset + 20)->uFond, COULEUR_BLANC);
    ASSERT_NE(contexte.pTexte("terre.", yVerset + 40), nullptr);
    // The reference on the verse's first line only.
    EXPECT_EQ(contexte.aA(X_REFERENCE), (std::vector<std::pair<int32_t, std::string>>{{yVerset, "Genèse 1:1"}}));
    // Nothing is drawn past the column.
    for (const auto &texte : contexte.aTextes) {
        if (texte.x < X_TEXTE_VERSET || texte.y < yVerset) continue;
        EXPECT_LE(texte.x + 8 * static_cast<int32_t>(texte.sTexte.size()), X_TEXTE_VERSET + 21 * 8) << texte.sTexte;
    }
    // Scrolled past the header and two lines of the verse: its last line on top.
    contexte.aTextes.clear();
    DessineResultat(*pResultats, chargee.pBible.get(), contexte, 0, yVerset / 20 + 2, 420, 30, &retour);
    EXPECT_NE(contexte.pTexte("terre.", 0), nullptr);
    EXPECT_EQ(contexte.aA(X_REFERENCE), (std::vector<std::pair<int32_t, std::string>>{{-40, "Genèse 1:1"}}));
}
