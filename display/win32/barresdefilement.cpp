/*
 * Keeps the results window's scroll position only in the Win32 scroll bars, in units of columns
 * (PIXELS_COLONNE) and lines (PIXELS_LIGNE). ReinitialiseBarres sets both ranges and pages for a
 * new result and puts the positions back to 0. AjusteBarres changes only the pages after a resize.
 * TraiteDefilement and DefileLignes move a position. Every move sets the bar, reads the position
 * back so the bar's own clamping decides, and then scrolls the pixels by the difference.
 */
#include "display/win32/barresdefilement.h"

#include "display/defilement.h"
#include "settings/erreursysteme.h"

namespace {

// Also gives nTrackPos when asked: the thumb's position while it is dragged, which nPos does not
// follow yet.
sBarre LitBarre(HWND hFenetre, int iBarre, int32_t *piPiste = nullptr) {
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(hFenetre, iBarre, &info);
    if (piPiste) *piPiste = info.nTrackPos;
    return {info.nMin, info.nMax, static_cast<int32_t>(info.nPage), info.nPos};
}

// Moves the pixels of the content; the uncovered part is repainted.
void DefileContenu(HWND hFenetre, int32_t iColonnes, int32_t iLignes) {
    // Nothing moved: no ScrollWindowEx call, so nothing is invalidated.
    if (iColonnes == 0 && iLignes == 0) return;
    ScrollWindowEx(hFenetre, PIXELS_COLONNE * iColonnes, PIXELS_LIGNE * iLignes, nullptr, nullptr, nullptr, nullptr,
                   SW_INVALIDATE | SW_ERASE);
}

// Sets a position (the bar clamps it) and scrolls by what really moved.
void VaA(HWND hFenetre, int iBarre, int32_t iPosition) {
    // Read back after setting because SetScrollInfo clamps to nMax - nPage + 1. For example,
    // asking for 1000 with nMax 100 and a page of 20 leaves 81.
    const int32_t iAncienne = iPositionBarre(hFenetre, iBarre);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = iPosition;
    SetScrollInfo(hFenetre, iBarre, &info, TRUE);
    const int32_t iNouvelle = iPositionBarre(hFenetre, iBarre);
    if (iBarre == SB_VERT)
        DefileContenu(hFenetre, 0, iAncienne - iNouvelle);
    else
        DefileContenu(hFenetre, iAncienne - iNouvelle, 0);
}

// SIF_POS with the zeroed nPos also puts the position back to 0. The pixels are not scrolled, so
// the caller repaints.
void FixeBarre(HWND hFenetre, int iBarre, int32_t iMax, int32_t iPage) {
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = iMax;
    info.nPage = static_cast<UINT>(iPage);
    SetScrollInfo(hFenetre, iBarre, &info, TRUE);
}

}  // namespace

int32_t iPositionBarre(HWND hFenetre, int iBarre) { return LitBarre(hFenetre, iBarre).iPosition; }

void ReinitialiseBarres(HWND hFenetre, cResultats *pResultats, const cRetourLignes *pRetour) {
    if (!pResultats) {
        ShowScrollBar(hFenetre, SB_BOTH, FALSE);
    } else {
        RECT client;
        if (!GetClientRect(hFenetre, &client)) {
            AfficheErreurSysteme(GetLastError());
            return;
        }
        // Pages are whole lines, rounded down: with lines of 20 pixels, a client area 410 pixels
        // high gives a page of 20.
        FixeBarre(hFenetre, SB_VERT, iLignesContenu(pResultats, pRetour), client.bottom / PIXELS_LIGNE);
        // Wrapped verses have no horizontal extent, so the range collapses to 0.
        FixeBarre(hFenetre, SB_HORZ, pRetour ? 0 : iColonnesContenu(pResultats), client.right / PIXELS_COLONNE);
        ShowScrollBar(hFenetre, SB_VERT, TRUE);
        ShowScrollBar(hFenetre, SB_HORZ, pRetour ? FALSE : TRUE);
    }
    // Everything is invalidated and erased, since the positions jumped to 0 without moving any
    // pixels.
    InvalidateRect(hFenetre, nullptr, TRUE);
}

void AjusteBarres(HWND hFenetre, cResultats *pResultats, int32_t iLargeur, int32_t iHauteur) {
    if (!pResultats) {
        ShowScrollBar(hFenetre, SB_BOTH, FALSE);
        return;
    }
    // Read before the page changes, because a larger page lowers the highest allowed position and
    // Windows then moves it.
    const int32_t iAncienneH = iPositionBarre(hFenetre, SB_HORZ), iAncienneV = iPositionBarre(hFenetre, SB_VERT);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_PAGE;
    info.nPage = static_cast<UINT>(iHauteur / PIXELS_LIGNE);
    SetScrollInfo(hFenetre, SB_VERT, &info, TRUE);
    info.nPage = static_cast<UINT>(iLargeur / PIXELS_COLONNE);
    SetScrollInfo(hFenetre, SB_HORZ, &info, TRUE);
    // Scrolls both axes by what the clamping moved, once both pages are set.
    DefileContenu(hFenetre, iAncienneH - iPositionBarre(hFenetre, SB_HORZ),
                  iAncienneV - iPositionBarre(hFenetre, SB_VERT));
}

void TraiteDefilement(HWND hFenetre, int iBarre, int32_t iCode) {
    int32_t iPiste = 0;
    const sBarre barre = LitBarre(hFenetre, iBarre, &iPiste);
    int32_t iPosition;
    // bPositionDemandee turns the SB_ code into a target position from the bar's state and its
    // track position; when it returns false, nothing happens.
    if (bPositionDemandee(iCode, barre, iPiste, &iPosition)) VaA(hFenetre, iBarre, iPosition);
}

void DefileLignes(HWND hFenetre, int32_t iLignes) {
    const int32_t iAncienne = iPositionBarre(hFenetre, SB_VERT);
    // The move is relative to the bar's current position, and VaA clamps it.
    if (iLignes != 0) VaA(hFenetre, SB_VERT, iAncienne + iLignes);
}
