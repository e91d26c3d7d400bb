/*
 * Tests two scrolling helpers: bPositionDemandee, which turns a scroll code into a new position on
 * a bar, and cMolette, which turns wheel deltas into whole steps.
 */
#include "display/defilement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Defilement, PositionDemandeeParChaqueCode) {
    // The expected values imply current position 2 and a page of 10. Lines move by 1 (1, 3), pages
    // by 10 (-8, 12, not clamped at 0), the end is 13, and the tracked thumb takes the 7 passed
    // in.
    const sBarre barre = {0, 13, 10, 2};
    struct sCas {
        int32_t iCode;
        bool bBouge;
        int32_t iPosition;
    } aCas[] = {
        {DEFILE_LIGNE_PRECEDENTE, true, 1}, {DEFILE_LIGNE_SUIVANTE, true, 3},  {DEFILE_PAGE_PRECEDENTE, true, -8},
        {DEFILE_PAGE_SUIVANTE, true, 12},   {DEFILE_POUCE_SUIVI, true, 7},     {DEFILE_DEBUT, true, 0},
        {DEFILE_FIN, true, 13},             {DEFILE_POUCE_RELACHE, false, -1}, {DEFILE_TERMINE, false, -1},
    };
    for (const sCas &cas : aCas) {
        int32_t iPosition = -1;
        // For the two codes that return false, iPosition is not checked.
        EXPECT_EQ(bPositionDemandee(cas.iCode, barre, 7, &iPosition), cas.bBouge) << cas.iCode;
        if (cas.bBouge) {
            EXPECT_EQ(iPosition, cas.iPosition) << cas.iCode;
        }
    }
}

TEST(Defilement, MoletteUnPasParCranEntier) {
    struct sCas {
        const char *pszNom;
        std::vector<int32_t> aValeurs;
        std::vector<int32_t> aPas;
    } aCas[] = {
        {"un cran vers l'utilisateur", {-120}, {-1}},
        {"un cran double compte un pas", {240}, {1}},
        {"quarts de cran d'un pavé tactile", {30, 30, 30, 30, 30}, {0, 0, 0, 1, 0}},
        {"un changement de sens repart de zéro", {90, -30, -90}, {0, 0, -1}},
        {"un cran entier remet le cumul à zéro", {60, 120, 60}, {0, 1, 0}},
    };
    for (const sCas &cas : aCas) {
        // A fresh cMolette per case keeps remainders from crossing cases. In the touch-pad case,
        // four 30s reach 120 for one step, and the fifth starts over.
        cMolette molette;
        std::vector<int32_t> aPas;
        for (int32_t iValeur : cas.aValeurs) aPas.push_back(molette.iPas(iValeur));
        EXPECT_EQ(aPas, cas.aPas) << cas.pszNom;
    }
}

}  // namespace
