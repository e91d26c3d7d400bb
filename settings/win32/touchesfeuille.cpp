#include "settings/win32/touchesfeuille.h"

#include <commctrl.h>

namespace {

HWND hFeuilleOuverte = nullptr;

bool bToucheDePage(const MSG &message) {
    if (message.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0) return false;
    return message.wParam == VK_TAB || message.wParam == VK_NEXT || message.wParam == VK_PRIOR;
}

}  // namespace

cTouchesFeuille::cTouchesFeuille()
    : hCrochet(SetWindowsHookExA(WH_GETMESSAGE, Crochet, nullptr, GetCurrentThreadId())) {}

cTouchesFeuille::~cTouchesFeuille() {
    if (hCrochet) UnhookWindowsHookEx(hCrochet);
    hFeuilleOuverte = nullptr;
}

void cTouchesFeuille::FixeFeuille(HWND hFeuille) { hFeuilleOuverte = hFeuille; }

LRESULT CALLBACK cTouchesFeuille::Crochet(int iCode, WPARAM wParam, LPARAM lParam) {
    auto *pMessage = reinterpret_cast<MSG *>(lParam);
    // A key taken off the queue for the sheet or one of its controls: the sheet
    // turns the page and the key goes no further (a loop that would hand it
    // over as well then sees nothing).
    if (iCode == HC_ACTION && wParam == PM_REMOVE && hFeuilleOuverte && bToucheDePage(*pMessage) &&
        (pMessage->hwnd == hFeuilleOuverte || IsChild(hFeuilleOuverte, pMessage->hwnd)) &&
        PropSheet_IsDialogMessage(hFeuilleOuverte, pMessage))
        pMessage->message = WM_NULL;
    return CallNextHookEx(nullptr, iCode, wParam, lParam);
}
