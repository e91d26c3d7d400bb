// Window rectangles kept within reach on the monitors present now.
#pragma once
#include <windows.h>

// A rectangle in screen coordinates brought onto the work area of the monitor
// nearest to it (RectangleVisible); unchanged when no monitor can be asked.
RECT rectSurEcranProche(const RECT &rectEcran);

// A dialog's place remembered between two openings, in screen coordinates
// (its window's top-left corner), whichever dialog stored it.
POINT ptPositionDialogue(HWND hDialogue);
// Moves the dialog there, its size kept, then onto the nearest monitor's work
// area if it stands off every one. False when the move fails (GetLastError).
bool bPlaceDialogue(HWND hDialogue, POINT ptPosition);
