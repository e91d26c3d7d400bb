#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bible/fichierbible.h"
#include "bible/labible.h"
#include "bible/listebibles.h"
#include "bible/petitebible.h"
#include "display/action.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "display/versetbibles.h"
#include "search/comptetoutesbibles.h"
#include "search/magasinjournal.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"

namespace {

// A folder of Bibles that differ by their language ("Langue 0" to "Langue 7",
// the default file being "Langue 0") and by the text of Genesis 1:3, which
// names their number; so the catalogue's position i is Bible i.
class BiblesALaDemande : public testing::Test {
protected:
    enum { BIBLES = 8 };
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        for (int i = 0; i < BIBLES; i++)
            dossier.Ecrit(i == 0 ? NOM_BIBLE_PAR_DEFAUT : "bible" + std::to_string(i) + ".kvx", sBible(i));
    }
    static std::string sBible(int i) {
        cEcrivainBible e;
        e.Cartouche.sLangue = "Langue " + std::to_string(i);
        e.iAjouteVerset(0, 1, 1, "Au commencement, Dieu créa les cieux et la terre.");
        e.iAjouteVerset(0, 1, 3, "Dieu dit: Que la lumière soit! (Bible " + std::to_string(i) + ")");
        e.iAjouteVerset(18, 1, 1, "Heureux l'homme qui ne marche pas selon le conseil des méchants.");
        return e.sFichier();
    }
    std::string sDossier() const { return dossier.chemin.string(); }
    static int iCherche(cModele &modele, const char *pszExpression) {
        std::snprintf(modele.szExpression, sizeof modele.szExpression, "%s", pszExpression);
        modele.iSource = 0;
        return modele.Lance();
    }
    static std::vector<int32_t> aiChargees(cModele &modele) {
        std::vector<int32_t> ai;
        for (int32_t i = 0; i < modele.pBibles->iNombre(); i++)
            if (modele.pBibles->pFichier(i)->pBible) ai.push_back(i);
        return ai;
    }
    // The verses of the result shown: reference, text, occurrences, check mark.
    static std::vector<std::string> asResultat(cModele &modele) {
        std::vector<std::string> as;
        cResultats *pResultats = modele.pActionCourante ? modele.pActionCourante->pResultats : nullptr;
        if (!pResultats) return as;
        for (int32_t i = 0; i < pResultats->iNombre(); i++) {
            cReference *p = pResultats->pVerset(i);
            as.push_back(std::to_string(p->iLivre) + " " + std::to_string(p->iChapitre) + ":" +
                         std::to_string(p->iVerset) + " " + p->pTexte()->pszTexte() + " coche " +
                         std::to_string(p->bCoche));
        }
        if (pResultats->pStats)
            as.push_back("occurrences " + std::to_string(pResultats->pStats->iNombreOccurrences) + " " +
                         pResultats->pStats->szBible);
        return as;
    }

    cDossierTemporaire dossier;
    cMagasinJournal magasin;
};

}  // namespace

