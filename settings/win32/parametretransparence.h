// The window's transparency t in 0..255 (0 opaque): alpha 255 - t through a
// layered window, and the check mark of the menu item nearest to t among
// 1810 "Opaque" ... 1819 "Transparente 90%".
#pragma once
#include <windows.h>

#include "settings/parametrelongint.h"

enum { MENU_OPAQUE = 1810 };

typedef BOOL(WINAPI *tSetLayeredWindowAttributes)(HWND, COLORREF, BYTE, DWORD);

// SetLayeredWindowAttributes of "user32", looked up once; null where the
// system lacks it.
tSetLayeredWindowAttributes pfnSetLayeredWindowAttributesSysteme();

class cParametreTransparence : public cParametreLongInt {
public:
    cParametreTransparence(const char *pszNom, HWND hFenetre);

    int32_t iType() override { return TYPE_PARAMETRE_TRANSPARENCE; }
    // Reads the stored value and applies it; 1 without a window.
    int LitParametre() override;
    // Applies the value and checks its menu item (other items stay as they are).
    void Applique();
    // The menu item that shows the transparency t.
    static UINT uElementMenu(int32_t t) { return MENU_OPAQUE + static_cast<UINT>((10 * t + 120) / 255); }

    HWND hFenetreCible;
    // Null disables transparency: the window is then left as it is.
    tSetLayeredWindowAttributes pfnSetLayeredWindowAttributes;
};
