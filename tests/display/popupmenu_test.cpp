/*
 * Tests the context menu built for the shown result. The fixture writes the small Bible into a
 * temporary folder and opens a model on it. It shows a passage and builds the menu for a vertical
 * position, turning the items into strings. The tests check the items for a verse line, the
 * general items alone on the header or below the last verse, a book without chapters and the
 * singular psalm name, which history items are greyed, the menu commands that show the chapter and
 * then the book, and items renamed by command number from a language file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bible/labible.h"
#include "bible/petitebible.h"
#include "display/action.h"
#include "display/clientfenetre.h"
#include "display/popupmenu.h"
#include "display/popupmenuitem.h"
#include "display/reference.h"
#include "search/magasinjournal.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "settings/ihmlangue.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"
#include "support/menugeneral.h"

namespace {

// Each item as "text (command)", greyed ones marked, separators as "---".
std::vector<std::string> asItems(cPopupMenu *pMenu) {
    std::vector<std::string> as;
    // A null menu yields an empty list.
    for (int32_t i = 0; pMenu && i < pMenu->iNombre(); i++) {
        cPopupMenuItem *pItem = pMenu->pItem(i);
        if (pItem->bSeparateur) {
            as.push_back("---");
            continue;
        }
        as.push_back(std::string(pItem->pszTexte()) + " (" + std::to_string(pItem->iCommande) + ")" +
                     (pItem->bGrise ? " gris" : ""));
    }
    return as;
}

std::vector<std::string> asAvecGeneraux(std::vector<std::string> asVerset) {
    // The general items always follow the verse items.
    asVerset.insert(asVerset.end(), asGeneraux.begin(), asGeneraux.end());
    return asVerset;
}

class MenuContextuel : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        // The Bible is saved under this name in the folder that the model is opened on.
        dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier());
        pModele = std::make_unique<cModele>(dossier.chemin.string().c_str());
        ASSERT_NE(pModele->pVersets, nullptr);
    }
    // Shows the passage (book, chapter position, verse position or -1) and gives its result.
    cResultats *pAffiche(int16_t sLivre, int16_t sChapitre) {
        // A verse position of -1 shows the whole chapter.
        pModele->pAffiche(pModele->pVersets->pPassage(sLivre, sChapitre, -1, 0), 0, 1);
        return pModele->pActionCourante->pResultats;
    }
    std::vector<std::string> asMenu(int32_t y) {
        // The menu is owned here and freed on return.
        std::unique_ptr<cPopupMenu> pMenu(pMenuContextuel(*pModele, y));
        EXPECT_NE(pMenu, nullptr);
        return asItems(pMenu.get());
    }

    // Declared first, so it catches messages raised while the model loads.
    cEnregistreurMessages enregistreur;
    cDossierTemporaire dossier;
    cMagasinJournal magasin;
    std::unique_ptr<cModele> pModele;
};

}  // namespace

// Before anything is shown, no menu is built at any position.
TEST_F(MenuContextuel, RienDAfficheAucunMenu) { EXPECT_EQ(pMenuContextuel(*pModele, 100), nullptr); }

TEST_F(MenuContextuel, SurUnVersetPuisSurLEnteteEtSousLeDernier) {
    cResultats *pResultats = pAffiche(0, 0);  // Genesis 1:1-3
    const int32_t iEntete = pResultats->pEntete->iHauteur;
    ASSERT_GT(iEntete, 0);

    // Third line: Genesis 1:3.
    EXPECT_EQ(asMenu(iEntete + 2 * HAUTEUR_LIGNE + 19), asAvecGeneraux({
                                                             "Genèse 1:3 (0) gris",
                                                             "---",
                                                             "Afficher Genèse 1 (1002)",
                                                             "Afficher Genèse (1000)",
                                                             "---",
                                                             "Copier le verset dans le presse-papiers\tDouble clic (1004)",
                                                             "Ajouter le verset dans le presse-papiers (1005)",
                                                             "Ce verset dans toutes les Bibles (2270)",
                                                             "---",
                                                         }));
    // Building the menu records the verse under the pointer, and sets the model to book 0, chapter
    // position 0, with no verse.
    EXPECT_EQ(pResultats->pDernierClique, pResultats->pVerset(2));
    EXPECT_EQ(pModele->iLivre, 0);
    EXPECT_EQ(pModele->iChapitre, 0);
    EXPECT_EQ(pModele->iVerset, -1);

    // The header's last pixel, then the line after the last verse: the general items only.
    EXPECT_EQ(asMenu(iEntete - 1), asGeneraux);
    EXPECT_EQ(pResultats->pDernierClique, nullptr);
    EXPECT_EQ(asMenu(iEntete + 3 * HAUTEUR_LIGNE), asGeneraux);
    EXPECT_EQ(pResultats->pDernierClique, nullptr);
}

TEST_F(MenuContextuel, LivreSansChapitresEtPsaumeAuSingulier) {
    // A chapter of -1 shows a book that has no chapters; here Jude holds 2 verses.
    cResultats *pResultats = pAffiche(64, -1);  // Jude
    ASSERT_EQ(pResultats->iNombre(), 2);
    std::vector<std::string> asItemsJude = asMenu(pResultats->pEntete->iHauteur + HAUTEUR_LIGNE);
    ASSERT_GE(asItemsJude.size(), 3u);
    EXPECT_EQ(asItemsJude[0], "Jude 2 (0) gris");
    EXPECT_EQ(asItemsJude[2], "Afficher Jude (1000)") << "pas d'élément pour le chapitre";
    // The chapter stays -1, so the menu has no item for a chapter.
    EXPECT_EQ(pModele->iChapitre, -1);

    // Chapter position 2 is Psalm 3, and its first line is the title.
    pResultats = pAffiche(18, 2);  // Psalm 3, its title first
    std::vector<std::string> asItemsPsaume = asMenu(pResultats->pEntete->iHauteur);
    ASSERT_GE(asItemsPsaume.size(), 4u);
    EXPECT_EQ(asItemsPsaume[0], "Psaume 3:(sous-titre) (0) gris");
    EXPECT_EQ(asItemsPsaume[2], "Afficher Psaume 3 (1002)");
    EXPECT_EQ(asItemsPsaume[3], "Afficher Psaume (1000)");
}

TEST_F(MenuContextuel, HistoriqueGriseOuNon) {
    pAffiche(0, 0);
    pAffiche(0, 1);
    // -5 is above every line, so only the general items appear: 8 of them, with the two history
    // items last.
    std::vector<std::string> as = asMenu(-5);
    ASSERT_EQ(as.size(), 8u);
    EXPECT_EQ(as[6], "Résultat précédent\tCtrl+PagePrécédente (1802)");
    // The second shown passage is current, so there is nothing after it and "next" is greyed.
    EXPECT_EQ(as[7], "Résultat suivant\tCtrl+PageSuivante (1803) gris");
    sPositionsDefilement positions = {0, 0};
    // After one step back, "previous" is greyed and "next" is enabled.
    pModele->pDeplace(DEPLACEMENT_PRECEDENT, positions);
    as = asMenu(-5);
    EXPECT_EQ(as[6], "Résultat précédent\tCtrl+PagePrécédente (1802) gris");
    EXPECT_EQ(as[7], "Résultat suivant\tCtrl+PageSuivante (1803)");
}

TEST_F(MenuContextuel, AfficherLeChapitrePuisLeLivre) {
    cResultats *pResultats = pAffiche(0, 1);  // Genesis 2:1 alone
    // Building the menu on the first verse line records Genesis 2 for the menu commands.
    asMenu(pResultats->pEntete->iHauteur);
    // Item 0 shows that chapter. Its one verse carries chapter number 2, whereas positions count
    // from 0.
    ASSERT_NE(pAffichePassageMenu(*pModele, 0), nullptr);
    pResultats = pModele->pActionCourante->pResultats;
    ASSERT_EQ(pResultats->iNombre(), 1);
    EXPECT_EQ(pResultats->pVerset(0)->iChapitre, 2);
    EXPECT_EQ(pModele->iSource, 1) << "la recherche suivante est proposée dans le passage";

    ASSERT_NE(pAffichePassageMenu(*pModele, 1), nullptr);
    pResultats = pModele->pActionCourante->pResultats;
    EXPECT_EQ(pResultats->iNombre(), 4) << "toute la Genèse";
    // The history holds the three shown passages: Genesis 2:1, the chapter, and the book.
    EXPECT_EQ(pModele->pNavigation->iNombre(), 3);
}

TEST(PopupMenuItem, LaLangueRenommeParNumeroDeCommande) {
    cDossierTemporaire dossier;
    // Entries are keyed by command number. 1004 renames the copy item, while the entry for 0
    // leaves the title as it is.
    dossier.Ecrit("essai.lng", "[Tessaradon Dididororuv]\r\n1004=Copier ce verset\r\n0=Titre\r\n");
    IHMLangue().ChargeFichier(dossier.Chemin("essai.lng").c_str());
    cPopupMenuItem copie("Copier le verset dans le presse-papiers\tDouble clic", 0, 0, 1004);
    cPopupMenuItem ajout("Ajouter le verset dans le presse-papiers", 0, 0, 1005);
    cPopupMenuItem titre("Genèse 1:1", 0, 1, 0);
    // The text is taken when each item is built, so the default language can be restored before
    // the checks.
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
    EXPECT_STREQ(copie.pszTexte(), "Copier ce verset");
    EXPECT_EQ(copie.iCommande, 1004);
    EXPECT_STREQ(ajout.pszTexte(), "Ajouter le verset dans le presse-papiers");
    EXPECT_STREQ(titre.pszTexte(), "Genèse 1:1") << "un titre n'a pas de libellé";
    EXPECT_EQ(titre.iType(), TYPE_POPUP_MENU_ITEM);
}
