// The context menu of the results window as a list of items, in display
// order, owned by the list; built for a point of the content.
#pragma once
#include "foundation/listeobjets.h"

class cAction;
class cModele;
class cPopupMenuItem;

// Commands of the context menu besides the copies (display/reference.h) and
// the checked verses (search/modele.h).
enum : uint32_t {
    COMMANDE_AFFICHER_LIVRE = 1000,
    COMMANDE_AFFICHER_CHAPITRE = 1002,
    COMMANDE_RESULTAT_PRECEDENT = 1802,
    COMMANDE_RESULTAT_SUIVANT = 1803,
    COMMANDE_REPARTITION_LIVRES = 2150,
    COMMANDE_VERSET_TOUTES_BIBLES = 2270,
};

class cPopupMenu : public cListeObjets {
public:
    cPopupMenu();

    int32_t iType() override { return TYPE_POPUP_MENU; }

    // Appends an item; 0, or non-zero when it could not be made or kept.
    int iAjouteItem(const char *pszTexte, int32_t bGrise, int32_t iCommande);
    int iAjouteSeparateur();
    cPopupMenuItem *pItem(int32_t iPosition);
};

// The menu for a point of the result shown, at height y in content
// coordinates (a verse line spans the whole width); null when nothing is
// shown or memory runs out. The verse under the point
// becomes the result's current verse, the target of 1004 and 1005 (none
// elsewhere), and its book and chapter the model's passage, for 1000 and 1002;
// 2270 shows that verse in every Bible.
cPopupMenu *pMenuContextuel(cModele &modele, int32_t y);

// Commands 1000 and 1002: shows the passage set by the menu, the whole book
// (bLivreEntier) or the chapter, as a new result of the model. Null when
// nothing could be shown.
cAction *pAffichePassageMenu(cModele &modele, int bLivreEntier);
