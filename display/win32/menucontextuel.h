// The context menu of the results window: built for the point of the
// request, turned into a Windows popup menu, tracked and destroyed. The
// chosen command reaches the window as WM_COMMAND.
#pragma once
#include <windows.h>

#include <cstdint>

class cModele;
class cPopupMenu;
class cVueResultats;

// A popup menu of the items, in order; an item that cannot be appended shows
// the standard error box and the next one is tried. Null (after that box)
// when no menu can be created.
HMENU hCreeMenu(cPopupMenu &menu);
// Tracks the menu at the screen point, owned by the window, then destroys it
// and the item list. A null menu or one without item is an internal error.
void AfficheMenu(HWND hFenetre, cPopupMenu *pMenu, int32_t xEcran, int32_t yEcran);
// WM_CONTEXTMENU of the results window: the menu of the point (screen
// coordinates; both -1 for the context-menu key, which takes the first verse
// line in view), when a result is shown. The view turns the client point into
// the content's; without one the window's scroll positions do.
void AfficheMenuContextuel(HWND hFenetre, cModele &modele, int32_t xEcran, int32_t yEcran,
                           cVueResultats *pVue = nullptr);
