// Abstract drawing surface: what the portable layout and painting code needs to
// measure and draw text, lines and rectangles. The GDI implementation serves the
// screen's off-screen bitmap and the printer; tests use a fixed-width one.
#pragma once
#include <cstdint>

// Colour as 0x00BBGGRR, the layout of a Windows COLORREF.
constexpr uint32_t uCouleurRGB(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

class cContexteDessin {
public:
    virtual ~cContexteDessin() {}
    // Width in pixels of the first n bytes of a text; -1 when measuring fails.
    virtual int32_t iLargeurTexte(const char *pszTexte, int32_t n) = 0;
    // Colours of the text drawn from now on.
    virtual void FixeCouleurs(uint32_t uTexte, uint32_t uFond) = 0;
    // Draws n bytes of text with its top-left corner at (x, y).
    virtual void EcritTexte(int32_t x, int32_t y, const char *pszTexte, int32_t n) = 0;
    // Straight line from (x1, y1) to (x2, y2) with the current pen.
    virtual void Ligne(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
};
