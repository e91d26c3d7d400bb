/*
 * Runs the About dialog modally. Its procedure fills the version, web site and e-mail lines from
 * labels with built-in defaults, relabels the caption and the OK button, and centres the dialog.
 * OK or Cancel closes it with that button's identifier.
 */
#include "shell/win32/apropos.h"

#include <cstdio>

#include "foundation/systeme.h"
#include "foundation/win32/centrefenetre.h"
#include "resources/identifiants.h"
#include "search/modele.h"
#include "settings/formatlibelle.h"
#include "settings/win32/traduction.h"

namespace {

INT_PTR CALLBACK AProposProc(HWND hDialogue, UINT uMessage, WPARAM wParam, LPARAM) {
    switch (uMessage) {
    case WM_INITDIALOG: {
        // Label 611 may reword the version line; without it the built-in one
        // names the version, which an empty line would hide.
        char szVersion[118];  // 118 bytes
        iFormateLibelle(szVersion, sizeof szVersion, ID_APROPOS_VERSION, "Dididororuv Tessaradon version %s",
                        szVersionProgramme);
        SetDlgItemTextA(hDialogue, ID_APROPOS_VERSION, szVersion);
        // Labels 612 and 613 word the lines; the address follows them.
        cIHMLangue &langue = IHMLangue();
        char szLigne[300];  // 300 bytes
        // The label is followed directly by the address, so a translated label must end with its
        // own separator.
        std::snprintf(szLigne, sizeof szLigne, "%s%s", langue.LibelleDefaut(ID_APROPOS_SITE, "Site officiel : "),
                      KVX_SITE_EDITEUR);
        SetDlgItemTextA(hDialogue, ID_APROPOS_SITE, szLigne);
        std::snprintf(szLigne, sizeof szLigne, "%s%s",
                      langue.LibelleDefaut(ID_APROPOS_REMARQUES, "Remarques et suggestions : "), KVX_COURRIEL_EDITEUR);
        SetDlgItemTextA(hDialogue, ID_APROPOS_REMARQUES, szLigne);
        // The caption and the OK button are relabelled after the lines are filled; a missing label
        // leaves the resource's text.
        TraduitFenetre(langue, hDialogue, DLG_A_PROPOS);
        TraduitControle(langue, hDialogue, IDOK);
        CentreFenetre(hDialogue);
        // Returning TRUE lets the system give the focus to the default control.
        return TRUE;
    }
    case WM_COMMAND:
        // Escape and the close box arrive as IDCANCEL; both end the dialog with that identifier.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(hDialogue, LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

int APropos(HWND hProprietaire) {
    const INT_PTR iFin =
        DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(DLG_A_PROPOS), hProprietaire, AProposProc, 0);
    // A failed DialogBoxParamA, returning 0 or -1, also maps to IDCANCEL.
    return iFin == IDOK ? IDOK : IDCANCEL;
}
