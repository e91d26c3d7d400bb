/*
 * Cuts a control's window text in place when it would overflow the client width. The text is
 * measured with the control's own font, selected into a borrowed device context that is restored
 * and released at the end.
 */
#include "settings/win32/ajustetextecontrole.h"

void AjusteTexteControle(HWND hControle) {
    char szTexte[512];
    const int iLongueur = GetWindowTextA(hControle, szTexte, sizeof szTexte);
    // Empty text, or a failed read, leaves the control as it is. Text beyond 511 characters is
    // read cut short.
    if (iLongueur <= 0) return;
    RECT rect;
    GetClientRect(hControle, &rect);
    const LONG iLargeur = rect.right - rect.left;
    HDC hContexte = GetDC(hControle);
    if (!hContexte) return;
    HGDIOBJ hPolice = reinterpret_cast<HGDIOBJ>(SendMessageA(hControle, WM_GETFONT, 0, 0));
    HGDIOBJ hAncienne = hPolice ? SelectObject(hContexte, hPolice) : nullptr;
    SIZE taille = {};
    TEXTMETRICA metriques = {};
    GetTextExtentPoint32A(hContexte, szTexte, iLongueur, &taille);
    GetTextMetricsA(hContexte, &metriques);
    const LONG iMarge = metriques.tmMaxCharWidth;
    if (taille.cx + iMarge > iLargeur) {
        // Start from a generous estimate and shorten one character at a time.
        LONG iCoupe = iLongueur * iLargeur * 2 / (taille.cx + iMarge);
        // Example: 40 characters, width 200, extent 300 and margin 20 give 40*200*2/320 = 50,
        // capped to 40 before the loop measures downward.
        if (iCoupe > iLongueur) iCoupe = iLongueur;
        for (; iCoupe > 0; iCoupe--) {
            GetTextExtentPoint32A(hContexte, szTexte, iCoupe, &taille);
            if (taille.cx + iMarge <= iLargeur) break;
        }
        // When not even one character fits, iCoupe reaches 0 and the control's text becomes empty.
        szTexte[iCoupe] = '\0';
        SetWindowTextA(hControle, szTexte);
    }
    if (hAncienne) SelectObject(hContexte, hAncienne);
    ReleaseDC(hControle, hContexte);
}
