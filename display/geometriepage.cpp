/*
 * Turns the printer's sheet and printable area into a text area with minimum margins. It counts
 * the verse lines that fit between a two-line head and a two-line foot.
 */
#include "display/geometriepage.h"

#include <cmath>

#include "display/impression.h"

namespace {

// What a side needs beyond the part of the sheet the device cannot print.
int32_t iMarge(int32_t iPpp, int32_t iHorsZone) {
    // 150 tenths of a millimetre in device pixels. At 600 dpi, 150 × 600 / 254 = 354.3 rounds to
    // 354.
    const int32_t iMinimale = static_cast<int32_t>(std::lround(MARGE_MINIMALE_DIXIEMES_MM * iPpp / 254.0));
    // The unprintable strip already counts toward the margin; a negative strip counts as 0.
    // Example: a 100-pixel strip at 600 dpi needs 254 more.
    return iHorsZone >= iMinimale ? 0 : iMinimale - (iHorsZone > 0 ? iHorsZone : 0);
}

}  // namespace

int32_t iLignesDansHauteur(int32_t iHauteur, double sy) {
    const double dLigne = HAUTEUR_LIGNE_IMPRESSION * sy;
    if (iHauteur <= 0 || dLigne <= 0) return 0;
    return static_cast<int32_t>(std::floor(iHauteur / dLigne));
}

sGeometriePage GeometriePage(const sPapier &p, double sy) {
    sGeometriePage g = {};
    g.iGauche = iMarge(p.iPppX, p.iDecalageX);
    g.iHaut = iMarge(p.iPppY, p.iDecalageY);
    // The right strip is what the sheet leaves after the offset and the printable width.
    const int32_t iDroite = iMarge(p.iPppX, p.iLargeurPapier - p.iDecalageX - p.iLargeurImprimable);
    const int32_t iBas = iMarge(p.iPppY, p.iHauteurPapier - p.iDecalageY - p.iHauteurImprimable);
    g.iLargeur = p.iLargeurImprimable - g.iGauche - iDroite;
    g.iHauteur = p.iHauteurImprimable - g.iHaut - iBas;
    if (g.iLargeur < 0) g.iLargeur = 0;
    if (g.iHauteur < 0) g.iHauteur = 0;
    // Example: with sy 5, a line is 80 pixels, so a 6000-pixel area holds 75 lines, and 71 after
    // the head and foot.
    const int32_t iLignes = iLignesDansHauteur(g.iHauteur, sy) - LIGNES_TETE_ET_PIED;
    g.iLignesVersets = iLignes > 0 ? iLignes : 0;
    g.iYVersets = 2 * HAUTEUR_LIGNE_IMPRESSION;
    g.iYTete = -2 * HAUTEUR_LIGNE_IMPRESSION;
    // The foot comes after the verse lines and one empty line.
    g.iYPied = (g.iLignesVersets + 1) * HAUTEUR_LIGNE_IMPRESSION;
    return g;
}
