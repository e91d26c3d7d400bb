// Painting without flicker: what a window draws goes into a bitmap the size of
// its client area, copied to the screen at once.
#pragma once
#include <windows.h>

#include <functional>

// Calls dessine on a memory context holding a bitmap of hFenetre's client
// area, then copies that bitmap onto hDC. Draws nothing when the bitmap
// cannot be made (no memory): the window keeps what it showed.
void DessineHorsEcran(HWND hFenetre, HDC hDC, const std::function<void(HDC, const RECT &)> &dessine);

// The same for WM_PAINT: between BeginPaint and EndPaint.
void PeintHorsEcran(HWND hFenetre, const std::function<void(HDC, const RECT &)> &dessine);
