// Frees a result set of the fuzz targets with the run lists built on its
// verses, which the navigation history would own in the program.
#pragma once
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "search/resultats.h"

inline void Libere(cResultats *pResultats) {
    if (!pResultats) return;
    for (int32_t i = 0; i < pResultats->iNombre(); i++) {
        cTexteEnrichi *pTexte = pResultats->pVerset(i)->pTexte();
        delete pTexte->pProprietes;
        pTexte->pProprietes = nullptr;
    }
    delete pResultats;
}
