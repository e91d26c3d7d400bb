/*
 * Base of the sheet's pages. Decrit fills a PROPSHEETPAGEA whose lParam is the page object, and
 * iProcedure stores that pointer in DWLP_USER at WM_INITDIALOG, then sends later messages to the
 * virtual handlers. Every page shares one sEchangeOptions record: Initialise reads it when the
 * page window is created, and Applique writes it on PSN_APPLY.
 */
#include "settings/win32/pageoptions.h"

#include "settings/erreursysteme.h"
#include "settings/ihmlangue.h"
#include "settings/win32/ajustetextecontrole.h"
#include "settings/win32/traduction.h"

namespace {
// Default titles of the five pages, in sheet order.
const char *const apszTitres[] = {"Arrêt/Démarrage", "Affichage", "Enregistrement", "Recherche / Consultation",
                                  "Presse-papiers"};
}  // namespace

cPageOptions::cPageOptions(sEchangeOptions &echangeOptions, int32_t iIndexPage, int32_t iDialogue)
    : hPage(nullptr), Echange(echangeOptions), iIndex(iIndexPage), iRessource(iDialogue) {}

void cPageOptions::Decrit(PROPSHEETPAGEA &page) {
    // Zeroed first, so that the fields not set below (icon, callback and the rest) are null.
    page = {};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_USETITLE;
    page.hInstance = GetModuleHandleA(nullptr);
    page.pszTemplate = MAKEINTRESOURCEA(iRessource);
    page.pfnDlgProc = iProcedure;
    // The title is looked up by the dialog's resource number, with apszTitres[iIndex] as the
    // default, so iIndex must be 0 to 4.
    page.pszTitle = IHMLangue().LibelleDefaut(iRessource, apszTitres[iIndex]);
    page.lParam = reinterpret_cast<LPARAM>(this);
}

cPageOptions *cPageOptions::pPage(HWND hPageVoulue) {
    return reinterpret_cast<cPageOptions *>(GetWindowLongPtrA(hPageVoulue, DWLP_USER));
}

INT_PTR CALLBACK cPageOptions::iProcedure(HWND hFenetre, UINT uMessage, WPARAM wParam, LPARAM lParam) {
    if (uMessage == WM_INITDIALOG) {
        // Here lParam points to the sheet's copy of the page description, whose own lParam holds
        // the object set by Decrit.
        auto *pCettePage = reinterpret_cast<cPageOptions *>(reinterpret_cast<PROPSHEETPAGEA *>(lParam)->lParam);
        SetWindowLongPtrA(hFenetre, DWLP_USER, reinterpret_cast<LONG_PTR>(pCettePage));
        pCettePage->hPage = hFenetre;
        pCettePage->Initialise();
        return TRUE;
    }
    cPageOptions *pCettePage = pPage(hFenetre);
    // Messages sent before WM_INITDIALOG find no object stored and get FALSE, the default
    // handling.
    if (!pCettePage) return FALSE;
    switch (uMessage) {
    case WM_COMMAND:
        return pCettePage->bCommande(LOWORD(wParam), HIWORD(wParam));
    case WM_PAINT:
        return pCettePage->bPeint();
    case WM_NOTIFY:
        return pCettePage->bNotification(*reinterpret_cast<NMHDR *>(lParam));
    default:
        return FALSE;
    }
}

bool cPageOptions::bNotification(const NMHDR &entete) {
    switch (entete.code) {
    case PSN_KILLACTIVE:
        // Also sent to the page shown when OK is pressed: the sheet reopens there.
        Echange.iOngletParDefaut = iIndex;
        // FALSE in DWLP_MSGRESULT allows the page to be left; returning true tells the dialog
        // manager that the result is set.
        SetWindowLongPtrA(hPage, DWLP_MSGRESULT, FALSE);
        return true;
    case PSN_APPLY:
        Applique();
        // PSNRET_NOERROR lets the sheet close. Only pages whose window was created receive
        // PSN_APPLY, so a page never opened leaves its fields of the record as they were.
        SetWindowLongPtrA(hPage, DWLP_MSGRESULT, PSNRET_NOERROR);
        return true;
    default:
        return false;
    }
}

bool cPageOptions::bCommande(int, int) { return false; }

void cPageOptions::Coche(int iControle, int32_t bCocheVoulue) {
    if (!CheckDlgButton(hPage, iControle, bCocheVoulue ? BST_CHECKED : BST_UNCHECKED))
        AfficheErreurSysteme(GetLastError());
}

void cPageOptions::CocheRadio(int iPremier, int iDernier, int iCoche) {
    if (!CheckRadioButton(hPage, iPremier, iDernier, iCoche)) AfficheErreurSysteme(GetLastError());
}

// A button in the indeterminate state counts as unchecked.
int32_t cPageOptions::bCoche(int iControle) { return IsDlgButtonChecked(hPage, iControle) == BST_CHECKED; }

void cPageOptions::Traduit(int iPremier, int iDernier) {
    // Each id between the two ends is relabelled, so the range depends on how the resource ids are
    // numbered.
    for (int iControle = iPremier; iControle <= iDernier; iControle++) TraduitControle(IHMLangue(), hPage, iControle);
}

void cPageOptions::AjusteGroupe(int iControle) { AjusteTexteControle(GetDlgItem(hPage, iControle)); }
