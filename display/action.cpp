/*
 * Holds a result set together with the Bible and the scroll positions it belongs to, and forwards
 * drawing and mouse commands to those results.
 */
#include "display/action.h"

#include "search/resultats.h"

cAction::cAction(cResultats *pResultatsVoulus, int32_t iBibleVoulue, int bEffaceSurbrillances,
                 int32_t iPositionHVoulue, int32_t iPositionVVoulue)
    : pResultats(pResultatsVoulus), iBible(iBibleVoulue), iPositionH(iPositionHVoulue), iPositionV(iPositionVVoulue) {
    // Highlights are switched off only on request and only when there are results.
    if (pResultats && bEffaceSurbrillances) pResultats->bSansSurbrillance = 1;
}

// The action owns pResultats and deletes it.
cAction::~cAction() { delete pResultats; }

int cAction::bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) {
    // Without results a command is not handled and 0 is returned.
    return pResultats ? pResultats->bTraiteCommande(uCommande, x, y, pRectangle) : 0;
}
