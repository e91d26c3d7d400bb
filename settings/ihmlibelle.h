// One numbered text of the user interface: the string is the label text (a copy).
#pragma once
#include <cstdint>

#include "foundation/chaine.h"

class cIHMLibelle : public cChaine {
public:
    cIHMLibelle(int32_t iNumeroLibelle, const char *pszTexteLibelle)
        : cChaine(pszTexteLibelle), iNumero(iNumeroLibelle) {}

    int32_t iType() override { return TYPE_IHM_LIBELLE; }

    int32_t iNumero;
};
