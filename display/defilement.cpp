/*
 * Computes the results window's scroll ranges from the header's lines, the verse count and the
 * content width, and maps bar requests to target positions. Wheel values are summed into whole
 * steps; only cMolette keeps state between calls.
 */
#include "display/defilement.h"

#include "display/clientfenetre.h"
#include "display/reference.h"
#include "display/retourligne.h"
#include "search/resultats.h"

namespace {
const int32_t CRAN_MOLETTE = 120;
}

int32_t iLignesContenu(cResultats *pResultats, const cRetourLignes *pRetour) {
    if (!pResultats) return 0;
    // Example: 3 header lines and 100 verses without wrapping give 103.
    return (pResultats->pEntete ? pResultats->pEntete->iNombreLignes() : 0) +
           (pRetour ? pRetour->iNombreLignes() : pResultats->iNombre());
}

int32_t iColonnesContenu(cResultats *pResultats) {
    // Example: a content width of 800 gives (800 + 240) / 8 = 130 columns.
    return ((pResultats ? pResultats->iLargeurContenu : 0) + X_TEXTE_VERSET) / PIXELS_COLONNE;
}

bool bPositionDemandee(int32_t iCode, const sBarre &barre, int32_t iPiste, int32_t *piPosition) {
    switch (iCode) {
    case DEFILE_LIGNE_PRECEDENTE: *piPosition = barre.iPosition - 1; return true;
    case DEFILE_LIGNE_SUIVANTE: *piPosition = barre.iPosition + 1; return true;
    case DEFILE_PAGE_PRECEDENTE: *piPosition = barre.iPosition - barre.iPage; return true;
    case DEFILE_PAGE_SUIVANTE: *piPosition = barre.iPosition + barre.iPage; return true;
    case DEFILE_POUCE_SUIVI: *piPosition = iPiste; return true;
    case DEFILE_DEBUT: *piPosition = barre.iMin; return true;
    case DEFILE_FIN: *piPosition = barre.iMax; return true;
    // *piPosition is left untouched here.
    default: return false;
    }
}

int32_t cMolette::iPas(int32_t iValeur) {
    // A change of direction starts counting afresh.
    if ((iValeur > 0 && iCumul < 0) || (iValeur < 0 && iCumul > 0)) iCumul = 0;
    // A full notch or more clears the running sum and gives one step.
    if (iValeur >= CRAN_MOLETTE || iValeur <= -CRAN_MOLETTE) {
        iCumul = 0;
        return iValeur > 0 ? 1 : -1;
    }
    iCumul += iValeur;
    // Example: a touchpad sending 40 three times sums to 40, 80, then 120, which gives one step
    // and leaves 0.
    if (iCumul >= CRAN_MOLETTE) {
        iCumul -= CRAN_MOLETTE;
        return 1;
    }
    if (iCumul <= -CRAN_MOLETTE) {
        iCumul += CRAN_MOLETTE;
        return -1;
    }
    return 0;
}
