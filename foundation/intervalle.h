// A run of consecutive positions, with its eleven-way overlap classification.
#pragma once
#include "foundation/objet.h"

class cIntervalle : public cObjet {
public:
    cIntervalle(int32_t iDebutVoulu, int32_t iLongueurVoulue) : iDebut(iDebutVoulu), iLongueur(iLongueurVoulue) {}

    int32_t iType() override { return TYPE_INTERVALLE; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }
    virtual int iGenre() { return 2; }

    // Where the other interval B lies against this one A: 1 wholly before ...
    // 6 same interval ... 11 wholly after (see the table in intervalle.cpp).
    int iCompare(const cIntervalle &autre) const;

    int32_t iDebut;
    int32_t iLongueur;
};
