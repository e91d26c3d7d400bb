// Where a printed page puts its text: margins of at least 15 mm from the
// paper's edges (more where the printer cannot print nearer), a running head
// at the top and the page number at the foot, each a line followed (or
// preceded) by an empty one, and as many whole lines of verses as fit
// between them. Printer pixels, except the lines' y, in screen units.
#pragma once
#include <cstdint>

// The printer's page as the device tells it, in its pixels.
struct sPapier {
    int32_t iLargeurImprimable, iHauteurImprimable;  // the area the device prints
    int32_t iLargeurPapier, iHauteurPapier;          // the whole sheet
    int32_t iDecalageX, iDecalageY;                  // the printable area's corner from the sheet's
    int32_t iPppX, iPppY;                            // dots per inch
};

struct sGeometriePage {
    // The text area's corner in the device's coordinates, its size.
    int32_t iGauche, iHaut, iLargeur, iHauteur;
    // Lines of verses on a page (0 when the page has no room for one).
    int32_t iLignesVersets;
    // Where the verses start in the area, and where the head and the foot
    // lines stand relative to that, in screen units.
    int32_t iYVersets, iYTete, iYPied;
};

enum : int32_t {
    MARGE_MINIMALE_DIXIEMES_MM = 150,
    // The head's line and the empty one under it, the foot's and the one above.
    LIGNES_TETE_ET_PIED = 4,
};

// Whole print lines (16 screen units scaled by sy) in a height: a line that
// would stand partly below it does not count.
int32_t iLignesDansHauteur(int32_t iHauteur, double sy);

sGeometriePage GeometriePage(const sPapier &papier, double sy);
