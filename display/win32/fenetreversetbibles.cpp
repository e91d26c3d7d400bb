/*
 * A window showing one verse in every Bible. bOuvre stores the verses and their reference and
 * reuses an open window, scrolling it back to the top. Dispose measures the character advances
 * once, lays the lines out for the client width and derives the content height. Defile keeps
 * iDefilement, a pixel offset, between 0 and content minus view, and keeps the scroll bar matching
 * it. Dessine draws the reference band and then the lines shifted up by iDefilement. Dispose must
 * run after the verses or the size change.
 */
#include "display/win32/fenetreversetbibles.h"

#include <windowsx.h>

#include <utility>

#include "display/copieversets.h"
#include "display/reference.h"
#include "display/win32/contextegdi.h"
#include "display/win32/dessinhorsecran.h"
#include "display/win32/fenetresecondaire.h"
#include "foundation/tablescaracteres.h"
#include "resources/identifiants.h"
#include "settings/formatlibelle.h"
#include "settings/ihmlangue.h"

namespace {

const char szClasse[] = "Tessaradon-Dididororuv-VersetBibles";
// The band at the top: the verse's reference and the button "Copier".
const int32_t HAUTEUR_BANDEAU = 32;
// Lines scrolled per wheel notch.
const int32_t LIGNES_PAR_CRAN = 3;
// The Bibles' names and the verses' references stand out in dark blue.
const COLORREF COULEUR_NOMS = RGB(0, 51, 153);

// The bold font is for names and references, the normal one for text. Both are made once and
// deleted in the destructor.
HFONT hCreePolice(int iGraisse) {
    return CreateFontA(-13, 0, 0, 0, iGraisse, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Tahoma");
}

// Draws the text as the results window does, through the display table;
// returns its width.
int32_t iEcritAffiche(HDC hDC, int32_t x, int32_t y, const std::string &sTexte) {
    std::string sAffiche = sTexte;
    // Each byte goes through aucAffichage before both drawing and measuring, so the returned width
    // matches what was drawn and the next piece joins it.
    for (char &c : sAffiche) c = static_cast<char>(aucAffichage[static_cast<unsigned char>(c)]);
    TextOutA(hDC, x, y, sAffiche.c_str(), static_cast<int>(sAffiche.size()));
    SIZE taille = {};
    GetTextExtentPoint32A(hDC, sAffiche.c_str(), static_cast<int>(sAffiche.size()), &taille);
    return taille.cx;
}

}  // namespace

cFenetreVersetBibles::~cFenetreVersetBibles() {
    if (hFenetre && IsWindow(hFenetre)) DestroyWindow(hFenetre);
    if (hPolice) DeleteObject(hPolice);
    if (hPoliceNom) DeleteObject(hPoliceNom);
}

bool cFenetreVersetBibles::bOuvre(HWND hPrincipale, std::vector<sVersetBible> versetsMontres,
                                  const char *pszReference) {
    // Taken by value and moved, so the window owns its copy of the verses.
    versets = std::move(versetsMontres);
    sReference = pszReference ? pszReference : "";
    char szTitre[256];  // 256 bytes
    iFormateLibelle(szTitre, sizeof szTitre, 5881, "%s dans toutes les Bibles", sReference.c_str());
    // Already open: new title, back to the top, new layout, restored if minimized, and brought to
    // the front.
    if (hFenetre) {
        SetWindowTextA(hFenetre, szTitre);
        iDefilement = 0;
        Dispose();
        InvalidateRect(hFenetre, nullptr, FALSE);
        if (IsIconic(hFenetre)) ShowWindow(hFenetre, SW_RESTORE);
        SetForegroundWindow(hFenetre);
        return true;
    }
    if (!bEnregistreClasseSecondaire(szClasse, ProcedureSecondaire<cFenetreVersetBibles>)) return false;
    // The fonts survive the window being closed and are reused when it reopens.
    if (!hPolice) hPolice = hCreePolice(FW_NORMAL);
    if (!hPoliceNom) hPoliceNom = hCreePolice(FW_BOLD);
    RECT rectPrincipale = {};
    GetWindowRect(hPrincipale, &rectPrincipale);
    // Reset before creation, because WM_SIZE during CreateWindowExA already runs Dispose and so
    // Defile.
    iDefilement = 0;
    hFenetre = CreateWindowExA(0, szClasse, szTitre, WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_CLIPCHILDREN,
                               rectPrincipale.left + 60, rectPrincipale.top + 60, 680, 500, hPrincipale, nullptr,
                               GetModuleHandleA(nullptr), this);
    if (!hFenetre) return false;
    hCopier = hCreeBoutonCopier(hFenetre, CTL_VERSET_BIBLES_COPIER);
    Dispose();
    ShowWindow(hFenetre, SW_SHOWNORMAL);
    return true;
}

int cFenetreVersetBibles::iCopie() { return iCopieVersetBibles(versets); }

void cFenetreVersetBibles::Dispose() {
    RECT client;
    GetClientRect(hFenetre, &client);
    // Measured once, with hPolice selected in a window DC. When GetDC or bMesureAvances fails, the
    // next Dispose tries again.
    if (!bAvancesMesurees) {
        HDC hDC = GetDC(hFenetre);
        if (hDC) {
            HGDIOBJ hAvant = SelectObject(hDC, hPolice ? hPolice : GetStockObject(DEFAULT_GUI_FONT));
            cContexteGDI contexte(hDC);
            bAvancesMesurees = bMesureAvances(contexte, avances);
            SelectObject(hDC, hAvant);
            ReleaseDC(hFenetre, hDC);
        }
    }
    // Lays the lines out for the client width and sets iHauteurContenu.
    lignes = LignesVersetBibles(versets, avances, client.right, &iHauteurContenu);
    // The view excludes the band and is never negative.
    iHauteurVue = client.bottom - HAUTEUR_BANDEAU > 0 ? client.bottom - HAUTEUR_BANDEAU : 0;
    // Defile(0) clamps the current offset to the new content and gives the bar its new range and
    // page.
    Defile(0);
    if (hCopier) SetWindowPos(hCopier, nullptr, client.right - 88, 4, 80, 24, SWP_NOZORDER | SWP_NOACTIVATE);
}

void cFenetreVersetBibles::Defile(int32_t iPixels) {
    // Highest offset: for example, content 900 and view 400 give 500; content that fits gives 0.
    const int32_t iMax = iHauteurContenu > iHauteurVue ? iHauteurContenu - iHauteurVue : 0;
    int32_t iNouveau = iDefilement + iPixels;
    iNouveau = iNouveau < 0 ? 0 : iNouveau > iMax ? iMax : iNouveau;
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    // The range 0..height-1 with a page equal to the view makes Windows' highest position, nMax -
    // nPage + 1, equal iMax: 899 - 400 + 1 = 500. SIF_DISABLENOSCROLL greys the bar instead of
    // hiding it when everything fits.
    info.nMax = iHauteurContenu > 0 ? iHauteurContenu - 1 : 0;
    info.nPage = static_cast<UINT>(iHauteurVue);
    info.nPos = iNouveau;
    // Set even when the offset does not change, so the range and page follow a new layout.
    SetScrollInfo(hFenetre, SB_VERT, &info, TRUE);
    if (iNouveau == iDefilement) return;
    iDefilement = iNouveau;
    InvalidateRect(hFenetre, nullptr, FALSE);
}

void cFenetreVersetBibles::DefileBarre(WORD wAction) {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    // Only the track position is read: during a drag it holds the thumb's place, which nPos does
    // not yet.
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(hFenetre, SB_VERT, &info);
    switch (wAction) {
    case SB_LINEUP: Defile(-HAUTEUR_LIGNE); break;
    case SB_LINEDOWN: Defile(HAUTEUR_LIGNE); break;
    case SB_PAGEUP: Defile(-iHauteurVue); break;
    case SB_PAGEDOWN: Defile(iHauteurVue); break;
    case SB_TOP: Defile(-iDefilement); break;
    // Overshoots on purpose; Defile clamps the offset to iMax.
    case SB_BOTTOM: Defile(iHauteurContenu); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: Defile(info.nTrackPos - iDefilement); break;
    default: break;
    }
}

LRESULT cFenetreVersetBibles::lTraiteMessage(UINT uMessage, WPARAM wParam, LPARAM lParam) {
    switch (uMessage) {
    case WM_SIZE: Dispose(); InvalidateRect(hFenetre, nullptr, FALSE); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers the whole client area
    case WM_PAINT: Peint(); return 0;
    case WM_VSCROLL: DefileBarre(LOWORD(wParam)); return 0;
    case WM_MOUSEWHEEL:
        // A positive delta (wheel away from the user) scrolls up. Multiplying before dividing
        // keeps partial notches: a delta of 40 moves one line, a full 120 moves 3.
        Defile(-GET_WHEEL_DELTA_WPARAM(wParam) * LIGNES_PAR_CRAN * HAUTEUR_LIGNE / WHEEL_DELTA);
        return 0;
    // Takes the focus back from the button so the arrow keys and Escape work.
    case WM_LBUTTONDOWN: SetFocus(hFenetre); return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == CTL_VERSET_BIBLES_COPIER) {
            iCopie();
            SetFocus(hFenetre);
        }
        return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_ESCAPE: DestroyWindow(hFenetre); break;
        case VK_UP: Defile(-HAUTEUR_LIGNE); break;
        case VK_DOWN: Defile(HAUTEUR_LIGNE); break;
        case VK_PRIOR: Defile(-iHauteurVue); break;
        case VK_NEXT: Defile(iHauteurVue); break;
        case VK_HOME: Defile(-iDefilement); break;
        case VK_END: Defile(iHauteurContenu); break;
        case 'C':
            if (GetKeyState(VK_CONTROL) < 0) iCopie();
            break;
        default: break;
        }
        return 0;
    case WM_DESTROY:
        hFenetre = nullptr;
        hCopier = nullptr;
        return 0;
    default: return DefWindowProcA(hFenetre, uMessage, wParam, lParam);
    }
}

