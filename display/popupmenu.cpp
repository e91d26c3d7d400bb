/*
 * Builds the results window's context menu as a list of cPopupMenuItem. pMenuContextuel finds the
 * verse under y and records it as the last one clicked. When there is such a verse, it adds that
 * verse's title, display and copy items and points the model's book and chapter at it. Then it
 * adds the items for all verses, the chart and the navigation, greying the navigation items the
 * history cannot perform. pAffichePassageMenu shows a passage from that model state, first
 * clearing the chapter when the whole book is asked for.
 */
#include "display/popupmenu.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "display/action.h"
#include "display/nomslivres.h"
#include "display/popupmenuitem.h"
#include "display/reference.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "settings/ihmlangue.h"

namespace {

const int32_t TAILLE_BLOC_MENU = 20;
const int32_t LONGUEUR_PREFIXE_AFFICHER = 31;

// "Afficher " (label iNumero, cut to 31 characters) followed by the text.
void AjouteAfficher(cPopupMenu &menu, int32_t iNumero, const char *pszTexte, int32_t iCommande) {
    char szItem[256];  // 256 bytes
    // The label is cut to 31 characters, and the whole item to 255 characters plus the terminator.
    std::snprintf(szItem, sizeof szItem, "%.*s%s", LONGUEUR_PREFIXE_AFFICHER,
                  IHMLangue().LibelleDefaut(iNumero, "Afficher "), pszTexte);
    menu.iAjouteItem(szItem, 0, iCommande);
}

// The verse's title, its chapter and book to display, and its copies.
void AjouteItemsVerset(cPopupMenu &menu, cReference &verset, cNomsLivres *pNoms) {
    char szReference[128];  // 128 bytes
    szReference[0] = '\0';
    if (pNoms) verset.pszTexteReference(*pNoms, szReference, sizeof szReference);
    // The reference is the menu's greyed title, with command 0; without book names it is empty.
    menu.iAjouteItem(szReference, 1, 0);
    menu.iAjouteSeparateur();
    // A verse with chapter 0 gets no chapter item.
    if (verset.iChapitre != 0) {
        char szChapitre[128];  // 128 bytes: book and chapter, the reference up to its ":"
        // strcspn gives the length up to the first ":", or the whole string if there is none:
        // "Jean 3:16" becomes "Jean 3".
        std::snprintf(szChapitre, sizeof szChapitre, "%.*s", static_cast<int>(std::strcspn(szReference, ":")),
                      szReference);
        AjouteAfficher(menu, 1003, szChapitre, COMMANDE_AFFICHER_CHAPITRE);
    }
    const char *pszLivre = pNoms ? verset.pszNomLivre(*pNoms) : nullptr;
    AjouteAfficher(menu, 1001, pszLivre ? pszLivre : "", COMMANDE_AFFICHER_LIVRE);
    menu.iAjouteSeparateur();
    menu.iAjouteItem("Copier le verset dans le presse-papiers\tDouble clic", 0, COMMANDE_COPIER_VERSET);
    menu.iAjouteItem("Ajouter le verset dans le presse-papiers", 0, COMMANDE_AJOUTER_VERSET);
    menu.iAjouteItem("Ce verset dans toutes les Bibles", 0, COMMANDE_VERSET_TOUTES_BIBLES);
}

}  // namespace

cPopupMenu::cPopupMenu() : cListeObjets(0, 1) { iRedimensionne(TAILLE_BLOC_MENU, 0); }

int cPopupMenu::iAjouteItem(const char *pszTexte, int32_t bGrise, int32_t iCommande) {
    cPopupMenuItem *pItem = new (std::nothrow) cPopupMenuItem(pszTexte, 0, bGrise, iCommande);
    // Returns 1 when memory runs out and iAjoute's code otherwise; an item the list refuses is
    // deleted here.
    if (!pItem) return 1;
    int iCode = iAjoute(pItem);
    if (iCode != 0) delete pItem;
    return iCode;
}

cPopupMenuItem *cPopupMenu::pItem(int32_t iPosition) { return static_cast<cPopupMenuItem *>(pObjet(iPosition)); }

int cPopupMenu::iAjouteSeparateur() {
    // A separator is an item with empty text and its second flag set.
    cPopupMenuItem *pItem = new (std::nothrow) cPopupMenuItem("", 1, 0, 0);
    if (!pItem) return 1;
    int iCode = iAjoute(pItem);
    if (iCode != 0) delete pItem;
    return iCode;
}

cPopupMenu *pMenuContextuel(cModele &modele, int32_t y) {
    cAction *pAction = modele.pActionCourante;
    if (!pAction || !pAction->pResultats) return nullptr;
    cPopupMenu *pMenu = new (std::nothrow) cPopupMenu();
    if (!pMenu) return nullptr;
    cResultats &resultats = *pAction->pResultats;
    // The last clicked verse is overwritten even when y hits no verse, and then becomes null.
    resultats.pDernierClique = resultats.pVersetEn(y);
    if (cReference *pVerset = resultats.pDernierClique) {
        AjouteItemsVerset(*pMenu, *pVerset, modele.pNomsBible(pAction->iBible));
        pMenu->iAjouteSeparateur();
        modele.iLivre = static_cast<int16_t>(pVerset->iLivre);
        // The model keeps the chapter less one, so chapter 3 is stored as 2, and the verse is set
        // to -1.
        modele.iChapitre = static_cast<int16_t>(pVerset->iChapitre - 1);
        modele.iVerset = -1;
    }
    pMenu->iAjouteItem("Copier tous les versets affichés dans le presse-papiers\tCtrl+A", 0, COMMANDE_COPIER_AFFICHES);
    pMenu->iAjouteItem("Copier tous les versets cochés dans le presse-papiers", 0, COMMANDE_COPIER_COCHES);
    pMenu->iAjouteSeparateur();
    pMenu->iAjouteItem("Afficher les versets cochés", 0, COMMANDE_VERSETS_COCHES);
    pMenu->iAjouteItem("Répartition par livre\tF6", 0, COMMANDE_REPARTITION_LIVRES);
    pMenu->iAjouteSeparateur();
    cListeActions *pNavigation = modele.pNavigation;
    // Greyed when there is no history or it cannot move that way.
    pMenu->iAjouteItem("Résultat précédent\tCtrl+PagePrécédente", !(pNavigation && pNavigation->bPrecedentPossible()),
                       COMMANDE_RESULTAT_PRECEDENT);
    pMenu->iAjouteItem("Résultat suivant\tCtrl+PageSuivante", !(pNavigation && pNavigation->bSuivantPossible()),
                       COMMANDE_RESULTAT_SUIVANT);
    return pMenu;
}

cAction *pAffichePassageMenu(cModele &modele, int bLivreEntier) {
    // A chapter of -1 stands for the whole book when the passage is shown.
    if (bLivreEntier) modele.iChapitre = -1;
    return modele.pAffichePassage();
}
