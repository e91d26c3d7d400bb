// The chart's geometry: two rows, Old Testament above New, bars on one scale
// inside the window, and a point over a column names its book.
#include "display/graphiquelivres.h"

#include <gtest/gtest.h>

#include <string>

TEST(GraphiqueLivres, RangeesBarresEtClics) {
    sRepartitionLivres r = {};
    r.aiVersets[0] = 4;     // Genesis
    r.aiVersets[18] = 40;   // Psalms: the tallest
    r.aiVersets[42] = 20;   // John
    r.aiVersets[65] = 1;    // Revelation: a small share stays visible
    r.iVersetsMax = 40;
    const struct {
        int32_t w, h;
    } aTailles[] = {{760, 520}, {400, 300}};
    for (const auto &taille : aTailles) {
        const int32_t w = taille.w, h = taille.h;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        cGraphiqueLivres g;
        g.Dispose(w, h, r);
        EXPECT_LT(g.Rangee(0).iBas, g.Rangee(1).iHaut + 1);
        EXPECT_LE(g.Rangee(1).iBas, h);
        for (int32_t b = 0; b < NOMBRE_LIVRES_REPARTITION; b++) {
            const sRectangle c = g.Colonne(b), barre = g.Barre(b);
            EXPECT_GE(c.iGauche, MARGE_GRAPHIQUE) << b;
            EXPECT_LE(c.iDroite, w - MARGE_GRAPHIQUE) << b;
            EXPECT_EQ(g.iLivreEn((c.iGauche + c.iDroite) / 2, (c.iHaut + c.iBas) / 2), b);
            EXPECT_EQ(barre.iBas, g.Rangee(b < 39 ? 0 : 1).iBaseBarres) << b;
            EXPECT_EQ(barre.iBas - barre.iHaut > 0, r.aiVersets[b] > 0) << b;
        }
        // One scale for both rows: John is half as tall as the Psalms.
        const int32_t iPsaumes = g.Barre(18).iBas - g.Barre(18).iHaut;
        EXPECT_EQ(g.Barre(18).iHaut, g.Colonne(18).iHaut);
        EXPECT_NEAR(g.Barre(42).iBas - g.Barre(42).iHaut, iPsaumes / 2, 1);
        EXPECT_GE(g.Barre(65).iBas - g.Barre(65).iHaut, 2);
        // The band at the top, the rows' titles and the margins choose no book.
        EXPECT_EQ(g.iLivreEn(w / 2, 5), -1);
        EXPECT_EQ(g.iLivreEn(w / 2, g.Rangee(1).iHaut + 2), -1);
        EXPECT_EQ(g.iLivreEn(2, g.Rangee(0).iBaseBarres - 1), -1);
        EXPECT_EQ(g.iLivreEn(w - 2, g.Rangee(0).iBaseBarres - 1), -1);
    }
}