// At start every file is in the catalogue with its language, but only the
// current Bible is loaded; the others load when first used, by any path.
TEST_F(BiblesALaDemande, SeuleLaCouranteEstChargeeAuDemarragePuisChaqueCheminCharge) {
    struct sChemin {
        const char *pszNom;
        std::function<void(cModele &, int32_t)> Utilise;
        bool bDevientCourante;
    } aChemins[] = {
        {"commande du menu", [](cModele &m, int32_t i) { m.bTraiteCommande(COMMANDE_BIBLE_PREMIERE + i, 0, 0, nullptr); },
         true},
        {"recherche",
         [](cModele &m, int32_t i) {
             ASSERT_TRUE(m.bChoisitBible(i));
             ASSERT_EQ(iCherche(m, "lumière"), LANCE_FAIT);
             ASSERT_EQ(m.pActionCourante->pResultats->iNombre(), 1);
             EXPECT_NE(std::string(m.pActionCourante->pResultats->pVerset(0)->pTexte()->pszTexte())
                           .find("(Bible " + std::to_string(i) + ")"),
                       std::string::npos);
         },
         true},
        {"passage",
         [](cModele &m, int32_t i) {
             ASSERT_TRUE(m.bChoisitBible(i));
             m.iLivre = 0;
             m.iChapitre = 0;
             m.iVerset = -1;
             ASSERT_NE(m.pAffichePassage(), nullptr);
             EXPECT_EQ(m.pActionCourante->pResultats->iNombre(), 2);
             EXPECT_EQ(m.pActionCourante->iBible, i);
         },
         true},
        {"versets cochés",
         [](cModele &m, int32_t i) {
             ASSERT_TRUE(m.bChoisitBible(i));
             m.pVersets->pVerset(1)->bCoche = 1;
             ASSERT_TRUE(m.bTraiteCommande(COMMANDE_VERSETS_COCHES, 0, 0, nullptr));
             EXPECT_EQ(m.pActionCourante->pResultats->iNombre(), 1);
         },
         true},
        // Copying, printing, saving and painting take a result's book names.
        {"noms des livres", [](cModele &m, int32_t i) { EXPECT_NE(m.pNomsBible(i), nullptr); }, false},
    };
    for (const sChemin &chemin : aChemins) {
        SCOPED_TRACE(chemin.pszNom);
        cEnregistreurMessages messages;
        cModele modele(sDossier().c_str());
        ASSERT_EQ(modele.pBibles->iNombre(), BIBLES);
        for (int32_t i = 0; i < BIBLES; i++)
            EXPECT_EQ(modele.pBibles->sNomAffiche(i), "Langue " + std::to_string(i));
        EXPECT_EQ(modele.pBibles->Refus.iNombre(), 0);
        ASSERT_EQ(aiChargees(modele), std::vector<int32_t>{0});
        EXPECT_EQ(modele.pVersets, modele.pBibles->pFichier(0)->pBible);

        chemin.Utilise(modele, 5);
        EXPECT_EQ(aiChargees(modele), (std::vector<int32_t>{0, 5}));
        EXPECT_EQ(modele.iBible, chemin.bDevientCourante ? 5 : 0);
        EXPECT_TRUE(messages.aMessages.empty());
    }
}

// Unused Bibles beyond those kept are dropped when another is chosen, those
// used longest ago first. A Bible with a checked verse or with a result in the
// navigation history is never dropped: its check marks stay as they were. A
// Bible dropped and loaded again gives the same results.
TEST_F(BiblesALaDemande, LiberationSelonCochesEtHistorique) {
    cEnregistreurMessages messages;
    cModele modele(sDossier().c_str());
    ASSERT_EQ(iCherche(modele, "commencement"), LANCE_FAIT);
    // Bible 1 searched: its result, in the history, holds it.
    ASSERT_TRUE(modele.bChoisitBible(1));
    ASSERT_EQ(iCherche(modele, "lumière Dieu"), LANCE_FAIT);
    const std::vector<std::string> asAvant = asResultat(modele);
    ASSERT_EQ(asAvant.size(), 2u);
    // Bible 2 with a checked verse.
    ASSERT_TRUE(modele.bChoisitBible(2));
    modele.pVersets->pVerset(2)->bCoche = 1;
    // Bibles 3 to 7 used in turn, then 0 again: of the unused ones, the four
    // used last are kept.
    for (int32_t i : {3, 4, 5, 6, 7, 0}) ASSERT_TRUE(modele.bChoisitBible(i));
    EXPECT_EQ(aiChargees(modele), (std::vector<int32_t>{0, 1, 2, 4, 5, 6, 7}));
    modele.LibereBiblesInutilisees();
    EXPECT_EQ(aiChargees(modele), (std::vector<int32_t>{0, 1, 2}));
    // The result shown and the check mark are as they were.
    EXPECT_EQ(asResultat(modele), asAvant);
    ASSERT_TRUE(modele.bChoisitBible(2));
    EXPECT_EQ(modele.pVersets->pVerset(2)->bCoche, 1);

    // Unchecked, Bible 2 may go once it is left.
    ASSERT_TRUE(modele.bTraiteCommande(COMMANDE_DECOCHER_BIBLE, 0, 0, nullptr));
    ASSERT_TRUE(modele.bChoisitBible(0));
    // A new entry after going back replaces the result of Bible 1.
    sPositionsDefilement positions{0, 0};
    ASSERT_NE(modele.pDeplace(DEPLACEMENT_PRECEDENT, positions), nullptr);
    ASSERT_EQ(iCherche(modele, "commencement"), LANCE_FAIT);
    modele.LibereBiblesInutilisees();
    EXPECT_EQ(aiChargees(modele), std::vector<int32_t>{0});

    // Loaded again, Bible 1 gives the same result; Bible 2 has no check mark.
    ASSERT_TRUE(modele.bChoisitBible(1));
    ASSERT_EQ(iCherche(modele, "lumière Dieu"), LANCE_FAIT);
    EXPECT_EQ(asResultat(modele), asAvant);
    ASSERT_TRUE(modele.bChoisitBible(2));
    cResultats *pCoches = modele.pVersets->pVersetsCoches();
    ASSERT_NE(pCoches, nullptr);
    EXPECT_EQ(pCoches->iNombre(), 0);
    delete pCoches;
    EXPECT_TRUE(messages.aMessages.empty());
}

