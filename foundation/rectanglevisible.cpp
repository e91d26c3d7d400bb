#include "foundation/rectanglevisible.h"

namespace {

int32_t iBorne(int64_t i) { return static_cast<int32_t>(i > INT32_MAX ? INT32_MAX : (i < INT32_MIN ? INT32_MIN : i)); }

// The start of a span of length n moved as little as possible to lie in
// [iDebutZone, iFinZone) when it does not meet it.
int64_t iDebutRamene(int64_t iDebut, int64_t n, int64_t iDebutZone, int64_t iFinZone) {
    if (iDebut + n > iDebutZone && iDebut < iFinZone) return iDebut;
    return iDebut < iDebutZone ? iDebutZone : iFinZone - n;
}

}  // namespace

sRectangle RectangleVisible(const sRectangle &r, const sRectangle &zone) {
    const int64_t iLargeurZone = static_cast<int64_t>(zone.iDroite) - zone.iGauche;
    const int64_t iHauteurZone = static_cast<int64_t>(zone.iBas) - zone.iHaut;
    int64_t iLargeur = static_cast<int64_t>(r.iDroite) - r.iGauche;
    int64_t iHauteur = static_cast<int64_t>(r.iBas) - r.iHaut;
    if (iLargeur > iLargeurZone) iLargeur = iLargeurZone;
    if (iHauteur > iHauteurZone) iHauteur = iHauteurZone;
    if (iLargeur < 0) iLargeur = 0;
    if (iHauteur < 0) iHauteur = 0;
    int64_t iGauche = r.iGauche, iHaut = r.iHaut;
    // Met on both axes, it is kept whole; otherwise each axis comes back.
    const bool bRencontre = iGauche + iLargeur > zone.iGauche && iGauche < zone.iDroite &&
                            iHaut + iHauteur > zone.iHaut && iHaut < zone.iBas;
    if (!bRencontre) {
        iGauche = iDebutRamene(iGauche, iLargeur, zone.iGauche, zone.iDroite);
        iHaut = iDebutRamene(iHaut, iHauteur, zone.iHaut, zone.iBas);
        if (iGauche + iLargeur <= zone.iGauche || iGauche >= zone.iDroite) iGauche = zone.iGauche;
        if (iHaut + iHauteur <= zone.iHaut || iHaut >= zone.iBas) iHaut = zone.iHaut;
    }
    return sRectangle{iBorne(iGauche), iBorne(iHaut), iBorne(iGauche + iLargeur), iBorne(iHaut + iHauteur)};
}
