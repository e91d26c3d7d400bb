/*
 * Applies a stored on/off value to a window's topmost state and to its menu check mark.
 * LitParametre reads the value through cParametreLongInt and then calls Applique.
 */
#include "settings/win32/parametretoujoursaupremierplan.h"

#include "settings/erreursysteme.h"

cParametreToujoursAuPremierPlan::cParametreToujoursAuPremierPlan(const char *pszNom, HWND hFenetre)
    : cParametreBOOL(pszNom, 0, 0, 0), hFenetreCible(hFenetre) {}

int cParametreToujoursAuPremierPlan::LitParametre() {
    if (!hFenetreCible) return 1;
    cParametreLongInt::LitParametre();
    Applique();
    return 0;
}

void cParametreToujoursAuPremierPlan::Applique() {
    const bool bDessus = liValeurActuelle != 0;
    // SWP_NOSIZE and SWP_NOMOVE make the zero sizes and position ignored, so only the z-order
    // changes.
    SetWindowPos(hFenetreCible, bDessus ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    // Cleared first, so that the error shown is the one CheckMenuItem sets. CheckMenuItem returns
    // -1 when the item does not exist.
    SetLastError(ERROR_SUCCESS);
    if (CheckMenuItem(GetMenu(hFenetreCible), MENU_TOUJOURS_AU_PREMIER_PLAN,
                      MF_BYCOMMAND | (bDessus ? MF_CHECKED : MF_UNCHECKED)) == static_cast<DWORD>(-1))
        AfficheErreurSysteme(GetLastError());
}
