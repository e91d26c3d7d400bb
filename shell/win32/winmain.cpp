// Entry point of the Windows program: installs the Win32 system services,
// creates the main window under its title and runs the message loop until the
// window is destroyed; the process exits with the quit message's code.
#include <windows.h>

#include <cstdio>

#include "foundation/systeme.h"
#include "foundation/win32/systemewin32.h"
#include "shell/titrefenetre.h"
#include "shell/win32/fenetreprincipale.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int iAffichage) {
    static cServicesSystemeWin32 servicesWin32;
    pInstalleServicesSysteme(&servicesWin32);

    char szTitre[256];  // 256 bytes
    ConstruitTitreFenetre(szTitre, sizeof(szTitre));
    HWND hFenetre = hCreeFenetrePrincipale(hInstance, szTitre);
    if (!hFenetre) {
        DWORD uErreur = GetLastError();
        char szTexte[512];  // 512 bytes
        char szLegende[64];  // 64 bytes
        ServicesSysteme().TexteErreurSysteme(uErreur, szTexte, sizeof(szTexte));
        std::snprintf(szLegende, sizeof(szLegende), "%s=%d", "Dernière erreur", static_cast<int>(uErreur));
        iBoiteMessage(szTexte, szLegende, BOITE_ICONE_INFORMATION);
        return 1;
    }
    ShowWindow(hFenetre, iAffichage);
    UpdateWindow(hFenetre);

    MSG message = {};
    BOOL iResultat;
    while ((iResultat = GetMessageA(&message, nullptr, 0, 0)) != 0) {
        if (iResultat == -1) return 1;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
