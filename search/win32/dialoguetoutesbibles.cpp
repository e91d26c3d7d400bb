/*
 * Shows one search's results across every Bible in a list view and returns the Bible the user
 * picks. iOuvreToutesBibles runs the search under the wait section, hands the rows to a
 * cDialogueToutesBibles, and when iOuvre returns a catalogue position runs that Bible's search
 * through the model. Initialise inserts the rows in vector order, so list row r always matches
 * lignes[r], which Choisit and iCopie read. iChoisie stays -1 unless Choisit accepts a row.
 */
#include "search/win32/dialoguetoutesbibles.h"

#include <commctrl.h>

#include "display/pressepapiers.h"
#include "foundation/attente.h"
#include "resources/identifiants.h"
#include "search/modele.h"
#include "settings/formatlibelle.h"
#include "settings/ihmlangue.h"
#include "settings/win32/traduction.h"

namespace {

// Numbers are right-aligned, under their headings.
const bool abNombres[] = {false, true, true, true, false};
// Room around a cell's text, in pixels.
const int iMarge = 16;

}  // namespace

int32_t cDialogueToutesBibles::iOuvre(HWND hProprietaire) {
    // The list view class must be registered before the template that holds the list is created.
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    INT_PTR iResultat = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(DLG_TOUTES_BIBLES), hProprietaire,
                                        ProcedureDialogue, reinterpret_cast<LPARAM>(this));
    return iResultat == IDOK ? iChoisie : -1;
}

INT_PTR CALLBACK cDialogueToutesBibles::ProcedureDialogue(HWND hDialogue, UINT uMessage, WPARAM wParam,
                                                          LPARAM lParam) {
    if (uMessage == WM_INITDIALOG) {
        SetWindowLongPtrA(hDialogue, DWLP_USER, lParam);
        auto *pDialogue = reinterpret_cast<cDialogueToutesBibles *>(lParam);
        pDialogue->hDialogue = hDialogue;
        pDialogue->Initialise();
        return TRUE;
    }
    auto *pDialogue = reinterpret_cast<cDialogueToutesBibles *>(GetWindowLongPtrA(hDialogue, DWLP_USER));
    if (!pDialogue) return FALSE;
    if (uMessage == WM_NOTIFY) {
        const NMHDR *pEntete = reinterpret_cast<const NMHDR *>(lParam);
        if (pEntete->idFrom != CTL_TOUTES_BIBLES_LISTE) return FALSE;
        // LVN_ITEMACTIVATE comes from a double click or Enter on a row.
        if (pEntete->code == LVN_ITEMACTIVATE) pDialogue->Choisit();
        // A negative GetKeyState means Ctrl was down when this key was pressed; the copy's result
        // is not reported here.
        if (pEntete->code == LVN_KEYDOWN &&
            reinterpret_cast<const NMLVKEYDOWN *>(lParam)->wVKey == 'C' && GetKeyState(VK_CONTROL) < 0)
            pDialogue->iCopie();
        return TRUE;
    }
    if (uMessage != WM_COMMAND) return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
    // Enter arrives as IDOK and goes through Choisit too, so the dialog closes on OK only with a
    // usable row selected.
    case CTL_TOUTES_BIBLES_AFFICHER: pDialogue->Choisit(); return TRUE;
    case CTL_TOUTES_BIBLES_COPIER: pDialogue->iCopie(); return TRUE;
    case IDCANCEL:
    case CTL_TOUTES_BIBLES_FERMER: EndDialog(hDialogue, IDCANCEL); return TRUE;
    default: return FALSE;
    }
}

