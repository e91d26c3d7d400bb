// The per-user key store behind the registry mode of the preferences: the
// Windows registry under HKEY_CURRENT_USER, or a store of our own elsewhere.
// Operations mirror the registry's: paths use backslashes, results are the
// system's error codes (0 done, REGISTRE_ABSENT for a missing key or value).
#pragma once
#include <cstdint>

enum : int32_t {
    REGISTRE_SUCCES = 0,
    REGISTRE_ABSENT = 2,              // ERROR_FILE_NOT_FOUND
    REGISTRE_ACCES_REFUSE = 5,        // ERROR_ACCESS_DENIED
    REGISTRE_PLUS_DE_DONNEES = 234,   // ERROR_MORE_DATA
};

enum : uint32_t {
    REGISTRE_TYPE_SZ = 1,     // REG_SZ
    REGISTRE_TYPE_DWORD = 4,  // REG_DWORD
};

class cRegistre {
public:
    // An open key; null stands for the root (HKEY_CURRENT_USER).
    typedef void *tCle;

    virtual ~cRegistre() {}
    // Opens the subkey for reading and writing, creating it and its parents
    // when absent (RegCreateKeyExA).
    virtual int32_t iCreeCle(tCle pParent, const char *pszSousCle, tCle *ppCle) = 0;
    // Opens an existing subkey for reading (RegOpenKeyExA).
    virtual int32_t iOuvreCle(tCle pParent, const char *pszSousCle, tCle *ppCle) = 0;
    virtual void FermeCle(tCle pCle) = 0;
    // RegQueryValueExA: gives the type and size of the value; with pDonnees,
    // also copies it when *puTaille is large enough, else REGISTRE_PLUS_DE_DONNEES.
    virtual int32_t iLitValeur(tCle pCle, const char *pszNom, uint32_t *puType, void *pDonnees,
                               uint32_t *puTaille) = 0;
    virtual int32_t iEcritValeur(tCle pCle, const char *pszNom, uint32_t uType, const void *pDonnees,
                                 uint32_t uTaille) = 0;
    virtual int32_t iSupprimeValeur(tCle pCle, const char *pszNom) = 0;
    // Deletes a key that has no subkeys (RegDeleteKeyA).
    virtual int32_t iSupprimeCle(tCle pParent, const char *pszSousCle) = 0;
    // Numbers of subkeys and values of a key (RegQueryInfoKeyA).
    virtual int32_t iInfoCle(tCle pCle, uint32_t *puSousCles, uint32_t *puValeurs) = 0;
};
