// One page of the options sheet: a dialog whose object is given as the page's
// parameter and kept in the dialog's user data, with virtual operations for
// what the page handles. Leaving the page makes it the sheet's next start page.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "settings/echangeoptions.h"

class cPageOptions {
public:
    // iIndexPage: the page's position in the sheet; iDialogue: its resource.
    cPageOptions(sEchangeOptions &echangeOptions, int32_t iIndexPage, int32_t iDialogue);
    virtual ~cPageOptions() {}

    // Describes the page for PropertySheetA: its resource, its title (label
    // of the dialog's number) and this object as its parameter.
    void Decrit(PROPSHEETPAGEA &page);
    // The page object of a page window, null before WM_INITDIALOG.
    static cPageOptions *pPage(HWND hPageVoulue);

    HWND hPage;

protected:
    // WM_INITDIALOG: shows the record's values and relabels the controls.
    virtual void Initialise() = 0;
    // PSN_APPLY: collects the controls into the record.
    virtual void Applique() = 0;
    // WM_COMMAND from a control; true when handled.
    virtual bool bCommande(int iControle, int iNotification);
    // WM_PAINT; true when the page painted itself.
    virtual bool bPeint() { return false; }

    // Check boxes and radio buttons; a failure shows the standard error box.
    void Coche(int iControle, int32_t bCoche);
    void CocheRadio(int iPremier, int iDernier, int iCoche);
    int32_t bCoche(int iControle);
    // Relabels the controls iPremier to iDernier from the language.
    void Traduit(int iPremier, int iDernier);
    void AjusteGroupe(int iControle);

    sEchangeOptions &Echange;

private:
    static INT_PTR CALLBACK iProcedure(HWND hFenetre, UINT uMessage, WPARAM wParam, LPARAM lParam);
    bool bNotification(const NMHDR &entete);

    int32_t iIndex;
    int32_t iRessource;

    cPageOptions(const cPageOptions &) = delete;
    cPageOptions &operator=(const cPageOptions &) = delete;
};
