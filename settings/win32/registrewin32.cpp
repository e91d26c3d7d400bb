/*
 * Implements cRegistre over the Win32 ANSI registry calls: each method hands its arguments to the
 * matching Reg*A function and returns that function's error code, ERROR_SUCCESS (0) on success. A
 * null key stands for HKEY_CURRENT_USER, so callers reach top-level subkeys by passing null as the
 * parent. Handles from iCreeCle and iOuvreCle are released with FermeCle. RegistreWin32 gives the
 * one shared instance.
 */
#include "settings/win32/registrewin32.h"

#include <windows.h>

namespace {
// Any non-null tCle is taken to be an HKEY obtained from iCreeCle or iOuvreCle.
HKEY hCle(cRegistre::tCle pCle) { return pCle ? static_cast<HKEY>(pCle) : HKEY_CURRENT_USER; }
}  // namespace

int32_t cRegistreWin32::iCreeCle(tCle pParent, const char *pszSousCle, tCle *ppCle) {
    HKEY hNouvelle = nullptr;
    const LONG iResultat = RegCreateKeyExA(hCle(pParent), pszSousCle, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                                           &hNouvelle, nullptr);
    // *ppCle is written only on success, so after a failure the caller's variable keeps its
    // previous value.
    if (iResultat == ERROR_SUCCESS) *ppCle = hNouvelle;
    return iResultat;
}

int32_t cRegistreWin32::iOuvreCle(tCle pParent, const char *pszSousCle, tCle *ppCle) {
    HKEY hOuverte = nullptr;
    // Opened for reading only: writes through this handle fail, unlike handles from iCreeCle,
    // which allow both.
    const LONG iResultat = RegOpenKeyExA(hCle(pParent), pszSousCle, 0, KEY_READ, &hOuverte);
    if (iResultat == ERROR_SUCCESS) *ppCle = hOuverte;
    return iResultat;
}

void cRegistreWin32::FermeCle(tCle pCle) {
    // Null, which the other methods read as HKEY_CURRENT_USER, is never passed to RegCloseKey.
    if (pCle) RegCloseKey(static_cast<HKEY>(pCle));
}

int32_t cRegistreWin32::iLitValeur(tCle pCle, const char *pszNom, uint32_t *puType, void *pDonnees,
                                   uint32_t *puTaille) {
    // With puTaille null, no size pointer is passed and nothing is copied, so only the type is
    // read. If the buffer is too small, say 16 bytes for a 20-byte value, the call returns
    // ERROR_MORE_DATA and *puTaille becomes 20.
    DWORD uType = 0, uTaille = puTaille ? *puTaille : 0;
    const LONG iResultat = RegQueryValueExA(hCle(pCle), pszNom, nullptr, &uType, static_cast<BYTE *>(pDonnees),
                                            puTaille ? &uTaille : nullptr);
    // The type and size are copied back whatever the result, so a caller can size a buffer from a
    // failed read.
    if (puType) *puType = uType;
    if (puTaille) *puTaille = uTaille;
    return iResultat;
}

int32_t cRegistreWin32::iEcritValeur(tCle pCle, const char *pszNom, uint32_t uType, const void *pDonnees,
                                     uint32_t uTaille) {
    return RegSetValueExA(hCle(pCle), pszNom, 0, uType, static_cast<const BYTE *>(pDonnees), uTaille);
}

int32_t cRegistreWin32::iSupprimeValeur(tCle pCle, const char *pszNom) { return RegDeleteValueA(hCle(pCle), pszNom); }

int32_t cRegistreWin32::iSupprimeCle(tCle pParent, const char *pszSousCle) {
    return RegDeleteKeyA(hCle(pParent), pszSousCle);
}

int32_t cRegistreWin32::iInfoCle(tCle pCle, uint32_t *puSousCles, uint32_t *puValeurs) {
    DWORD uSousCles = 0, uValeurs = 0;
    const LONG iResultat = RegQueryInfoKeyA(hCle(pCle), nullptr, nullptr, nullptr, &uSousCles, nullptr, nullptr,
                                            &uValeurs, nullptr, nullptr, nullptr, nullptr);
    // Both counts are written only on success; both output pointers must be non-null.
    if (iResultat == ERROR_SUCCESS) {
        *puSousCles = uSousCles;
        *puValeurs = uValeurs;
    }
    return iResultat;
}

cRegistreWin32 &RegistreWin32() {
    // A function-local static is built on the first call and is the same object for the rest of
    // the run.
    static cRegistreWin32 registre;
    return registre;
}
