// The geometry of the passage chooser, worked out from distances measured on
// its template when it opens: where its controls go for a client size, the
// smallest size it accepts, and its placement kept inside the work area.
// Everything is in pixels; sizes and positions of controls are in client
// coordinates.
#pragma once
#include <cstdint>

#include "foundation/objet.h"

// The distances measured at opening, in a client area of the template's size.
struct sMesuresConsultation {
    int32_t iBasBoutons;        // top of the buttons to the bottom edge
    int32_t iEcartBoutons;      // bottom of the lists to the top of the buttons
    int32_t iHautListes;        // top of the lists
    int32_t iGaucheLivres;      // left edge of the book list
    int32_t iDroiteLivres;      // right edge of the book list to the right edge
    int32_t iDroiteChapitres;   // right edge of the chapter list to the right edge
    int32_t iLargeurChapitres;  // width of the chapter list
    int32_t iDroiteVersets;     // right edge of the verse list to the right edge
    int32_t iLargeurVersets;    // width of the verse list
};

// Where the controls go for a client area of a given size.
struct sDispositionConsultation {
    int32_t iHautBoutons;  // top of every button (heights and lefts kept)
    int32_t iBasListes;    // bottom of the three lists (their tops kept)
    int32_t iDroiteLivres;
    int32_t iGaucheChapitres;
    int32_t iGaucheVersets;
};

// Which edges the user drags: left or right, top or bottom.
enum : uint32_t { BORD_GAUCHE = 1, BORD_HAUT = 2 };

class cDispositionConsultation {
public:
    cDispositionConsultation() : mesures() {}
    explicit cDispositionConsultation(const sMesuresConsultation &mesuresPrises) : mesures(mesuresPrises) {}

    // The book list stretches; the chapter and verse lists keep their widths
    // and their distances to the right edge; the buttons keep their distance
    // to the bottom edge, and the lists end the measured gap above them.
    sDispositionConsultation Dispose(int32_t iLargeurClient, int32_t iHauteurClient) const;
    // The smallest client area: the lists keep one pixel of height, and the
    // area stays as wide as twice the chapter list plus its right distance,
    // and at least 56 pixels.
    int32_t iLargeurMinimale() const;
    int32_t iHauteurMinimale() const;
    // Enlarges a window rectangle being dragged to the smallest size, moving
    // the edge being dragged (uBords: BORD_GAUCHE and BORD_HAUT for the left
    // and top edges, the right and bottom ones otherwise). iCadreLargeur and
    // iCadreHauteur: what the frame adds to the client area. True when the
    // rectangle changed.
    bool bImposeTailleMinimale(sRectangle &rectFenetre, uint32_t uBords, int32_t iCadreLargeur,
                               int32_t iCadreHauteur) const;

    sMesuresConsultation mesures;
};

// A window rectangle kept inside the work area, its size unchanged: a left
// edge before the area's moves to it, one beyond 10 pixels from the area's
// right edge comes back there; the same for the top; a bottom below the area's
// moves the window up, though never its top above the area's, so that the
// title bar stays within reach.
sRectangle PlaceDansZoneTravail(const sRectangle &rectFenetre, const sRectangle &zone);
