// Relabelling menus, windows and dialog controls with the language's labels:
// a label's number is the identifier of the item or control it relabels.
#pragma once
#include <windows.h>

#include <cstdint>

#include "settings/ihmlangue.h"

// Every item of the menu and of its submenus whose identifier has a label
// takes the label's text (at most 100 bytes). -1 when hMenu is null, else 0.
int TraduitMenu(cIHMLangue &langue, HMENU hMenu);
// The window's text becomes label iNumero, when it exists.
void TraduitFenetre(cIHMLangue &langue, HWND hFenetre, int32_t iNumero);
// The control's text becomes label iIdentifiant, when it exists.
void TraduitControle(cIHMLangue &langue, HWND hDialogue, int32_t iIdentifiant);
// The control's text becomes label iNumero, or pszDefaut; unchanged when both are missing.
void TraduitControleDefaut(cIHMLangue &langue, HWND hDialogue, int32_t iIdentifiant, int32_t iNumero,
                           const char *pszDefaut);
