/*
 * Keeps the navigation history as a list of cAction that it owns, with iCourant the entry shown,
 * -1 when the list is empty. pAjoute cuts away the entries ahead of the shown one and appends a
 * new entry. Each move goes through pVa, which rebuilds the target's verse list, stores the
 * window's scroll positions in the entry left, packs that entry's results and hands back the
 * target's positions.
 */
#include "display/listeactions.h"

#include <new>

#include "display/action.h"
#include "search/resultats.h"

cListeActions::cListeActions() : cListeObjetsTypes(0, 1), iCourant(-1) { iAccepteType(TYPE_ACTION); }

cAction *cListeActions::pCourante() { return static_cast<cAction *>(iCourant >= 0 ? pObjet(iCourant) : nullptr); }

cAction *cListeActions::pAjoute(cResultats *pResultats, int32_t iBible, int bEffaceSurbrillances, int32_t iPositionH,
                                int32_t iPositionV) {
    if (!pResultats) return nullptr;
    // Going back and then showing something new drops what lay ahead.
    for (int32_t i = iNombre() - 1; i > iCourant; i--) iSupprime(i);
    cAction *pAction = new (std::nothrow) cAction(pResultats, iBible, bEffaceSurbrillances, iPositionH, iPositionV);
    // If the entry cannot be created, no entry holds the result set, so it is deleted here.
    if (!pAction || iAjoute(pAction) != 0) {
        if (pAction)
            delete pAction;
        else
            delete pResultats;
        return nullptr;
    }
    // The entry left keeps its verses packed until it is shown again.
    if (cAction *pQuittee = pCourante())
        if (pQuittee->pResultats) pQuittee->pResultats->Compacte();
    iCourant = iNombre() - 1;
    return pAction;
}

void cListeActions::GardePositions(const sPositionsDefilement &positions) {
    if (cAction *pAction = pCourante()) {
        pAction->iPositionH = positions.iH;
        pAction->iPositionV = positions.iV;
    }
}

cAction *cListeActions::pAjouteEnGardantPosition(cResultats *pResultats, int32_t iBible, int bEffaceSurbrillances,
                                                 const sPositionsDefilement &positions) {
    GardePositions(positions);
    return pAjoute(pResultats, iBible, bEffaceSurbrillances, positions.iH, positions.iV);
}

cAction *cListeActions::pVa(int32_t iCible, sPositionsDefilement &positions) {
    cAction *pCible = static_cast<cAction *>(pObjet(iCible));
    // The target's verse list is rebuilt before anything else changes, so a failure leaves the
    // shown entry and the positions as they were.
    if (!pCible || (pCible->pResultats && pCible->pResultats->iDeploie() != 0)) return nullptr;
    GardePositions(positions);
    if (cAction *pQuittee = pCourante())
        if (pQuittee != pCible && pQuittee->pResultats) pQuittee->pResultats->Compacte();
    iCourant = iCible;
    positions.iH = pCible->iPositionH;
    positions.iV = pCible->iPositionV;
    return pCible;
}

cAction *cListeActions::pPremier(sPositionsDefilement &positions) {
    // Only from an entry after the first, so pPremier on the first entry does nothing.
    return iCourant > 0 ? pVa(0, positions) : nullptr;
}

cAction *cListeActions::pPrecedent(sPositionsDefilement &positions) {
    return iCourant > 0 ? pVa(iCourant - 1, positions) : nullptr;
}

cAction *cListeActions::pSuivant(sPositionsDefilement &positions) {
    return iCourant < iNombre() - 1 ? pVa(iCourant + 1, positions) : nullptr;
}

cAction *cListeActions::pDernier(sPositionsDefilement &positions) {
    // Requires an entry to be shown and not to be the last one already.
    return iCourant >= 0 && iCourant < iNombre() - 1 ? pVa(iNombre() - 1, positions) : nullptr;
}
