/*
 * Checks RectangleVisible against a work area, case by case. A rectangle that overlaps the area is
 * kept, unless it is larger than the area: then its top-left stays and its size is cut to the
 * area's. One entirely outside is moved to the nearest edge or corner with its size kept. One both
 * outside and larger becomes the whole area, even at the limits of int. An empty rectangle outside
 * becomes an empty one at the area's top-left.
 */
#include "foundation/rectanglevisible.h"

#include <gtest/gtest.h>

#include <climits>

// EXPECT_EQ needs == to compare rectangles and << to print them when a case fails.
static bool operator==(const sRectangle &a, const sRectangle &b) {
    return a.iGauche == b.iGauche && a.iHaut == b.iHaut && a.iDroite == b.iDroite && a.iBas == b.iBas;
}
static std::ostream &operator<<(std::ostream &flux, const sRectangle &r) {
    return flux << "(" << r.iGauche << ", " << r.iHaut << ") - (" << r.iDroite << ", " << r.iBas << ")";
}

// A work area of 1280 x 984 whose top is at 40 (a bar above it).
TEST(RectangleVisible, RameneSurLaZoneDeTravail) {
    const sRectangle zone = {0, 40, 1280, 1024};
    const struct {
        const char *pszCas;
        sRectangle rect, attendu;
    } aCas[] = {
        {"dedans", {100, 100, 500, 400}, {100, 100, 500, 400}},
        {"à cheval sur un bord : gardé", {-200, 900, 300, 1200}, {-200, 900, 300, 1200}},
        {"écran débranché à gauche", {-1800, 100, -1000, 700}, {0, 100, 800, 700}},
        {"au-delà du bas à droite", {3000, 2000, 3400, 2300}, {880, 724, 1280, 1024}},
        {"au-dessus de la zone", {100, -500, 500, 40}, {100, 40, 500, 580}},
        {"plus grand que la zone, hors de tout", {-32000, -32000, -32000 + 99999999, -32000 + 99999999},
         {0, 40, 1280, 1024}},
        {"plus grand que la zone, dessus", {-10, 20, 5000, 3000}, {-10, 20, 1270, 1004}},
        {"aux limites des entiers", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 40, 1280, 1024}},
        {"vide et hors de tout", {5000, 5000, 5000, 5000}, {0, 40, 0, 40}},
    };
    for (const auto &cas : aCas) EXPECT_EQ(RectangleVisible(cas.rect, zone), cas.attendu) << cas.pszCas;
}
