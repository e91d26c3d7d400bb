/*
 * Startup page: two check boxes for remembering the main window, and a radio group for the action
 * at start, coded in the record as 1 search, 2 consultation and 0 nothing.
 */
#include "settings/win32/pagedemarrage.h"

#include "resources/identifiants.h"

cPageDemarrage::cPageDemarrage(sEchangeOptions &echangeOptions)
    : cPageOptions(echangeOptions, 0, DLG_OPTIONS_PAGE1) {}

void cPageDemarrage::Initialise() {
    Coche(CHK_MEMORISER_EMPLACEMENT, Echange.bMemoriserEmplacement);
    Coche(CHK_MEMORISER_DIMENSIONS, Echange.bMemoriserDimensions);
    // Any value other than 1 or 2 selects RAD_DEMARRAGE_RIEN, so Applique writes it back as 0.
    const int iRadio = Echange.iActionDemarrage == 1   ? RAD_DEMARRAGE_RECHERCHE
                       : Echange.iActionDemarrage == 2 ? RAD_DEMARRAGE_CONSULTATION
                                                       : RAD_DEMARRAGE_RIEN;
    CocheRadio(RAD_DEMARRAGE_RECHERCHE, RAD_DEMARRAGE_RIEN, iRadio);
    Traduit(GRP_DEMARRAGE, CHK_MEMORISER_DIMENSIONS);
    AjusteGroupe(GRP_DEMARRAGE);
    AjusteGroupe(GRP_FENETRE_PRINCIPALE);
}

void cPageDemarrage::Applique() {
    Echange.bMemoriserEmplacement = bCoche(CHK_MEMORISER_EMPLACEMENT);
    Echange.bMemoriserDimensions = bCoche(CHK_MEMORISER_DIMENSIONS);
    // Search is tested first, then consultation; with neither checked the result is 0.
    Echange.iActionDemarrage = bCoche(RAD_DEMARRAGE_RECHERCHE) ? 1 : bCoche(RAD_DEMARRAGE_CONSULTATION) ? 2 : 0;
}
