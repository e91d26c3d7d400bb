// Rectangle of the results window's content that an object fills, with the
// operations every displayed object answers: hit test, placing, drawing, its
// number of header lines and its plain-text form for saved results.
#pragma once
#include <cstdio>

#include "foundation/objet.h"

class cContexteDessin;

class cZone : public cObjet {
public:
    cZone() : iX(0), iY(0), iLargeur(0), iHauteur(0) {}

    int32_t iType() override { return TYPE_ZONE; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }

    // Left and top edges are inside, right and bottom edges outside.
    virtual int bContient(int32_t x, int32_t y);
    virtual void Positionne(int32_t x, int32_t y);
    virtual void Dimensionne(int32_t iLargeurVoulue, int32_t iHauteurVoulue);
    virtual void FixeZone(int32_t x, int32_t y, int32_t iLargeurVoulue, int32_t iHauteurVoulue);
    // Draws the object with its rectangle moved by (dx, dy).
    virtual void Dessine(cContexteDessin *, int32_t, int32_t) {}
    // Number of 20-pixel lines the object takes in a result's header.
    virtual int32_t iNombreLignes() { return 0; }
    // Writes the object as plain text to an open file.
    virtual void Ecrit(std::FILE *) {}

    int32_t iX;
    int32_t iY;
    int32_t iLargeur;
    int32_t iHauteur;
};
