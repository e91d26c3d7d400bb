/*
 * Shows a modal dialog describing the current Bible's header: language, generation date and time,
 * author and information text. iOuvreInfoBible builds the dialog on the model's header. The
 * procedure fills and translates the controls at WM_INITDIALOG and closes on OK or Cancel, with
 * that button's identifier as the result.
 */
#include "bible/win32/dialogueinfobible.h"

#include "bible/labible.h"
#include "bible/motifsdate.h"
#include "resources/identifiants.h"
#include "search/modele.h"
#include "settings/formatlibelle.h"
#include "settings/ihmlangue.h"
#include "settings/win32/traduction.h"

int iOuvreInfoBible(HWND hProprietaire, cModele &modele) {
    // Both a Bible and its header are needed; otherwise IDCANCEL is returned and nothing is shown.
    if (!modele.pVersets || !modele.pVersets->pCartouche) return IDCANCEL;
    cDialogueInfoBible dialogue(*modele.pVersets->pCartouche);
    return static_cast<int>(dialogue.iOuvre(hProprietaire));
}

INT_PTR cDialogueInfoBible::iOuvre(HWND hProprietaire) {
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(DLG_INFO_BIBLE), hProprietaire,
                           ProcedureDialogue, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK cDialogueInfoBible::ProcedureDialogue(HWND hDialogue, UINT uMessage, WPARAM wParam, LPARAM lParam) {
    switch (uMessage) {
    case WM_INITDIALOG:
        // The object is reached only here through lParam, so no pointer is stored in the window.
        reinterpret_cast<cDialogueInfoBible *>(lParam)->Initialise(hDialogue);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // Escape and the close box arrive as IDCANCEL and end the dialog like OK.
            EndDialog(hDialogue, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

void cDialogueInfoBible::Initialise(HWND hDialogue) {
    char szTexte[256];
    iFormateLibelle(szTexte, sizeof szTexte, 601, "Cette Bible est en %s.", cartouche.szLangue);
    SetDlgItemTextA(hDialogue, CTL_INFO_BIBLE_LANGUE, szTexte);
    char szDate[TAILLE_TEXTE_DATE], szHeure[TAILLE_TEXTE_DATE];
    // Date and time come formatted from the header into buffers of TAILLE_TEXTE_DATE.
    TexteDateBible(cartouche, szDate, sizeof szDate);
    TexteHeureBible(cartouche, szHeure, sizeof szHeure);
    iFormateLibelle(szTexte, sizeof szTexte, 602, "Elle a été générée le %s à %s.", szDate, szHeure);
    SetDlgItemTextA(hDialogue, CTL_INFO_BIBLE_GENERATION, szTexte);
    SetDlgItemTextA(hDialogue, CTL_INFO_BIBLE_AUTEUR, cartouche.szAuteur);
    SetDlgItemTextA(hDialogue, CTL_INFO_BIBLE_INFORMATIONS, cartouche.szInformations);
    cIHMLangue &langue = IHMLangue();
    TraduitFenetre(langue, hDialogue, DLG_INFO_BIBLE);
    for (int iIdentifiant : {CTL_INFO_BIBLE_TITRE_INFORMATIONS, CTL_INFO_BIBLE_TITRE_AUTEUR, IDOK})
        TraduitControle(langue, hDialogue, iIdentifiant);
    // Centred last, on the window's final size.
    Centre(hDialogue);
}

void cDialogueInfoBible::Centre(HWND hDialogue) {
    RECT rect;
    GetWindowRect(hDialogue, &rect);
    const int iLargeur = rect.right - rect.left, iHauteur = rect.bottom - rect.top;
    // Centres on the primary screen, not on the owner window.
    SetWindowPos(hDialogue, nullptr, (GetSystemMetrics(SM_CXSCREEN) - iLargeur) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - iHauteur) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
