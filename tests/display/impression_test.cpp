// The print plan: wrapping verses into lines, laying them into pages, walking
// the pages, and what a printed page draws.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/contextelargeurfixe.h"
#include "display/couleurssurbrillance.h"
#include "display/coupelignes.h"
#include "display/geometriepage.h"
#include "display/impression.h"
#include "display/imprimepage.h"
#include "display/nomslivres.h"
#include "display/reference.h"
#include "foundation/intervalle.h"
#include "search/motifrecherche.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "support/contexteenregistreur.h"

namespace {

// Column of 10 characters of 8 pixels.
const int32_t COLONNE = 80;

class cNomsEssai : public cNomsLivres {
public:
    const char *pszNomLivre(int32_t) override { return "Jean"; }
    const char *pszNomPsaume() override { return "Psaume"; }
};

// A text that wraps into exactly n lines of a 10-character column: n words of
// 10 letters.
std::string sTexteDeLignes(int32_t n) {
    std::string s;
    for (int32_t i = 0; i < n; i++) s += (i ? " " : "") + std::string(10, static_cast<char>('a' + i % 26));
    return s;
}

std::vector<std::string> LignesDe(cReference &verset) {
    std::vector<std::string> a;
    const std::string sTexte = verset.pTexte()->pszTexte();
    for (int32_t i = 0; verset.pLignes() && i < verset.pLignes()->iNombre(); i++) {
        auto *p = static_cast<cIntervalle *>(verset.pLignes()->pObjet(i));
        a.push_back(sTexte.substr(static_cast<size_t>(p->iDebut), static_cast<size_t>(p->iLongueur)));
    }
    return a;
}

TEST(CoupeEnLignes, CoupeAuxEspacesEtTailleLesMotsTropLarges) {
    const struct {
        const char *pszTexte;
        std::vector<std::string> aLignes;
    } cas[] = {
        {"un deux trois quatre", {"un deux", "trois", "quatre"}},
        {"exactement", {"exactement"}},
        {"exactement dix", {"exactement", "dix"}},
        // A word wider than the column is cut at its edge.
        {"abcdefghijklmnopqrstuvwxyz", {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        {"a bcdefghijklmn", {"a", "bcdefghijk", "lmn"}},
        // The no-break space keeps its words together.
        {"abcd\xA0" "efgh ij", {"abcd\xA0" "efgh", "ij"}},
        {"", {""}},
    };
    cContexteLargeurFixe contexte;
    for (const auto &c : cas) {
        cReference verset(42, 3, 16, c.pszTexte);
        EXPECT_EQ(iCoupeEnLignes(verset, contexte, COLONNE), static_cast<int32_t>(c.aLignes.size())) << c.pszTexte;
        EXPECT_EQ(LignesDe(verset), c.aLignes) << c.pszTexte;
    }
}

TEST(CoupeEnLignes, UneColonneSansPlaceDonneUnCaractereParLigne) {
    cContexteLargeurFixe contexte;
    cReference verset(0, 1, 1, "abc");
    EXPECT_EQ(iCoupeEnLignes(verset, contexte, 0), 3);
    EXPECT_EQ(LignesDe(verset), (std::vector<std::string>{"a", "b", "c"}));
    // Wrapped again, the lines are rebuilt, not added to.
    EXPECT_EQ(iCoupeEnLignes(verset, contexte, COLONNE), 1);
}

// A result of verses of chosen numbers of lines, with or without a search pattern.
class PlanImpression : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }

    void Construit(const std::vector<int32_t> &aLignes, bool bAvecMotif) {
        pResultats.reset();
        aVersets.clear();
        cMotifRecherche *pMotif = nullptr;
        if (bAvecMotif) {
            pMotif = new cMotifRechercheETNonordonne();
            EXPECT_EQ(pMotif->iInitialise("Dieu amour", 1, 1, 1, 0, 1, 1, 1, 0, 0), 0);
        }
        pResultats = std::make_unique<cResultats>(pMotif);
        for (size_t i = 0; i < aLignes.size(); i++) {
            aVersets.push_back(std::make_unique<cReference>(42, 3, static_cast<uint16_t>(i + 1),
                                                            sTexteDeLignes(aLignes[i]).c_str()));
            pResultats->iAjouteVerset(aVersets.back().get());
        }
    }

    int iPlanifie(int32_t iLignesParPage) {
        return plan.iPlanifie(*pResultats, contexte, COLONNE, iLignesParPage);
    }

    // The walk as "verse:first line+count" per element, pages separated by "|".
    std::string sParcours() {
        std::string s;
        sElementPage e;
        plan.Rembobine();
        while (plan.bElementSuivant(e)) {
            s += std::to_string(e.iVerset) + ":" + std::to_string(e.iPremiereLigne) + "+" +
                 (e.iNombreLignes == TOUTES_LES_LIGNES ? std::string("*") : std::to_string(e.iNombreLignes));
            s += e.bFinDocument ? "" : e.bFinPage ? " | " : " ";
        }
        return s;
    }

    int32_t iLignesDuVerset(int32_t i) { return pResultats->pVerset(i)->pLignes()->iNombre(); }

    // Checks that the walk prints every line of every verse once, in order,
    // never more than iLignesParPage lines on a page, and returns the number of
    // lines of each page.
    std::vector<int32_t> LignesParPage(int32_t iLignesParPage) {
        std::vector<int32_t> aPages;
        VerifieParcours(iLignesParPage, aPages);
        return aPages;
    }
    void VerifieParcours(int32_t iLignesParPage, std::vector<int32_t> &aPages) {
        int32_t iVerset = 0, iLigne = 0, iSurPage = 0;
        bool bFin = false;
        sElementPage e;
        plan.Rembobine();
        while (plan.bElementSuivant(e)) {
            EXPECT_FALSE(bFin) << "élément après la fin du document";
            if (e.iVerset == PAGE_ENTETE) {
                EXPECT_TRUE(aPages.empty() && iSurPage == 0) << "l'en-tête n'ouvre pas la première page";
                iSurPage += LIGNES_ENTETE_IMPRESSION;
            } else {
                if (iLigne == iLignesDuVerset(iVerset)) {
                    iVerset++;
                    iLigne = 0;
                }
                ASSERT_EQ(e.iVerset, iVerset);
                const int32_t iTotal = iLignesDuVerset(iVerset);
                EXPECT_EQ(e.iPremiereLigne, iLigne);
                const int32_t n = e.iNombreLignes == TOUTES_LES_LIGNES ? iTotal - iLigne : e.iNombreLignes;
                EXPECT_GT(n, 0);
                EXPECT_LE(iLigne + n, iTotal);
                iLigne += n;
                iSurPage += n;
            }
            if (e.bFinPage) {
                EXPECT_LE(iSurPage, iLignesParPage);
                aPages.push_back(iSurPage);
                iSurPage = 0;
            }
            bFin = e.bFinDocument;
        }
        EXPECT_TRUE(bFin || aPages.empty());
        if (!aVersets.empty()) {
            EXPECT_EQ(iVerset, static_cast<int32_t>(aVersets.size()) - 1);
            EXPECT_EQ(iLigne, iLignesDuVerset(iVerset));
        }
    }

    cContexteLargeurFixe contexte;
    std::vector<std::unique_ptr<cReference>> aVersets;
    std::unique_ptr<cResultats> pResultats;
    cImpression plan;
};

TEST_F(PlanImpression, SoixanteLignesAvecEnTeteLaissent57LignesDeVersetsSurLaPremierePage) {
    Construit(std::vector<int32_t>(100, 1), true);
    ASSERT_EQ(iPlanifie(60), 0);
    ASSERT_EQ(plan.iNombre(), 2);
    const cPage &premiere = *plan.pPage(0);
    EXPECT_EQ(premiere.iPremierVerset, PAGE_ENTETE);
    EXPECT_EQ(premiere.iNombreLignesPremier, 3);
    EXPECT_EQ(premiere.iDernierVerset, 56);
    EXPECT_EQ(plan.pPage(1)->iPremierVerset, 57);
    EXPECT_EQ(LignesParPage(60), (std::vector<int32_t>{60, 43}));
}

TEST_F(PlanImpression, UnVersetDeTroisLignesAvecDeuxLignesRestantesSePartage2Plus1) {
    Construit({8, 3, 1}, false);
    ASSERT_EQ(iPlanifie(10), 0);
    EXPECT_EQ(sParcours(), "0:0+8 1:0+2 | 1:2+1 2:0+1");
    EXPECT_EQ(LignesParPage(10), (std::vector<int32_t>{10, 2}));

    // The second page goes on with the verse's third line, without its reference.
    cContexteEnregistreur enregistre;
    cNomsEssai noms;
    plan.Rembobine();
    EXPECT_EQ(bImprimePageSuivante(plan, *pResultats, &noms, enregistre, 1, 1), 0);
    enregistre.aTextes.clear();
    EXPECT_EQ(bImprimePageSuivante(plan, *pResultats, &noms, enregistre, 1, 1), 1);
    ASSERT_EQ(enregistre.aTextes.size(), 3u);
    EXPECT_EQ(enregistre.aTextes[0].sTexte, std::string(10, 'c'));
    EXPECT_EQ(enregistre.aTextes[0].x, 240);
    EXPECT_EQ(enregistre.aTextes[0].y, 0);
    EXPECT_EQ(enregistre.aTextes[1].sTexte, "Jean 3:3");
    EXPECT_EQ(enregistre.aTextes[1].y, 16);
}

TEST_F(PlanImpression, UnPassageCommenceALaPremiereLigneSansEnTete) {
    Construit({2, 1}, false);
    ASSERT_EQ(iPlanifie(60), 0);
    EXPECT_EQ(sParcours(), "0:0+2 1:0+1");

    cContexteEnregistreur enregistre;
    cNomsEssai noms;
    plan.Rembobine();
    EXPECT_EQ(bImprimePageSuivante(plan, *pResultats, &noms, enregistre, 1, 1), 1);
    ASSERT_FALSE(enregistre.aTextes.empty());
    EXPECT_EQ(enregistre.aTextes[0].sTexte, "Jean 3:1");
    EXPECT_EQ(enregistre.aTextes[0].x, 0);
    EXPECT_EQ(enregistre.aTextes[0].y, 0);
}

TEST_F(PlanImpression, UnVersetPlusLongQuUnePageCourtSurAutantDePagesQuIlFaut) {
    Construit({200, 5}, true);
    ASSERT_EQ(iPlanifie(60), 0);
    EXPECT_EQ(sParcours(), "-1:0+3 0:0+57 | 0:57+60 | 0:117+60 | 0:177+23 1:0+5");
    EXPECT_EQ(LignesParPage(60), (std::vector<int32_t>{60, 60, 60, 28}));
}

TEST_F(PlanImpression, ToutesLesLignesUneFoisEtAucunePageTropPleine) {
    // Verses of 1 to 13 lines over pages of 1 to 12 lines, with and without
    // header (which needs 3 lines).
    for (int32_t iLignesParPage = 1; iLignesParPage <= 12; iLignesParPage++)
        for (bool bAvecMotif : {false, true}) {
            if (bAvecMotif && iLignesParPage < LIGNES_ENTETE_IMPRESSION) continue;
            std::vector<int32_t> aLignes;
            for (int32_t i = 0; i < 30; i++) aLignes.push_back(1 + (i * 7 + iLignesParPage) % 13);
            Construit(aLignes, bAvecMotif);
            ASSERT_EQ(iPlanifie(iLignesParPage), 0);
            SCOPED_TRACE(std::to_string(iLignesParPage) + (bAvecMotif ? " lignes, avec en-tête" : " lignes"));
            const std::vector<int32_t> aPages = LignesParPage(iLignesParPage);
            for (size_t i = 0; i + 1 < aPages.size(); i++) EXPECT_EQ(aPages[i], iLignesParPage) << "page " << i;
        }
}

TEST_F(PlanImpression, CasLimites) {
    // A search without verse prints its header alone; a passage without verse, nothing.
    Construit({}, true);
    ASSERT_EQ(iPlanifie(60), 0);
    EXPECT_EQ(sParcours(), "-1:0+3");
    Construit({}, false);
    ASSERT_EQ(iPlanifie(60), 0);
    EXPECT_EQ(plan.iNombre(), 0);
    sElementPage e;
    EXPECT_EQ(plan.bElementSuivant(e), 0);
    // A page too short for a line, or for the header block: nothing is planned.
    Construit({1}, false);
    EXPECT_EQ(iPlanifie(0), 1);
    EXPECT_EQ(plan.iNombre(), 0);
    Construit({1}, true);
    EXPECT_EQ(iPlanifie(2), 1);
    EXPECT_EQ(plan.iNombre(), 0);
    // A page that the header block fills alone.
    ASSERT_EQ(iPlanifie(3), 0);
    EXPECT_EQ(sParcours(), "-1:0+3 | 0:0+1");
}

TEST_F(PlanImpression, LaPageDessineLeMotifEnCouleursPuisLesVersetsMisALEchelle) {
    Construit({2}, true);
    ASSERT_EQ(iPlanifie(60), 0);
    cContexteEnregistreur enregistre;
    cNomsEssai noms;
    EXPECT_EQ(bImprimePageSuivante(plan, *pResultats, &noms, enregistre, 2.0, 3.0), 1);
    const sCouleurs vert = CouleursSurbrillance(16), jaune = CouleursSurbrillance(8);
    const std::vector<std::string> aAttendus = {"Dieu", " ", "amour", " ", "Jean 3:1", std::string(10, 'a'),
                                                std::string(10, 'b')};
    ASSERT_EQ(enregistre.aTextes.size(), aAttendus.size());
    for (size_t i = 0; i < aAttendus.size(); i++) EXPECT_EQ(enregistre.aTextes[i].sTexte, aAttendus[i]) << i;
    EXPECT_EQ(enregistre.aTextes[0].uFond, vert.uFond);
    EXPECT_EQ(enregistre.aTextes[2].uFond, jaune.uFond);
    EXPECT_EQ(enregistre.aTextes[2].x, 40);  // "Dieu " at 8 pixels a character, unscaled
    // The verse below the 3 header lines (48 units), scaled by (2, 3), black on white.
    EXPECT_EQ(enregistre.aTextes[4].x, 0);
    EXPECT_EQ(enregistre.aTextes[4].y, 144);
    EXPECT_EQ(enregistre.aTextes[5].x, 480);
    EXPECT_EQ(enregistre.aTextes[5].y, 144);
    EXPECT_EQ(enregistre.aTextes[6].y, 192);
    for (size_t i = 4; i < aAttendus.size(); i++) {
        EXPECT_EQ(enregistre.aTextes[i].uTexte, COULEUR_NOIR);
        EXPECT_EQ(enregistre.aTextes[i].uFond, COULEUR_BLANC);
    }
}

// The running head names the keywords or the passage, and the Bible.
TEST_F(PlanImpression, TeteDeLaPageMotsClesOuPassageEtBible) {
    cNomsEssai noms;
    char szTete[128];
    Construit({1, 1}, true);  // the keywords "Dieu amour"
    TexteTeteImpression(*pResultats, &noms, "Français", szTete, sizeof szTete);
    EXPECT_STREQ(szTete, "Dieu amour \x97 Français");
    Construit({1, 1, 1}, false);  // a passage, verses 3:1 to 3:3
    TexteTeteImpression(*pResultats, &noms, "Français", szTete, sizeof szTete);
    EXPECT_STREQ(szTete, "Jean 3:1 \x96 Jean 3:3 \x97 Français");
    TexteTeteImpression(*pResultats, &noms, nullptr, szTete, 12);
    EXPECT_STREQ(szTete, "Jean 3:1 \x96 ") << "coupé à la taille donnée";
}

// The head over the verses, "page N / M" centred under them, black on white.
TEST_F(PlanImpression, TeteEtPiedDeLaPage) {
    cContexteEnregistreur enregistre;
    ImprimeTeteEtPied(enregistre, "Dieu amour", 2, 3, -32, 16 * 41, 1000, 2.0);
    ASSERT_EQ(enregistre.aTextes.size(), 2u);
    EXPECT_EQ(enregistre.aTextes[0].sTexte, "Dieu amour");
    EXPECT_EQ(enregistre.aTextes[0].x, 0);
    EXPECT_EQ(enregistre.aTextes[0].y, -64);
    EXPECT_EQ(enregistre.aTextes[1].sTexte, "page 2 / 3");
    EXPECT_EQ(enregistre.aTextes[1].x, (1000 - 80) / 2);
    EXPECT_EQ(enregistre.aTextes[1].y, 2 * 16 * 41);
    for (const auto &texte : enregistre.aTextes) {
        EXPECT_EQ(texte.uTexte, COULEUR_NOIR);
        EXPECT_EQ(texte.uFond, COULEUR_BLANC);
    }
}

}  // namespace

