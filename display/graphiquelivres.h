// The geometry of the chart "Répartition par livre": a band at the top for the
// result's statistics and the copy button, then two rows of bars, the Old
// Testament's 39 books above the New Testament's 27, each row with its title,
// its bars standing on one base line and the books' names under them. A bar's
// height is its book's number of verses, on one scale for both rows. In
// client pixels.
#pragma once
#include <cstdint>

#include "display/repartitionlivres.h"
#include "foundation/objet.h"

enum : int32_t {
    HAUTEUR_BANDEAU_GRAPHIQUE = 30,  // statistics line and copy button
    HAUTEUR_TITRE_RANGEE = 18,       // "Ancien Testament", "Nouveau Testament"
    MARGE_GRAPHIQUE = 8,
};

struct sRangeeGraphique {
    int32_t iPremierLivre, iNombreLivres;
    int32_t iHaut;        // top of the row: its title
    int32_t iBaseBarres;  // the line the bars stand on
    int32_t iBas;         // bottom of the names
    int32_t iLargeurColonne;
};

class cGraphiqueLivres {
public:
    // Lays the chart out for a client area and the counts to draw.
    void Dispose(int32_t iLargeur, int32_t iHauteur, const sRepartitionLivres &repartitionVoulue);

    // Row 0 (Old Testament) or 1 (New Testament).
    const sRangeeGraphique &Rangee(int32_t iRangee) const { return aRangees[iRangee]; }
    // The book's column, from the top of its row's bars to the bottom of the
    // names: where a click chooses the book.
    sRectangle Colonne(int32_t iLivre) const;
    // The bar itself; empty (top equal to bottom) for a book without verses.
    sRectangle Barre(int32_t iLivre) const;
    // The rectangle of the book's name under its bar.
    sRectangle Nom(int32_t iLivre) const;
    // The book whose column holds the point, -1 when none.
    int32_t iLivreEn(int32_t x, int32_t y) const;

private:
    int32_t iRangeeDe(int32_t iLivre) const { return iLivre < LIVRES_ANCIEN_TESTAMENT ? 0 : 1; }

    sRangeeGraphique aRangees[2] = {};
    sRepartitionLivres repartition = {};
    int32_t iLargeurClient = 0;
};