void cFenetreVersetBibles::Peint() {
    PeintHorsEcran(hFenetre, [this](HDC hDC, const RECT &client) { Dessine(hDC, client); });
}

void cFenetreVersetBibles::Dessine(HDC hDC, const RECT &client) {
    FillRect(hDC, &client, GetSysColorBrush(COLOR_WINDOW));
    SetBkMode(hDC, TRANSPARENT);
    HGDIOBJ hPoliceAvant = SelectObject(hDC, hPoliceNom);
    SetTextColor(hDC, COULEUR_NOMS);
    // The reference is drawn in bold dark blue before any clipping, so later lines cannot
    // overwrite the band.
    iEcritAffiche(hDC, MARGE_VERSET_BIBLES, 9, sReference);

    // The lines below the band, clipped to it.
    IntersectClipRect(hDC, 0, HAUTEUR_BANDEAU, client.right, client.bottom);
    HPEN hTrait = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
    HGDIOBJ hCrayonAvant = SelectObject(hDC, hTrait);
    MoveToEx(hDC, 0, HAUTEUR_BANDEAU, nullptr);
    LineTo(hDC, client.right, HAUTEUR_BANDEAU);
    for (const sLigneVersetBibles &ligne : lignes) {
        // A line's place in the content, shifted below the band and up by the scroll offset.
        const int32_t y = HAUTEUR_BANDEAU + ligne.y - iDefilement;
        // Skips lines wholly above the band or below the client area.
        if (y + HAUTEUR_LIGNE <= HAUTEUR_BANDEAU || y >= client.bottom) continue;
        SelectObject(hDC, ligne.eGenre == LIGNE_NOM_BIBLE ? hPoliceNom : hPolice);
        SetTextColor(hDC, ligne.eGenre == LIGNE_NOM_BIBLE ? COULEUR_NOMS
                          : GetSysColor(ligne.eGenre == LIGNE_REMARQUE ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
        int32_t x = ligne.x;
        // The first iReference characters are the line's reference, drawn in the names' colour.
        // The rest follows at x plus their width.
        if (ligne.iReference > 0) {
            SetTextColor(hDC, COULEUR_NOMS);
            x += iEcritAffiche(hDC, x, y + 3, ligne.sTexte.substr(0, ligne.iReference));
            SetTextColor(hDC, GetSysColor(COLOR_WINDOWTEXT));
        }
        iEcritAffiche(hDC, x, y + 3, ligne.sTexte.substr(ligne.iReference));
    }
    // hPolice and hPoliceNom stay selected-out but are not deleted: the object owns them until it
    // is destroyed.
    SelectObject(hDC, hCrayonAvant);
    DeleteObject(hTrait);
    SelectObject(hDC, hPoliceAvant);
}