// Whole lines only: a line that would stand partly below the page is not
// counted (1000 pixels hold 62 lines of 16, not 63).
TEST(GeometriePage, LignesArrondiesVersLeBas) {
    const struct {
        int32_t iHauteur;
        double sy;
        int32_t iLignes;
    } aCas[] = {{1000, 1.0, 62}, {992, 1.0, 62}, {1007, 1.0, 62}, {1008, 1.0, 63}, {6600, 6.25, 66},
                {15, 1.0, 0},    {0, 1.0, 0},    {-5, 1.0, 0}};
    for (const auto &cas : aCas)
        EXPECT_EQ(iLignesDansHauteur(cas.iHauteur, cas.sy), cas.iLignes) << cas.iHauteur << " / " << cas.sy;
}

// 15 mm on every side where the device prints up to the sheet's edge; its own
// margins where they are wider; the head and foot lines taken from the lines.
TEST(GeometriePage, MargesTeteEtPied) {
    // A4 at 600 dots per inch (4960 x 7016), printable to the edges: 15 mm is 354 dots.
    sGeometriePage g = GeometriePage({4960, 7016, 4960, 7016, 0, 0, 600, 600}, 6.25);
    EXPECT_EQ(g.iGauche, 354);
    EXPECT_EQ(g.iHaut, 354);
    EXPECT_EQ(g.iLargeur, 4960 - 2 * 354);
    EXPECT_EQ(g.iHauteur, 7016 - 2 * 354);
    EXPECT_EQ(g.iLignesVersets, (7016 - 2 * 354) / 100 - LIGNES_TETE_ET_PIED);
    EXPECT_EQ(g.iYTete, -32);
    EXPECT_EQ(g.iYVersets, 32);
    EXPECT_EQ(g.iYPied, (g.iLignesVersets + 1) * 16);
    EXPECT_LE(2 * 16 + (g.iYPied + 16), g.iHauteur / 6.25) << "le pied tient dans la page";

    // A printer that cannot print within 5 mm (118 dots) of the left and top
    // edges and 20 mm (472 dots) of the right and bottom ones.
    g = GeometriePage({4960 - 118 - 472, 7016 - 118 - 472, 4960, 7016, 118, 118, 600, 600}, 6.25);
    EXPECT_EQ(g.iGauche, 354 - 118);
    EXPECT_EQ(g.iHaut, 354 - 118);
    EXPECT_EQ(g.iLargeur, 4960 - 118 - 472 - (354 - 118));

    // A sheet too small for the margins and the head.
    g = GeometriePage({600, 600, 600, 600, 0, 0, 600, 600}, 6.25);
    EXPECT_EQ(g.iLignesVersets, 0);
    EXPECT_GE(g.iLargeur, 0);
}

