/*
 * Runs the modal search dialog as a thin window over cEtatRecherche. DialogueProc stores the
 * object pointer at WM_INITDIALOG and routes timer and command messages to it. bInitialise marks
 * the controls the template lacks, loads the state from the model and fills the controls. Each
 * checkbox click goes through Etat.Clic, then Montre pushes only the differences back onto the
 * controls. Each change restarts a short timer whose expiry recomputes the count line; on OK or
 * the all-Bibles button, Valide stores the position and settings in the model before
 * iOuvreRecherche runs the search.
 */
#include "search/win32/dialoguerecherche.h"

#include <cstdio>
#include <cstring>

#include "foundation/attente.h"
#include "foundation/win32/ecranproche.h"
#include "search/comptedirect.h"
#include "search/modele.h"
#include "search/win32/dialoguetoutesbibles.h"
#include "settings/erreursysteme.h"
#include "settings/ihmlangue.h"
#include "settings/win32/ajustetextecontrole.h"
#include "settings/win32/traduction.h"
#include "shell/win32/lancedocument.h"

namespace {

// The buttons whose checks the state follows.
const int aBoutons[] = {ID_RECH_MOTS_CLES, ID_RECH_EXACTE, ID_RECH_CASSE, ID_RECH_ACCENTS, ID_RECH_MOTS_ENTIERS,
                        ID_RECH_DEBUTS,    ID_RECH_FINS,   ID_RECH_SAUF,  ID_RECH_PONCTUATION, ID_RECH_ET,
                        ID_RECH_OU,        ID_RECH_ORDRE,  ID_RECH_PLAGE, ID_RECH_TOUTE_BIBLE, ID_RECH_AFFICHES};

// Linear scan of aBoutons; Montre and Commande use it to tell checkboxes, whose checks are kept in
// the state, from the other controls such as the expression box.
bool bEstBouton(int iControle) {
    for (int iBouton : aBoutons)
        if (iBouton == iControle) return true;
    return false;
}

// A failed system call shows the standard error box; the dialog goes on.
void Verifie(BOOL bReussi) {
    // GetLastError is read at once, before any other system call can overwrite the code; a TRUE
    // result does nothing.
    if (!bReussi) AfficheErreurSysteme(GetLastError());
}

const char szAideRecherche[] = "Tessaradon-Dididororuv-Aide-Chercher.htm";

// The live count waits this long after the last change.
const UINT_PTR uMinuterieCompte = 1;
// The pause is in milliseconds; the timer id only has to differ from other timers on this dialog
// window.
const UINT uPauseCompte = 150;

}  // namespace

// hDialogue stays null until WM_INITDIALOG gives the window handle.
cDialogueRecherche::cDialogueRecherche(cModele &modeleUtilise, int bAvancee)
    : modele(modeleUtilise), iGabarit(bAvancee ? DLG_RECHERCHE_AVANCEE : DLG_RECHERCHE), hDialogue(nullptr) {}

int cDialogueRecherche::iAffiche(HWND hProprietaire) {
    // The object pointer travels as the init parameter so the static procedure can find this
    // instance.
    const INT_PTR iFin = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(iGabarit), hProprietaire,
                                         DialogueProc, reinterpret_cast<LPARAM>(this));
    // Any other end code, including the -1 DialogBoxParamA returns when the dialog cannot be
    // created, becomes IDCANCEL, so callers see only three values.
    return iFin == IDOK || iFin == ID_RECH_TOUTES_BIBLES ? static_cast<int>(iFin) : IDCANCEL;
}

INT_PTR CALLBACK cDialogueRecherche::DialogueProc(HWND hFenetre, UINT uMessage, WPARAM wParam, LPARAM lParam) {
    if (uMessage == WM_INITDIALOG) {
        cDialogueRecherche *pDialogue = reinterpret_cast<cDialogueRecherche *>(lParam);
        // Messages that arrive before WM_INITDIALOG find no pointer and are left to the default
        // handling.
        SetWindowLongPtrA(hFenetre, DWLP_USER, lParam);
        pDialogue->hDialogue = hFenetre;
        // Returning TRUE lets the system give the focus to the first control.
        return pDialogue->bInitialise();
    }
    cDialogueRecherche *pDialogue = reinterpret_cast<cDialogueRecherche *>(GetWindowLongPtrA(hFenetre, DWLP_USER));
    if (!pDialogue) return FALSE;
    // Other timer ids fall through and, not being WM_COMMAND, return FALSE.
    if (uMessage == WM_TIMER && wParam == uMinuterieCompte) {
        pDialogue->Compte();
        return TRUE;
    }
    if (uMessage != WM_COMMAND) return FALSE;
    pDialogue->Commande(LOWORD(wParam), HIWORD(wParam));
    return TRUE;
}