// A text damaged behind a sound structure passes the check at start. Found
// when the Bible is first used, it gives one message naming the file, and the
// Bible stays refused; at start, the current Bible's damage joins the one box
// of refused files and the next Bible is chosen.
TEST_F(BiblesALaDemande, TexteAbimeTrouveAuPremierUsage) {
    std::string sAbimee = sBible(3);
    sAbimee[sAbimee.size() - 10] ^= 0x20;
    dossier.Ecrit("bible3.kvx", sAbimee);
    {
        cEnregistreurMessages messages;
        cModele modele(sDossier().c_str());
        ASSERT_EQ(modele.pBibles->iNombre(), BIBLES);
        EXPECT_EQ(modele.pBibles->Refus.iNombre(), 0);
        for (int iEssai = 0; iEssai < 2; iEssai++) {
            EXPECT_EQ(modele.bTraiteCommande(COMMANDE_BIBLE_PREMIERE + 3, 0, 0, nullptr), 0);
            EXPECT_EQ(modele.pNomsBible(3), nullptr);
        }
        ASSERT_EQ(messages.aMessages.size(), 1u);
        EXPECT_EQ(messages.aMessages[0].sTitre, "ERREUR LECTURE BIBLE");
        EXPECT_EQ(messages.aMessages[0].sTexte.rfind("bible3.kvx : le fichier est abîmé", 0), 0u);
        EXPECT_TRUE(modele.pBibles->pFichier(3)->bRefusee());
        EXPECT_EQ(modele.iBible, 0);
        EXPECT_TRUE(modele.bChoisitBible(4));
    }
    dossier.Ecrit(NOM_BIBLE_PAR_DEFAUT, sAbimee);
    cEnregistreurMessages messages;
    cModele modele(sDossier().c_str());
    EXPECT_TRUE(messages.aMessages.empty());
    ASSERT_EQ(modele.pBibles->Refus.iNombre(), 1);
    EXPECT_EQ(std::string(modele.pBibles->Refus.pChaine(0)->pszTexte()).rfind(NOM_BIBLE_PAR_DEFAUT " : le fichier est abîmé", 0),
              0u);
    EXPECT_EQ(modele.pBibles->iNombre(), BIBLES - 1);
    ASSERT_NE(modele.pVersets, nullptr);
    EXPECT_EQ(modele.pBibles->sNomAffiche(modele.iBible), "Langue 1");
}

// The search in every Bible and the verse in every Bible read all eight, yet
// drop each Bible they loaded for themselves once read: the current Bible and
// the ones used last stay; the rows and verses are whole all the same.
TEST_F(BiblesALaDemande, ToutesLesBiblesLuesSansToutesLesGarder) {
    cModele modele(sDossier().c_str());
    ASSERT_EQ(modele.pBibles->iNombre(), BIBLES);
    ASSERT_TRUE(modele.bChoisitBible(5));
    const std::vector<int32_t> aiAvant = aiChargees(modele);

    std::vector<sLigneToutesBibles> lignes;
    ASSERT_EQ(iChercheToutesBibles(modele, "lumière", modele.Reglages(), lignes), LANCE_FAIT);
    ASSERT_EQ(lignes.size(), static_cast<size_t>(BIBLES));
    for (const sLigneToutesBibles &ligne : lignes) {
        EXPECT_EQ(ligne.iVersets, 1) << ligne.sNom;
        EXPECT_EQ(ligne.iOccurrences, 1) << ligne.sNom;
    }
    EXPECT_EQ(aiChargees(modele), aiAvant);

    const std::vector<sVersetBible> versets = VersetDansLesBibles(
        *modele.pBibles, 0, 1, 3, [&modele](int32_t i) { modele.LibereBibleLue(i); });
    ASSERT_EQ(versets.size(), static_cast<size_t>(BIBLES));
    for (int i = 0; i < BIBLES; i++)
        EXPECT_NE(versets[i].sTexte.find("(Bible " + std::to_string(i) + ")"), std::string::npos) << i;
    EXPECT_EQ(aiChargees(modele), aiAvant);
    EXPECT_EQ(modele.iBible, 5);
}
