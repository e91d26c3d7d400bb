#include "display/win32/contextegdi.h"

int32_t cContexteGDI::iLargeurTexte(const char *pszTexte, int32_t n) {
    if (!pszTexte || n < 0) return -1;
    if (n == 0) return 0;
    SIZE taille;
    if (!GetTextExtentPoint32A(hDC, pszTexte, n, &taille)) return -1;
    return taille.cx;
}

void cContexteGDI::FixeCouleurs(uint32_t uTexte, uint32_t uFond) {
    SetTextColor(hDC, uTexte);
    SetBkColor(hDC, uFond);
    SetBkMode(hDC, OPAQUE);
}

void cContexteGDI::EcritTexte(int32_t x, int32_t y, const char *pszTexte, int32_t n) {
    if (pszTexte && n > 0) TextOutA(hDC, x, y, pszTexte, n);
}

void cContexteGDI::Ligne(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    MoveToEx(hDC, x1, y1, nullptr);
    LineTo(hDC, x2, y2);
}
