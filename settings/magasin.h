// The preference store as the portable code sees it: whole numbers and strings
// read and written by name, in the registry or the INI file. Results are 0 when
// a value was read or written; on any other result an output is left unchanged.
#pragma once
#include <cstdint>

class cMagasinPreferences {
public:
    virtual ~cMagasinPreferences() {}
    virtual int LitEntier(const char *pszNom, int32_t *piValeur) = 0;
    // Reads at most iTaille - 1 characters and a NUL.
    virtual int LitChaine(const char *pszNom, char *pszTampon, int32_t iTaille) = 0;
    virtual int EcritEntier(const char *pszNom, int32_t iValeur) = 0;
    virtual int EcritChaine(const char *pszNom, const char *pszTexte) = 0;
};

// The store in use. Until one is installed, a store that holds nothing: every
// read finds no value and every write is dropped.
cMagasinPreferences &MagasinPreferences();
// Installs a store (null restores the empty one) and returns the previous one.
cMagasinPreferences *pInstalleMagasinPreferences(cMagasinPreferences *pMagasin);
