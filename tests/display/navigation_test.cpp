/*
 * Tests the history of shown results. The fixture loads the small Bible and runs case-blind AND
 * keyword searches. Each result is pushed onto a cListeActions history. The tests step first,
 * back, forward and last through that history. They check that each entry brings back its own
 * scroll positions and its own highlighted runs, that adding after stepping back drops the entries
 * ahead, and that a refused add keeps the current entry. The last tests check how a laid-out
 * result passes clicks to its verses' check boxes, and how the layout sizes the header, the label
 * and the content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "bible/chargebible.h"
#include "bible/petitebible.h"
#include "display/action.h"
#include "display/clientfenetre.h"
#include "display/contextelargeurfixe.h"
#include "display/listeactions.h"
#include "display/miseenpage.h"
#include "display/proprietetexte.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/proprieteschaine.h"
#include "search/motifrecherche.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "support/enregistreur.h"

namespace {

class Navigation : public testing::Test {
protected:
    // The character tables are built once for the whole suite, before any pattern is compiled by a
    // search.
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        // SetUp runs before every test, so each test gets a fresh load and sees none of the check
        // marks set by another test.
        chargee = ChargeBible(PetiteBible().sFichier());
        ASSERT_TRUE(chargee.pBible && chargee.pBible->bValide);
    }

    // Keywords, case ignored, AND, in any order, over the whole Bible.
    cResultats *pCherche(const char *pszExpression) {
        auto *pMotif = new cMotifRechercheETNonordonne();
        // EXPECT_EQ does not stop the test, so a nonzero return is reported and the pattern is
        // still passed to the search.
        EXPECT_EQ(pMotif->iInitialise(pszExpression, 1, 1, 1, 0, 1, 1, 1, 0, 0), 0);
        // The caller gets the result set and either hands it to a history or deletes it itself, as
        // CommandesDUnResultat does.
        return moteur.pCherche(chargee.pBible.get(), pMotif, 0);
    }
    cReference *pVerset(int32_t i) { return chargee.pBible->pVerset(i); }
    // Highlighted runs with which the entry shown draws a verse, as
    // "debut:longueur:valeur", runs of 0 left out.
    std::string sSurbrillances(cReference *pVerset, cListeActions *pHistorique = nullptr) {
        // The fixture's history is used unless another is given, as the one-entry history test
        // does.
        cAction *pCourante = (pHistorique ? pHistorique : &historique)->pCourante();
        if (!pCourante) return "aucune entrée";
        cListeObjets runs(0, 1);
        // The runs come from the current entry's result, so the same verse gives different
        // highlights depending on which entry is current.
        if (pCourante->pResultats->iRunsVerset(pVerset, &runs) != 0) return "erreur";
        std::string s;
        for (int32_t i = 0; i < runs.iNombre(); i++) {
            auto *p = static_cast<cProprieteTexte *>(runs.pObjet(i));
            // Runs of value 0 are plain text, so a verse with no highlight at all yields an empty
            // string.
            if (p->iValeur)
                s += std::to_string(p->iDebut) + ":" + std::to_string(p->iLongueur) + ":" +
                     std::to_string(p->iValeur) + " ";
        }
        return s;
    }

    sBibleChargee chargee;
    cRecherche moteur;
    cListeActions historique;
};

}  // namespace

TEST_F(Navigation, HistoriqueVideRienNeBouge) {
    // The positions start nonzero so the test can see that nothing is written back while the
    // history is empty.
    sPositionsDefilement positions = {3, 4};
    EXPECT_EQ(historique.pPremier(positions), nullptr);
    EXPECT_EQ(historique.pPrecedent(positions), nullptr);
    EXPECT_EQ(historique.pSuivant(positions), nullptr);
    EXPECT_EQ(historique.pDernier(positions), nullptr);
    EXPECT_EQ(positions.iH, 3);
    // An empty history keeps -1 as its current index.
    EXPECT_EQ(historique.iCourant, -1);
    EXPECT_FALSE(historique.bPrecedentPossible());
    EXPECT_FALSE(historique.bSuivantPossible());
    // Adding a null result is refused and returns null.
    EXPECT_EQ(historique.pAjoute(nullptr, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(historique.pCourante(), nullptr);
}

TEST_F(Navigation, AfficherApresDeuxRetoursEffaceLesEntreesSuivantes) {
    sPositionsDefilement positions = {0, 0};
    cAction *pPremiere = historique.pAjouteEnGardantPosition(pCherche("terre"), 0, 0, positions);
    historique.pAjouteEnGardantPosition(pCherche("Dieu"), 0, 0, positions);
    historique.pAjouteEnGardantPosition(pCherche("cieux"), 0, 0, positions);
    EXPECT_EQ(historique.iCourant, 2);
    EXPECT_TRUE(historique.bPrecedentPossible());
    EXPECT_FALSE(historique.bSuivantPossible());
    // From index 2, the first step back goes to 1 and the second goes to 0, the first entry. The
    // third returns null, and pPremier also returns null because the position does not change.
    ASSERT_NE(historique.pPrecedent(positions), nullptr);
    ASSERT_EQ(historique.pPrecedent(positions), pPremiere);
    EXPECT_EQ(historique.pPrecedent(positions), nullptr) << "déjà au premier";
    EXPECT_EQ(historique.pPremier(positions), nullptr);

    // A passage: without pattern, its verse shows without highlight.
    auto *pPassage = new cResultats(nullptr);
    pPassage->iAjouteVerset(pVerset(0));
    // Current is 0 after two steps back, so this add drops entries 1 and 2 and appends at index 1.
    // That leaves two entries.
    cAction *pNouvelle = historique.pAjouteEnGardantPosition(pPassage, 0, 0, positions);
    // A result built with a null pattern gives no highlighted run.
    EXPECT_EQ(sSurbrillances(pVerset(0)), "");
    EXPECT_EQ(historique.iNombre(), 2);
    EXPECT_EQ(historique.iCourant, 1);
    EXPECT_EQ(historique.pObjet(0), pPremiere);
    EXPECT_EQ(historique.pObjet(1), pNouvelle);
    EXPECT_EQ(historique.pDernier(positions), nullptr) << "déjà au dernier";
    EXPECT_EQ(historique.pSuivant(positions), nullptr);
    // pPremier and pDernier return the entry only when they actually move.
    EXPECT_EQ(historique.pPremier(positions), pPremiere);
    EXPECT_EQ(historique.pDernier(positions), pNouvelle);
}

TEST_F(Navigation, ChaqueResultatRetrouveSesSurbrillancesEtSaPosition) {
    // Genesis 1:1 holds both "cieux" and "terre": each search highlights its own word.
    sPositionsDefilement positions = {0, 0};
    historique.pAjouteEnGardantPosition(pCherche("cieux"), 0, 0, positions);
    std::string sCieux = sSurbrillances(pVerset(0));
    // Run starting at byte 31, 5 bytes long ("cieux"), with highlight value 16.
    EXPECT_EQ(sCieux, "31:5:16 ");
    positions = {7, 12};  // the user scrolls the first result
    // The add stores the positions passed in, {7, 12}, in the entry being left: the first one.
    historique.pAjouteEnGardantPosition(pCherche("terre"), 0, 0, positions);
    std::string sTerre = sSurbrillances(pVerset(0));
    EXPECT_EQ(sTerre, "43:5:16 ");
    positions = {1, 2};

    // Going back stores {1, 2} in the second entry and writes back the first entry's saved {7,
    // 12}.
    cAction *pRetour = historique.pPrecedent(positions);
    ASSERT_NE(pRetour, nullptr);
    EXPECT_EQ(sSurbrillances(pVerset(0)), sCieux);
    EXPECT_EQ(positions.iH, 7);
    EXPECT_EQ(positions.iV, 12);
    positions = {0, 5};
    // Going forward stores {0, 5} in the first entry and restores the second entry's {1, 2}.
    historique.pSuivant(positions);
    EXPECT_EQ(sSurbrillances(pVerset(0)), sTerre);
    EXPECT_EQ(positions.iH, 1);
    EXPECT_EQ(positions.iV, 2);
    historique.pPremier(positions);
    EXPECT_EQ(positions.iV, 5) << "la position laissée en passant au suivant";
    historique.pDernier(positions);
    EXPECT_EQ(positions.iV, 2);
}

TEST_F(Navigation, EffacerLesSurbrillances) {
    sPositionsDefilement positions = {0, 0};
    historique.pAjouteEnGardantPosition(pCherche("terre"), 0, 0, positions);
    historique.pAjouteEnGardantPosition(pCherche("lumière"), 0, 0, positions);
    ASSERT_EQ(sSurbrillances(pVerset(2)), "17:7:16 ");

    // The checked verses are shown without highlight.
    auto *pCoches = new cResultats(nullptr);
    pCoches->iAjouteVerset(pVerset(2));
    pCoches->iAjouteVerset(pVerset(4));
    // The 0 is the Bible number, as LaCommandeVaAuResultat checks. The 1 is the flag that shows
    // this entry without highlight.
    historique.pAjouteEnGardantPosition(pCoches, 0, 1, positions);
    EXPECT_EQ(sSurbrillances(pVerset(2)), "");
    EXPECT_EQ(sSurbrillances(pVerset(4)), "");

    // A result with a pattern shown without highlight, as the flag asks.
    historique.pAjouteEnGardantPosition(pCherche("lumière"), 0, 1, positions);
    EXPECT_EQ(sSurbrillances(pVerset(2)), "");

    // Back to "terre", then a new search drops the entries ahead.
    historique.pPremier(positions);
    historique.pAjouteEnGardantPosition(pCherche("cieux"), 0, 0, positions);
    EXPECT_EQ(historique.iNombre(), 2);
    EXPECT_EQ(sSurbrillances(pVerset(0)), "31:5:16 ");
    historique.pPrecedent(positions);
    // Back on terre, Genesis 1:1 shows that word's run at byte 43.
    EXPECT_EQ(sSurbrillances(pVerset(0)), "43:5:16 ");
}

TEST_F(Navigation, UneEntreeQuiNePeutEtreAjouteeLaisseLaCouranteIntacte) {
    // A history whose list can take one entry and no more, as when memory runs out.
    struct cHistoriqueUneEntree : cListeActions {
        // Once the list holds one entry, every later insertion returns 3, so any further add
        // fails.
        int iAjoute(cObjet *pObjet) override { return iNombre() ? 3 : cListeActions::iAjoute(pObjet); }
    } historiqueCourt;
    sPositionsDefilement positions = {0, 0};
    cAction *pCieux = historiqueCourt.pAjouteEnGardantPosition(pCherche("cieux"), 0, 0, positions);
    ASSERT_NE(pCieux, nullptr);
    // The failed add returns null, and the result it carried is not made current.
    EXPECT_EQ(historiqueCourt.pAjouteEnGardantPosition(pCherche("terre"), 0, 0, positions), nullptr);
    EXPECT_EQ(historiqueCourt.pCourante(), pCieux);
    // The short history is passed explicitly, because sSurbrillances would otherwise read the
    // fixture's history.
    EXPECT_EQ(sSurbrillances(pVerset(0), &historiqueCourt), "31:5:16 ") << "Genèse 1:1 montre encore le résultat courant";
}

TEST_F(Navigation, LaCommandeVaAuResultat) {
    sPositionsDefilement positions = {0, 0};
    cAction *pAction = historique.pAjouteEnGardantPosition(pCherche("terre"), 3, 0, positions);
    // The second argument is stored as the entry's Bible number.
    EXPECT_EQ(pAction->iBible, 3);
    EXPECT_EQ(pAction->iType(), TYPE_ACTION);
    EXPECT_EQ(historique.iType(), TYPE_LISTE_ACTIONS);
    cContexteLargeurFixe contexte;
    // The layout must run before any click, because it gives each verse the zone the click is
    // tested against.
    MiseEnPage(pAction->pResultats, &contexte, 1, 1);
    // The entry hands the command to its result: a click on the box of the
    // second verse, below the 3 header lines, checks that verse alone.
    sRectangle rectangle = {0, 0, 999, 999};
    // With 3 header lines of 20, the first verse spans y 60 to 79 and the second 80 to 99. So y 85
    // hits the second verse, and x 5 lies in its 20-pixel box (x 0 to 19).
    EXPECT_TRUE(pAction->bTraiteCommande(COMMANDE_CLIC, 5, 3 * 20 + 25, &rectangle));
    EXPECT_FALSE(pAction->pResultats->pVerset(0)->bCoche);
    EXPECT_TRUE(pAction->pResultats->pVerset(1)->bCoche);
    // The rectangle is narrowed to the clicked box: x 0 to 19, y 80 to 96.
    EXPECT_EQ(rectangle.iHaut, 80);
    EXPECT_EQ(rectangle.iBas, 96);
    EXPECT_EQ(rectangle.iDroite, 19);

    cEnregistreurMessages enregistreur;
    cResultats intrus(nullptr);
    // A result list is not an action, so the history refuses it and reports one message under the
    // title below.
    EXPECT_NE(historique.iAjoute(static_cast<cListeObjets *>(&intrus)), 0);
    ASSERT_EQ(enregistreur.aMessages.size(), 1u);
    EXPECT_EQ(enregistreur.aMessages[0].sTexte, "37");
    EXPECT_EQ(enregistreur.aMessages[0].sTitre, "Objet non inséré");
}

// Commands on a result set: where a point falls, and the commands on every verse.
TEST_F(Navigation, CommandesDUnResultat) {
    cResultats *pResultats = pCherche("terre");  // 3 verses
    cContexteLargeurFixe contexte;
    MiseEnPage(pResultats, &contexte, 1, 1);
    // The header is 3 lines of 20 pixels, as MiseEnPageDUnResultat checks, so the verses start at
    // y 60.
    const int32_t iBasEntete = 60;
    struct sCas {
        uint32_t uCommande;
        int32_t x, y;
        int bTraite;
        const char *pszCoches;
    } aCas[] = {
        {COMMANDE_CLIC, 5, iBasEntete - 1, 0, "000"},           // on the header
        {COMMANDE_CLIC, 5, iBasEntete, 1, "100"},               // top line of the first verse
        {COMMANDE_DOUBLE_CLIC, 19, iBasEntete + 45, 1, "101"},  // third verse, last pixel of the box
        {COMMANDE_CLIC, 20, iBasEntete + 20, 0, "101"},         // beyond the box: not handled
        {COMMANDE_CLIC, 5, iBasEntete + 60, 0, "101"},          // below the last verse
        {COMMANDE_COCHER_AFFICHES, 0, 0, 1, "111"},
        {COMMANDE_DECOCHER_AFFICHES, 0, 0, 1, "000"},
    };
    for (const sCas &cas : aCas) {
        sRectangle rectangle = {0, 0, 500, 500};
        // Each case gets a fresh rectangle, so narrowing from one case cannot affect the next.
        EXPECT_EQ(pResultats->bTraiteCommande(cas.uCommande, cas.x, cas.y, &rectangle), cas.bTraite)
            << cas.uCommande << " " << cas.y;
        std::string sCoches;
        for (int32_t i = 0; i < pResultats->iNombre(); i++) sCoches += pResultats->pVerset(i)->bCoche ? '1' : '0';
        EXPECT_EQ(sCoches, cas.pszCoches) << cas.uCommande << " " << cas.y;
        if (cas.uCommande == COMMANDE_COCHER_AFFICHES) {
            // Checking every shown verse narrows the rectangle to the box column.
            EXPECT_EQ(rectangle.iDroite, 19);
        }
        EXPECT_EQ(pResultats->pDernierClique, nullptr) << "le verset courant est oublié après chaque commande";
    }
    // This result was never given to a history, so the test deletes it itself.
    delete pResultats;
}

TEST_F(Navigation, MiseEnPageDUnResultat) {
    // A fixed-width context where every character is 8 pixels wide.
    cContexteLargeurFixe contexte(8);
    cResultats *pResultats = pCherche("terre -lumière");
    MiseEnPage(pResultats, &contexte, 1, 1);
    // "terre " and "-lumière ": 1 + 6 * 8 + 9 * 8.
    EXPECT_EQ(pResultats->iLargeurMotif, 121);
    EXPECT_STREQ(pResultats->pStats->szTexte, "3 versets trouvés (3 occurrences de mot clé)");
    // The label has 44 characters; at 8 pixels each plus 1 that gives 353.
    EXPECT_EQ(pResultats->pStats->iLargeur, 44 * 8 + 1);
    int32_t iPlusLong = 0;
    for (int32_t i = 0; i < pResultats->iNombre(); i++)
        iPlusLong = std::max<int32_t>(iPlusLong, static_cast<int32_t>(std::strlen(pResultats->pVerset(i)->pTexte()->pszTexte())));
    EXPECT_EQ(pResultats->iLargeurVersetMax, iPlusLong * 8);
    EXPECT_EQ(pResultats->iLargeurContenu, iPlusLong * 8);
    EXPECT_EQ(pResultats->pEntete->iNombreLignes(), 3);
    EXPECT_EQ(pResultats->pEntete->iHauteur, 60);
    // The label sits on the header's second line, at y 20.
    EXPECT_EQ(pResultats->pStats->iY, 20);

    // Laid out again with these arguments, the label drops the occurrence count.
    MiseEnPage(pResultats, &contexte, 0, 2);
    EXPECT_STREQ(pResultats->pStats->szTexte, "3 versets trouvés");
    delete pResultats;

    // Nothing found: the label alone, and a header as wide as it.
    cResultats *pVide = pCherche("zzz");
    cContexteLargeurFixe large(100);
    MiseEnPage(pVide, &large, 1, 1);
    EXPECT_STREQ(pVide->pStats->szTexte, "Aucun verset trouvé.");
    // The 20-character label at 100 pixels each, plus 1. With no verses, the content is only as
    // wide as the header.
    EXPECT_EQ(pVide->iLargeurContenu, 20 * 100 + 1);
    delete pVide;
}
