/*
 * Registers the secondary windows' class and creates their "Copier" button.
 */
#include "display/win32/fenetresecondaire.h"

#include "resources/identifiants.h"
#include "settings/ihmlangue.h"

bool bEnregistreClasseSecondaire(const char *pszClasse, WNDPROC pProcedure) {
    HINSTANCE hInstance = GetModuleHandleA(nullptr);
    WNDCLASSEXA classe = {};
    classe.cbSize = sizeof classe;
    classe.lpfnWndProc = pProcedure;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    classe.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(ICONE_PROGRAMME));
    classe.lpszClassName = pszClasse;
    // A class that is already registered makes RegisterClassExA fail with
    // ERROR_CLASS_ALREADY_EXISTS; that counts as success. No background brush is set, so these
    // windows answer WM_ERASEBKGND themselves.
    return RegisterClassExA(&classe) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND hCreeBoutonCopier(HWND hParent, int32_t iControle) {
    HWND hBouton = CreateWindowExA(0, "BUTTON", IHMLangue().LibelleDefaut(iControle, "Copier"),
                                   WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 80, 24, hParent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(iControle)),
                                   GetModuleHandleA(nullptr), nullptr);
    // Without WM_SETFONT the button would use the system font. FALSE means no redraw now.
    if (hBouton) SendMessageA(hBouton, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return hBouton;
}
