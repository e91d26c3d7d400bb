// What the search model and the application object need of the results
// window: its scroll positions, kept in the navigation history, a drawing
// context to lay results out with the window's font, and repainting. The main window implements it; without one the
// model lays results out with a fixed-width context at scroll position 0.
#pragma once
#include "display/listeactions.h"
#include "foundation/objet.h"

class cContexteDessin;

class cVueResultats {
public:
    virtual ~cVueResultats() {}
    virtual sPositionsDefilement PositionsDefilement() = 0;
    // A context for measuring, given back with RendContexte; null when none.
    virtual cContexteDessin *pPrendContexte() = 0;
    virtual void RendContexte(cContexteDessin *pContexte) = 0;
    // Repaints a rectangle of the client area (erasing its background).
    virtual void Invalide(const sRectangle &rectangle) = 0;
};
