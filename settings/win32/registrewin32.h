// The Windows registry under HKEY_CURRENT_USER as the registry mode's store.
#pragma once
#include "settings/registre.h"

// Each override forwards to one Win32 registry call and returns its LONG code as int32_t. tCle
// values are HKEY handles, and null means HKEY_CURRENT_USER.
class cRegistreWin32 : public cRegistre {
public:
    int32_t iCreeCle(tCle pParent, const char *pszSousCle, tCle *ppCle) override;
    int32_t iOuvreCle(tCle pParent, const char *pszSousCle, tCle *ppCle) override;
    void FermeCle(tCle pCle) override;
    // puType and puTaille may be null; *puTaille is the buffer size going in and the value's size
    // coming out.
    int32_t iLitValeur(tCle pCle, const char *pszNom, uint32_t *puType, void *pDonnees, uint32_t *puTaille) override;
    int32_t iEcritValeur(tCle pCle, const char *pszNom, uint32_t uType, const void *pDonnees,
                         uint32_t uTaille) override;
    int32_t iSupprimeValeur(tCle pCle, const char *pszNom) override;
    int32_t iSupprimeCle(tCle pParent, const char *pszSousCle) override;
    int32_t iInfoCle(tCle pCle, uint32_t *puSousCles, uint32_t *puValeurs) override;
};

// The registry store of the program.
cRegistreWin32 &RegistreWin32();
