/*
 * Checks cContexteGDI against GDI itself on a memory device context. Its width for a whole string
 * must equal GetTextExtentPoint32A's, a prefix must be narrower, zero characters measure 0 and a
 * null text gives -1. Its drawing must leave black pixels.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "display/win32/contextegdi.h"

// Measures on a real memory device context with the system's default font.
TEST(ContexteGDI, MesureLeTexteSurUnVraiContexte) {
    HDC hDC = CreateCompatibleDC(nullptr);
    ASSERT_NE(hDC, nullptr);
    cContexteGDI contexte(hDC);
    const char *pszTexte = "Au commencement, Dieu créa";
    int32_t iLargeurTout = contexte.iLargeurTexte(pszTexte, 26);
    int32_t iLargeurDebut = contexte.iLargeurTexte(pszTexte, 2);
    SIZE attendu;
    ASSERT_TRUE(GetTextExtentPoint32A(hDC, pszTexte, 26, &attendu));
    EXPECT_EQ(iLargeurTout, attendu.cx);
    EXPECT_GT(iLargeurDebut, 0);
    EXPECT_LT(iLargeurDebut, iLargeurTout);
    EXPECT_EQ(contexte.iLargeurTexte(pszTexte, 0), 0);
    EXPECT_EQ(contexte.iLargeurTexte(nullptr, 3), -1);
    EXPECT_GT(contexte.iLargeurTexte("WWWW", 4), contexte.iLargeurTexte("iiii", 4)) << "police proportionnelle";

    // Drawing black text on white leaves dark pixels where the text is.
    HDC hEcran = GetDC(nullptr);
    // The bitmap is made compatible with the screen rather than hDC, whose default bitmap is 1x1
    // monochrome.
    HBITMAP hBitmap = CreateCompatibleBitmap(hEcran, 200, 20);
    ReleaseDC(nullptr, hEcran);
    HGDIOBJ hAncien = SelectObject(hDC, hBitmap);
    RECT rect = {0, 0, 200, 20};
    FillRect(hDC, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    contexte.FixeCouleurs(RGB(0, 0, 0), RGB(255, 255, 255));
    contexte.EcritTexte(0, 0, "Dieu", 4);
    int iSombres = 0;
    // Counts black pixels in the first 60 columns, where "Dieu" starts at the left edge.
    for (int x = 0; x < 60; x++)
        for (int y = 0; y < 20; y++)
            if (GetPixel(hDC, x, y) == RGB(0, 0, 0)) iSombres++;
    EXPECT_GT(iSombres, 0);
    // The old bitmap is selected back first, since GDI will not delete a bitmap still selected
    // into a DC.
    SelectObject(hDC, hAncien);
    DeleteObject(hBitmap);
    DeleteDC(hDC);
}
