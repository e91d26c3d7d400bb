/*
 * Implements the header as a typed list that is also a zone. Objects are appended, then stacked
 * downwards by Place, which grows the header's height as it goes; Recalcule clears the height and
 * restacks every object in list order. Drawing, line counting and writing are passed to each
 * object that is a zone, in list order.
 */
#include "display/clientfenetre.h"

#include <initializer_list>

namespace {

const int32_t CAPACITE_ENTETE = 14;

}  // namespace

cClientFenetre::cClientFenetre() : cListeObjetsTypes(0, 1) {
    for (int32_t iTypeAccepte : {TYPE_MOTIF_RECHERCHE_ET_NONORDONNE, TYPE_MOTIF_RECHERCHE_ET_ORDONNE,
                                 TYPE_MOTIF_RECHERCHE_OU_NONORDONNE, TYPE_MOTIF_RECHERCHE_OU_ORDONNE, TYPE_STATS})
        iAccepteType(iTypeAccepte);
    iRedimensionne(CAPACITE_ENTETE, 0);
}

// Gives null for an empty slot or an object that is not a zone, so callers skip those.
cZone *cClientFenetre::pZone(int32_t iPosition) { return dynamic_cast<cZone *>(pObjet(iPosition)); }

int cClientFenetre::bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) {
    for (int32_t i = 0, n = iNombre(); i < n; i++) {
        cObjet *pElement = pObjet(i);
        // Null entries are skipped, and objects after the first that handles the command never see
        // it.
        if (pElement && pElement->bTraiteCommande(uCommande, x, y, pRectangle)) return 1;
    }
    return 0;
}

int cClientFenetre::iAjouteEtPlace(cObjet *pElement) {
    if (!pElement) return 1;
    int iResultat = iAjoute(pElement);
    if (iResultat == 0) Place(pElement);
    return iResultat;
}

void cClientFenetre::Place(cObjet *pElement) {
    cZone *pElementZone = dynamic_cast<cZone *>(pElement);
    if (!pElementZone) return;
    // Example: a header at (0, 0) that is already 40 high puts a 20-high zone at y 40 and becomes
    // 60 high.
    pElementZone->Positionne(iX, iY + iHauteur);
    iHauteur += pElementZone->iHauteur;
}

void cClientFenetre::Recalcule() {
    // Without this reset, Place would add every height again onto the old total and push each
    // object further down.
    FixeZone(0, 0, 0, 0);
    for (int32_t i = 0, n = iNombre(); i < n; i++) Place(pObjet(i));
}

void cClientFenetre::Dessine(cContexteDessin *pContexte, int32_t dx, int32_t dy) {
    for (int32_t i = 0, n = iNombre(); i < n; i++)
        if (cZone *pElement = pZone(i)) pElement->Dessine(pContexte, dx, dy);
}

int32_t cClientFenetre::iNombreLignes() {
    int32_t iTotal = 0;
    for (int32_t i = 0, n = iNombre(); i < n; i++)
        if (cZone *pElement = pZone(i)) iTotal += pElement->iNombreLignes();
    return iTotal;
}

void cClientFenetre::Ecrit(std::FILE *pFichier) {
    for (int32_t i = 0, n = iNombre(); i < n; i++)
        if (cZone *pElement = pZone(i)) pElement->Ecrit(pFichier);
}
