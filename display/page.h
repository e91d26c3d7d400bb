// One printed page of a print plan: where it starts (a verse and its first
// line, or the header block) and the verse that closes it.
#pragma once
#include "foundation/objet.h"

enum : int32_t {
    // iPremierVerset of the page that starts with the header block.
    PAGE_ENTETE = -1,
    // iDernierVerset of a page not closed yet.
    PAGE_OUVERTE = -2,
};

class cPage : public cObjet {
public:
    // A page opened on iNombreLignesPremierVoulu lines of verse iPremierVersetVoulu
    // from its line iPremiereLigneVoulue.
    cPage(int32_t iPremierVersetVoulu, int32_t iPremiereLigneVoulue, int32_t iNombreLignesPremierVoulu)
        : iPremierVerset(iPremierVersetVoulu),
          iPremiereLigne(iPremiereLigneVoulue),
          iNombreLignesPremier(iNombreLignesPremierVoulu),
          iDernierVerset(PAGE_OUVERTE),
          iPremiereLigneDernier(0),
          iNombreLignesDernier(0) {}

    int32_t iType() override { return TYPE_PAGE; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }

    // Closes the page on iNombreLignes lines of verse iVerset from its line iPremiereLigneVoulue.
    void Ferme(int32_t iVerset, int32_t iPremiereLigneVoulue, int32_t iNombreLignes) {
        iDernierVerset = iVerset;
        iPremiereLigneDernier = iPremiereLigneVoulue;
        iNombreLignesDernier = iNombreLignes;
    }

    int32_t iPremierVerset;
    int32_t iPremiereLigne;
    int32_t iNombreLignesPremier;
    int32_t iDernierVerset;
    int32_t iPremiereLigneDernier;
    int32_t iNombreLignesDernier;
};
