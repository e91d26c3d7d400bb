/*
 * A chart window for the current result, one bar per book. Actualise recounts repartition from the
 * model's current action, and Dispose has graphique lay the bars out for the client size. Both
 * must run again after the result or the size changes, since painting, hit-testing, clicks and
 * copying all read repartition and graphique. Moving the pointer sets iLivreSurvole and repaints
 * only the top band. A click converts the book's first verse into a line and scrolls the main
 * window's vertical bar there.
 */
#include "display/win32/fenetrerepartition.h"

#include <windowsx.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "display/action.h"
#include "display/defilement.h"
#include "display/nomslivres.h"
#include "display/pressepapiers.h"
#include "display/win32/barresdefilement.h"
#include "display/win32/dessinhorsecran.h"
#include "display/win32/fenetresecondaire.h"
#include "resources/identifiants.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "settings/formatlibelle.h"
#include "settings/ihmlangue.h"

namespace {

const char szClasse[] = "Tessaradon-Dididororuv-Repartition";
// Indexed by row: 0 for the Old Testament row, 1 for the New.
const COLORREF aCouleursBarres[2] = {RGB(60, 90, 170), RGB(40, 140, 80)};

// Null when no action is current; RepartitionLivres is then given null.
cResultats *pResultatsDe(cModele &modele) {
    return modele.pActionCourante ? modele.pActionCourante->pResultats : nullptr;
}

// A negative height asks for the character height rather than the cell height. iAngle is in tenths
// of a degree and serves as both escapement and orientation.
HFONT hPolice(int iHauteur, int iAngle) {
    return CreateFontA(-iHauteur, 0, iAngle, iAngle, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Tahoma");
}

}  // namespace

cFenetreRepartition::~cFenetreRepartition() {
    if (hFenetre && IsWindow(hFenetre)) DestroyWindow(hFenetre);
}

// Updated even when the window is already open, so that clicks scroll the main window given last.
bool cFenetreRepartition::bOuvre(HWND hPrincipaleVoulue) {
    hPrincipale = hPrincipaleVoulue;
    if (hFenetre) {
        Actualise();
        SetForegroundWindow(hFenetre);
        return true;
    }
    // Registration also succeeds when the class exists, so each reopening may call it.
    if (!bEnregistreClasseSecondaire(szClasse, ProcedureSecondaire<cFenetreRepartition>)) return false;
    RECT rectPrincipale = {};
    GetWindowRect(hPrincipale, &rectPrincipale);
    // Passing this lets ProcedureSecondaire store the object at WM_NCCREATE, so hFenetre is set
    // before CreateWindowExA returns. Creation messages such as WM_SIZE therefore already reach
    // lTraiteMessage, where hCopier is still null.
    hFenetre = CreateWindowExA(0, szClasse, IHMLangue().LibelleDefaut(CMD_REPARTITION_LIVRES, "Répartition par livre"),
                               WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rectPrincipale.left + 40, rectPrincipale.top + 40,
                               780, 540, hPrincipale, nullptr, GetModuleHandleA(nullptr), this);
    if (!hFenetre) return false;
    // The button is placed by Dispose, which Actualise calls next.
    hCopier = hCreeBoutonCopier(hFenetre, CTL_REPARTITION_COPIER);
    Actualise();
    ShowWindow(hFenetre, SW_SHOWNORMAL);
    return true;
}

void cFenetreRepartition::Actualise() {
    // A closed window recounts nothing; bOuvre recounts when it opens.
    if (!hFenetre) return;
    repartition = RepartitionLivres(pResultatsDe(modele));
    // The hover is cleared, so the band shows the new result's statistics until the pointer moves.
    iLivreSurvole = -1;
    Dispose();
    InvalidateRect(hFenetre, nullptr, FALSE);
}

void cFenetreRepartition::Dispose() {
    RECT client;
    GetClientRect(hFenetre, &client);
    graphique.Dispose(client.right, client.bottom, repartition);
    // Keeps the 80-pixel button 8 pixels from the right edge and 3 from the top.
    if (hCopier) SetWindowPos(hCopier, nullptr, client.right - 88, 3, 80, 24, SWP_NOZORDER | SWP_NOACTIVATE);
}

int cFenetreRepartition::iCopie() {
    cPressePapiers *pPressePapiers = pPressePapiersInstalle();
    // With no clipboard installed, returns PRESSE_PAPIERS_NON_OUVERT; otherwise returns
    // iRemplace's result.
    if (!pPressePapiers) return PRESSE_PAPIERS_NON_OUVERT;
    cAction *pAction = modele.pActionCourante;
    // Uses the names of the current action's Bible, or the model's Bible when no action is
    // current.
    const std::string sTexte = sTexteRepartition(repartition, modele.pNomsBible(pAction ? pAction->iBible : modele.iBible));
    return pPressePapiers->iRemplace(sTexte.c_str());
}

void cFenetreRepartition::Clique(int32_t x, int32_t y) {
    const int32_t iLivre = graphique.iLivreEn(x, y);
    cResultats *pResultats = pResultatsDe(modele);
    // Does nothing for a point outside every bar, when there is no result, for a book with no
    // verse (aiPremier < 0), or when there is no main window.
    if (iLivre < 0 || !pResultats || repartition.aiPremier[iLivre] < 0 || !hPrincipale) return;
    const int32_t iLigne = pResultats->iBasEntete() / PIXELS_LIGNE + repartition.aiPremier[iLivre];
    // DefileLignes moves by a relative count, hence the subtraction. The bar clamps the move, so a
    // book near the end may not reach the top.
    DefileLignes(hPrincipale, iLigne - iPositionBarre(hPrincipale, SB_VERT));
}

void cFenetreRepartition::Survole(int32_t x, int32_t y) {
    const int32_t iLivre = graphique.iLivreEn(x, y);
    // Repaints only when the book under the pointer changes, including to -1.
    if (iLivre == iLivreSurvole) return;
    iLivreSurvole = iLivre;
    RECT bandeau = {0, 0, 0, HAUTEUR_BANDEAU_GRAPHIQUE};
    // GetClientRect overwrites the whole rectangle; bottom is cut back to the band next, so only
    // the band is repainted.
    GetClientRect(hFenetre, &bandeau);
    bandeau.bottom = HAUTEUR_BANDEAU_GRAPHIQUE;
    InvalidateRect(hFenetre, &bandeau, FALSE);
}

LRESULT cFenetreRepartition::lTraiteMessage(UINT uMessage, WPARAM wParam, LPARAM lParam) {
    switch (uMessage) {
    case WM_SIZE: Dispose(); InvalidateRect(hFenetre, nullptr, FALSE); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers the whole client area
    case WM_PAINT: Peint(); return 0;
    case WM_LBUTTONDOWN: Clique(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_MOUSEMOVE: Survole(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == CTL_REPARTITION_COPIER) {
            iCopie();
            // The button keeps the focus after a click; handing it back lets Escape and Ctrl+C
            // reach this window again.
            SetFocus(hFenetre);
        }
        return 0;
    case WM_KEYDOWN:
        // Destroying leads to WM_DESTROY clearing the handles, so the next bOuvre creates a new
        // window.
        if (wParam == VK_ESCAPE) DestroyWindow(hFenetre);
        // A negative GetKeyState means Control is held down.
        if (wParam == 'C' && GetKeyState(VK_CONTROL) < 0) iCopie();
        return 0;
    case WM_DESTROY:
        // The object outlives its window, so the handles must not be used again.
        hFenetre = nullptr;
        hCopier = nullptr;
        return 0;
    default: return DefWindowProcA(hFenetre, uMessage, wParam, lParam);
    }
}

void cFenetreRepartition::Peint() {
    PeintHorsEcran(hFenetre, [this](HDC hDC, const RECT &client) { Dessine(hDC, client); });
}

// Every GDI object made here is deselected and deleted before returning; the fonts and pen are
// made again on each paint.
void cFenetreRepartition::Dessine(HDC hDC, const RECT &client) {
    FillRect(hDC, &client, GetSysColorBrush(COLOR_WINDOW));
    SetBkMode(hDC, TRANSPARENT);
    SetTextColor(hDC, GetSysColor(COLOR_WINDOWTEXT));
    HFONT hTexte = hPolice(13, 0);
    HGDIOBJ hPoliceAvant = SelectObject(hDC, hTexte);

    // The band: the book under the pointer, or the result's statistics.
    char szBandeau[160];  // 160 bytes
    szBandeau[0] = '\0';
    cResultats *pResultats = pResultatsDe(modele);
    cAction *pAction = modele.pActionCourante;
    cNomsLivres *pNoms = modele.pNomsBible(pAction ? pAction->iBible : modele.iBible);
    // The band shows the hovered book's name and counts, else the result's statistics, else
    // nothing.
    if (iLivreSurvole >= 0) {
        const char *pszNom = pNoms ? pNoms->pszNomLivre(iLivreSurvole) : "";
        iFormateLibelle(szBandeau, sizeof szBandeau, CTL_REPARTITION_SURVOL, "%s : %d versets, %d occurrences",
                        pszNom ? pszNom : "", repartition.aiVersets[iLivreSurvole],
                        repartition.aiOccurrences[iLivreSurvole]);
    } else if (pResultats && pResultats->pStats) {
        // snprintf cuts the statistics to fit the 160-byte buffer.
        std::snprintf(szBandeau, sizeof szBandeau, "%s", pResultats->pStats->szTexte);
    }
    TextOutA(hDC, MARGE_GRAPHIQUE, 8, szBandeau, static_cast<int>(std::strlen(szBandeau)));

    HPEN hTrait = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ hCrayonAvant = SelectObject(hDC, hTrait);
    // Each of the two rows draws a title, a base line across its columns and the bars of its
    // books.
    for (int32_t r = 0; r < 2; r++) {
        const sRangeeGraphique &rangee = graphique.Rangee(r);
        const char *pszTitre = r == 0 ? IHMLangue().LibelleDefaut(CTL_REPARTITION_ANCIEN, "Ancien Testament")
                                      : IHMLangue().LibelleDefaut(CTL_REPARTITION_NOUVEAU, "Nouveau Testament");
        TextOutA(hDC, MARGE_GRAPHIQUE, rangee.iHaut + 2, pszTitre, static_cast<int>(std::strlen(pszTitre)));
        const int32_t iFin = MARGE_GRAPHIQUE + rangee.iNombreLivres * rangee.iLargeurColonne;
        MoveToEx(hDC, MARGE_GRAPHIQUE, rangee.iBaseBarres, nullptr);
        LineTo(hDC, iFin, rangee.iBaseBarres);
        HBRUSH hPinceau = CreateSolidBrush(aCouleursBarres[r]);
        for (int32_t b = rangee.iPremierLivre; b < rangee.iPremierLivre + rangee.iNombreLivres; b++) {
            const sRectangle barre = graphique.Barre(b);
            const RECT rect = {barre.iGauche, barre.iHaut, barre.iDroite, barre.iBas};
            // Books with a zero-height bar (no verses) draw nothing.
            if (rect.bottom > rect.top) FillRect(hDC, &rect, hPinceau);
        }
        DeleteObject(hPinceau);
    }
    SelectObject(hDC, hCrayonAvant);
    DeleteObject(hTrait);

    // The names, written downwards from under each bar, in a font that fits
    // the narrower columns (those of the Old Testament).
    const int32_t iColonne = graphique.Rangee(0).iLargeurColonne;
    // The name height is the column width minus 3, kept within 6..11. For example, a column of 12
    // gives 9, of 20 gives 11, and of 7 gives 6.
    const int32_t iHauteurNoms = iColonne - 3 > 11 ? 11 : iColonne - 3 < 6 ? 6 : iColonne - 3;
    // 2700 tenths of a degree make the text run downwards.
    HFONT hNoms = hPolice(iHauteurNoms, 2700);
    SelectObject(hDC, hNoms);
    for (int32_t b = 0; b < NOMBRE_LIVRES_REPARTITION; b++) {
        const char *pszNom = pNoms ? pNoms->pszNomLivre(b) : nullptr;
        if (!pszNom) continue;
        const sRectangle nom = graphique.Nom(b);
        // ETO_CLIPPED with this box stops long names from spilling out of their slot under the
        // bar.
        const RECT coupe = {nom.iGauche, nom.iHaut, nom.iDroite, nom.iBas};
        // Turned a quarter clockwise, the glyphs' tops face right: the text
        // lies left of the point.
        ExtTextOutA(hDC, (nom.iGauche + nom.iDroite + iHauteurNoms) / 2, nom.iHaut, ETO_CLIPPED, &coupe, pszNom,
                    static_cast<UINT>(std::strlen(pszNom)), nullptr);
    }
    // The original font is restored first, because hNoms is still selected and is deleted next.
    SelectObject(hDC, hPoliceAvant);
    DeleteObject(hNoms);
    DeleteObject(hTexte);
}
