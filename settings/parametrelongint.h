// A signed 32-bit preference with its range and default. A value outside the
// range is never kept: it is ignored by ChangeValeur and replaced by the default
// when read from the store or before it is written.
#pragma once
#include "settings/parametre.h"

class cParametreLongInt : public cParametre {
public:
    // The range is [iMinimum, max(iMinimum, iMaximum)]; a default outside it
    // becomes the minimum. The value starts at the default, then takes
    // iInitiale when it lies in the range, marked as changed when tracked and
    // different from the default.
    cParametreLongInt(const char *pszNom, int32_t bSuiviParametre, int32_t iMinimum, int32_t iMaximum,
                      int32_t iDefaut, int32_t iInitiale);

    int32_t iType() override { return TYPE_PARAMETRE_LONG_INT; }
    // Reads the stored value; nothing stored keeps the value, a value out of
    // range gives the default. The changed mark is not touched.
    int LitParametre() override;
    int EcritParametre() override;
    virtual int32_t Valeur() { return liValeurActuelle; }
    // Ignored outside the range. Otherwise the changed mark tells whether this
    // last change (of a tracked parameter) gave another value.
    virtual void ChangeValeur(int32_t iValeur);

    bool bDansPlage(int32_t iValeur) const { return iValeur >= liMinimum && iValeur <= liMaximum; }

    int32_t liMinimum;
    int32_t liMaximum;
    int32_t liDefaut;
    int32_t liValeurActuelle;
};
