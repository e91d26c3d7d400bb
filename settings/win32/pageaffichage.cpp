#include "settings/win32/pageaffichage.h"

#include "resources/identifiants.h"

cPageAffichage::cPageAffichage(sEchangeOptions &echangeOptions) : cPageOptions(echangeOptions, 1, DLG_OPTIONS_PAGE2) {}

void cPageAffichage::Initialise() {
    Coche(CHK_SURBRILLANCES, Echange.bSurbrillances);
    Coche(CHK_OCCURRENCES, Echange.bOccurrences);
    Traduit(CHK_OCCURRENCES, CHK_SURBRILLANCES);
}

void cPageAffichage::Applique() {
    Echange.bSurbrillances = bCoche(CHK_SURBRILLANCES);
    Echange.bOccurrences = bCoche(CHK_OCCURRENCES);
}
