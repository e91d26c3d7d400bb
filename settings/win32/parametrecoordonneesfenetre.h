// The placement of a window, stored as four numbers named after the
// parameter: "<name> X", "<name> Y" (left and top of the normal rectangle),
// "<name> L", "<name> H" (width and height). The position and the size are
// restored and saved only when "Mémoriser l'emplacement des fenêtres" and
// "Mémoriser les dimensions des fenêtres" say so in the store.
#pragma once
#include <windows.h>

#include "settings/parametre.h"

class cParametreCoordonneesFenetre : public cParametre {
public:
    cParametreCoordonneesFenetre(const char *pszNom, HWND hFenetre);

    int32_t iType() override { return TYPE_PARAMETRE_COORDONNEES_FENETRE; }
    // Restores the stored placement. 1 without a window or its placement.
    int LitParametre() override;
    // Saves the placement; nothing for a flag that is off. 1 without a window.
    int EcritParametre() override;
    virtual void AttacheFenetre(HWND hFenetre) { hFenetreCible = hFenetre; }

    HWND hFenetreCible;

private:
    // The two "Mémoriser" flags as stored (0 when absent).
    void LitDrapeaux(bool *pbPosition, bool *pbDimensions);
    int LitCoordonnee(char cLettre, int32_t *piValeur);
};
