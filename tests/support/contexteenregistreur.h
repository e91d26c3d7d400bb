// Drawing context of the tests: every character 8 pixels wide (as the
// fixed-width context), and every text and line drawn recorded.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "display/contextelargeurfixe.h"

// Records every text drawn with its place and colours, and every line.
class cContexteEnregistreur : public cContexteLargeurFixe {
public:
    struct sTexte {
        int32_t x, y;
        std::string sTexte;
        uint32_t uTexte, uFond;
    };
    void FixeCouleurs(uint32_t uTexte, uint32_t uFond) override {
        uTexteCourant = uTexte;
        uFondCourant = uFond;
    }
    void EcritTexte(int32_t x, int32_t y, const char *pszTexte, int32_t n) override {
        aTextes.push_back({x, y, std::string(pszTexte, static_cast<size_t>(n)), uTexteCourant, uFondCourant});
    }
    void Ligne(int32_t, int32_t y1, int32_t, int32_t) override { aLignesY.push_back(y1); }

    // The texts drawn at x (the references at 20, say), with their y.
    std::vector<std::pair<int32_t, std::string>> aA(int32_t x) const {
        std::vector<std::pair<int32_t, std::string>> a;
        for (const sTexte &t : aTextes)
            if (t.x == x) a.emplace_back(t.y, t.sTexte);
        return a;
    }
    const sTexte *pTexte(const std::string &s, int32_t y) const {
        for (const sTexte &t : aTextes)
            if (t.sTexte == s && t.y == y) return &t;
        return nullptr;
    }

    std::vector<sTexte> aTextes;
    std::vector<int32_t> aLignesY;
    uint32_t uTexteCourant = 0, uFondCourant = 0;
};
