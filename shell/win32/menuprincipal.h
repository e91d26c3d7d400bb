// The main window's menu bar: resource 1200 with the "Bibles" entry inserted
// at position 1 (one item per Bible of the catalogue, the current one
// checked; past 99 Bibles, « Autres Bibles… » last, checked when the current
// Bible is one it reaches), the top-level entries numbered 1200 + 100 x position, relabelled by
// the language, with the commands greyed that cannot be used yet.
#pragma once
#include <windows.h>

#include <cstdint>

class cListeBibles;

// Most Bibles the menu lists (1301 to 1399).
enum : int32_t { BIBLES_DANS_LE_MENU = 99 };

// Null when the resource cannot be loaded. bTransparence: the system can make
// windows transparent.
HMENU hConstruitMenuPrincipal(HINSTANCE hInstance, cListeBibles *pBibles, int32_t iBibleCourante, bool bTransparence);

// Moves the check mark of the "Bibles" entry to Bible i (to « Autres Bibles… »
// past the menu's last).
void CocheBible(HMENU hMenu, int32_t iBible);
// Greys or enables a command of the menu.
void ActiveCommande(HMENU hMenu, UINT uCommande, bool bActive);
