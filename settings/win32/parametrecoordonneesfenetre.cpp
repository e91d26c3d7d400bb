/*
 * Restores and saves a window's normal placement through the preferences store, as four values
 * named after the parameter. LitParametre starts from the window's current placement, replaces
 * position and size with the stored values that the two flags allow, moves the rectangle onto a
 * monitor and applies it. EcritParametre reads the placement back and writes the allowed values.
 * Both read the flags from the store each time, so a change of option counts at the next read or
 * write.
 */
#include "settings/win32/parametrecoordonneesfenetre.h"

#include <cstdio>

#include "foundation/win32/ecranproche.h"
#include "settings/erreursysteme.h"
#include "settings/magasin.h"
#include "settings/optionsmg.h"

namespace {

// Stored numbers may be anything: sums are kept within 32 bits.
LONG iSomme(LONG a, int32_t b) {
    // For example, a stored X of 2147483600 with a width of 800 would give 2147484400, which is
    // clamped to INT32_MAX.
    const int64_t iTotal = static_cast<int64_t>(a) + b;
    return static_cast<LONG>(iTotal > INT32_MAX ? INT32_MAX : (iTotal < INT32_MIN ? INT32_MIN : iTotal));
}

// The placement's rectangle is in workspace coordinates, whose origin is the
// corner of the primary monitor's work area.
POINT ptOrigineEspaceTravail() {
    MONITORINFO moniteur = {};
    moniteur.cbSize = sizeof moniteur;
    // If the monitor's information cannot be read, the origin is 0,0 and no shift is made.
    if (!GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &moniteur)) return POINT{0, 0};
    return POINT{moniteur.rcWork.left, moniteur.rcWork.top};
}

}  // namespace

cParametreCoordonneesFenetre::cParametreCoordonneesFenetre(const char *pszNom, HWND hFenetre)
    : cParametre(pszNom, 0), hFenetreCible(hFenetre) {}

void cParametreCoordonneesFenetre::LitDrapeaux(bool *pbPosition, bool *pbDimensions) {
    int32_t iPosition = 0, iDimensions = 0;
    MagasinPreferences().LitEntier(OPTION_MEMORISER_EMPLACEMENT, &iPosition);
    MagasinPreferences().LitEntier(OPTION_MEMORISER_DIMENSIONS, &iDimensions);
    *pbPosition = iPosition != 0;
    *pbDimensions = iDimensions != 0;
}

int cParametreCoordonneesFenetre::LitCoordonnee(char cLettre, int32_t *piValeur) {
    // Room for the name, a space and a letter; the extra byte that szNom's size counts for its own
    // terminator holds the final NUL.
    char szNomValeur[sizeof szNom + 2];
    std::snprintf(szNomValeur, sizeof szNomValeur, "%s %c", szNom, cLettre);
    return MagasinPreferences().LitEntier(szNomValeur, piValeur);
}

int cParametreCoordonneesFenetre::LitParametre() {
    if (!hFenetreCible) return 1;
    bool bPosition, bDimensions;
    LitDrapeaux(&bPosition, &bDimensions);
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(hFenetreCible, &placement)) return 1;
    RECT &rect = placement.rcNormalPosition;
    int32_t iValeur = 0;
    if (bPosition) {
        // Moving keeps the current width, since right follows the new left. A value that is not
        // stored leaves that side as the window has it.
        if (LitCoordonnee('X', &iValeur) == 0) {
            const LONG iLargeur = rect.right - rect.left;
            rect.left = iValeur;
            rect.right = iSomme(rect.left, iLargeur);
        }
        if (LitCoordonnee('Y', &iValeur) == 0) {
            const LONG iHauteur = rect.bottom - rect.top;
            rect.top = iValeur;
            rect.bottom = iSomme(rect.top, iHauteur);
        }
    }
    if (bDimensions) {
        // The size is measured from the left and top set above, so the position is read before the
        // size.
        if (LitCoordonnee('L', &iValeur) == 0) rect.right = iSomme(rect.left, iValeur);
        if (LitCoordonnee('H', &iValeur) == 0) rect.bottom = iSomme(rect.top, iValeur);
    }
    // A placement off every monitor (one disconnected since, a hand-edited
    // file) would hide the window for good: it comes onto the nearest one.
    const POINT origine = ptOrigineEspaceTravail();
    // Shifted into screen coordinates for rectSurEcranProche, then shifted back.
    OffsetRect(&rect, origine.x, origine.y);
    rect = rectSurEcranProche(rect);
    OffsetRect(&rect, -origine.x, -origine.y);
    // placement.showCmd is the one read from the window, so its shown state is kept.
    if (!SetWindowPlacement(hFenetreCible, &placement)) AfficheErreurSysteme(GetLastError());
    // The result is 0 even when the placement could not be set; the error box has already reported
    // it.
    return 0;
}

int cParametreCoordonneesFenetre::EcritParametre() {
    if (!hFenetreCible) return 1;
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(hFenetreCible, &placement)) return 1;
    bool bPosition, bDimensions;
    LitDrapeaux(&bPosition, &bDimensions);
    const RECT &rect = placement.rcNormalPosition;
    // Width and height are written as differences, which LitParametre reads back as sizes.
    const struct {
        bool bEcrit;
        char cLettre;
        LONG iValeur;
    } aValeurs[] = {{bPosition, 'X', rect.left},
                    {bPosition, 'Y', rect.top},
                    {bDimensions, 'L', rect.right - rect.left},
                    {bDimensions, 'H', rect.bottom - rect.top}};
    int iResultat = 0;
    char szNomValeur[sizeof szNom + 2];
    for (const auto &valeur : aValeurs) {
        if (!valeur.bEcrit) continue;
        std::snprintf(szNomValeur, sizeof szNomValeur, "%s %c", szNom, valeur.cLettre);
        const int iEcrit = MagasinPreferences().EcritEntier(szNomValeur, valeur.iValeur);
        // Every allowed value is still written after a failure; the last nonzero result from the
        // store is returned.
        if (iEcrit != 0) iResultat = iEcrit;
    }
    return iResultat;
}