BOOL cDialogueRecherche::bInitialise() {
    // Placement where the last confirmed dialog (this one or the passage
    // chooser) stood, once something is shown.
    if (modele.pNavigation && modele.pNavigation->iCourant >= 0)
        Verifie(bPlaceDialogue(hDialogue, POINT{modele.iDialogueX, modele.iDialogueY}));

    // Absent controls are marked before Etat.Initialise reads the model; the loop relies on all
    // the managed control ids lying contiguously between ID_RECH_LEGENDE and ID_RECH_AFFICHES.
    for (int i = ID_RECH_LEGENDE; i <= ID_RECH_AFFICHES; i++)
        if (!GetDlgItem(hDialogue, i)) Etat.MarqueAbsent(i);
    Etat.Initialise(modele);

    Verifie(SetDlgItemTextA(hDialogue, ID_RECH_EXPRESSION, modele.szExpression));
    // The limit leaves room for the terminator, so the text always fits the TAILLE_EXPRESSION
    // buffers read back in Compte and Valide.
    SendDlgItemMessageA(hDialogue, ID_RECH_EXPRESSION, CB_LIMITTEXT, TAILLE_EXPRESSION - 1, 0);
    // Entries are added until pszEntree returns null; with no history nothing is added.
    for (int32_t i = 0; modele.pHistorique && modele.pHistorique->pszEntree(i); i++)
        SendDlgItemMessageA(hDialogue, ID_RECH_EXPRESSION, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(modele.pHistorique->pszEntree(i)));
    if (Etat.bPresent(ID_RECH_ETENDUE)) {
        // Five characters at most, well inside the 32-byte buffers the range is read back into.
        SendDlgItemMessageA(hDialogue, ID_RECH_ETENDUE, EM_LIMITTEXT, 5, 0);
        Verifie(SetDlgItemTextA(hDialogue, ID_RECH_ETENDUE, Etat.szEtendue));
    }
    Montre();

    // The language's texts. 321, 330 and 332 already follow the kind of
    // expression through their own labels.
    cIHMLangue &langue = IHMLangue();
    TraduitFenetre(langue, hDialogue, iGabarit);
    for (int i : {ID_RECH_GROUPE_COMME, ID_RECH_MOTS_CLES, ID_RECH_EXACTE, ID_RECH_CASSE, ID_RECH_ACCENTS,
                  ID_RECH_MOTS_ENTIERS, IDOK, IDCANCEL, ID_AIDE})
        TraduitControle(langue, hDialogue, i);
    // The all-Bibles button and the controls from ID_RECH_SAUF on exist only in some templates, so
    // each is translated only when present.
    if (GetDlgItem(hDialogue, ID_RECH_TOUTES_BIBLES)) TraduitControle(langue, hDialogue, ID_RECH_TOUTES_BIBLES);
    for (int i = ID_RECH_SAUF; i <= ID_RECH_AFFICHES; i++)
        if (GetDlgItem(hDialogue, i)) TraduitControle(langue, hDialogue, i);
    for (int i : {ID_RECH_GROUPE_COMME, ID_RECH_GROUPE_LOGIQUE, ID_RECH_GROUPE_ETENDUE})
        AjusteTexteControle(GetDlgItem(hDialogue, i));
    // The first count is scheduled here, so the line is filled a pause after the dialog opens.
    PrevoitCompte();
    return TRUE;
}

void cDialogueRecherche::Montre() {
    for (int i = ID_RECH_LEGENDE; i <= ID_RECH_AFFICHES; i++) {
        HWND hControle = GetDlgItem(hDialogue, i);
        if (!hControle) continue;
        const sEtatControle &etat = Etat.Controle(i);
        // Each property is changed only when it differs from the control's current one, so calling
        // Montre after every click touches only what the rules changed.
        if (bEstBouton(i) && (IsDlgButtonChecked(hDialogue, i) == BST_CHECKED) != (etat.bCoche != 0))
            Verifie(CheckDlgButton(hDialogue, i, etat.bCoche ? BST_CHECKED : BST_UNCHECKED));
        if ((IsWindowEnabled(hControle) != FALSE) != (etat.bActif != 0)) EnableWindow(hControle, etat.bActif);
        const bool bVisible = (GetWindowLongPtrA(hControle, GWL_STYLE) & WS_VISIBLE) != 0;
        // SW_SHOWNA shows the control without activating it, so the focus stays where the user is
        // working.
        if (bVisible != (etat.bVisible != 0)) ShowWindow(hControle, etat.bVisible ? SW_SHOWNA : SW_HIDE);
        if (const char *pszLegende = Etat.pszLegende(i)) {
            // A legend of 256 characters or more is read back cut, never compares equal, and is
            // set again on each call.
            char szActuelle[256];  // 256 bytes
            GetWindowTextA(hControle, szActuelle, sizeof szActuelle);
            if (std::strcmp(szActuelle, pszLegende) != 0) Verifie(SetWindowTextA(hControle, pszLegende));
        }
    }
}

