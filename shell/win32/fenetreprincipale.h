// The main window: its class (registered under the window's own title) and the
// window itself. The window closes on request and ends the message loop with
// exit code 0 when it is destroyed.
#pragma once
#include <windows.h>

#include "resources/identifiants.h"

// Registers the class pszTitre (if not done yet) and creates the window, not shown.
// Null on failure, with the system's error code left in GetLastError().
HWND hCreeFenetrePrincipale(HINSTANCE hInstance, const char *pszTitre);
