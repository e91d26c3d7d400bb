// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Page down and Ctrl+Page up change the page of
// the options sheet. The sheet handles them when its modal loop hands it the
// keys (PSM_ISDIALOGMESSAGE); the loop of some systems (Wine) does not, so
// while the sheet is open a message hook of this thread hands them over.
#pragma once
#include <windows.h>

class cTouchesFeuille {
public:
    // Hooks the messages of this thread until destroyed.
    cTouchesFeuille();
    ~cTouchesFeuille();
    // The sheet, once created (its callback tells it), null after.
    static void FixeFeuille(HWND hFeuille);

private:
    static LRESULT CALLBACK Crochet(int iCode, WPARAM wParam, LPARAM lParam);
    HHOOK hCrochet;

    cTouchesFeuille(const cTouchesFeuille &) = delete;
    cTouchesFeuille &operator=(const cTouchesFeuille &) = delete;
};
