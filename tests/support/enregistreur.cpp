/*
 * Test double for the system services: while it lives it stands in for them, recording each
 * message box and answering with the preset button, and reinstalls the replaced services when
 * destroyed.
 */
#include "support/enregistreur.h"

#include <cstdio>

cEnregistreurMessages::cEnregistreurMessages() : pPrecedents(pInstalleServicesSysteme(this)) {}

cEnregistreurMessages::~cEnregistreurMessages() { pInstalleServicesSysteme(pPrecedents); }

int cEnregistreurMessages::iBoiteMessage(const char *pszTexte, const char *pszTitre, unsigned uDrapeaux, void *) {
    // A null text or caption is stored as an empty string.
    aMessages.push_back({pszTexte ? pszTexte : "", pszTitre ? pszTitre : "", uDrapeaux});
    return iReponse;
}

void cEnregistreurMessages::TexteErreurSysteme(unsigned long uCode, char *pszTexte, size_t uTaille) {
    // snprintf truncates to uTaille, so the caller's buffer is never overrun.
    std::snprintf(pszTexte, uTaille, "Erreur systeme %lu", uCode);
}
