/*
 * Keeps one installed waiting object. Each section enters the object installed when it was built
 * and, on destruction, leaves that same object, even if another one was installed in the meantime.
 */
#include "foundation/attente.h"

namespace {
cAttente *pAttenteInstallee = nullptr;
}

cAttente *pInstalleAttente(cAttente *pAttente) {
    cAttente *pPrecedente = pAttenteInstallee;
    pAttenteInstallee = pAttente;
    return pPrecedente;
}

cSectionAttente::cSectionAttente() : pAttente(pAttenteInstallee) {
    if (pAttente) pAttente->EntreAttente();
}

cSectionAttente::~cSectionAttente() {
    if (pAttente) pAttente->SortAttente();
}
