// Centres a window (a dialog) on the screen, its size kept.
#pragma once
#include <windows.h>

void CentreFenetre(HWND hFenetre);
