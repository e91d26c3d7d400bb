// A flag preference: a whole number in 0..1.
#pragma once
#include "settings/parametrelongint.h"

class cParametreBOOL : public cParametreLongInt {
public:
    // Fixes the range to 0..1, so a default outside it falls back to 0 and an initial value
    // outside it is ignored.
    cParametreBOOL(const char *pszNom, int32_t bSuiviParametre, int32_t iDefaut, int32_t iInitiale)
        : cParametreLongInt(pszNom, bSuiviParametre, 0, 1, iDefaut, iInitiale) {}

    int32_t iType() override { return TYPE_PARAMETRE_BOOL; }
};
