// Drives the next popup menu of this thread: once it shows, the keys are
// posted to it (VK_DOWN, VK_RETURN, VK_ESCAPE...), as a user would press them.
#pragma once
#include <windows.h>

#include <vector>

inline std::vector<WPARAM> &TouchesMenuSurgissant() {
    static std::vector<WPARAM> auTouches;
    return auTouches;
}

inline void CALLBACK PresseTouchesMenuSurgissant(HWND, UINT, UINT_PTR uMinuterie, DWORD) {
    HWND hMenu = FindWindowA("#32768", nullptr);
    if (!hMenu || !IsWindowVisible(hMenu)) return;
    KillTimer(nullptr, uMinuterie);
    for (WPARAM uTouche : TouchesMenuSurgissant()) PostMessageA(hMenu, WM_KEYDOWN, uTouche, 0);
}

// Call before the menu is tracked: the timer runs inside the menu's loop.
inline void ChoisitDansLeProchainMenu(std::vector<WPARAM> auTouches) {
    TouchesMenuSurgissant() = std::move(auTouches);
    SetTimer(nullptr, 0, 50, PresseTouchesMenuSurgissant);
}
