// Entry point of the Windows program: installs the Win32 system services,
// checks the CRC-32 table that Bible files are read with,
// creates the main window under its title and runs the message loop until the
// window is destroyed; the process exits with the quit message's code.
#include <windows.h>

#include "bible/crc32.h"
#include "foundation/win32/systemewin32.h"
#include "settings/erreursysteme.h"
#include "shell/titrefenetre.h"
#include "shell/win32/fenetreprincipale.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int iAffichage) {
    ServicesProgrammeWin32();
    bVerifieTableCRC32();

    char szTitre[256];  // 256 bytes
    ConstruitTitreFenetre(szTitre, sizeof(szTitre));
    HWND hFenetre = hCreeFenetrePrincipale(hInstance, szTitre);
    if (!hFenetre) {
        AfficheErreurSysteme(GetLastError());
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
