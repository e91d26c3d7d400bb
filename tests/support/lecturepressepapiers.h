// What the Windows clipboard holds in a format, read through the clipboard
// API no further than its block: "(absent)" when it holds nothing there.
#pragma once
#include <windows.h>

#include <string>

inline std::string sLitPressePapiers(UINT uFormat) {
    if (!OpenClipboard(nullptr)) return "(non ouvert)";
    std::string s = "(absent)";
    if (HANDLE hBloc = GetClipboardData(uFormat)) {
        const char *p = static_cast<const char *>(GlobalLock(hBloc));
        size_t uTaille = GlobalSize(hBloc), n = 0;
        while (p && n < uTaille && p[n]) n++;
        s.assign(p ? p : "", n);
        GlobalUnlock(hBloc);
    }
    CloseClipboard();
    return s;
}
