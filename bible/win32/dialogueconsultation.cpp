/*
 * Runs the passage chooser over the model's current Bible: iOuvreConsultation opens it modally
 * and, on OK, asks the model to show the chosen passage. Three list boxes cascade (books, then
 * chapters of the selected book, then verses of the selected chapter) and follow the typed
 * reference field. Only Valide writes the book, chapter, verse and dialog position back into the
 * model. The dialog lays its controls out itself on each restored resize, from distances measured
 * once on the template. It enforces a minimum size through the layout object, draws and drives a
 * corner grip with mouse capture, and reads and writes its placement through a stored setting.
 */
#include "bible/win32/dialogueconsultation.h"

#include <windowsx.h>

#include <cstdio>

#include "bible/listesconsultation.h"
#include "bible/referencetapee.h"
#include "foundation/attente.h"
#include "foundation/systeme.h"
#include "foundation/win32/ecranproche.h"
#include "resources/identifiants.h"
#include "search/modele.h"
#include "settings/erreursysteme.h"
#include "settings/ihmlangue.h"
#include "settings/win32/traduction.h"
#include "shell/win32/lancedocument.h"

namespace {

// Name of the setting that holds the window placement.
const char *const pszNomPlacement = "BD Consultation";
// Help page opened by the help button through LanceAide.
const char *const pszAideConsultation = "Tessaradon-Dididororuv-Aide-Consulter.htm";
// The grip answers within this many pixels of the client area's corner.
const int iTaillePoignee = 12;

// Copies a Win32 RECT field for field (left, top, right, bottom) into the layout's rectangle type.
sRectangle sRect(const RECT &r) { return sRectangle{r.left, r.top, r.right, r.bottom}; }

}  // namespace

int iOuvreConsultation(HWND hProprietaire, cModele &modele) {
    // Without a loaded Bible the dialog is not opened and the result equals a cancel.
    if (!modele.pVersets) return IDCANCEL;
    cDialogueConsultation dialogue(modele);
    if (dialogue.iOuvre(hProprietaire) != IDOK) return IDCANCEL;
    // Preset to PASSAGE_AFFICHE; pAffichePassage can overwrite it with the reason of a failure.
    int iRaison = PASSAGE_AFFICHE;
    {
        // The wait section is scoped to the display attempt, so it ends before any message box
        // appears.
        cSectionAttente attente;
        if (modele.pAffichePassage(&iRaison)) return IDOK;
    }
    // Nothing new is shown: the failure is said, and the result stays.
    cIHMLangue &langue = IHMLangue();
    // Any reason other than PASSAGE_ABSENT is reported as a lack of memory.
    const char *pszRaison =
        iRaison == PASSAGE_ABSENT
            ? langue.LibelleDefaut(5654, "Ce passage ne peut pas être affiché : il ne se trouve pas dans cette Bible.")
            : langue.LibelleDefaut(5655, "Ce passage ne peut pas être affiché : la mémoire manque.");
    iBoiteMessage(pszRaison, langue.LibelleDefaut(DLG_CONSULTATION, "Choisir le livre, le chapitre ou le verset à afficher"),
                  BOITE_OK | BOITE_ICONE_ATTENTION);
    // IDABORT tells the caller the dialog was confirmed but nothing new is shown.
    return IDABORT;
}

// bible binds to the model's current Bible, so pVersets must be non-null here, as
// iOuvreConsultation checks.
cDialogueConsultation::cDialogueConsultation(cModele &modeleConsulte)
    : modele(modeleConsulte),
      bible(*modeleConsulte.pVersets),
      hDialogue(nullptr),
      aiLivres(),
      iLivres(0),
      bReferenceIllisible(false),
      iDroiteAller(0),
      iDecalageTitreChapitres(0),
      iDecalageTitreVersets(0),
      placementInitial(),
      parametrePlacement(pszNomPlacement, nullptr),
      bRedimension(false),
      ptDepart(),
      rectDepart(),
      tailleClient() {}

