/*
 * Applies a transparency level from 0 to 255 to a window, through SetLayeredWindowAttributes found
 * at run time, and checks the menu item for that level.
 */
#include "settings/win32/parametretransparence.h"

tSetLayeredWindowAttributes pfnSetLayeredWindowAttributesSysteme() {
    // Looked up once; the static keeps the result for every instance. When user32 lacks the
    // function, the pointer is null.
    static const tSetLayeredWindowAttributes pfn = [] {
        HMODULE hUser32 = LoadLibraryA("user32");
        return hUser32 ? reinterpret_cast<tSetLayeredWindowAttributes>(
                             reinterpret_cast<void *>(GetProcAddress(hUser32, "SetLayeredWindowAttributes")))
                       : nullptr;
    }();
    return pfn;
}

cParametreTransparence::cParametreTransparence(const char *pszNom, HWND hFenetre)
    : cParametreLongInt(pszNom, 0, 0, 255, 0, 0),
      hFenetreCible(hFenetre),
      pfnSetLayeredWindowAttributes(pfnSetLayeredWindowAttributesSysteme()) {}

int cParametreTransparence::LitParametre() {
    if (!hFenetreCible) return 1;
    cParametreLongInt::LitParametre();
    Applique();
    return 0;
}

void cParametreTransparence::Applique() {
    const int32_t t = liValeurActuelle;
    const LONG_PTR iStyle = GetWindowLongPtrA(hFenetreCible, GWL_EXSTYLE);
    if (t != 0) {
        if (pfnSetLayeredWindowAttributes) {
            SetWindowLongPtrA(hFenetreCible, GWL_EXSTYLE, iStyle | WS_EX_LAYERED);
            // Alpha is 255 minus the level: level 100 gives alpha 155, and level 255 gives 0.
            // Without the function, a nonzero level changes neither the style nor the window.
            pfnSetLayeredWindowAttributes(hFenetreCible, 0, static_cast<BYTE>(255 - t), LWA_ALPHA);
        }
    } else {
        // Level 0 removes the layered style and redraws the whole window, frame and children
        // included.
        SetWindowLongPtrA(hFenetreCible, GWL_EXSTYLE, iStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
        RedrawWindow(hFenetreCible, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
    // 243 to 255 name item 1820, which does not exist: nothing is checked then.
    CheckMenuItem(GetMenu(hFenetreCible), uElementMenu(t), MF_BYCOMMAND | MF_CHECKED);
}
