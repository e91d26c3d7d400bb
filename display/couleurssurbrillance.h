// Colours of highlighted text: from a run's highlight flags to the text and
// background colours it is drawn in, and the switch that turns highlighting off
// (option "Afficher les surbrillances").
#pragma once
#include <cstdint>

#include "foundation/dessin.h"

constexpr uint32_t COULEUR_NOIR = uCouleurRGB(0, 0, 0);
constexpr uint32_t COULEUR_BLANC = uCouleurRGB(255, 255, 255);

struct sCouleurs {
    uint32_t uTexte;
    uint32_t uFond;
};

// Colours for a set of highlight flags, the highest-priority flag winning
// (4, then 8, 16, 32, 64); black on white for none of them or when
// highlighting is switched off.
sCouleurs CouleursSurbrillance(uint32_t uDrapeaux);

// Highlighting shown (1, the start value) or not (0).
void AfficheSurbrillances(int bAffiche);
int bSurbrillancesAffichees();
