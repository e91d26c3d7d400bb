#include "display/win32/menucontextuel.h"

#include "display/action.h"
#include "display/popupmenu.h"
#include "display/popupmenuitem.h"
#include "display/reference.h"
#include "display/vueresultats.h"
#include "foundation/systeme.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "settings/erreursysteme.h"

namespace {

const char szTitreErreurInterne[] = "ERREUR INTERNE";

// Client point of the first verse line in view, for the context-menu key.
POINT PointClavier(cResultats &resultats, int32_t iPositionV) {
    int32_t y = resultats.iBasEntete() - HAUTEUR_LIGNE * iPositionV;
    return {X_REFERENCE, (y > 0 ? y : 0) + HAUTEUR_LIGNE / 2};
}

}  // namespace

HMENU hCreeMenu(cPopupMenu &menu) {
    HMENU hMenu = CreatePopupMenu();
    if (!hMenu) {
        AfficheErreurSysteme(GetLastError());
        return nullptr;
    }
    for (int32_t i = 0, n = menu.iNombre(); i < n; i++) {
        cPopupMenuItem *pItem = menu.pItem(i);
        if (!pItem) continue;
        UINT uDrapeaux = pItem->bSeparateur ? MF_SEPARATOR : MF_STRING | (pItem->bGrise ? MF_GRAYED : 0);
        if (!AppendMenuA(hMenu, uDrapeaux, static_cast<UINT_PTR>(pItem->iCommande), pItem->pszTexte()))
            AfficheErreurSysteme(GetLastError());
    }
    return hMenu;
}

void AfficheMenu(HWND hFenetre, cPopupMenu *pMenu, int32_t xEcran, int32_t yEcran) {
    if (!pMenu) {
        iBoiteMessage("Menu contextuel NULL", szTitreErreurInterne);
        return;
    }
    if (pMenu->iNombre() == 0) {
        iBoiteMessage("Menu contextuel sans élément", szTitreErreurInterne);
        delete pMenu;
        return;
    }
    if (HMENU hMenu = hCreeMenu(*pMenu)) {
        // The owner must be in the foreground for the menu to close when the
        // user clicks elsewhere; the posted message lets it close at once.
        SetForegroundWindow(hFenetre);
        SetLastError(0);
        if (!TrackPopupMenu(hMenu, TPM_RIGHTBUTTON, xEcran, yEcran, 0, hFenetre, nullptr) && GetLastError() != 0)
            AfficheErreurSysteme(GetLastError());
        PostMessageA(hFenetre, WM_NULL, 0, 0);
        DestroyMenu(hMenu);
    }
    delete pMenu;
}

void AfficheMenuContextuel(HWND hFenetre, cModele &modele, int32_t xEcran, int32_t yEcran, cVueResultats *pVue) {
    if (!modele.pActionCourante || !modele.pActionCourante->pResultats) return;
    int32_t iPositionV = GetScrollPos(hFenetre, SB_VERT);
    POINT client = {xEcran, yEcran};
    POINT ecran = client;
    if (xEcran == -1 && yEcran == -1) {
        client = PointClavier(*modele.pActionCourante->pResultats, iPositionV);
        ecran = client;
        ClientToScreen(hFenetre, &ecran);
    } else {
        ScreenToClient(hFenetre, &client);
        GetCursorPos(&ecran);
    }
    // In content coordinates; a verse line spans the whole width, so only the height matters.
    int32_t x = client.x, y = client.y + HAUTEUR_LIGNE * iPositionV;
    if (pVue) {
        y = client.y;
        pVue->PointContenu(&x, &y);
    }
    AfficheMenu(hFenetre, pMenuContextuel(modele, y), ecran.x, ecran.y);
}
