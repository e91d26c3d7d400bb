// Drawing context on a GDI device context: the screen's off-screen bitmap or a
// printer. The device context stays the caller's.
#pragma once
#include <windows.h>

#include "foundation/dessin.h"

class cContexteGDI : public cContexteDessin {
public:
    explicit cContexteGDI(HDC hDCVoulu) : hDC(hDCVoulu) {}

    int32_t iLargeurTexte(const char *pszTexte, int32_t n) override;
    // Text and opaque background colours.
    void FixeCouleurs(uint32_t uTexte, uint32_t uFond) override;
    void EcritTexte(int32_t x, int32_t y, const char *pszTexte, int32_t n) override;
    void Ligne(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;

    HDC hDC;
};
