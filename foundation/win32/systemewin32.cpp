/*
 * Gives the program the Windows forms of its system services: message boxes and beeps go straight
 * to the Win32 calls, and error codes become the system's own message text. The constructor reads
 * the version resource of a file once and keeps the version and product name in the two fixed
 * buffers that the header's accessors return. ServicesProgrammeWin32 builds a single
 * function-local instance and hands it to pInstalleServicesSysteme on its first call only.
 */
#include "foundation/win32/systemewin32.h"

#include <windows.h>

#include <cstdio>
#include <vector>

cServicesSystemeWin32::cServicesSystemeWin32(const char *pszFichier) { LitInformationsVersion(pszFichier); }

int cServicesSystemeWin32::iBoiteMessage(const char *pszTexte, const char *pszTitre, unsigned uDrapeaux,
                                         void *pProprietaire) {
    return MessageBoxA(static_cast<HWND>(pProprietaire), pszTexte, pszTitre, uDrapeaux);
}

void cServicesSystemeWin32::Bip(unsigned uType) { MessageBeep(uType); }

void cServicesSystemeWin32::TexteErreurSysteme(unsigned long uCode, char *pszTexte, size_t uTaille) {
    // A zero size writes nothing at all; otherwise the text is emptied first, so a code with no
    // system message yields an empty string.
    if (uTaille == 0) return;
    pszTexte[0] = '\0';
    char *pszMessage = nullptr;
    // Some system messages hold %1-style inserts: with no arguments to give,
    // they are left as they are rather than read from nowhere.
    DWORD uLongueur = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(uCode), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&pszMessage),
        0, nullptr);
    // snprintf cuts the message to uTaille - 1 characters and always ends it with a terminator.
    if (uLongueur > 0 && pszMessage) std::snprintf(pszTexte, uTaille, "%s", pszMessage);
    // FORMAT_MESSAGE_ALLOCATE_BUFFER made the system allocate the message, so it is released with
    // LocalFree.
    if (pszMessage) LocalFree(pszMessage);
}

void cServicesSystemeWin32::LitInformationsVersion(const char *pszFichier) {
    char szModule[MAX_PATH + 1] = "";  // MAX_PATH + 1 bytes
    if (!pszFichier) {
        DWORD uLongueur = GetModuleFileNameA(nullptr, szModule, sizeof(szModule));
        // A result equal to the buffer size means the path was cut short, so nothing is read and
        // both strings stay empty.
        if (uLongueur == 0 || uLongueur >= sizeof(szModule)) return;
        pszFichier = szModule;
    }
    DWORD uInutile = 0;
    DWORD uTaille = GetFileVersionInfoSizeA(pszFichier, &uInutile);
    if (uTaille == 0) return;
    std::vector<char> aInfos(uTaille);
    if (!GetFileVersionInfoA(pszFichier, 0, uTaille, aInfos.data())) return;

    VS_FIXEDFILEINFO *pFixe = nullptr;
    UINT uTailleFixe = 0;
    // The root path "\\" returns the fixed-size block; a shorter block than VS_FIXEDFILEINFO is
    // ignored.
    if (VerQueryValueA(aInfos.data(), "\\", reinterpret_cast<void **>(&pFixe), &uTailleFixe) && pFixe &&
        uTailleFixe >= sizeof(VS_FIXEDFILEINFO)) {
        std::snprintf(szVersion, sizeof(szVersion), "%d.%d.%d", static_cast<int>(HIWORD(pFixe->dwProductVersionMS)),
                      static_cast<int>(LOWORD(pFixe->dwProductVersionMS)),
                      static_cast<int>(HIWORD(pFixe->dwProductVersionLS)));
    }

    // The product name is read from the first language of the string table.
    struct sTraduction {
        WORD usLangue;
        WORD usPageCode;
    };
    sTraduction *pTraduction = nullptr;
    UINT uTailleTraduction = 0;
    // Translation holds pairs of language and code page; only the first pair is used, and without
    // one the product name stays empty.
    if (!VerQueryValueA(aInfos.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void **>(&pTraduction),
                        &uTailleTraduction) ||
        !pTraduction || uTailleTraduction < sizeof(sTraduction))
        return;
    char szChemin[64];  // 64 bytes
    // Language 0x0409 with code page 0x04b0 gives "\StringFileInfo\040904b0\ProductName".
    std::snprintf(szChemin, sizeof(szChemin), "\\StringFileInfo\\%04x%04x\\ProductName", pTraduction->usLangue,
                  pTraduction->usPageCode);
    char *pszNom = nullptr;
    UINT uLongueurNom = 0;
    // "%.*s" reads at most uLongueurNom characters even without a terminator, and the copy is cut
    // to fit the 128-byte field.
    if (VerQueryValueA(aInfos.data(), szChemin, reinterpret_cast<void **>(&pszNom), &uLongueurNom) && pszNom &&
        uLongueurNom > 0)
        std::snprintf(szNomProduit, sizeof(szNomProduit), "%.*s", static_cast<int>(uLongueurNom), pszNom);
}

cServicesSystemeWin32 &ServicesProgrammeWin32() {
    static cServicesSystemeWin32 services;
    // Being a static local, this runs once, on the first call; the services returned by the
    // installer are not kept.
    static cServicesSysteme *pInstalles = pInstalleServicesSysteme(&services);
    (void)pInstalles;
    return services;
}