// SetTimer with the same window and id replaces the pending timer, so each change pushes the count
// back by a full pause.
void cDialogueRecherche::PrevoitCompte() { SetTimer(hDialogue, uMinuterieCompte, uPauseCompte, nullptr); }

void cDialogueRecherche::Compte() {
    // A key or a click already waiting will change the settings again: this
    // count is superseded, and made at the next pause.
    if (HIWORD(GetQueueStatus(QS_KEY | QS_MOUSEBUTTON))) return;
    // Killed only when the count is really made, so one burst of changes gives a single count.
    KillTimer(hDialogue, uMinuterieCompte);
    char szExpression[TAILLE_EXPRESSION];
    // A failed read gives an empty expression instead of an uninitialised buffer.
    if (!GetDlgItemTextA(hDialogue, ID_RECH_EXPRESSION, szExpression, sizeof szExpression)) szExpression[0] = '\0';
    char szEtendue[32];  // 32 bytes
    if (!GetDlgItemTextA(hDialogue, ID_RECH_ETENDUE, szEtendue, sizeof szEtendue)) szEtendue[0] = '\0';
    char szLigne[128];  // 128 bytes
    // Built from the texts now in the controls, not from the model's stored expression, so the
    // line follows edits not yet confirmed.
    LigneCompteDirect(modele, szExpression, Etat.Reglages(modele, szEtendue), szLigne, sizeof szLigne);
    SetDlgItemTextA(hDialogue, ID_RECH_COMPTE, szLigne);
}

void cDialogueRecherche::Commande(int iControle, int iNotification) {
    switch (iControle) {
    case IDOK:
    case ID_RECH_TOUTES_BIBLES:
        Valide();
        // Valide runs first so the model holds the new expression and settings when
        // iOuvreRecherche reads them; the button id itself is the end code.
        EndDialog(hDialogue, iControle);
        return;
    // Esc and the close box also arrive as IDCANCEL; nothing is written to the model.
    case IDCANCEL:
        EndDialog(hDialogue, IDCANCEL);
        return;
    case ID_AIDE:
        LanceAide(hDialogue, szAideRecherche);
        return;
    case ID_RECH_EXPRESSION:
        // CBN_SELCHANGE covers picking a history entry from the list, which changes the text
        // without CBN_EDITCHANGE.
        if (iNotification == CBN_EDITCHANGE || iNotification == CBN_SELCHANGE) PrevoitCompte();
        return;
    case ID_RECH_ETENDUE:
        if (iNotification == EN_CHANGE) PrevoitCompte();
        return;
    default:
        if (!bEstBouton(iControle)) return;
        // The new check is copied into the state before Etat.Clic, so the rules see the click's
        // result; Montre then shows whatever else they changed.
        Etat.Controle(iControle).bCoche = IsDlgButtonChecked(hDialogue, iControle) == BST_CHECKED;
        Etat.Clic(iControle);
        Montre();
        PrevoitCompte();
    }
}

void cDialogueRecherche::Valide() {
    char szExpression[TAILLE_EXPRESSION];
    if (!GetDlgItemTextA(hDialogue, ID_RECH_EXPRESSION, szExpression, sizeof szExpression)) szExpression[0] = '\0';
    char szEtendue[32];  // 32 bytes
    if (!GetDlgItemTextA(hDialogue, ID_RECH_ETENDUE, szEtendue, sizeof szEtendue)) szEtendue[0] = '\0';
    // Kept in the model so bInitialise can place the next dialog where this one stood.
    const POINT position = ptPositionDialogue(hDialogue);
    modele.iDialogueX = position.x;
    modele.iDialogueY = position.y;
    Etat.Valide(modele, szExpression, szEtendue);
}

int iOuvreRecherche(HWND hProprietaire, cModele &modele, int bAvancee) {
    cDialogueRecherche dialogue(modele, bAvancee);
    const int iFin = dialogue.iAffiche(hProprietaire);
    // The all-Bibles path searches with the expression and settings Valide has just stored in the
    // model.
    if (iFin == ID_RECH_TOUTES_BIBLES)
        return iOuvreToutesBibles(hProprietaire, modele, modele.szExpression, modele.Reglages());
    if (iFin != IDOK) return 2;
    // The wait section lasts to the end of the function, that is, while Lance runs.
    cSectionAttente attente;
    return modele.Lance() == LANCE_FAIT ? 1 : 2;
}
