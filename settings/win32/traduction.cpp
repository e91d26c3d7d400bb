/*
 * Relabels menus, windows and dialog controls from cIHMLangue labels; any item or control without
 * a label keeps its current text. TraduitMenu walks the items by position and recurses into each
 * submenu.
 */
#include "settings/win32/traduction.h"

#include <cstdio>

int TraduitMenu(cIHMLangue &langue, HMENU hMenu) {
    if (!hMenu) return -1;
    // No item count is read: the loop stops at the first position GetMenuItemInfoA rejects, one
    // past the last item.
    for (UINT uPosition = 0;; uPosition++) {
        MENUITEMINFOA element = {};
        element.cbSize = sizeof element;
        element.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE;
        if (!GetMenuItemInfoA(hMenu, uPosition, TRUE, &element)) break;
        // A separator stays a separator whatever the language says.
        const char *pszTexte =
            (element.fType & MFT_SEPARATOR) ? nullptr : langue.Libelle(static_cast<int32_t>(element.wID));
        if (pszTexte) {
            char szTexte[101];
            // The label is copied into a local writable buffer because dwTypeData is non-const; a
            // longer label is cut to 100 bytes.
            std::snprintf(szTexte, sizeof szTexte, "%s", pszTexte);
            MENUITEMINFOA texte = {};
            texte.cbSize = sizeof texte;
            texte.fMask = MIIM_STRING;
            texte.dwTypeData = szTexte;
            SetMenuItemInfoA(hMenu, uPosition, TRUE, &texte);
        }
        // Recursion reaches submenus at any depth, and a submenu's own return value is ignored.
        if (element.hSubMenu) TraduitMenu(langue, element.hSubMenu);
    }
    return 0;
}

void TraduitFenetre(cIHMLangue &langue, HWND hFenetre, int32_t iNumero) {
    const char *pszTexte = langue.Libelle(iNumero);
    if (pszTexte) SetWindowTextA(hFenetre, pszTexte);
}

void TraduitControle(cIHMLangue &langue, HWND hDialogue, int32_t iIdentifiant) {
    const char *pszTexte = langue.Libelle(iIdentifiant);
    if (pszTexte) SetDlgItemTextA(hDialogue, iIdentifiant, pszTexte);
}

void TraduitControleDefaut(cIHMLangue &langue, HWND hDialogue, int32_t iIdentifiant, int32_t iNumero,
                           const char *pszDefaut) {
    const char *pszTexte = langue.LibelleDefaut(iNumero, pszDefaut);
    if (pszTexte) SetDlgItemTextA(hDialogue, iIdentifiant, pszTexte);
}
