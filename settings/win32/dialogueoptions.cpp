/*
 * Shows the five-page options property sheet and applies its outcome. The current options are
 * copied into one exchange structure handed to every page. Only when the sheet returns 1 are they
 * copied back, the language file reloaded if it changed, the store switched and everything saved.
 * A sheet callback removes the context-help flag from the dialog template and, once the sheet
 * exists, sets up its keys and translates the OK and Cancel labels.
 */
#include "settings/win32/dialogueoptions.h"

#include <cstdio>

#include "foundation/listedechaines.h"
#include "resources/identifiants.h"
#include "search/modele.h"
#include "settings/erreursysteme.h"
#include "settings/ihmlangue.h"
#include "settings/optionsmodele.h"
#include "settings/win32/pageaffichage.h"
#include "settings/win32/pagedemarrage.h"
#include "settings/win32/pageenregistrement.h"
#include "settings/win32/pagepressepapiers.h"
#include "settings/win32/pagerecherche.h"
#include "settings/win32/touchesfeuille.h"
#include "settings/win32/traduction.h"
#include "shell/moteurgraphique.h"

namespace {

// The head of an extended dialog template (DLGTEMPLATEEX).
struct sEnteteModeleEtendu {
    WORD uVersion;
    WORD uSignature;
    DWORD uAide;
    DWORD uStyleEtendu;
    DWORD uStyle;
};

const int NOMBRE_PAGES = 5;

}  // namespace

int CALLBACK iRappelFeuilleOptions(HWND hFeuille, UINT uMessage, LPARAM lParam) {
    // PSCB_PRECREATE passes the sheet's template before its window exists; clearing DS_CONTEXTHELP
    // there removes the caption's help button.
    if (uMessage == PSCB_PRECREATE && lParam) {
        auto *pEtendu = reinterpret_cast<sEnteteModeleEtendu *>(lParam);
        // A version of 1 with the 0xFFFF signature marks the extended template. Otherwise the
        // plain DLGTEMPLATE is patched, whose style is its first field.
        if (pEtendu->uVersion == 1 && pEtendu->uSignature == 0xFFFF)
            pEtendu->uStyle &= ~static_cast<DWORD>(DS_CONTEXTHELP);
        else
            reinterpret_cast<DLGTEMPLATE *>(lParam)->style &= ~static_cast<DWORD>(DS_CONTEXTHELP);
    } else if (uMessage == PSCB_INITIALIZED) {
        cTouchesFeuille::FixeFeuille(hFeuille);
        // The sheet's buttons come in the system's language: French unless a label says otherwise.
        TraduitControleDefaut(IHMLangue(), hFeuille, IDOK, IDOK, "OK");
        TraduitControleDefaut(IHMLangue(), hFeuille, IDCANCEL, IDCANCEL, "Annuler");
    }
    return 0;
}

int OuvreOptions(HWND hProprietaire, cMoteurGraphique &moteur, cModele &modele) {
    // Returns 2, as for a cancel, when any of the three objects is absent, so no sheet is shown.
    if (!moteur.pOptionsMG || !modele.pOptions || !modele.pHistorique) return 2;
    sEchangeOptions echange = {};
    // The current store flag is copied so the saving page starts on the store in use.
    RemplitEchangeOptions(echange, *moteur.pOptionsMG, *modele.pOptions, moteur.Magasin.bRegistre);
    cIHMLangue &langue = IHMLangue();
    std::snprintf(echange.szFichierLangue, sizeof echange.szFichierLangue, "%s",
                  langue.pFichierCourant && langue.pFichierCourant->pszTexte() ? langue.pFichierCourant->pszTexte()
                                                                               : KVX_FICHIER_LANGUE_DEFAUT);

    cPageDemarrage demarrage(echange);
    cPageAffichage affichage(echange);
    cPageEnregistrement enregistrement(echange, moteur.Magasin);
    cPageRecherche recherche(echange, *modele.pHistorique);
    cPagePressePapiers pressePapiers(echange);
    // Tabs follow this order and nStartPage indexes it; for example, index 3 opens the search
    // page.
    cPageOptions *const apPages[NOMBRE_PAGES] = {&demarrage, &affichage, &enregistrement, &recherche,
                                                 &pressePapiers};
    PROPSHEETPAGEA aPages[NOMBRE_PAGES];
    // The pages are locals of this function, so they outlive the modal PropertySheetA call that
    // uses their descriptions.
    for (int i = 0; i < NOMBRE_PAGES; i++) apPages[i]->Decrit(aPages[i]);

    PROPSHEETHEADERA entete = {};
    entete.dwSize = sizeof entete;
    // PSH_NOAPPLYNOW removes the Apply button, so edits reach the options only through OK.
    entete.dwFlags = PSH_NOAPPLYNOW | PSH_PROPSHEETPAGE | PSH_USECALLBACK;
    entete.hwndParent = hProprietaire;
    entete.hInstance = GetModuleHandleA(nullptr);
    // The whole title comes from the label: the system's own prefix would mix
    // its language with the program's.
    entete.pszCaption = IHMLangue().LibelleDefaut(LIB_TITRE_OPTIONS, "Options de la Dididororuv Tessaradon");
    entete.nPages = NOMBRE_PAGES;
    entete.nStartPage = static_cast<UINT>(echange.iOngletParDefaut);
    entete.ppsp = aPages;
    entete.pfnCallback = iRappelFeuilleOptions;
    INT_PTR iResultat;
    {
        // The scope ends cTouchesFeuille's lifetime as soon as the modal sheet closes, before any
        // result is applied.
        cTouchesFeuille touches;
        iResultat = PropertySheetA(&entete);
    }
    if (iResultat == -1) AfficheErreurSysteme(GetLastError());
    // Anything but 1, an error included, leaves every option untouched.
    if (iResultat != 1) return 2;

    RecopieEchangeOptions(echange, *moteur.pOptionsMG, *modele.pOptions);
    // Another language: its file replaces the current one at once (stored as
    // "Langue - Courante" at exit); the caller relabels the menu.
    if (!langue.pFichierCourant || !langue.pFichierCourant->pszTexte() ||
        iCompareSansCasse(langue.pFichierCourant->pszTexte(), echange.szFichierLangue) != 0)
        langue.ChargeFichier(echange.szFichierLangue);
    // The store is switched before saving, so SauveTout writes to the newly chosen store.
    moteur.ChangeMagasin(echange.bRegistreChoisi);
    // The options reach the disk now; a store that cannot be written says so.
    moteur.SauveTout();
    // The owner window is repainted only when the model asks for it after an options change.
    if (modele.bRafraichitApresOptions() && hProprietaire) InvalidateRect(hProprietaire, nullptr, FALSE);
    return 1;
}
