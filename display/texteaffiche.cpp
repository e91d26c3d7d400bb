/*
 * Draws a text through the display table in pieces of at most 256 bytes, each piece starting at
 * the measured width of the pieces before it, and returns the sum of those widths.
 */
#include "display/texteaffiche.h"

#include "foundation/dessin.h"
#include "foundation/tablescaracteres.h"

int32_t iEcritTexteAffiche(cContexteDessin *pContexte, int32_t x, int32_t y, const char *pszTexte, int32_t n) {
    // Mapped and drawn in pieces through a small buffer: no allocation while painting.
    char szMorceau[256];
    int32_t iLargeur = 0;
    for (int32_t iDebut = 0; iDebut < n; iDebut += static_cast<int32_t>(sizeof szMorceau)) {
        int32_t m = n - iDebut < static_cast<int32_t>(sizeof szMorceau) ? n - iDebut : static_cast<int32_t>(sizeof szMorceau);
        for (int32_t i = 0; i < m; i++)
            szMorceau[i] = static_cast<char>(aucAffichage[static_cast<unsigned char>(pszTexte[iDebut + i])]);
        pContexte->EcritTexte(x + iLargeur, y, szMorceau, m);
        int32_t iMorceau = pContexte->iLargeurTexte(szMorceau, m);
        // A failed measure stops drawing at once, because later pieces would have no x to start
        // from.
        if (iMorceau < 0) return -1;
        iLargeur += iMorceau;
    }
    return iLargeur;
}
