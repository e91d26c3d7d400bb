// Keeps the window in the topmost band (1) or not (0), with the check mark of
// menu item 1805 "Toujours au premier plan".
#pragma once
#include <windows.h>

#include "settings/parametrebool.h"

enum { MENU_TOUJOURS_AU_PREMIER_PLAN = 1805 };

class cParametreToujoursAuPremierPlan : public cParametreBOOL {
public:
    cParametreToujoursAuPremierPlan(const char *pszNom, HWND hFenetre);

    int32_t iType() override { return TYPE_PARAMETRE_TOUJOURS_AU_PREMIER_PLAN; }
    // Reads the stored value and applies it; 1 without a window.
    int LitParametre() override;
    // Puts the window in its band and checks or unchecks item 1805; when the
    // menu has no such item, the standard error box.
    void Applique();

    HWND hFenetreCible;
};
