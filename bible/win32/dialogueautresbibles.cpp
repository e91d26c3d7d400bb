/*
 * Shows a modal list of every Bible in the catalogue and returns the position of the one picked.
 * iOuvre passes the object as the dialog's creation parameter, and the procedure stores it in the
 * window's user slot at WM_INITDIALOG. Initialise then fills the list and selects a line, and
 * Choisit reads the selection into iChoisie before ending with IDOK. iChoisie therefore holds the
 * current Bible on entry and the chosen one on return.
 */
#include "bible/win32/dialogueautresbibles.h"

#include <string>

#include "bible/listebibles.h"
#include "resources/identifiants.h"
#include "settings/ihmlangue.h"
#include "settings/win32/traduction.h"

int32_t cDialogueAutresBibles::iOuvre(HWND hProprietaire) {
    INT_PTR iResultat = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(DLG_AUTRES_BIBLES), hProprietaire,
                                        ProcedureDialogue, reinterpret_cast<LPARAM>(this));
    // Cancel and a dialog that fails to open (-1 from DialogBoxParamA) both give -1, since only
    // IDOK returns iChoisie.
    return iResultat == IDOK ? iChoisie : -1;
}

INT_PTR CALLBACK cDialogueAutresBibles::ProcedureDialogue(HWND hDialogue, UINT uMessage, WPARAM wParam,
                                                          LPARAM lParam) {
    if (uMessage == WM_INITDIALOG) {
        // Messages that come before WM_INITDIALOG find no pointer in the slot and fall to FALSE at
        // the null check below.
        SetWindowLongPtrA(hDialogue, DWLP_USER, lParam);
        reinterpret_cast<cDialogueAutresBibles *>(lParam)->Initialise(hDialogue);
        return TRUE;
    }
    auto *pDialogue = reinterpret_cast<cDialogueAutresBibles *>(GetWindowLongPtrA(hDialogue, DWLP_USER));
    if (uMessage != WM_COMMAND || !pDialogue) return FALSE;
    const int iControle = LOWORD(wParam);
    // A double click on a line acts as OK.
    if (iControle == IDOK || (iControle == CTL_AUTRES_BIBLES_LISTE && HIWORD(wParam) == LBN_DBLCLK)) {
        pDialogue->Choisit(hDialogue);
        return TRUE;
    }
    if (iControle == IDCANCEL) {
        EndDialog(hDialogue, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

void cDialogueAutresBibles::Initialise(HWND hDialogue) {
    cIHMLangue &langue = IHMLangue();
    TraduitFenetre(langue, hDialogue, DLG_AUTRES_BIBLES);
    for (int iIdentifiant : {CTL_AUTRES_BIBLES_NOM, CTL_AUTRES_BIBLES_FICHIER, CTL_AUTRES_BIBLES_LANGUE, IDOK, IDCANCEL})
        TraduitControle(langue, hDialogue, iIdentifiant);
    // The columns start where the headings do (dialog units from the list's left).
    INT aiTabulations[] = {160, 250};
    // The two tab stops split each line into three columns at the tab characters added below.
    SendDlgItemMessageA(hDialogue, CTL_AUTRES_BIBLES_LISTE, LB_SETTABSTOPS, 2,
                        reinterpret_cast<LPARAM>(aiTabulations));
    for (int32_t i = 0; i < Bibles.iNombre(); i++) {
        cFichierBible *pFichier = Bibles.pFichier(i);
        // Line i of the list is Bible i of the catalogue, so a selected line index is directly a
        // catalogue position.
        std::string sLigne = Bibles.sNomAffiche(i) + "\t" + pFichier->szFichier + "\t" + sLangueDuNom(pFichier->pszTexte());
        SendDlgItemMessageA(hDialogue, CTL_AUTRES_BIBLES_LISTE, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(sLigne.c_str()));
    }
    // Selects the current Bible's line; with iChoisie at -1 no line is selected.
    SendDlgItemMessageA(hDialogue, CTL_AUTRES_BIBLES_LISTE, LB_SETCURSEL, iChoisie, 0);
}

void cDialogueAutresBibles::Choisit(HWND hDialogue) {
    const LRESULT iLigne = SendDlgItemMessageA(hDialogue, CTL_AUTRES_BIBLES_LISTE, LB_GETCURSEL, 0, 0);
    // With no line selected, OK does nothing and the dialog stays open.
    if (iLigne == LB_ERR) return;
    iChoisie = static_cast<int32_t>(iLigne);
    EndDialog(hDialogue, IDOK);
}
