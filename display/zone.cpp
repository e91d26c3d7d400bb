#include "display/zone.h"

int cZone::bContient(int32_t x, int32_t y) {
    // Compared as differences so that a zone near the 32-bit limits cannot overflow.
    return x >= iX && y >= iY && static_cast<int64_t>(x) - iX < iLargeur && static_cast<int64_t>(y) - iY < iHauteur;
}

void cZone::Positionne(int32_t x, int32_t y) {
    iX = x;
    iY = y;
}

void cZone::Dimensionne(int32_t iLargeurVoulue, int32_t iHauteurVoulue) {
    iLargeur = iLargeurVoulue;
    iHauteur = iHauteurVoulue;
}

void cZone::FixeZone(int32_t x, int32_t y, int32_t iLargeurVoulue, int32_t iHauteurVoulue) {
    Positionne(x, y);
    Dimensionne(iLargeurVoulue, iHauteurVoulue);
}
