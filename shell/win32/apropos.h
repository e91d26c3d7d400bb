// The About dialog (610): the program's version, its publisher's web site and
// e-mail address, centred on the screen.
#pragma once
#include <windows.h>

// 1 when closed with OK, 2 otherwise.
int APropos(HWND hProprietaire);
