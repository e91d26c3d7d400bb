// Display and search behaviour options of the search model, with the clipboard
// options embedded: reading and writing all covers both, while liValeur and
// Modifie look at this list's own members only.
#pragma once
#include "settings/listeparametres.h"
#include "settings/optionspressepapiers.h"

#define OPTION_AFFICHER_OCCURRENCES "Afficher le nombre d'occurrences"
#define OPTION_AFFICHER_SURBRILLANCES "Afficher les surbrillances"
#define OPTION_DECOCHER_AVANT_RECHERCHE "Décocher avant une recherche"
#define OPTION_DECOCHER_AVANT_CONSULTATION "Décocher avant une consultation"
#define OPTION_OU_TOUTES_OCCURRENCES "OU Chercher toutes les occurrences"
#define OPTION_TOUTE_LA_BIBLE "Toujours Chercher dans toute la Bible"

class cOptionsModele : public cListeParametres {
public:
    cOptionsModele();

    int32_t iType() override { return TYPE_OPTIONS_MODELE; }
    void LitTout() override;
    void EcritTout() override;

    cOptionsPressePapiers OptionsPressePapiers;
};
