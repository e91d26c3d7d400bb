/*
 * Builds the search model's option list. Whole-list reading and writing go through this list's own
 * parameters first, then the embedded clipboard options.
 */
#include "settings/optionsmodele.h"

#include "settings/parametrebool.h"

cOptionsModele::cOptionsModele() {
    // These two are tracked and start at their default of 1, so they begin with the changed mark
    // cleared.
    AjouteParametre(new cParametreBOOL(OPTION_AFFICHER_OCCURRENCES, 1, 1, 1));
    AjouteParametre(new cParametreBOOL(OPTION_AFFICHER_SURBRILLANCES, 1, 1, 1));
    AjouteParametre(new cParametreBOOL(OPTION_DECOCHER_AVANT_RECHERCHE, 0, 1, 1));
    AjouteParametre(new cParametreBOOL(OPTION_DECOCHER_AVANT_CONSULTATION, 0, 0, 0));
    AjouteParametre(new cParametreBOOL(OPTION_OU_TOUTES_OCCURRENCES, 0, 0, 0));
    AjouteParametre(new cParametreBOOL(OPTION_TOUTE_LA_BIBLE, 0, 0, 0));
}

void cOptionsModele::LitTout() {
    cListeParametres::LitTout();
    OptionsPressePapiers.LitTout();
}

void cOptionsModele::EcritTout() {
    cListeParametres::EcritTout();
    OptionsPressePapiers.EcritTout();
}
