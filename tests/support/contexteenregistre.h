// Drawing context of the tests: every character 8 pixels wide (as the
// fixed-width context), and every text drawn recorded with its position and
// colours.
#pragma once
#include <string>
#include <vector>

#include "display/contextelargeurfixe.h"

struct sTexteDessine {
    int32_t x;
    int32_t y;
    std::string sTexte;
    uint32_t uTexte;
    uint32_t uFond;
};

class cContexteEnregistre : public cContexteLargeurFixe {
public:
    void FixeCouleurs(uint32_t uTexteVoulu, uint32_t uFondVoulu) override {
        uTexte = uTexteVoulu;
        uFond = uFondVoulu;
    }
    void EcritTexte(int32_t x, int32_t y, const char *pszTexte, int32_t n) override {
        aTextes.push_back({x, y, std::string(pszTexte, static_cast<size_t>(n)), uTexte, uFond});
    }

    std::vector<sTexteDessine> aTextes;
    uint32_t uTexte = 0;
    uint32_t uFond = 0;
};
