/*
 * Computes where the passage chooser's controls go from the distances measured on its template,
 * the smallest client and window size those distances allow, and a window placement kept within
 * reach in the work area. Dispose, the two minimum sizes and bImposeTailleMinimale all read the
 * same mesures record, so it must be filled before any of them is called.
 */
#include "bible/dispositionconsultation.h"

sDispositionConsultation cDispositionConsultation::Dispose(int32_t iLargeurClient, int32_t iHauteurClient) const {
    sDispositionConsultation disposition;
    // Example: a client 300 pixels high, with iBasBoutons 40 and iEcartBoutons 8, puts the
    // buttons' top at 260 and the lists' bottom at 252.
    disposition.iHautBoutons = iHauteurClient - mesures.iBasBoutons;
    disposition.iBasListes = disposition.iHautBoutons - mesures.iEcartBoutons;
    disposition.iDroiteLivres = iLargeurClient - mesures.iDroiteLivres;
    disposition.iGaucheChapitres = iLargeurClient - mesures.iDroiteChapitres - mesures.iLargeurChapitres;
    disposition.iGaucheVersets = iLargeurClient - mesures.iDroiteVersets - mesures.iLargeurVersets;
    return disposition;
}

int32_t cDispositionConsultation::iLargeurMinimale() const {
    const int32_t iLargeur = 2 * mesures.iLargeurChapitres + mesures.iDroiteChapitres;
    // With a 30-pixel chapter list 10 pixels from the edge, 2*30+10 gives 70; any result below 56
    // gives 56 instead.
    return iLargeur > 56 ? iLargeur : 56;
}

int32_t cDispositionConsultation::iHauteurMinimale() const {
    // Running Dispose at this height gives the lists a bottom of iHautListes+1, which is one pixel
    // of height.
    return mesures.iHautListes + mesures.iEcartBoutons + 1 + mesures.iBasBoutons;
}

bool cDispositionConsultation::bImposeTailleMinimale(sRectangle &rect, uint32_t uBords, int32_t iCadreLargeur,
                                                     int32_t iCadreHauteur) const {
    const int32_t iLargeur = iLargeurMinimale() + iCadreLargeur;
    const int32_t iHauteur = iHauteurMinimale() + iCadreHauteur;
    bool bChange = false;
    if (rect.iDroite - rect.iGauche < iLargeur) {
        if (uBords & BORD_GAUCHE)
            rect.iGauche = rect.iDroite - iLargeur;
        else
            rect.iDroite = rect.iGauche + iLargeur;
        bChange = true;
    }
    if (rect.iBas - rect.iHaut < iHauteur) {
        if (uBords & BORD_HAUT)
            rect.iHaut = rect.iBas - iHauteur;
        else
            rect.iBas = rect.iHaut + iHauteur;
        bChange = true;
    }
    return bChange;
}

namespace {

// Saturates a 64-bit result to the int32_t range instead of letting it wrap.
int32_t iBorne(int64_t i) { return static_cast<int32_t>(i > INT32_MAX ? INT32_MAX : (i < INT32_MIN ? INT32_MIN : i)); }

}  // namespace

// In 64 bits: a placement read from the store may hold any number.
sRectangle PlaceDansZoneTravail(const sRectangle &rect, const sRectangle &zone) {
    int64_t iGauche = rect.iGauche, iHaut = rect.iHaut;
    const int64_t iLargeur = static_cast<int64_t>(rect.iDroite) - rect.iGauche;
    const int64_t iHauteur = static_cast<int64_t>(rect.iBas) - rect.iHaut;
    if (iGauche < zone.iGauche) iGauche = zone.iGauche;
    // Only the left edge is held 10 pixels before the area's right edge, and the window's right
    // edge may stay beyond the area. In an area less than 10 pixels wide, this line overrides the
    // one before it.
    if (iGauche > zone.iDroite - 10) iGauche = zone.iDroite - 10;
    if (iHaut < zone.iHaut) iHaut = zone.iHaut;
    if (iHaut > zone.iBas - 10) iHaut = zone.iBas - 10;
    if (iHaut + iHauteur > zone.iBas) iHaut = zone.iBas - iHauteur;
    // Applied last, so the top wins: a 1200-pixel-high window at top 100, in an area from 0 to
    // 1000, is moved to -200 and then back to 0, and its bottom stays below the area.
    if (iHaut < zone.iHaut) iHaut = zone.iHaut;
    return sRectangle{iBorne(iGauche), iBorne(iHaut), iBorne(iGauche + iLargeur), iBorne(iHaut + iHauteur)};
}
