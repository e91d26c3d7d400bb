/*
 * Shows the modal first-run dialog with no owner, since no window exists yet, and returns the id
 * of the chosen button.
 */
#include "shell/win32/premiereexecution.h"

#include "foundation/win32/centrefenetre.h"
#include "resources/identifiants.h"
#include "settings/ihmlangue.h"
#include "settings/win32/traduction.h"

namespace {

INT_PTR CALLBACK ProcedurePremiereExecution(HWND hDialogue, UINT uMessage, WPARAM wParam, LPARAM) {
    switch (uMessage) {
    case WM_INITDIALOG:
        TraduitFenetre(IHMLangue(), hDialogue, DLG_PREMIERE_EXECUTION);
        // Relabels each control whose id lies from PREMIERE_BIENVENUE to PREMIERE_PC_PERSONNEL.
        for (int32_t i = PREMIERE_BIENVENUE; i <= PREMIERE_PC_PERSONNEL; i++)
            TraduitControle(IHMLangue(), hDialogue, i);
        CentreFenetre(hDialogue);
        return TRUE;
    case WM_COMMAND:
        // Only the two choices end the dialog: the user must answer.
        if (LOWORD(wParam) == PREMIERE_PC_D_AUTRUI || LOWORD(wParam) == PREMIERE_PC_PERSONNEL) {
            // The button's id becomes the return value of DialogBoxParamA.
            EndDialog(hDialogue, LOWORD(wParam));
            return TRUE;
        }
        // Other commands, the close request included, go unhandled and leave the dialog open.
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

INT_PTR iPremiereExecution(HINSTANCE hInstance) {
    return DialogBoxParamA(hInstance, MAKEINTRESOURCEA(DLG_PREMIERE_EXECUTION), nullptr, ProcedurePremiereExecution, 0);
}
