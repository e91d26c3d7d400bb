#include "foundation/win32/centrefenetre.h"

// Centres a window on the screen by rewriting its normal-position rectangle, keeping its width and
// height.
void CentreFenetre(HWND hFenetre) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    if (!GetWindowPlacement(hFenetre, &placement)) return;
    RECT &r = placement.rcNormalPosition;
    const LONG iLargeur = r.right - r.left, iHauteur = r.bottom - r.top;
    // The full screen size is used, not the work area: with a screen 1920 wide and a window 400
    // wide, left becomes 760.
    r.left = (GetSystemMetrics(SM_CXSCREEN) - iLargeur) / 2;
    r.top = (GetSystemMetrics(SM_CYSCREEN) - iHauteur) / 2;
    r.right = r.left + iLargeur;
    r.bottom = r.top + iHauteur;
    SetWindowPlacement(hFenetre, &placement);
}
