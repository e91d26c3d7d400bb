/*
 * Checks the search model cModele end to end against small Bible files written to a temporary
 * folder. The areas covered are the default values and default Bible, saving and reading back
 * settings with their corrections, searches and the actions they leave in navigation, checked
 * verses, passages, option refreshes, and Bibles added while running. The fixture writes two
 * copies of the small Bible before each test and owns a cMagasinJournal; the model reads and
 * writes its settings through that store, as the checks on magasin after Sauve and the values read
 * by new models show. iCherche copies the expression, derives the folding mode as the dialog does,
 * then calls Lance.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bible/fichierbible.h"
#include "bible/labible.h"
#include "bible/listebibles.h"
#include "bible/petitebible.h"
#include "display/action.h"
#include "display/couleurssurbrillance.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "search/magasinjournal.h"
#include "search/modele.h"
#include "search/motifrecherche.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "support/dossiertemporaire.h"
#include "settings/listeparametres.h"
#include "settings/optionsmodele.h"
#include "support/enregistreur.h"
#include "support/runsverset.h"

namespace {

class Modele : public testing::Test {
protected:
    // Folding and keyword parsing need the character tables, so they are built once for the suite;
    // the test without the fixture builds them itself.
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        // Both files hold the same verses; only the second is relabelled English, which puts it
        // first in the catalogue so the default file lands at index 1.
        dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier());
        cEcrivainBible anglaise = PetiteBible();
        anglaise.Cartouche.sLangue = "English";
        dossier.Ecrit("anglaise.kvx", anglaise.sFichier());
    }
    // Keywords with the dialog's folding mode.
    int iCherche(cModele &modele, const char *pszExpression) {
        // snprintf bounds the copy by the array size and always terminates it, so an over-long
        // expression is cut instead of overflowing szExpression.
        std::snprintf(modele.szExpression, sizeof modele.szExpression, "%s", pszExpression);
        // The mode is the sum of the two dialog values: the defaults 1 and 0 give mode 1, upper
        // case with accents kept in the folding table of motcle_test, and iIgnoreAccents 2 would
        // give 3, upper case without accents.
        modele.iModePliage = modele.iIgnoreCasse + modele.iIgnoreAccents;
        // Returns Lance's code; the outcome itself is read from pActionCourante and pNavigation.
        return modele.Lance();
    }
    std::string sDossier() { return dossier.chemin.string(); }

    // gtest builds a new fixture for each test, so every test gets its own folder and its own
    // store.
    cDossierTemporaire dossier;
    cMagasinJournal magasin;
};

}  // namespace

TEST_F(Modele, ValeursDeDepartEtBibleParDefaut) {
    cModele modele(sDossier().c_str());
    EXPECT_EQ(modele.iType(), TYPE_MODELE);
    EXPECT_STREQ(modele.szExpression, "");
    EXPECT_EQ(modele.iSource, 0);
    EXPECT_EQ(modele.iModePliage, 0);
    EXPECT_EQ(modele.iIgnoreCasse, 1);
    EXPECT_EQ(modele.iIgnoreAccents, 0);
    EXPECT_EQ(modele.bMoinsEgalSauf, 1);
    EXPECT_EQ(modele.bDebutsDeMots, 1);
    EXPECT_EQ(modele.bFinsDeMots, 0);
    EXPECT_EQ(modele.bIgnoreCaracteresSpeciaux, 1);
    EXPECT_EQ(modele.iMotifComme, 1);
    EXPECT_EQ(modele.bETLogique, 1);
    EXPECT_EQ(modele.bDansLOrdre, 0);
    EXPECT_EQ(modele.iLivre, -1);
    EXPECT_EQ(modele.iChapitre, -1);
    EXPECT_EQ(modele.iVerset, -1);
    EXPECT_EQ(modele.pActionCourante, nullptr);
    EXPECT_EQ(modele.pNavigation->iCourant, -1);
    EXPECT_EQ(modele.pHistorique->iNombre(), 0);
    // Pins the version string, so a version change must update this check.
    EXPECT_STREQ(szVersionProgramme, "5.0.2");
    // English comes first in the catalogue; the default file is found anyway.
    ASSERT_EQ(modele.pBibles->iNombre(), 2);
    EXPECT_EQ(modele.iBible, 1);
    EXPECT_STREQ(modele.pBibles->pFichier(modele.iBible)->szFichier, "Tessaradon-Dididororuv.kvx");
    // Pointer equality shows pVersets is the very Bible held by the catalogue entry, so switching
    // Bibles only moves this pointer.
    EXPECT_EQ(modele.pVersets, modele.pBibles->pFichier(1)->pBible);

    // Bible commands: the other one, the same one again, one beyond the catalogue.
    EXPECT_TRUE(modele.bTraiteCommande(1301, 0, 0, nullptr));
    // Command 1301 made entry 0, the English copy, current and returned true.
    EXPECT_EQ(modele.iBible, 0);
    // A command that changes nothing returns false, whether it repeats the current Bible or points
    // past the catalogue, and pVersets stays on entry 0.
    EXPECT_FALSE(modele.bTraiteCommande(1301, 0, 0, nullptr));
    EXPECT_FALSE(modele.bTraiteCommande(1303, 0, 0, nullptr));
    EXPECT_EQ(modele.pVersets, modele.pBibles->pFichier(0)->pBible);
}

TEST_F(Modele, SauveDansLOrdreEtRelitAvecCorrections) {
    {
        cModele modele(sDossier().c_str());
        // The raw dialog value 2 is saved and read back as 2, not turned into a folding mode.
        modele.iIgnoreAccents = 2;
        modele.pHistorique->AjouteExpression("Dieu");
        modele.iLivre = 18;
        modele.iChapitre = 2;
        modele.iVerset = 0;
        // Cleared so that only the names written by Sauve are compared.
        magasin.asEcritures.clear();
        modele.Sauve();
        // Only the first 16 names are pinned; the single history entry is written as one numbered
        // key right after the maximum length.
        std::vector<std::string> asDebut(magasin.asEcritures.begin(), magasin.asEcritures.begin() + 16);
        EXPECT_EQ(asDebut, (std::vector<std::string>{
                               "Source", "Ignorer la casse", "Ignorer les accents", "MoinsÉgalSauf",
                               "Alignement aux débuts de mots", "Alignement aux fins de mots",
                               "Ignorer les caractères spéciaux", "Rechercher les mots clés dans l'ordre",
                               "Motif comme", "ET Logique", "Historique - Longueur maximale",
                               "Historique - Mot Clé 000", "Livre", "Chapitre", "Verset",
                               "Afficher le nombre d'occurrences"}));
        EXPECT_EQ(magasin.aEntiers["Ignorer les accents"], 2);
    }
    // The passage was valid (the title of Psalm 3): it comes back as saved.
    {
        // A new model over the same store reads the values back; book 18, chapter position 2,
        // verse position 0 is valid, so nothing is corrected.
        cModele modele(sDossier().c_str());
        EXPECT_EQ(modele.iIgnoreAccents, 2);
        EXPECT_STREQ(modele.pHistorique->pszEntree(0), "Dieu");
        EXPECT_EQ(modele.iLivre, 18);
        EXPECT_EQ(modele.iChapitre, 2);
        EXPECT_EQ(modele.iVerset, 0);
    }
    // Each row stores raw values and checks what a new model reads: Source outside 0 and 1 reads
    // as 0, Motif comme outside 1 and 2 reads as 1, and a negative chapter or a verse of 200 reads
    // as -1.
    struct {
        int32_t iSource, iMotif, iLivre, iChapitre, iVerset;
        int32_t iSourceLue, iMotifLu, iLivreLu, iChapitreLu, iVersetLu;
    } cas[] = {
        {5, 3, 70, 4, 1, 0, 1, -1, 4, 1},     // book out of range: no chapter check
        {-1, 0, 0, 7, 2, 0, 1, 0, 1, -1},     // chapter past Genesis's 2: the last one; verse position 2 absent
        {1, 2, 18, -5, 200, 1, 2, 18, -1, -1},
        {0, 1, 64, 3, 1, 0, 1, 64, 0, 1},     // a book without chapters has chapter position 0
        {0, 1, 5, 0, 0, 0, 1, 5, 0, -1},      // a book absent from this Bible
    };
    // Row two traced: Source -1 becomes 0, Motif comme 0 becomes 1, chapter 7 of book 0 is clamped
    // to 1, the last of Genesis's two, and verse position 2 is absent there, so -1.
    for (auto &c : cas) {
        magasin.aEntiers["Source"] = c.iSource;
        magasin.aEntiers["Motif comme"] = c.iMotif;
        magasin.aEntiers["Livre"] = c.iLivre;
        magasin.aEntiers["Chapitre"] = c.iChapitre;
        magasin.aEntiers["Verset"] = c.iVerset;
        // Reading and correcting happen when the model is built, so each row needs a new model.
        cModele modele(sDossier().c_str());
        EXPECT_EQ(modele.iSource, c.iSourceLue) << c.iSource;
        EXPECT_EQ(modele.iMotifComme, c.iMotifLu) << c.iMotif;
        EXPECT_EQ(modele.iLivre, c.iLivreLu) << c.iLivre;
        EXPECT_EQ(modele.iChapitre, c.iChapitreLu) << c.iLivre << " " << c.iChapitre;
        EXPECT_EQ(modele.iVerset, c.iVersetLu) << c.iLivre << " " << c.iVerset;
    }
}

TEST_F(Modele, LApplicationLeSauveQuandElleEcritTout) {
    cModele modele(sDossier().c_str());
    modele.iSource = 1;
    // Sauve is called through the cSauvegardeModele base reference, yet the store still receives
    // this model's iSource, written first.
    cSauvegardeModele &sauvegarde = modele;
    magasin.asEcritures.clear();
    sauvegarde.Sauve();
    EXPECT_EQ(magasin.aEntiers["Source"], 1);
    ASSERT_FALSE(magasin.asEcritures.empty());
    EXPECT_EQ(magasin.asEcritures[0], "Source");
}

// After a search in one Bible and a switch to another, searching the verses
// shown gives a result of the Bible those verses come from; a search of the
// whole Bible belongs to the new current one.
TEST_F(Modele, UneRechercheParmiLesVersetsAffichesGardeLaBibleDeCesVersets) {
    cModele modele(sDossier().c_str());
    const int32_t iFrancaise = modele.iBible;
    ASSERT_EQ(iCherche(modele, "terre"), LANCE_FAIT);
    // Kept so the result entries can be compared by address after the switch.
    cLaBible *pFrancaise = modele.pVersets;
    // Makes entry 0, the English copy, current, as the first test showed.
    ASSERT_TRUE(modele.bTraiteCommande(1301, 0, 0, nullptr));
    ASSERT_NE(modele.iBible, iFrancaise);

    // Source 1 searches the verses of the result shown, which came from the French Bible, so the
    // action records that Bible's index and not the current one.
    modele.iSource = 1;
    ASSERT_EQ(iCherche(modele, "cieux"), LANCE_FAIT);
    EXPECT_EQ(modele.pActionCourante->iBible, iFrancaise);
    ASSERT_EQ(modele.pActionCourante->pResultats->iNombre(), 2);
    // Genesis 1:1 and 2:1 of the French Bible, not of the current one.
    EXPECT_EQ(modele.pActionCourante->pResultats->pObjet(0), pFrancaise->pObjet(0));
    // Index 3 is Genesis 2:1 because Genesis 1:1 to 1:3 take indices 0 to 2 in this small Bible.
    EXPECT_EQ(modele.pActionCourante->pResultats->pObjet(1), pFrancaise->pObjet(3));

    // Source 0 searches the whole current Bible, so the action takes the current index.
    modele.iSource = 0;
    ASSERT_EQ(iCherche(modele, "cieux"), LANCE_FAIT);
    EXPECT_EQ(modele.pActionCourante->iBible, modele.iBible);
}

TEST_F(Modele, LanceChoisitLeMotifEtLaPortee) {
    cModele modele(sDossier().c_str());
    // Each pair of AND and order flags picks one of the four pattern classes; one model runs all
    // four searches in turn.
    struct {
        int bET, bOrdre;
        int32_t iTypeMotif;
    } cas[] = {{1, 1, TYPE_MOTIF_RECHERCHE_ET_ORDONNE},
               {1, 0, TYPE_MOTIF_RECHERCHE_ET_NONORDONNE},
               {0, 1, TYPE_MOTIF_RECHERCHE_OU_ORDONNE},
               {0, 0, TYPE_MOTIF_RECHERCHE_OU_NONORDONNE}};
    for (auto &c : cas) {
        modele.bETLogique = c.bET;
        modele.bDansLOrdre = c.bOrdre;
        ASSERT_EQ(iCherche(modele, "terre cieux"), LANCE_FAIT);
        ASSERT_NE(modele.pActionCourante, nullptr);
        EXPECT_EQ(modele.pActionCourante->pResultats->pMotif->iType(), c.iTypeMotif);
    }
    // Four successful launches leave four actions in navigation.
    EXPECT_EQ(modele.pNavigation->iNombre(), 4);
    EXPECT_EQ(modele.pActionCourante->iBible, modele.iBible);
    // OR without all occurrences: Genesis 1:1, 1:2 and 2:1 hold "terre".
    EXPECT_STREQ(modele.pActionCourante->pResultats->pStats->szTexte, "3 versets trouvés (3 occurrences de mot clé)");

    // Kept to show that refused launches leave the current action in place.
    cAction *pAvant = modele.pActionCourante;
    // Digits are not letters, so "123" gives no keyword and Lance refuses it; with Motif comme 2
    // the empty expression is refused as well.
    EXPECT_EQ(iCherche(modele, "123"), LANCE_MOTIF_VIDE);
    modele.iMotifComme = 2;
    EXPECT_EQ(iCherche(modele, ""), LANCE_MOTIF_VIDE);
    // Neither refusal adds to navigation or replaces the current action.
    EXPECT_EQ(modele.pActionCourante, pAvant);
    EXPECT_EQ(modele.pNavigation->iNombre(), 4);

    // Within the verses shown: "Dieu" is only in Genesis 1:1 among them.
    modele.iMotifComme = 1;
    // Restores the flags left by the loop, so this search is a plain unordered AND.
    modele.bETLogique = 1;
    modele.bDansLOrdre = 0;
    modele.iSource = 1;
    ASSERT_EQ(iCherche(modele, "Dieu"), LANCE_FAIT);
    EXPECT_EQ(modele.pActionCourante->pResultats->iNombre(), 1);
    // An empty result shown: the next search goes over the whole Bible.
    ASSERT_EQ(iCherche(modele, "zzz"), LANCE_FAIT);
    EXPECT_EQ(modele.pActionCourante->pResultats->iNombre(), 0);
    EXPECT_STREQ(modele.pActionCourante->pResultats->pStats->szTexte, "Aucun verset trouvé.");
    // Source is still 1, but with an empty result shown the search covers the whole Bible and
    // finds 2 verses, one more than the search within the shown verses.
    ASSERT_EQ(iCherche(modele, "Dieu"), LANCE_FAIT);
    EXPECT_EQ(modele.pActionCourante->pResultats->iNombre(), 2);

    // Back, back: the model shows the earlier result.
    sPositionsDefilement positions = {0, 0};
    cAction *pPrecedente = modele.pDeplace(DEPLACEMENT_PRECEDENT, positions);
    ASSERT_NE(pPrecedente, nullptr);
    EXPECT_EQ(modele.pActionCourante, pPrecedente);
    // Forward from the earlier action returns to the last one; asking for the last when already
    // there returns null.
    EXPECT_EQ(modele.pDeplace(DEPLACEMENT_SUIVANT, positions), modele.pActionCourante);
    EXPECT_EQ(modele.pDeplace(DEPLACEMENT_DERNIER, positions), nullptr);
}

TEST_F(Modele, UnResultatQueLHistoriqueNePeutGarderNEstPasUnSucces) {
    // A history that cannot take any entry, as when memory runs out.
    struct cHistoriquePlein : cListeActions {
        // This list frees the results it is handed and returns null, so the model gets no action
        // back.
        cAction *pAjoute(cResultats *pResultats, int32_t, int, int32_t, int32_t) override {
            delete pResultats;
            return nullptr;
        }
    };
    cModele modele(sDossier().c_str());
    // The model owns pNavigation, so the old list is deleted before the replacement is installed.
    delete modele.pNavigation;
    modele.pNavigation = new cHistoriquePlein();
    // The search itself finds verses, yet Lance reports LANCE_ALLOCATION and leaves no current
    // action.
    EXPECT_EQ(iCherche(modele, "terre"), LANCE_ALLOCATION);
    EXPECT_EQ(modele.pActionCourante, nullptr);
}

TEST_F(Modele, VersetsCochesEtDecochage) {
    cModele modele(sDossier().c_str());
    // With the default option to uncheck before a search, Lance clears these two checks.
    modele.pVersets->pVerset(1)->bCoche = 1;
    modele.pVersets->pVerset(9)->bCoche = 1;
    ASSERT_EQ(iCherche(modele, "terre"), LANCE_FAIT);
    EXPECT_EQ(modele.pVersets->pVerset(1)->bCoche, 0) << "« Décocher avant une recherche » est mis par défaut";
    EXPECT_EQ(modele.pVersets->pVerset(9)->bCoche, 0);

    modele.pVersets->pVerset(0)->bCoche = 1;
    modele.pVersets->pVerset(10)->bCoche = 1;
    // The checked-verses command builds a result from verses 0 and 10 and sets Source to 1, so a
    // following search stays within them.
    EXPECT_TRUE(modele.bTraiteCommande(COMMANDE_VERSETS_COCHES, 0, 0, nullptr));
    EXPECT_EQ(modele.iSource, 1);
    cResultats *pCoches = modele.pActionCourante->pResultats;
    ASSERT_EQ(pCoches->iNombre(), 2);
    EXPECT_STREQ(pCoches->pStats->szTexte, "2 versets trouvés") << "sans nombre d'occurrences";
    // A checked-verses result has no keyword, so the first verse is one run from 0 to the full
    // length of its text with code 0.
    const std::string sLongueur = std::to_string(std::strlen(pCoches->pVerset(0)->pTexte()->pszTexte()));
    EXPECT_EQ(sRunsVerset(*pCoches, pCoches->pVerset(0)), "(0," + sLongueur + ",0)") << "sans surbrillance";

    // Command 1603 takes a rectangle; from a width of 500 it sets the right edge to 19, and it
    // unchecks the verses, since the next checked-verses result is empty.
    sRectangle rect = {0, 0, 500, 500};
    EXPECT_TRUE(modele.bTraiteCommande(1603, 0, 0, &rect));
    EXPECT_EQ(rect.iDroite, 19);
    EXPECT_EQ(modele.pVersets->pVerset(0)->bCoche, 0);
    EXPECT_TRUE(modele.bTraiteCommande(COMMANDE_VERSETS_COCHES, 0, 0, nullptr));
    EXPECT_STREQ(modele.pActionCourante->pResultats->pStats->szTexte, "Aucun verset trouvé.");
    // Navigation holds the search and both checked-verses results, the empty one included.
    EXPECT_EQ(modele.pNavigation->iNombre(), 3);
}

TEST_F(Modele, PassageAfficheCommeNouveauResultat) {
    // Set in the store before construction, so the model reads this option when it is built.
    magasin.aEntiers[OPTION_DECOCHER_AVANT_CONSULTATION] = 1;
    cModele modele(sDossier().c_str());
    ASSERT_EQ(iCherche(modele, "terre"), LANCE_FAIT);
    // Verse 6 falls inside the passage about to be shown and verse 9 outside it.
    modele.pVersets->pVerset(6)->bCoche = 1;
    modele.pVersets->pVerset(9)->bCoche = 1;
    modele.iSource = 0;
    // Book 18, chapter position 2, verse -1 asks for the whole chapter, which here opens with the
    // title of Psalm 3.
    modele.iLivre = 18;
    modele.iChapitre = 2;
    modele.iVerset = -1;
    // The passage becomes a new action, added after the search and made current.
    cAction *pAction = modele.pAffichePassage();
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction, modele.pActionCourante);
    EXPECT_EQ(modele.pNavigation->iNombre(), 2);
    cResultats *pPassage = pAction->pResultats;
    ASSERT_EQ(pPassage->iNombre(), 3);
    EXPECT_EQ(pPassage->pVerset(0)->iVerset, 0) << "le titre du psaume ouvre le chapitre";
    EXPECT_EQ(pPassage->pVerset(2)->iVerset, 2);
    EXPECT_EQ(modele.iSource, 1) << "la recherche suivante est proposée parmi ces versets";
    EXPECT_EQ(modele.pVersets->pVerset(6)->bCoche, 0) << "« Décocher avant une consultation »";
    EXPECT_EQ(modele.pVersets->pVerset(9)->bCoche, 1) << "hors du passage";
    EXPECT_STREQ(pPassage->pStats->szTexte, "3 versets trouvés");

    // A stored chapter past the end of the book: not the next book, and no
    // empty result shown as if it were the passage.
    modele.iChapitre = 3;
    // Starts at -1 so the check shows that pAffichePassage wrote the reason.
    int iRaison = -1;
    EXPECT_EQ(modele.pAffichePassage(&iRaison), nullptr);
    EXPECT_EQ(iRaison, PASSAGE_ABSENT);
    // A refused passage adds nothing and keeps the earlier action current.
    EXPECT_EQ(modele.pNavigation->iNombre(), 2);
    EXPECT_EQ(modele.pActionCourante, pAction);
}

TEST_F(Modele, RafraichissementApresUnChangementDOptions) {
    cModele modele(sDossier().c_str());
    // No option has changed since construction, so there is nothing to refresh.
    EXPECT_FALSE(modele.bRafraichitApresOptions());
    ASSERT_EQ(iCherche(modele, "terre"), LANCE_FAIT);
    EXPECT_STREQ(modele.pActionCourante->pResultats->pStats->szTexte, "3 versets trouvés (3 occurrences de mot clé)");
    // Changing an option through pOptions marks it; the refresh recomputes the stats shown without
    // the occurrence count and then clears the marks.
    modele.pOptions->Modifie(OPTION_AFFICHER_OCCURRENCES, 0);
    EXPECT_TRUE(modele.bRafraichitApresOptions());
    EXPECT_STREQ(modele.pActionCourante->pResultats->pStats->szTexte, "3 versets trouvés");
    EXPECT_FALSE(modele.bRafraichitApresOptions()) << "les marques de changement sont effacées";

    // The highlight option drives the global bSurbrillancesAffichees, which the refresh updates in
    // both directions.
    modele.pOptions->Modifie(OPTION_AFFICHER_SURBRILLANCES, 0);
    EXPECT_TRUE(modele.bRafraichitApresOptions());
    EXPECT_FALSE(bSurbrillancesAffichees());
    modele.pOptions->Modifie(OPTION_AFFICHER_SURBRILLANCES, 1);
    EXPECT_TRUE(modele.bRafraichitApresOptions());
    EXPECT_TRUE(bSurbrillancesAffichees());
}

TEST_F(Modele, LesSurbrillancesSuiventLOptionLue) {
    // The option is read from the store when the model is built; the first model is destroyed in
    // its own scope before the store value changes.
    magasin.aEntiers[OPTION_AFFICHER_SURBRILLANCES] = 0;
    {
        cModele modele(sDossier().c_str());
        EXPECT_FALSE(bSurbrillancesAffichees());
    }
    magasin.aEntiers[OPTION_AFFICHER_SURBRILLANCES] = 1;
    cModele modele(sDossier().c_str());
    EXPECT_TRUE(bSurbrillancesAffichees());
}

TEST_F(Modele, RechercheSurUnePlageDeVersets) {
    cModele modele(sDossier().c_str());
    // These range keys are set on the engine's own options, not on the model's pOptions.
    modele.Moteur.pOptions->Modifie(KVX_CLE_AVEC_PLAGE, 1);
    modele.Moteur.pOptions->Modifie(KVX_CLE_ETENDUE_PLAGE, 1);
    // No verse holds both words; "lumière" in Genesis 1:3 is followed by "cieux"
    // in 2:1, across the end of the chapter.
    ASSERT_EQ(iCherche(modele, "cieux lumière"), LANCE_FAIT);
    EXPECT_EQ(modele.pActionCourante->pResultats->iNombre(), 0);
    // With an extent of 1 nothing is found; an extent of 2 lets the match reach from Genesis 1:3
    // to 2:1 and returns both verses.
    modele.Moteur.pOptions->Modifie(KVX_CLE_ETENDUE_PLAGE, 2);
    ASSERT_EQ(iCherche(modele, "cieux lumière"), LANCE_FAIT);
    cResultats *pResultats = modele.pActionCourante->pResultats;
    ASSERT_EQ(pResultats->iNombre(), 2);
    // Chapter times ten plus verse packs each reference into one number: 13 for 1:3, 21 for 2:1.
    EXPECT_EQ(pResultats->pVerset(0)->iChapitre * 10 + pResultats->pVerset(0)->iVerset, 13);
    EXPECT_EQ(pResultats->pVerset(1)->iChapitre * 10 + pResultats->pVerset(1)->iVerset, 21);
    EXPECT_STREQ(pResultats->pStats->szTexte, "2 versets trouvés (2 occurrences de mot clé)");
}

TEST(ModeleSansBible, RienAChercherNiAfficher) {
    // Not a fixture test, so the tables are built here, and the folder holds no Bible.
    ConstruitTablesCaracteres();
    cDossierTemporaire vide;
    cMagasinMemoire magasin;
    magasin.aEntiers["Livre"] = 3;
    magasin.aEntiers["Chapitre"] = 5;
    magasin.aEntiers["Verset"] = 2;
    cModele modele(vide.chemin.string().c_str());
    EXPECT_EQ(modele.iBible, -1);
    EXPECT_EQ(modele.pVersets, nullptr);
    // With no Bible, the stored chapter 5 and verse 2 come back as 0 and -1.
    EXPECT_EQ(modele.iChapitre, 0);
    EXPECT_EQ(modele.iVerset, -1);
    std::snprintf(modele.szExpression, sizeof modele.szExpression, "Dieu");
    // Called directly, without iCherche, so iModePliage keeps its default of 0.
    EXPECT_EQ(modele.Lance(), LANCE_SANS_BIBLE);
    EXPECT_FALSE(modele.bTraiteCommande(COMMANDE_VERSETS_COCHES, 0, 0, nullptr));
    EXPECT_FALSE(modele.bTraiteCommande(1603, 0, 0, nullptr));
    EXPECT_FALSE(modele.bTraiteCommande(1301, 0, 0, nullptr));
    EXPECT_EQ(modele.pActionCourante, nullptr);
}

TEST_F(Modele, BibleAjouteePendantLaSession) {
    cModele modele(sDossier().c_str());
    ASSERT_EQ(modele.pBibles->iNombre(), 2);
    ASSERT_EQ(iCherche(modele, "terre"), LANCE_FAIT);
    // Kept to check later that this reference still reads the old text after its file is replaced.
    cReference *pVersetMontre = static_cast<cReference *>(modele.pActionCourante->pResultats->pObjet(0));
    const int32_t iBibleResultat = modele.pActionCourante->iBible;
    // Copied into a std::string so the later comparison does not depend on the entry's buffer.
    std::string sLangueResultat = modele.pBibles->pFichier(iBibleResultat)->pszTexte();

    // A new file: appended, whatever its language's place, and made current.
    cEcrivainBible ajoutee = PetiteBible();
    ajoutee.Cartouche.sLangue = "Ajoutée";
    dossier.Ecrit("ajoutee.kvx", ajoutee.sFichier());
    // Returns 1 when the file loaded; the earlier entries keep their indices and names, as the
    // check on the result's Bible shows.
    ASSERT_EQ(modele.bAjouteBible("ajoutee.kvx", sDossier().c_str()), 1);
    ASSERT_EQ(modele.pBibles->iNombre(), 3);
    EXPECT_EQ(modele.iBible, 2);
    EXPECT_STREQ(modele.pBibles->pFichier(2)->pszTexte(), "Ajoutée");
    EXPECT_EQ(modele.pVersets, modele.pBibles->pFichier(2)->pBible);
    EXPECT_EQ(modele.pBibles->pFichier(iBibleResultat)->pszTexte(), sLangueResultat);

    // A file written again over one of the catalogue: its entry takes the new
    // Bible; the result shown keeps the old verses, still alive.
    cEcrivainBible remplacante;
    remplacante.Cartouche.sLangue = "Remplaçante";
    // One verse only, so pVersets->iNombre() tells the new Bible from the old one.
    remplacante.iAjouteVerset(0, 1, 1, "Un seul verset.");
    std::string sFichierResultat = modele.pBibles->pFichier(iBibleResultat)->szFichier;
    dossier.Ecrit(sFichierResultat, remplacante.sFichier());
    // Reloading a file already listed replaces that entry in place: the count stays 3 and the
    // entry becomes current.
    ASSERT_EQ(modele.bAjouteBible(sFichierResultat.c_str(), sDossier().c_str()), 1);
    EXPECT_EQ(modele.pBibles->iNombre(), 3);
    EXPECT_EQ(modele.iBible, iBibleResultat);
    EXPECT_STREQ(modele.pBibles->pFichier(iBibleResultat)->pszTexte(), "Remplaçante");
    EXPECT_EQ(modele.pVersets->iNombre(), 1);
    // The reference taken before the reload still reads the old Genesis 1:1, so the result shown
    // did not follow the entry to the new file.
    EXPECT_STREQ(pVersetMontre->pTexte()->pszTexte(), "Au commencement, Dieu créa les cieux et la terre.");

    // A file that does not load adds nothing.
    dossier.Ecrit("abimee.kvx", "pas une Bible");
    // A file that fails to load returns 0 and changes neither the count nor the current Bible.
    EXPECT_EQ(modele.bAjouteBible("abimee.kvx", sDossier().c_str()), 0);
    EXPECT_EQ(modele.pBibles->iNombre(), 3);
    EXPECT_EQ(modele.iBible, iBibleResultat);
}
