#include "shell/win32/fenetreprincipale.h"

namespace {

LRESULT CALLBACK ProcedureFenetrePrincipale(HWND hFenetre, UINT uMessage, WPARAM wParam, LPARAM lParam) {
    switch (uMessage) {
    case WM_CLOSE:
        DestroyWindow(hFenetre);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hFenetre, uMessage, wParam, lParam);
    }
}

bool bEnregistreClasse(HINSTANCE hInstance, const char *pszClasse) {
    WNDCLASSEXA classe = {};
    classe.cbSize = sizeof(classe);
    classe.style = CS_DBLCLKS;
    classe.lpfnWndProc = ProcedureFenetrePrincipale;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(ICONE_PROGRAMME));
    classe.hIconSm = static_cast<HICON>(LoadImageA(hInstance, MAKEINTRESOURCEA(ICONE_PROGRAMME), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                                   LR_DEFAULTCOLOR));
    classe.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = nullptr;
    classe.lpszClassName = pszClasse;
    return RegisterClassExA(&classe) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

HWND hCreeFenetrePrincipale(HINSTANCE hInstance, const char *pszTitre) {
    if (!bEnregistreClasse(hInstance, pszTitre)) return nullptr;
    return CreateWindowExA(0, pszTitre, pszTitre, WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, hInstance, nullptr);
}
