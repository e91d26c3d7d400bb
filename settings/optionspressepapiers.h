// How verses are laid out when copied to the clipboard.
#pragma once
#include "settings/listeparametres.h"

// -1 reference before the verse, 1 after it, 0 no reference.
#define OPTION_PP_POSITION_REFERENCE "Presse-Papiers Position référence"
// Character code between verse and reference: 32 a space, 9 a tab, or another.
#define OPTION_PP_SEPARATEUR "Presse-Papiers Séparateur verset-référence"
#define OPTION_PP_PARENTHESES "Presse-Papiers Référence entre parenthèses"
#define OPTION_PP_GUILLEMETS "Presse-Papiers Verset entre Guillemets"

class cOptionsPressePapiers : public cListeParametres {
public:
    cOptionsPressePapiers();

    int32_t iType() override { return TYPE_OPTIONS_PRESSE_PAPIERS; }
};
