// What the search model and the application object need of the results
// window: its scroll positions, kept in the navigation history, a drawing
// context to lay results out with the window's font, and repainting. The main window implements it; without one the
// model lays results out with a fixed-width context at scroll position 0.
#pragma once
#include "display/defilement.h"
#include "display/listeactions.h"
#include "foundation/objet.h"

class cContexteDessin;

class cVueResultats {
public:
    virtual ~cVueResultats() {}
    virtual sPositionsDefilement PositionsDefilement() = 0;
    // The content point under a client point, in the coordinates of a result
    // laid out one line per verse, which its commands read.
    virtual void PointContenu(int32_t *px, int32_t *py) {
        const sPositionsDefilement positions = PositionsDefilement();
        *px += PIXELS_COLONNE * positions.iH;
        *py += PIXELS_LIGNE * positions.iV;
    }
    // A content rectangle in the same coordinates -> the client area's.
    virtual void RectangleClient(sRectangle *pRectangle) {
        const sPositionsDefilement positions = PositionsDefilement();
        const int32_t dx = PIXELS_COLONNE * positions.iH, dy = PIXELS_LIGNE * positions.iV;
        pRectangle->iGauche -= dx;
        pRectangle->iDroite -= dx;
        pRectangle->iHaut -= dy;
        pRectangle->iBas -= dy;
    }
    // A context for measuring, given back with RendContexte; null when none.
    virtual cContexteDessin *pPrendContexte() = 0;
    virtual void RendContexte(cContexteDessin *pContexte) = 0;
    // Repaints a rectangle of the client area (erasing its background).
    virtual void Invalide(const sRectangle &rectangle) = 0;
};
