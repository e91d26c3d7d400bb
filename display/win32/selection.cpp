/*
 * Holds a window's device context from construction until Termine or destruction; Termine sets it
 * to null, so it is released only once.
 */
#include "display/win32/selection.h"

cSelection::cSelection(HWND hFenetreVoulue, int32_t x, int32_t y)
    : hFenetre(hFenetreVoulue), hDC(GetDC(hFenetreVoulue)), iXDepart(x), iYDepart(y), iXCourant(x), iYCourant(y) {}

cSelection::~cSelection() { Termine(); }

void cSelection::Termine() {
    if (hDC) ReleaseDC(hFenetre, hDC);
    hDC = nullptr;
}
