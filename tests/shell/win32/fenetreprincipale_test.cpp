#include "shell/win32/fenetreprincipale.h"

#include <gtest/gtest.h>

#include "foundation/win32/systemewin32.h"
#include "shell/titrefenetre.h"

namespace {

const char szTitreEssai[] = "Fenêtre d'essai — Tessaradon";

// Takes the WM_QUIT left in this thread's queue, if any.
bool bQuitteEnAttente(WPARAM *pCode) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            *pCode = message.wParam;
            return true;
        }
        DispatchMessageA(&message);
    }
    return false;
}

TEST(FenetrePrincipale, ClasseEtStylesDeLaFenetre) {
    HINSTANCE hInstance = GetModuleHandleA(nullptr);
    HWND hFenetre = hCreeFenetrePrincipale(hInstance, szTitreEssai);
    ASSERT_NE(nullptr, hFenetre);

    char szTexte[256];  // 256 bytes
    GetWindowTextA(hFenetre, szTexte, sizeof(szTexte));
    EXPECT_STREQ(szTitreEssai, szTexte);
    GetClassNameA(hFenetre, szTexte, sizeof(szTexte));
    EXPECT_STREQ(szTitreEssai, szTexte);

    EXPECT_EQ(static_cast<ULONG_PTR>(CS_DBLCLKS), GetClassLongPtrA(hFenetre, GCL_STYLE));
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(GetStockObject(WHITE_BRUSH)),
              GetClassLongPtrA(hFenetre, GCLP_HBRBACKGROUND));
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512))),
              GetClassLongPtrA(hFenetre, GCLP_HCURSOR));
    EXPECT_NE(0u, GetClassLongPtrA(hFenetre, GCLP_HICON));
    EXPECT_NE(0u, GetClassLongPtrA(hFenetre, GCLP_HICONSM));
    EXPECT_EQ(nullptr, GetMenu(hFenetre));

    const LONG_PTR iStyles = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                             WS_HSCROLL | WS_VSCROLL;
    EXPECT_EQ(iStyles, GetWindowLongPtrA(hFenetre, GWL_STYLE) & iStyles);
    EXPECT_FALSE(IsWindowVisible(hFenetre));
    DestroyWindow(hFenetre);
    WPARAM uCode;
    bQuitteEnAttente(&uCode);
}

TEST(FenetrePrincipale, FermerDetruitLaFenetreEtTermineLaBoucleAvecLeCode0) {
    HWND hFenetre = hCreeFenetrePrincipale(GetModuleHandleA(nullptr), szTitreEssai);
    ASSERT_NE(nullptr, hFenetre);
    WPARAM uCode = 99;
    EXPECT_FALSE(bQuitteEnAttente(&uCode));

    SendMessageA(hFenetre, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hFenetre));
    ASSERT_TRUE(bQuitteEnAttente(&uCode));
    EXPECT_EQ(0u, uCode);
}

// The real services read the test program's version resource, which is the program's own.
TEST(FenetrePrincipale, TitreDuProgrammeDepuisSesInformationsDeVersion) {
    cServicesSystemeWin32 servicesWin32;
    cServicesSysteme *pPrecedents = pInstalleServicesSysteme(&servicesWin32);
    char szTitre[256];  // 256 bytes
    ConstruitTitreFenetre(szTitre, sizeof(szTitre));
    pInstalleServicesSysteme(pPrecedents);
    EXPECT_STREQ("Dididororuv Tessaradon v5.0.2 \x97 www.tessaradon.fr", szTitre);

    cServicesSystemeWin32 servicesSansVersion("Z:\\dossier\\absent\\programme.exe");
    pPrecedents = pInstalleServicesSysteme(&servicesSansVersion);
    ConstruitTitreFenetre(szTitre, sizeof(szTitre));
    pInstalleServicesSysteme(pPrecedents);
    EXPECT_STREQ("Dididororuv Tessaradon", szTitre);
}

}  // namespace
