// Drawing context without a device: every character is the same width and
// drawing does nothing. Lays results out where there is no screen (the
// command-line concordance, the tests), with widths that are easy to check.
#pragma once
#include "foundation/dessin.h"

class cContexteLargeurFixe : public cContexteDessin {
public:
    explicit cContexteLargeurFixe(int32_t iLargeurCaractereVoulue = 8) : iLargeurCaractere(iLargeurCaractereVoulue) {}

    // n times the character width; -1 for a negative count or a null text.
    int32_t iLargeurTexte(const char *pszTexte, int32_t n) override;
    void FixeCouleurs(uint32_t, uint32_t) override {}
    void EcritTexte(int32_t, int32_t, const char *, int32_t) override {}
    void Ligne(int32_t, int32_t, int32_t, int32_t) override {}

    int32_t iLargeurCaractere;
};
