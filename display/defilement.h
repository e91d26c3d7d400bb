// Scroll arithmetic of the results window: the ranges and pages of both bars
// for a result, the position a scroll request asks for, and the wheel. The
// window's bars hold the position; this only computes.
#pragma once
#include <cstdint>

class cResultats;
class cRetourLignes;

// Scroll-bar request codes, with the system's values.
enum : int32_t {
    DEFILE_LIGNE_PRECEDENTE = 0,
    DEFILE_LIGNE_SUIVANTE = 1,
    DEFILE_PAGE_PRECEDENTE = 2,
    DEFILE_PAGE_SUIVANTE = 3,
    DEFILE_POUCE_RELACHE = 4,
    DEFILE_POUCE_SUIVI = 5,
    DEFILE_DEBUT = 6,
    DEFILE_FIN = 7,
    DEFILE_TERMINE = 8,
};

// Units: a vertical step is one 20-pixel line, a horizontal one 8 pixels.
enum : int32_t { PIXELS_COLONNE = 8, PIXELS_LIGNE = 20 };

// One bar's state, as the window reports it.
struct sBarre {
    int32_t iMin;
    int32_t iMax;
    int32_t iPage;
    int32_t iPosition;
};

// Vertical range: header lines and verses of the result (0 without one), or
// the verses' wrapped lines with pRetour.
int32_t iLignesContenu(cResultats *pResultats, const cRetourLignes *pRetour = nullptr);
// Horizontal range: (content width + 240) / 8 (240 / 8 without a result).
int32_t iColonnesContenu(cResultats *pResultats);

// The position a request asks for, before the bar clamps it (it may lie
// outside the range); false when the request moves nothing (end of scroll,
// thumb released, unknown code). iPiste: the thumb's tracking position.
bool bPositionDemandee(int32_t iCode, const sBarre &barre, int32_t iPiste, int32_t *piPosition);

// Turns wheel values into whole steps: values are added up and every full
// notch (120) gives one step, so that high-resolution wheels and touchpads,
// which send fractions of a notch, scroll at the speed of a plain wheel; a
// message of one notch or more gives one step, whatever its size.
class cMolette {
public:
    cMolette() : iCumul(0) {}
    // Steps to scroll: positive up (wheel pushed away), negative down, 0 none.
    int32_t iPas(int32_t iValeur);

private:
    int32_t iCumul;
};
