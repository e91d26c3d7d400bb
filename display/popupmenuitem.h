// One item of the context menu: its text, whether it is a separator line or
// greyed, and the command it sends (0 for separators and titles).
#pragma once
#include "foundation/chaine.h"

class cPopupMenuItem : public cChaine {
public:
    // The text is copied; an item with a command takes instead the text of the
    // language's label of that number, when there is one. Every item can thus
    // be relabelled by a language file.
    cPopupMenuItem(const char *pszTexteVoulu, int32_t bSeparateurVoulu, int32_t bGriseVoulu, int32_t iCommandeVoulue);

    int32_t iType() override { return TYPE_POPUP_MENU_ITEM; }

    int32_t bSeparateur;
    int32_t bGrise;
    int32_t iCommande;
};
