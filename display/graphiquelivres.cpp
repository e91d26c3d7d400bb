/*
 * Lays out the per-book bar chart and answers hit tests on it. Dispose splits the height below the
 * top band into two equal rows, the first for books 0 to LIVRES_ANCIEN_TESTAMENT - 1 and the
 * second for the rest, and stores each row's top, bar base, bottom and column width together with
 * the counts. Colonne, Barre and Nom derive their rectangles from those stored rows, and iLivreEn
 * reverses the column arithmetic for a point. All of them read only what the last Dispose stored,
 * so Dispose must run first.
 */
#include "display/graphiquelivres.h"

namespace {

// The names under the bars take this share of a row, within limits.
int32_t iHauteurNoms(int32_t iHauteurRangee) {
    // The name strip is 9/20 of the row, kept between 40 and 120 pixels: a row of 200 gives 90, a
    // row of 60 gives 27 raised to 40, and a row of 400 gives 180 cut to 120.
    const int32_t h = iHauteurRangee * 9 / 20;
    return h < 40 ? 40 : h > 120 ? 120 : h;
}

}  // namespace

void cGraphiqueLivres::Dispose(int32_t iLargeur, int32_t iHauteur, const sRepartitionLivres &repartitionVoulue) {
    repartition = repartitionVoulue;
    iLargeurClient = iLargeur;
    // The two rows share the height left under the band, so a client 430 high gives rows of (430 -
    // 30) / 2 = 200.
    const int32_t iHauteurRangee = (iHauteur - HAUTEUR_BANDEAU_GRAPHIQUE) / 2;
    const int32_t aiLivres[2][2] = {{0, LIVRES_ANCIEN_TESTAMENT},
                                    {LIVRES_ANCIEN_TESTAMENT, NOMBRE_LIVRES_REPARTITION - LIVRES_ANCIEN_TESTAMENT}};
    for (int32_t r = 0; r < 2; r++) {
        sRangeeGraphique &rangee = aRangees[r];
        rangee.iPremierLivre = aiLivres[r][0];
        rangee.iNombreLivres = aiLivres[r][1];
        rangee.iHaut = HAUTEUR_BANDEAU_GRAPHIQUE + r * iHauteurRangee;
        rangee.iBas = rangee.iHaut + iHauteurRangee;
        rangee.iBaseBarres = rangee.iBas - iHauteurNoms(iHauteurRangee);
        const int32_t iUtile = iLargeur - 2 * MARGE_GRAPHIQUE;
        // Integer division leaves the remainder as unused pixels at the right. With a width of 800
        // the useful width is 784, so the first row gets 784 / 39 = 20 and the second 784 / 27 =
        // 29. When the margins eat the whole width, the column width is 0, which gives empty
        // columns and makes iLivreEn skip the row.
        rangee.iLargeurColonne = iUtile > 0 ? iUtile / rangee.iNombreLivres : 0;
    }
}

sRectangle cGraphiqueLivres::Colonne(int32_t iLivre) const {
    if (iLivre < 0 || iLivre >= NOMBRE_LIVRES_REPARTITION) return sRectangle{0, 0, 0, 0};
    const sRangeeGraphique &rangee = aRangees[iRangeeDe(iLivre)];
    const int32_t x = MARGE_GRAPHIQUE + (iLivre - rangee.iPremierLivre) * rangee.iLargeurColonne;
    return sRectangle{x, rangee.iHaut + HAUTEUR_TITRE_RANGEE, x + rangee.iLargeurColonne, rangee.iBas};
}

sRectangle cGraphiqueLivres::Barre(int32_t iLivre) const {
    sRectangle colonne = Colonne(iLivre);
    // A zero-width column, from a book out of range or a row without width, is returned as it is,
    // with no bar inside it.
    if (colonne.iDroite == colonne.iGauche) return colonne;
    const sRangeeGraphique &rangee = aRangees[iRangeeDe(iLivre)];
    const int32_t iHauteurMax = rangee.iBaseBarres - colonne.iHaut;
    const int32_t n = repartition.aiVersets[iLivre];
    // A book with verses keeps a visible bar, however small its share.
    int32_t h = repartition.iVersetsMax > 0 && iHauteurMax > 0
                    ? static_cast<int32_t>(static_cast<int64_t>(n) * iHauteurMax / repartition.iVersetsMax)
                    : 0;
    // The product is taken in 64 bits, so a large count times the height cannot overflow. With
    // iVersetsMax 1000, a height of 100 and n = 10, h comes out as 1 and is raised to 2, but never
    // beyond the height available.
    if (n > 0 && h < 2) h = iHauteurMax < 2 ? iHauteurMax : 2;
    // The gap on each side is 2 pixels for columns of 6 or more, 1 for columns of 3 to 5, and none
    // for narrower ones, so thin columns keep some bar.
    const int32_t iEcart = rangee.iLargeurColonne >= 6 ? 2 : rangee.iLargeurColonne >= 3 ? 1 : 0;
    return sRectangle{colonne.iGauche + iEcart, rangee.iBaseBarres - h, colonne.iDroite - iEcart, rangee.iBaseBarres};
}

sRectangle cGraphiqueLivres::Nom(int32_t iLivre) const {
    sRectangle colonne = Colonne(iLivre);
    // The name starts 2 pixels below the line the bars stand on and keeps the column's width and
    // bottom.
    colonne.iHaut = aRangees[iRangeeDe(iLivre)].iBaseBarres + 2;
    return colonne;
}

int32_t cGraphiqueLivres::iLivreEn(int32_t x, int32_t y) const {
    for (const sRangeeGraphique &rangee : aRangees) {
        if (rangee.iLargeurColonne <= 0 || y < rangee.iHaut + HAUTEUR_TITRE_RANGEE || y >= rangee.iBas ||
            x < MARGE_GRAPHIQUE)
            continue;
        // With x = 50 and columns 20 wide, (50 - 8) / 20 = 2, so the point is on the row's third
        // book. The test against iNombreLivres rejects points in the unused pixels at the right.
        const int32_t i = (x - MARGE_GRAPHIQUE) / rangee.iLargeurColonne;
        if (i < rangee.iNombreLivres) return rangee.iPremierLivre + i;
    }
    return -1;
}
