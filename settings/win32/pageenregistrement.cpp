/*
 * Storage page: a radio choice between the registry and the configuration file, copied to
 * bRegistreChoisi on apply, and an erase button handled through bCommande. The erase acts on the
 * store given at construction, not on the record, so it holds even if the sheet is then cancelled.
 */
#include "settings/win32/pageenregistrement.h"

#include "foundation/systeme.h"
#include "resources/identifiants.h"
#include "settings/ihmlangue.h"

cPageEnregistrement::cPageEnregistrement(sEchangeOptions &echangeOptions, cMagasinReglages &magasinUtilise)
    : cPageOptions(echangeOptions, 2, DLG_OPTIONS_PAGE3), Magasin(magasinUtilise) {}

void cPageEnregistrement::Initialise() {
    ActiveEffacement();
    CocheRadio(RAD_REGISTRE, RAD_FICHIER_CONFIGURATION,
               Echange.bRegistreChoisi ? RAD_REGISTRE : RAD_FICHIER_CONFIGURATION);
    Traduit(GRP_ENREGISTREMENT, BTN_EFFACER_PREFERENCES);
    AjusteGroupe(GRP_ENREGISTREMENT);
}

void cPageEnregistrement::Applique() { Echange.bRegistreChoisi = bCoche(RAD_REGISTRE); }

bool cPageEnregistrement::bCommande(int iControle, int iNotification) {
    // Any other command, or any other notification from the button, is left to the default
    // handling.
    if (iControle != BTN_EFFACER_PREFERENCES || iNotification != BN_CLICKED) return false;
    EffacePreferences();
    return true;
}

void cPageEnregistrement::EffacePreferences() {
    cIHMLangue &langue = IHMLangue();
    const int iReponse = iBoiteMessage(
        langue.LibelleDefaut(5011, "Cette suppression est irréversible. Êtes-vous sûr(e) de bien vouloir les supprimer?"),
        langue.LibelleDefaut(5010, "Effacer vos préférences de la base des registres"), BOITE_OUINONANNULER, hPage);
    // Only Yes goes on; No and Cancel leave everything as it was.
    if (iReponse != REPONSE_OUI) return;
    // 0 from the store means success. On failure no message is shown here, but the button's state
    // and the radio choice below are refreshed anyway.
    if (Magasin.EffacePreferences() == 0) {
        iBoiteMessage(langue.LibelleDefaut(5013, "Vos préférences ont bien été effacées de la base des registres."),
                      langue.LibelleDefaut(5012, "INFORMATION"), BOITE_OK, hPage);
        // Cancel becomes Close, because the erase is already done.
        PropSheet_CancelToClose(GetParent(hPage));
    }
    // The button may now be disabled: the focus goes to the choice offered.
    if (GetFocus() == GetDlgItem(hPage, BTN_EFFACER_PREFERENCES))
        SendMessageA(hPage, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hPage, RAD_FICHIER_CONFIGURATION)), TRUE);
    ActiveEffacement();
    // The file is selected in every case; it becomes the stored choice only if OK is pressed and
    // Applique reads it.
    CocheRadio(RAD_REGISTRE, RAD_FICHIER_CONFIGURATION, RAD_FICHIER_CONFIGURATION);
}

void cPageEnregistrement::ActiveEffacement() {
    EnableWindow(GetDlgItem(hPage, BTN_EFFACER_PREFERENCES), Magasin.bCleExiste() ? TRUE : FALSE);
}
