/*
 * Checks how DessineResultat draws a laid-out search result into a recording context. The fixture
 * loads the small test Bible, runs an OR keyword search, and lays the result out with 8-pixel
 * characters. Each test then draws at a chosen scroll offset and window height and reads back
 * every drawn text with its position and colours. The tests cover references and keywords in
 * place, vertical and horizontal scrolling, checkbox lines, highlights turned off, and a result
 * spanning several blocks.
 */
#include "display/dessinresultat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bible/chargebible.h"
#include "bible/petitebible.h"
#include "display/contextelargeurfixe.h"
#include "display/couleurssurbrillance.h"
#include "display/miseenpage.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "search/motifrecherche.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "support/contexteenregistreur.h"

namespace {

const uint32_t VERT = uCouleurRGB(0, 255, 0), JAUNE = uCouleurRGB(255, 255, 0);

class DessinResultat : public testing::Test {
protected:
    // Character tables are built once for the whole suite, before any test searches.
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        chargee = ChargeBible(PetiteBible().sFichier());
        ASSERT_TRUE(chargee.pBible && chargee.pBible->bValide);
    }
    void TearDown() override {
        // Highlights are turned back on after every test, so one test switching them off does not
        // carry into the next. The fixture owns pResultats and deletes it here.
        AfficheSurbrillances(1);
        delete pResultats;
    }
    // Keywords, case ignored, OR, laid out with 8-pixel characters.
    void Cherche(const char *pszExpression) {
        auto *pMotif = new cMotifRechercheOUNonordonne();
        ASSERT_EQ(pMotif->iInitialise(pszExpression, 1, 1, 1, 0, 1, 1, 0, 0, 0), 0);
        pResultats = moteur.pCherche(chargee.pBible.get(), pMotif, 0);
        cContexteLargeurFixe mesure;
        MiseEnPage(pResultats, &mesure, 1, 1);
    }
    void Dessine(int32_t h, int32_t v, int32_t iHauteur) {
        // The window is always 400 pixels wide. h scrolls by 8-pixel columns and v by 20-pixel
        // lines, as the tests below show.
        DessineResultat(*pResultats, chargee.pBible.get(), contexte, h, v, 400, iHauteur);
    }

    sBibleChargee chargee;
    cRecherche moteur;
    cResultats *pResultats = nullptr;
    cContexteEnregistreur contexte;
};

}  // namespace

TEST_F(DessinResultat, EnteteReferencesEtVersetsALeurPlace) {
    Cherche("Dieu terre");  // Genesis 1:1, 1:2, 1:3, 2:1
    Dessine(0, 0, 200);
    // Lines are 20 pixels apart and the 3-line header fills y 0 to 59, so the four verses start at
    // 60, 80, 100 and 120.
    EXPECT_EQ(contexte.aA(X_REFERENCE), (std::vector<std::pair<int32_t, std::string>>{
                                            {60, "Genèse 1:1"}, {80, "Genèse 1:2"}, {100, "Genèse 1:3"}, {120, "Genèse 2:1"}}));
    const auto *pDieu = contexte.pTexte("Dieu", 60);
    ASSERT_NE(pDieu, nullptr);
    EXPECT_EQ(pDieu->uFond, VERT) << "premier mot clé";
    const auto *pTerre = contexte.pTexte("terre", 80);
    ASSERT_NE(pTerre, nullptr);
    EXPECT_EQ(pTerre->uFond, JAUNE) << "second mot clé, dans Genèse 1:2";
    // Genesis 1:1 "Au commencement, Dieu créa ...": the keyword after 17 characters.
    const auto *pDebut = contexte.pTexte("Au commencement, ", 60);
    ASSERT_NE(pDebut, nullptr);
    EXPECT_EQ(pDebut->x, X_TEXTE_VERSET);
    // 17 characters at 8 pixels each puts "Dieu" 136 pixels right of the verse text's start.
    EXPECT_EQ(pDieu->x, X_TEXTE_VERSET + 17 * 8);
    EXPECT_EQ(pDebut->uFond, COULEUR_BLANC);
}

TEST_F(DessinResultat, DefilementSauteLesVersetsAuDessusEtSArreteSousLaFenetre) {
    Cherche("Dieu terre");
    // Header of 3 lines; scrolled by 5 lines: verse 0 skipped, verse 1 at y = -20,
    // verse 2 at 0; a window 19 pixels high shows nothing below that line.
    Dessine(0, 5, 19);
    EXPECT_EQ(contexte.aA(X_REFERENCE),
              (std::vector<std::pair<int32_t, std::string>>{{-20, "Genèse 1:2"}, {0, "Genèse 1:3"}}));
    contexte.aTextes.clear();
    // Scrolled horizontally by 2 columns: everything moves 16 pixels left.
    Dessine(2, 4, 0);
    EXPECT_EQ(contexte.aA(X_REFERENCE - 16),
              (std::vector<std::pair<int32_t, std::string>>{{-20, "Genèse 1:1"}, {0, "Genèse 1:2"}}));
}

TEST_F(DessinResultat, CaseCocheeAvecSesDiagonales) {
    Cherche("lumière");  // Genesis 1:3 alone
    Dessine(0, 0, 200);
    // An unchecked box draws 4 lines. Checking it adds the two diagonals, giving 6, and the first
    // line is at 4 pixels below the verse's row at 60.
    EXPECT_EQ(contexte.aLignesY.size(), 4u);
    pResultats->pVerset(0)->bCoche = 1;
    contexte.aLignesY.clear();
    Dessine(0, 0, 200);
    EXPECT_EQ(contexte.aLignesY.size(), 6u);
    EXPECT_EQ(contexte.aLignesY.front(), 60 + 4);
}

TEST_F(DessinResultat, SurbrillancesEteintesToutEnNoirSurBlanc) {
    Cherche("Dieu terre");
    AfficheSurbrillances(0);
    Dessine(0, 0, 200);
    for (const auto &texte : contexte.aTextes) {
        EXPECT_EQ(texte.uTexte, COULEUR_NOIR) << texte.sTexte;
        EXPECT_EQ(texte.uFond, COULEUR_BLANC) << texte.sTexte;
    }
}

TEST_F(DessinResultat, GrandResultatSurPlusieursBlocs) {
    // 700 verses of Genesis 1, more than two blocks of the result's list.
    std::vector<std::unique_ptr<cReference>> aVersets;
    // A result without a search pattern, filled directly. aVersets keeps the verses alive for the
    // whole test.
    cResultats grand(nullptr);
    for (uint16_t i = 1; i <= 700; i++) {
        aVersets.emplace_back(new cReference(0, 1, i, "texte"));
        grand.iAjouteVerset(aVersets.back().get());
    }
    cContexteLargeurFixe mesure;
    MiseEnPage(&grand, &mesure, 1, 1);
    // 2 header lines; scrolled to line 602: verse 600 (Genesis 1:601) at y = 0,
    // the one before just above.
    DessineResultat(grand, chargee.pBible.get(), contexte, 0, 602, 400, 39);
    EXPECT_EQ(contexte.aA(X_REFERENCE), (std::vector<std::pair<int32_t, std::string>>{
                                            {-20, "Genèse 1:600"}, {0, "Genèse 1:601"}, {20, "Genèse 1:602"}}));
    contexte.aTextes.clear();
    // At the end: the last verse, then nothing past it.
    DessineResultat(grand, chargee.pBible.get(), contexte, 0, 701, 400, 100);
    EXPECT_EQ(contexte.aA(X_REFERENCE), (std::vector<std::pair<int32_t, std::string>>{{-20, "Genèse 1:699"}, {0, "Genèse 1:700"}}));
}
