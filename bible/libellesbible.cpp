#include "bible/libellesbible.h"

#include <cstdio>

#include "foundation/systeme.h"

const char *pszLibelleBible(int32_t, const char *pszDefaut) { return pszDefaut; }

void FormateLibelleBible(char *pszTexte, size_t uTaille, int32_t iNumero, const char *pszDefaut, long iValeur) {
    if (uTaille == 0) return;
    const char *pszFormat = pszLibelleBible(iNumero, pszDefaut);
    std::snprintf(pszTexte, uTaille, pszFormat, static_cast<int>(iValeur));
}

void MessageLectureBible(int32_t iTexte, const char *pszDefaut) {
    iBoiteMessage(pszLibelleBible(iTexte, pszDefaut), pszLibelleBible(5150, "ERREUR LECTURE BIBLE"));
}
