// A run of characters of a text with one set of highlight flags.
#pragma once
#include "foundation/intervalle.h"

// Highlight flags read by the display, from the highest priority down.
enum : uint32_t {
    SURBRILLANCE_INVERSE = 4,
    SURBRILLANCE_JAUNE = 8,
    SURBRILLANCE_VERT = 16,
    SURBRILLANCE_BLEU = 32,
    SURBRILLANCE_ROSE = 64,
};

class cProprieteTexte : public cIntervalle {
public:
    cProprieteTexte(int32_t iDebutVoulu, int32_t iLongueurVoulue, uint32_t uValeur)
        : cIntervalle(iDebutVoulu, iLongueurVoulue), iValeur(uValeur) {}

    int32_t iType() override { return TYPE_PROPRIETE_TEXTE; }

    // Highlight flags of the run; 0 is plain text.
    uint32_t iValeur;
};
