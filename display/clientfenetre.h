// Header of a result set: the search pattern and the statistics object stacked
// downwards from the header's top-left corner. The header owns its objects.
#pragma once
#include "display/zone.h"
#include "foundation/listeobjets.h"

class cClientFenetre : public cListeObjetsTypes, public cZone {
public:
    // Accepts the four search pattern classes and the statistics object.
    cClientFenetre();

    int32_t iType() override { return TYPE_CLIENT_FENETRE; }
    // Offers the command to each object in order; stops at the first that handles it.
    int bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) override;

    // Appends and places an object. 1 for a null object, else the append's result
    // (the object is placed only when appended).
    virtual int iAjouteEtPlace(cObjet *pObjet);
    // Puts the object below those already placed and adds its height to the header's.
    virtual void Place(cObjet *pObjet);
    // Empties the zone and places every object again, in order.
    virtual void Recalcule();

    void Dessine(cContexteDessin *pContexte, int32_t dx, int32_t dy) override;
    int32_t iNombreLignes() override;
    void Ecrit(std::FILE *pFichier) override;

private:
    // The header objects are all zones (typed list), null never stored.
    cZone *pZone(int32_t iPosition);
};