void cDialogueToutesBibles::Initialise() {
    cIHMLangue &langue = IHMLangue();
    char szTitre[300];  // 300 bytes
    iFormateLibelle(szTitre, sizeof szTitre, 5850, "« %s » dans toutes les Bibles", sExpression.c_str());
    SetWindowTextA(hDialogue, szTitre);
    for (int iIdentifiant : {CTL_TOUTES_BIBLES_AFFICHER, CTL_TOUTES_BIBLES_COPIER, CTL_TOUTES_BIBLES_FERMER})
        TraduitControle(langue, hDialogue, iIdentifiant);

    HWND hListe = GetDlgItem(hDialogue, CTL_TOUTES_BIBLES_LISTE);
    // Full-row selection lets a click anywhere in a row select it.
    SendMessageA(hListe, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    // Each column as wide as its heading and its widest cell; the last one
    // also takes the room left, if any.
    const std::vector<std::string> titres = TitresColonnesToutesBibles();
    std::vector<std::vector<std::string>> cellules;
    int iTotal = 0, iDerniere = 0;
    // The cells are built once and reused for measuring and for inserting.
    for (const sLigneToutesBibles &ligne : lignes) cellules.push_back(CellulesToutesBibles(ligne));
    for (size_t c = 0; c < titres.size(); c++) {
        // LVM_GETSTRINGWIDTHA measures the bare text in the list's font; iMarge then adds the
        // padding the cell needs.
        LRESULT iLargeur = SendMessageA(hListe, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(titres[c].c_str()));
        for (const std::vector<std::string> &ligne : cellules) {
            const LRESULT i = SendMessageA(hListe, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(ligne[c].c_str()));
            if (i > iLargeur) iLargeur = i;
        }
        LVCOLUMNA colonne = {};
        colonne.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        colonne.fmt = abNombres[c] ? LVCFMT_RIGHT : LVCFMT_LEFT;
        colonne.cx = static_cast<int>(iLargeur) + iMarge;
        iTotal += colonne.cx;
        // iTotal - iDerniere is the room taken by all columns but the last. Example: widths 100,
        // 60, 60, 60, 120 give 400; with a 520-pixel client and a 17-pixel scroll bar, 503 > 400,
        // so the last column becomes 503 - 280 = 223.
        iDerniere = colonne.cx;
        colonne.pszText = const_cast<char *>(titres[c].c_str());
        SendMessageA(hListe, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&colonne));
    }
    for (size_t r = 0; r < cellules.size(); r++) {
        LVITEMA element = {};
        element.mask = LVIF_TEXT;
        element.iItem = static_cast<int>(r);
        // Column 0 is inserted with the item; the other columns are then set as subitems of row r.
        element.pszText = const_cast<char *>(cellules[r][0].c_str());
        SendMessageA(hListe, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&element));
        for (size_t c = 1; c < cellules[r].size(); c++) {
            element.iSubItem = static_cast<int>(c);
            element.pszText = const_cast<char *>(cellules[r][c].c_str());
            SendMessageA(hListe, LVM_SETITEMTEXTA, r, reinterpret_cast<LPARAM>(&element));
        }
    }
    RECT client;
    // The scroll bar's width is kept free, so a vertical scroll bar appearing does not force a
    // horizontal one.
    if (GetClientRect(hListe, &client) && iTotal < client.right - GetSystemMetrics(SM_CXVSCROLL))
        SendMessageA(hListe, LVM_SETCOLUMNWIDTH, titres.size() - 1,
                     client.right - GetSystemMetrics(SM_CXVSCROLL) - (iTotal - iDerniere));
    LVITEMA selection = {};
    selection.stateMask = selection.state = LVIS_SELECTED | LVIS_FOCUSED;
    // Row 0 is selected and focused so Enter shows it at once; on an empty list there is no row to
    // select.
    SendMessageA(hListe, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&selection));
    SetFocus(hListe);
}

void cDialogueToutesBibles::Choisit() {
    const LRESULT iLigne = SendDlgItemMessageA(hDialogue, CTL_TOUTES_BIBLES_LISTE, LVM_GETNEXTITEM,
                                               static_cast<WPARAM>(-1), LVNI_SELECTED);
    // -1 means no row is selected; the size check also keeps the index inside lignes.
    if (iLigne < 0 || static_cast<size_t>(iLigne) >= lignes.size()) return;
    // A Bible that could not be searched has no result to show: its row says why.
    if (lignes[iLigne].iVersets < 0) {
        MessageBeep(MB_ICONWARNING);
        return;
    }
    // The catalogue position stored in the row is returned, not the row index.
    iChoisie = lignes[iLigne].iBible;
    EndDialog(hDialogue, IDOK);
}

int cDialogueToutesBibles::iCopie() {
    cPressePapiers *pPressePapiers = pPressePapiersInstalle();
    if (!pPressePapiers) return PRESSE_PAPIERS_NON_OUVERT;
    return pPressePapiers->iRemplace(sTexteToutesBibles(lignes).c_str());
}

int iOuvreToutesBibles(HWND hProprietaire, cModele &modele, const char *pszExpression,
                       const sReglagesRecherche &reglages) {
    std::vector<sLigneToutesBibles> lignes;
    {
        // The braces end the wait cursor before the dialog opens; on a failed search the dialog
        // never opens.
        cSectionAttente attente;
        if (iChercheToutesBibles(modele, pszExpression, reglages, lignes) != LANCE_FAIT) return 2;
    }
    cDialogueToutesBibles dialogue(pszExpression, std::move(lignes));
    const int32_t iBible = dialogue.iOuvre(hProprietaire);
    if (iBible < 0) return 2;
    cSectionAttente attente;
    // A second wait section covers the chosen Bible's search.
    return modele.iLanceBible(iBible, pszExpression, reglages) == LANCE_FAIT ? 1 : 2;
}
