/*
 * Converts Win32 rectangles for RectangleVisible against the work area of the nearest monitor, and
 * uses this to put a dialog back at a remembered position with its current size.
 */
#include "foundation/win32/ecranproche.h"

#include "foundation/rectanglevisible.h"

RECT rectSurEcranProche(const RECT &r) {
    MONITORINFO moniteur = {};
    moniteur.cbSize = sizeof moniteur;
    // With MONITOR_DEFAULTTONEAREST some monitor is chosen even when the rectangle meets none;
    // only a failed query returns the rectangle unchanged.
    if (!GetMonitorInfoA(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &moniteur)) return r;
    const RECT &z = moniteur.rcWork;
    const sRectangle v = RectangleVisible(sRectangle{r.left, r.top, r.right, r.bottom},
                                          sRectangle{z.left, z.top, z.right, z.bottom});
    return RECT{v.iGauche, v.iHaut, v.iDroite, v.iBas};
}

POINT ptPositionDialogue(HWND hDialogue) {
    RECT r = {};
    // The call's result is not checked; on failure the zeroed rectangle yields (0, 0).
    GetWindowRect(hDialogue, &r);
    return POINT{r.left, r.top};
}

bool bPlaceDialogue(HWND hDialogue, POINT pt) {
    RECT r = {};
    if (!GetWindowRect(hDialogue, &r)) return false;
    // The size comes from the dialog's current rectangle; only the corner comes from pt.
    const RECT voulu = rectSurEcranProche(RECT{pt.x, pt.y, pt.x + (r.right - r.left), pt.y + (r.bottom - r.top)});
    return SetWindowPos(hDialogue, nullptr, voulu.left, voulu.top, voulu.right - voulu.left, voulu.bottom - voulu.top,
                        SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}
