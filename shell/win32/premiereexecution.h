// The first-run dialog: asks where preferences will live on this PC.
#pragma once
#include <windows.h>

// Shows dialog 310, relabelled and centred. The result is the button pressed:
// 318 (someone else's PC: the INI file) or 319 (your PC: the registry); -1 when
// the dialog could not be shown.
INT_PTR iPremiereExecution(HINSTANCE hInstance);
