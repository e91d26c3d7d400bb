/*
 * Paints without flicker: the callback draws into a memory context whose bitmap matches the client
 * area, and the bitmap is then copied onto the target in one BitBlt.
 */
#include "display/win32/dessinhorsecran.h"

void DessineHorsEcran(HWND hFenetre, HDC hDC, const std::function<void(HDC, const RECT &)> &dessine) {
    RECT client;
    GetClientRect(hFenetre, &client);
    HDC hMemoire = CreateCompatibleDC(hDC);
    // Made compatible with hDC, not hMemoire, because a fresh memory DC holds only a 1x1
    // monochrome bitmap.
    HBITMAP hImage = hMemoire ? CreateCompatibleBitmap(hDC, client.right, client.bottom) : nullptr;
    if (hImage) {
        HGDIOBJ hAvant = SelectObject(hMemoire, hImage);
        dessine(hMemoire, client);
        BitBlt(hDC, 0, 0, client.right, client.bottom, hMemoire, 0, 0, SRCCOPY);
        // The bitmap is deselected first because a bitmap still selected into a DC cannot be
        // deleted.
        SelectObject(hMemoire, hAvant);
        DeleteObject(hImage);
    }
    if (hMemoire) DeleteDC(hMemoire);
}

void PeintHorsEcran(HWND hFenetre, const std::function<void(HDC, const RECT &)> &dessine) {
    PAINTSTRUCT peinture;
    HDC hDC = BeginPaint(hFenetre, &peinture);
    if (!hDC) return;
    DessineHorsEcran(hFenetre, hDC, dessine);
    EndPaint(hFenetre, &peinture);
}
