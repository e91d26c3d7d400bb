/*
 * Maps highlight flags to colour pairs. A file-wide switch, when off, forces every run to black on
 * white.
 */
#include "display/couleurssurbrillance.h"

#include "display/proprietetexte.h"

namespace {
int bAffichees = 1;
}  // namespace

sCouleurs CouleursSurbrillance(uint32_t uDrapeaux) {
    // The flags are tested in a fixed order, so a run with both the inverse and yellow flags is
    // drawn white on black.
    if (bAffichees) {
        if (uDrapeaux & SURBRILLANCE_INVERSE) return {COULEUR_BLANC, COULEUR_NOIR};
        if (uDrapeaux & SURBRILLANCE_JAUNE) return {COULEUR_NOIR, uCouleurRGB(255, 255, 0)};
        if (uDrapeaux & SURBRILLANCE_VERT) return {COULEUR_NOIR, uCouleurRGB(0, 255, 0)};
        if (uDrapeaux & SURBRILLANCE_BLEU) return {COULEUR_NOIR, uCouleurRGB(192, 192, 255)};
        if (uDrapeaux & SURBRILLANCE_ROSE) return {COULEUR_NOIR, uCouleurRGB(255, 127, 255)};
    }
    return {COULEUR_NOIR, COULEUR_BLANC};
}

void AfficheSurbrillances(int bAffiche) { bAffichees = bAffiche; }

int bSurbrillancesAffichees() { return bAffichees; }
