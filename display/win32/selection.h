// The mouse drag in progress or last made in the results window: the window,
// a device context held while the button is down, the start point and the
// latest point (client coordinates). The drag changes no data.
#pragma once
#include <windows.h>

#include "foundation/objet.h"

class cSelection : public cObjet {
public:
    // Starts a drag at (x, y), taking a device context of the window.
    cSelection(HWND hFenetreVoulue, int32_t x, int32_t y);
    // Releases the device context if it is still held.
    ~cSelection() override;

    int32_t iType() override { return TYPE_SELECTION; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }

    void Deplace(int32_t x, int32_t y) {
        iXCourant = x;
        iYCourant = y;
    }
    // The button was released: the device context goes back to the window.
    void Termine();

    HWND hFenetre;
    HDC hDC;
    int32_t iXDepart;
    int32_t iYDepart;
    int32_t iXCourant;
    int32_t iYCourant;

private:
    cSelection(const cSelection &) = delete;
    cSelection &operator=(const cSelection &) = delete;
};