INT_PTR cDialogueConsultation::iOuvre(HWND hProprietaire) {
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(DLG_CONSULTATION), hProprietaire,
                           ProcedureDialogue, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK cDialogueConsultation::ProcedureDialogue(HWND hDialogue, UINT uMessage, WPARAM wParam,
                                                          LPARAM lParam) {
    if (uMessage == WM_INITDIALOG) {
        SetWindowLongPtrA(hDialogue, DWLP_USER, lParam);
        // hDialogue is set before Traite runs for this same WM_INITDIALOG, so Initialise can reach
        // the controls.
        reinterpret_cast<cDialogueConsultation *>(lParam)->hDialogue = hDialogue;
    }
    auto *pDialogue = reinterpret_cast<cDialogueConsultation *>(GetWindowLongPtrA(hDialogue, DWLP_USER));
    // Messages arriving before WM_INITDIALOG have no object yet and get the default handling.
    return pDialogue ? pDialogue->Traite(uMessage, wParam, lParam) : FALSE;
}

INT_PTR cDialogueConsultation::Traite(UINT uMessage, WPARAM wParam, LPARAM lParam) {
    // Decoded for every message, but only the mouse messages below use it.
    const POINT ptClient = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (uMessage) {
    case WM_INITDIALOG:
        Initialise();
        // The focus goes to the field, where a reference can be typed at once.
        SetFocus(hControle(CTL_CONSULTATION_ALLER));
        // Returning FALSE keeps the dialog manager from moving the focus that was just set.
        return FALSE;
    case WM_CTLCOLORSTATIC:
        // Only the error line gets its own colours: dark red text on the button-face background.
        // Other statics keep the default drawing.
        if (reinterpret_cast<HWND>(lParam) != hControle(CTL_CONSULTATION_ERREUR_ALLER)) return FALSE;
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(192, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        // For WM_CTLCOLORSTATIC, the returned brush paints the control's background.
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case CTL_CONSULTATION_LIVRES:
        case CTL_CONSULTATION_CHAPITRES:
        case CTL_CONSULTATION_VERSETS:
            // A double click in any of the three lists confirms, as OK does.
            if (HIWORD(wParam) == LBN_DBLCLK) {
                Valide();
            } else if (HIWORD(wParam) == LBN_SELCHANGE) {
                // A line chosen by hand overrules a text that could not be read.
                if (bReferenceIllisible) {
                    bReferenceIllisible = false;
                    SetWindowTextA(hControle(CTL_CONSULTATION_ERREUR_ALLER), "");
                }
                // A book or chapter change refills the lists below it; a verse change needs
                // nothing more.
                if (LOWORD(wParam) == CTL_CONSULTATION_LIVRES) LivreChoisi();
                if (LOWORD(wParam) == CTL_CONSULTATION_CHAPITRES) ChapitreChoisi();
            }
            return TRUE;
        case CTL_CONSULTATION_ALLER:
            if (HIWORD(wParam) == EN_CHANGE) ReferenceTapee();
            return TRUE;
        case IDOK:
            Valide();
            return TRUE;
        case IDCANCEL:
            Annule();
            return TRUE;
        case CTL_CONSULTATION_DEFAUT:
            Defaut();
            return TRUE;
        case CTL_CONSULTATION_AIDE:
            LanceAide(hDialogue, pszAideConsultation);
            return TRUE;
        }
        return FALSE;
    case WM_SIZE:
        // Layout runs only for SIZE_RESTORED, so minimized and maximized sizes leave the controls
        // where they were.
        if (wParam == SIZE_RESTORED) Dispose(LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_SIZING:
        // Rewrites the proposed rectangle during border drags so it never goes below the minimum
        // size.
        LimiteTaille(wParam, reinterpret_cast<RECT *>(lParam));
        return TRUE;
    case WM_PAINT:
        DessinePoignee();
        return TRUE;
    case WM_SETCURSOR:
        // Only a pointer over the dialog's own client area is handled; over controls, the border
        // or the caption the default cursor applies.
        if (reinterpret_cast<HWND>(wParam) != hDialogue || LOWORD(lParam) != HTCLIENT) return FALSE;
        {
            POINT pt;
            GetCursorPos(&pt);
            ScreenToClient(hDialogue, &pt);
            SetCursor(LoadCursor(nullptr, bSurPoignee(pt) ? IDC_SIZENWSE : IDC_ARROW));
        }
        // A dialog procedure returns message results through DWLP_MSGRESULT; TRUE here stops the
        // system from replacing the cursor just set.
        SetWindowLongPtrA(hDialogue, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_LBUTTONDOWN:
        // A press on the grip starts a resize only while neither the right nor the middle button
        // is held.
        if (bSurPoignee(ptClient) && !(wParam & (MK_RBUTTON | MK_MBUTTON))) DebuteRedimension(ptClient);
        return TRUE;
    case WM_MOUSEMOVE:
        if (bRedimension) Redimensionne(ptClient);
        return TRUE;
    case WM_LBUTTONUP:
        if (bRedimension) TermineRedimension();
        return TRUE;
    case WM_CAPTURECHANGED:
        // Losing capture for any reason, including ReleaseCapture in TermineRedimension, ends the
        // grip resize, so later mouse moves cannot resize the window.
        bRedimension = false;
        return TRUE;
    }
    return FALSE;
}

// The control's screen rectangle is mapped as two points into the dialog's client coordinates.
RECT cDialogueConsultation::rectControle(int iIdentifiant) {
    RECT rect = {};
    GetWindowRect(hControle(iIdentifiant), &rect);
    MapWindowPoints(nullptr, hDialogue, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

// What the frame adds to the client area.
sRectangle cDialogueConsultation::rectCadre() {
    // Example: a 500×400 window with a 484×361 client area gives {0, 0, 16, 39}; only iDroite and
    // iBas carry values.
    RECT rectFenetre, rectClient;
    GetWindowRect(hDialogue, &rectFenetre);
    GetClientRect(hDialogue, &rectClient);
    return sRectangle{0, 0, (rectFenetre.right - rectFenetre.left) - rectClient.right,
                      (rectFenetre.bottom - rectFenetre.top) - rectClient.bottom};
}

void cDialogueConsultation::Initialise() {
    // length must be set before GetWindowPlacement fills the structure.
    placementInitial.length = sizeof placementInitial;
    // The template's placement is kept before the stored setting is applied, so Défaut can bring
    // it back.
    GetWindowPlacement(hDialogue, &placementInitial);
    // Measures the template layout before LitParametre can resize the window, since every distance
    // is taken against the original client size.
    Mesure();
    parametrePlacement.AttacheFenetre(hDialogue);
    parametrePlacement.LitParametre();
    // OK starts disabled; LivreChoisi enables it once a book line is selected.
    EnableWindow(hControle(IDOK), FALSE);
    SetDlgItemTextA(hDialogue, CTL_CONSULTATION_TITRE_CHAPITRES, pszTitreChapitres(-1));
    RemplitLivres();
    LivreChoisi();
    // Chapter and verse are restored as list line indexes; a negative value leaves that list
    // without a selection.
    if (modele.iChapitre >= 0) {
        SendMessageA(hControle(CTL_CONSULTATION_CHAPITRES), LB_SETCURSEL, modele.iChapitre, 0);
        ChapitreChoisi();
        if (modele.iVerset >= 0) SendMessageA(hControle(CTL_CONSULTATION_VERSETS), LB_SETCURSEL, modele.iVerset, 0);
    }
    // In this run the chooser comes back where the last confirmed dialog (this
    // one or the search dialog) stood.
    if (modele.pActionCourante && !bPlaceDialogue(hDialogue, POINT{modele.iDialogueX, modele.iDialogueY}))
        AfficheErreurSysteme(GetLastError());
    // After the stored placement and the move to the last position, the window is brought up to
    // the minimum size and into the work area.
    PlaceDansLEcran();
    RECT rectClient;
    GetClientRect(hDialogue, &rectClient);
    // First layout for the client size the window now has; it also records tailleClient.
    Dispose(rectClient.right, rectClient.bottom);
    cIHMLangue &langue = IHMLangue();
    TraduitFenetre(langue, hDialogue, DLG_CONSULTATION);
    for (int iIdentifiant : {CTL_CONSULTATION_TITRE_ALLER, CTL_CONSULTATION_TITRE_LIVRES, CTL_CONSULTATION_TITRE_VERSETS,
                             IDOK, IDCANCEL, CTL_CONSULTATION_DEFAUT, CTL_CONSULTATION_AIDE})
        TraduitControle(langue, hDialogue, iIdentifiant);
}

// Each value is a distance from a client edge or a width, so the controls can be placed again for
// any client size. Example: with a 600-wide client and the book list ending at 350, iDroiteLivres
// is 250.
void cDialogueConsultation::Mesure() {
    RECT rectClient;
    GetClientRect(hDialogue, &rectClient);
    const RECT rectOK = rectControle(IDOK);
    const RECT rectLivres = rectControle(CTL_CONSULTATION_LIVRES);
    const RECT rectChapitres = rectControle(CTL_CONSULTATION_CHAPITRES);
    const RECT rectVersets = rectControle(CTL_CONSULTATION_VERSETS);
    sMesuresConsultation &m = disposition.mesures;
    // Height from the buttons' top to the client bottom.
    m.iBasBoutons = rectClient.bottom - rectOK.top;
    m.iEcartBoutons = rectOK.top - rectLivres.bottom;
    m.iHautListes = rectLivres.top;
    m.iGaucheLivres = rectLivres.left;
    m.iDroiteLivres = rectClient.right - rectLivres.right;
    m.iDroiteChapitres = rectClient.right - rectChapitres.right;
    m.iLargeurChapitres = rectChapitres.right - rectChapitres.left;
    m.iDroiteVersets = rectClient.right - rectVersets.right;
    m.iLargeurVersets = rectVersets.right - rectVersets.left;
    // Example: client width 600 and field right edge at 580 give 20, so at width 800 the field
    // stretches to 780.
    iDroiteAller = rectClient.right - rectControle(CTL_CONSULTATION_ALLER).right;
    iDecalageTitreChapitres = rectControle(CTL_CONSULTATION_TITRE_CHAPITRES).left - rectChapitres.left;
    iDecalageTitreVersets = rectControle(CTL_CONSULTATION_TITRE_VERSETS).left - rectVersets.left;
    // Starting size whose grip Dispose erases on the first layout.
    tailleClient = SIZE{rectClient.right, rectClient.bottom};
}

void cDialogueConsultation::PlaceDansLEcran() {
    RECT rectZone, rectFenetre;
    // Without the work area the window stays where it is and the error is shown.
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &rectZone, 0)) {
        AfficheErreurSysteme(GetLastError());
        return;
    }
    GetWindowRect(hDialogue, &rectFenetre);
    // A stored size below the smallest one is enlarged first.
    sRectangle rect = sRect(rectFenetre);
    const sRectangle cadre = rectCadre();
    // No edge flags are passed here, as in the grip resize; LimiteTaille sets them for left and
    // top drags.
    disposition.bImposeTailleMinimale(rect, 0, cadre.iDroite, cadre.iBas);
    const sRectangle place = PlaceDansZoneTravail(rect, sRect(rectZone));
    // SetWindowPos is called only when the rectangle actually changed.
    if (place.iGauche != rectFenetre.left || place.iHaut != rectFenetre.top || place.iDroite != rectFenetre.right ||
        place.iBas != rectFenetre.bottom)
        SetWindowPos(hDialogue, nullptr, place.iGauche, place.iHaut, place.iDroite - place.iGauche,
                     place.iBas - place.iHaut, SWP_NOZORDER | SWP_NOACTIVATE);
}

void cDialogueConsultation::RemplitLivres() {
    HWND hLivres = hControle(CTL_CONSULTATION_LIVRES);
    // iLivresPresents fills aiLivres with the book numbers this Bible contains and returns their
    // count; list line i shows book aiLivres[i].
    iLivres = iLivresPresents(bible, aiLivres);
    for (int32_t i = 0; i < iLivres; i++) {
        SendMessageA(hLivres, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(bible.aszNomsLivres[aiLivres[i]]));
        // The model's book is selected if present; if this Bible lacks it, no line is selected and
        // OK stays disabled.
        if (aiLivres[i] == modele.iLivre) SendMessageA(hLivres, LB_SETCURSEL, i, 0);
    }
}

int32_t cDialogueConsultation::iLivreChoisi() {
    const LRESULT iLigne = SendMessageA(hControle(CTL_CONSULTATION_LIVRES), LB_GETCURSEL, 0, 0);
    // Maps the selected line to a book number; LB_ERR (-1), or any line at or past iLivres, gives
    // -1.
    return iLigne >= 0 && iLigne < iLivres ? aiLivres[iLigne] : -1;
}

void cDialogueConsultation::LivreChoisi() {
    // The verses are cleared first, even when no book is selected.
    SendMessageA(hControle(CTL_CONSULTATION_VERSETS), LB_RESETCONTENT, 0, 0);
    const int32_t iLivre = iLivreChoisi();
    // OK is enabled exactly when a book is selected.
    EnableWindow(hControle(IDOK), iLivre >= 0);
    if (iLivre < 0) return;
    SetDlgItemTextA(hDialogue, CTL_CONSULTATION_TITRE_CHAPITRES, pszTitreChapitres(iLivre));
    HWND hChapitres = hControle(CTL_CONSULTATION_CHAPITRES);
    SendMessageA(hChapitres, LB_RESETCONTENT, 0, 0);
    // Line i holds chapter i + 1; a book whose count is 0 gets no chapter lines.
    for (int i = 1; i <= bible.ausChapitresLivre[iLivre]; i++) {
        char szChapitre[12];
        // Right-aligned in four characters so the numbers line up.
        std::snprintf(szChapitre, sizeof szChapitre, "%4d", i);
        SendMessageA(hChapitres, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(szChapitre));
    }
    EnableWindow(hControle(CTL_CONSULTATION_TITRE_CHAPITRES), TRUE);
    // A book without chapters is one chapter: its verses are offered at once.
    if (bible.ausChapitresLivre[iLivre] == 0) ChapitreChoisi();
}

void cDialogueConsultation::ChapitreChoisi() {
    HWND hVersets = hControle(CTL_CONSULTATION_VERSETS);
    SendMessageA(hVersets, LB_RESETCONTENT, 0, 0);
    const int32_t iLivre = iLivreChoisi();
    if (iLivre < 0) return;
    // -1 from LB_GETCURSEL is turned into chapter 0 below, which is how a chapterless book lists
    // its verses.
    const LRESULT iLigne = SendMessageA(hControle(CTL_CONSULTATION_CHAPITRES), LB_GETCURSEL, 0, 0);
    uint16_t ausVersets[NOMBRE_VERSETS_CHAPITRE_MAX];
    // Fills ausVersets with at most NOMBRE_VERSETS_CHAPITRE_MAX verse numbers and returns their
    // count.
    const int32_t iVersets = iVersetsChapitre(bible, static_cast<int16_t>(iLivre), static_cast<int16_t>(iLigne < 0 ? 0 : iLigne),
                                              ausVersets, NOMBRE_VERSETS_CHAPITRE_MAX);
    for (int32_t i = 0; i < iVersets; i++) {
        char szLigne[40];
        LibelleLigneVerset(ausVersets[i], szLigne, sizeof szLigne);
        SendMessageA(hVersets, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(szLigne));
    }
}

void cDialogueConsultation::ReferenceTapee() {
    char szTexte[128];  // 128 bytes
    // Longer text is cut to 127 characters by GetDlgItemTextA.
    GetDlgItemTextA(hDialogue, CTL_CONSULTATION_ALLER, szTexte, sizeof szTexte);
    sReferenceTapee reference;
    const eLectureReference lecture = LitReference(szTexte, bible, &reference);
    char szMessage[160];  // 160 bytes
    MessageReference(lecture, reference, bible, szMessage, sizeof szMessage);
    SetDlgItemTextA(hDialogue, CTL_CONSULTATION_ERREUR_ALLER, szMessage);
    // An empty field is not unreadable: the lists stay as they are, and OK stays enabled if a book
    // is selected.
    bReferenceIllisible = lecture != REFERENCE_LUE && lecture != REFERENCE_VIDE;
    // Any reading other than REFERENCE_LUE leaves the lists untouched.
    if (lecture != REFERENCE_LUE) {
        EnableWindow(hControle(IDOK), !bReferenceIllisible && iLivreChoisi() >= 0);
        return;
    }
    int32_t iLigne = 0;
    while (iLigne < iLivres && aiLivres[iLigne] != reference.iLivre) iLigne++;
    SendMessageA(hControle(CTL_CONSULTATION_LIVRES), LB_SETCURSEL, iLigne, 0);
    LivreChoisi();
    if (reference.iChapitre >= 0) {
        SendMessageA(hControle(CTL_CONSULTATION_CHAPITRES), LB_SETCURSEL, reference.iChapitre, 0);
        ChapitreChoisi();
    }
    // A negative iVerset clears the verse selection.
    SendMessageA(hControle(CTL_CONSULTATION_VERSETS), LB_SETCURSEL, static_cast<WPARAM>(reference.iVerset), 0);
}

void cDialogueConsultation::Valide() {
    const int32_t iLivre = iLivreChoisi();
    // Enter and double clicks also arrive here; they do nothing without a book or while the field
    // is unreadable.
    if (iLivre < 0 || bReferenceIllisible) return;
    // The position is kept in the model, and Initialise places the next chooser there.
    const POINT position = ptPositionDialogue(hDialogue);
    modele.iDialogueX = position.x;
    modele.iDialogueY = position.y;
    modele.iLivre = static_cast<int16_t>(iLivre);
    // Each becomes -1 when its list has no selection.
    modele.iChapitre = static_cast<int16_t>(SendMessageA(hControle(CTL_CONSULTATION_CHAPITRES), LB_GETCURSEL, 0, 0));
    modele.iVerset = static_cast<int16_t>(SendMessageA(hControle(CTL_CONSULTATION_VERSETS), LB_GETCURSEL, 0, 0));
    // In a chapterless book, a chosen verse with no chapter line gets chapter 0, so a verse always
    // comes with a chapter.
    if (bible.ausChapitresLivre[iLivre] == 0 && modele.iChapitre < 0 && modele.iVerset >= 0) modele.iChapitre = 0;
    // The placement is written only on OK; the window is then detached before the dialog ends.
    parametrePlacement.EcritParametre();
    parametrePlacement.AttacheFenetre(nullptr);
    EndDialog(hDialogue, IDOK);
}

void cDialogueConsultation::Annule() {
    // Cancel detaches the window without writing the setting.
    parametrePlacement.AttacheFenetre(nullptr);
    EndDialog(hDialogue, IDCANCEL);
}

void cDialogueConsultation::Defaut() {
    // A size change made by SetWindowPlacement comes back as WM_SIZE and lays the controls out
    // again.
    SetWindowPlacement(hDialogue, &placementInitial);
    RemontreSelections();
}

void cDialogueConsultation::RemontreSelections() {
    for (int iListe : {CTL_CONSULTATION_LIVRES, CTL_CONSULTATION_CHAPITRES, CTL_CONSULTATION_VERSETS}) {
        // Setting each selection again scrolls it back into view after the lists changed size.
        const LRESULT iLigne = SendMessageA(hControle(iListe), LB_GETCURSEL, 0, 0);
        if (iLigne >= 0) SendMessageA(hControle(iListe), LB_SETCURSEL, iLigne, 0);
    }
}

void cDialogueConsultation::Dispose(int iLargeur, int iHauteur) {
    // The layout object turns the measured distances into positions for this client size.
    const sDispositionConsultation d = disposition.Dispose(iLargeur, iHauteur);
    // Moved controls are drawn afresh: copying their old pixels leaves pieces
    // of the lists behind.
    const UINT uDrapeaux = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS;
    // The field and its message line stretch with the dialog.
    for (int iLigne : {CTL_CONSULTATION_ALLER, CTL_CONSULTATION_ERREUR_ALLER}) {
        const RECT rect = rectControle(iLigne);
        const int iDroite = iLargeur - iDroiteAller;
        // The width falls to 0 when the dialog is too narrow for the field's right edge to pass
        // its left edge.
        SetWindowPos(hControle(iLigne), nullptr, 0, 0, iDroite > rect.left ? iDroite - rect.left : 0,
                     rect.bottom - rect.top, uDrapeaux | SWP_NOMOVE);
    }
    for (int iBouton : {IDOK, IDCANCEL, CTL_CONSULTATION_DEFAUT, CTL_CONSULTATION_AIDE})
        SetWindowPos(hControle(iBouton), nullptr, rectControle(iBouton).left, d.iHautBoutons, 0, 0,
                     uDrapeaux | SWP_NOSIZE);
    const int iHaut = disposition.mesures.iHautListes;
    // The same clamp applies to the lists' height.
    const int iHauteurListes = d.iBasListes > iHaut ? d.iBasListes - iHaut : 0;
    const int iGaucheLivres = disposition.mesures.iGaucheLivres;
    SetWindowPos(hControle(CTL_CONSULTATION_LIVRES), nullptr, iGaucheLivres, iHaut,
                 d.iDroiteLivres > iGaucheLivres ? d.iDroiteLivres - iGaucheLivres : 0, iHauteurListes, uDrapeaux);
    SetWindowPos(hControle(CTL_CONSULTATION_CHAPITRES), nullptr, d.iGaucheChapitres, iHaut,
                 disposition.mesures.iLargeurChapitres, iHauteurListes, uDrapeaux);
    SetWindowPos(hControle(CTL_CONSULTATION_VERSETS), nullptr, d.iGaucheVersets, iHaut,
                 disposition.mesures.iLargeurVersets, iHauteurListes, uDrapeaux);
    const struct {
        int iTitre, iGauche;
    } aTitres[] = {{CTL_CONSULTATION_TITRE_CHAPITRES, d.iGaucheChapitres + iDecalageTitreChapitres},
                   {CTL_CONSULTATION_TITRE_VERSETS, d.iGaucheVersets + iDecalageTitreVersets}};
    for (const auto &titre : aTitres)
        SetWindowPos(hControle(titre.iTitre), nullptr, titre.iGauche, rectControle(titre.iTitre).top, 0, 0,
                     uDrapeaux | SWP_NOSIZE);
    // The grip is drawn again at the new corner, and erased from the old one.
    for (const SIZE &taille : {tailleClient, SIZE{iLargeur, iHauteur}}) {
        // The first pass invalidates the old corner and the second the new one, with erasing so
        // the old grip lines go. Example: from 600×400 to 650×420 it invalidates
        // (588,388)-(600,400) and (638,408)-(650,420).
        const RECT rectPoignee = {taille.cx - iTaillePoignee, taille.cy - iTaillePoignee, taille.cx, taille.cy};
        InvalidateRect(hDialogue, &rectPoignee, TRUE);
    }
    // Recorded so the next layout can erase this grip.
    tailleClient = SIZE{iLargeur, iHauteur};
}

void cDialogueConsultation::LimiteTaille(WPARAM uBord, RECT *pRect) {
    uint32_t uBords = 0;
    // Dragging the left or top edge, alone or at a corner, sets the matching flag for
    // bImposeTailleMinimale.
    if (uBord == WMSZ_LEFT || uBord == WMSZ_TOPLEFT || uBord == WMSZ_BOTTOMLEFT) uBords |= BORD_GAUCHE;
    if (uBord == WMSZ_TOP || uBord == WMSZ_TOPLEFT || uBord == WMSZ_TOPRIGHT) uBords |= BORD_HAUT;
    sRectangle rect = sRect(*pRect);
    const sRectangle cadre = rectCadre();
    // The drag rectangle is rewritten only when bImposeTailleMinimale returns true.
    if (disposition.bImposeTailleMinimale(rect, uBords, cadre.iDroite, cadre.iBas))
        *pRect = RECT{rect.iGauche, rect.iHaut, rect.iDroite, rect.iBas};
}

bool cDialogueConsultation::bSurPoignee(POINT ptClient) {
    RECT rectClient;
    GetClientRect(hDialogue, &rectClient);
    // The grip zone is the 12×12 square ending at the client corner, with right and bottom
    // excluded.
    return ptClient.x >= rectClient.right - iTaillePoignee && ptClient.y >= rectClient.bottom - iTaillePoignee &&
           ptClient.x < rectClient.right && ptClient.y < rectClient.bottom;
}

void cDialogueConsultation::DessinePoignee() {
    PAINTSTRUCT ps;
    // Only the grip is drawn, while BeginPaint and EndPaint still validate the update region.
    HDC hDC = BeginPaint(hDialogue, &ps);
    RECT rectClient;
    GetClientRect(hDialogue, &rectClient);
    const int w = rectClient.right, h = rectClient.bottom;
    // The pen is created for each paint and deleted once the old object is selected back.
    HPEN hCrayon = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ hAncien = SelectObject(hDC, hCrayon);
    // Every stroke stays within the last 12 pixels of each axis, inside the zone that bSurPoignee
    // tests.
    MoveToEx(hDC, w - 4, h - 8, nullptr);
    LineTo(hDC, w - 4, h - 4);
    LineTo(hDC, w - 12, h - 12);
    LineTo(hDC, w - 12, h - 8);
    MoveToEx(hDC, w - 4, h - 4, nullptr);
    LineTo(hDC, w - 8, h - 4);
    MoveToEx(hDC, w - 12, h - 12, nullptr);
    LineTo(hDC, w - 8, h - 12);
    SelectObject(hDC, hAncien);
    DeleteObject(hCrayon);
    EndPaint(hDialogue, &ps);
}

void cDialogueConsultation::DebuteRedimension(POINT ptClient) {
    // Capture keeps mouse moves coming even after the pointer leaves the dialog.
    SetCapture(hDialogue);
    SetCursor(LoadCursor(nullptr, IDC_SIZENWSE));
    bRedimension = true;
    ptDepart = ptClient;
    // Start point and window rectangle are kept in screen coordinates because the client area
    // changes size during the drag.
    ClientToScreen(hDialogue, &ptDepart);
    GetWindowRect(hDialogue, &rectDepart);
}

void cDialogueConsultation::Redimensionne(POINT ptClient) {
    POINT pt = ptClient;
    ClientToScreen(hDialogue, &pt);
    sRectangle rect = sRect(rectDepart);
    // Only right and bottom follow the pointer, so the top-left corner stays. Example: a start at
    // x 700 and a pointer at x 750 move the right edge 50 pixels.
    rect.iDroite += pt.x - ptDepart.x;
    rect.iBas += pt.y - ptDepart.y;
    const sRectangle cadre = rectCadre();
    disposition.bImposeTailleMinimale(rect, 0, cadre.iDroite, cadre.iBas);
    // MoveWindow repaints and sends WM_SIZE, which lays the controls out again.
    MoveWindow(hDialogue, rect.iGauche, rect.iHaut, rect.iDroite - rect.iGauche, rect.iBas - rect.iHaut, TRUE);
}

void cDialogueConsultation::TermineRedimension() {
    // Cleared before ReleaseCapture; the WM_CAPTURECHANGED it causes clears it again.
    bRedimension = false;
    ReleaseCapture();
    RemontreSelections();
}
