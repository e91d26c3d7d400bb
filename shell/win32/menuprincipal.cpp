/*
 * Builds the menu bar from resource 1200: a "Bibles" popup is made from the catalogue and
 * inserted, the top-level entries are renumbered, relabelled in the current language, and the
 * commands that cannot run yet are greyed. CocheBible and ActiveCommande work by command id, so
 * the same calls reach items in the popup and anywhere in the bar.
 */
#include "shell/win32/menuprincipal.h"

#include <string>

#include "bible/fichierbible.h"
#include "bible/listebibles.h"
#include "resources/identifiants.h"
#include "settings/ihmlangue.h"
#include "settings/win32/traduction.h"

namespace {

const int32_t POSITION_BIBLES = 1;

// A Bible's name as a menu item: "&" would otherwise underline the next letter.
std::string TexteMenu(const char *pszNom) {
    std::string texte;
    for (const char *p = pszNom ? pszNom : ""; *p; p++) {
        // Each '&' is doubled, so "A&B" becomes "A&&B" and shows as written; a null name gives an
        // empty item.
        if (*p == '&') texte += '&';
        texte += *p;
    }
    return texte;
}

int32_t iNombreDansLeMenu(cListeBibles *pBibles) {
    const int32_t n = pBibles ? pBibles->iNombre() : 0;
    // Capped at 99: with 150 Bibles only the first 99 get items. A null list counts as none.
    return n < BIBLES_DANS_LE_MENU ? n : BIBLES_DANS_LE_MENU;
}

HMENU hMenuBibles(cListeBibles *pBibles, int32_t iBibleCourante) {
    HMENU hBibles = CreatePopupMenu();
    if (!hBibles) return nullptr;
    // Item i takes command CMD_BIBLE_PREMIERE + i, so the command id alone tells which Bible was
    // chosen.
    for (int32_t i = 0, n = iNombreDansLeMenu(pBibles); i < n; i++)
        AppendMenuA(hBibles, MF_STRING, CMD_BIBLE_PREMIERE + i, TexteMenu(pBibles->sNomAffiche(i).c_str()).c_str());
    // The Bibles past the menu's last are reached through the list of all.
    if (pBibles && pBibles->iNombre() > BIBLES_DANS_LE_MENU) {
        AppendMenuA(hBibles, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(hBibles, MF_STRING, CMD_AUTRES_BIBLES,
                    IHMLangue().LibelleDefaut(CMD_AUTRES_BIBLES, "Autres Bibles…"));
    }
    // The current Bible is checked before the popup joins the bar.
    CocheBible(hBibles, iBibleCourante);
    return hBibles;
}

// Top-level entries take 1200 + 100 x position, so that labels can name them.
void NumeroteEntrees(HMENU hMenu) {
    for (int i = 0, n = GetMenuItemCount(hMenu); i < n; i++) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID;
        info.wID = static_cast<UINT>(MENU_PRINCIPAL + 100 * i);
        SetMenuItemInfoA(hMenu, static_cast<UINT>(i), TRUE, &info);
    }
}

}  // namespace

HMENU hConstruitMenuPrincipal(HINSTANCE hInstance, cListeBibles *pBibles, int32_t iBibleCourante, bool bTransparence) {
    HMENU hMenu = LoadMenuA(hInstance, MAKEINTRESOURCEA(MENU_PRINCIPAL));
    if (!hMenu) return nullptr;
    const bool bAvecBibles = iNombreDansLeMenu(pBibles) > 0;
    HMENU hBibles = hMenuBibles(pBibles, iBibleCourante);
    // With no Bible the entry is still inserted, only greyed, so the entries after it keep their
    // positions.
    InsertMenuA(hMenu, POSITION_BIBLES, MF_BYPOSITION | MF_POPUP | (bAvecBibles ? 0 : MF_GRAYED),
                reinterpret_cast<UINT_PTR>(hBibles), "&Bibles");
    // Numbering comes after the insertion, so the Bibles entry at position 1 takes 1300 and the
    // later entries shift by 100. Translation comes next because labels name the entries by these
    // numbers.
    NumeroteEntrees(hMenu);
    TraduitMenu(IHMLangue(), hMenu);

    // Save and Print stay greyed until there is a result to act on.
    ActiveCommande(hMenu, CMD_ENREGISTRER, false);
    ActiveCommande(hMenu, CMD_IMPRIMER, false);
    if (!bAvecBibles)
        for (UINT uCommande : {CMD_RECHERCHER, CMD_RECHERCHE_AVANCEE, CMD_TOUTES_BIBLES, CMD_LIRE_LA_BIBLE, CMD_A_PROPOS_BIBLE})
            ActiveCommande(hMenu, uCommande, false);
    // The whole range CMD_OPAQUE through CMD_TRANSPARENTE_90 is greyed when the system cannot make
    // windows transparent.
    if (!bTransparence)
        for (UINT uCommande = CMD_OPAQUE; uCommande <= CMD_TRANSPARENTE_90; uCommande++)
            ActiveCommande(hMenu, uCommande, false);
    return hMenu;
}

void CocheBible(HMENU hMenu, int32_t iBible) {
    // Every Bible command is unchecked except the one for iBible. Commands past the catalogue's
    // count are not in the menu, and the system passes over them. A negative iBible checks none.
    for (UINT u = CMD_BIBLE_PREMIERE; u <= CMD_BIBLE_DERNIERE; u++)
        CheckMenuItem(hMenu, u, MF_BYCOMMAND | (static_cast<int32_t>(u - CMD_BIBLE_PREMIERE) == iBible ? MF_CHECKED : MF_UNCHECKED));
    // Bibles from index 99 on are reached only through the list, so that item carries the mark;
    // with iBible 120 it is the only check.
    CheckMenuItem(hMenu, CMD_AUTRES_BIBLES, MF_BYCOMMAND | (iBible >= BIBLES_DANS_LE_MENU ? MF_CHECKED : MF_UNCHECKED));
}

void ActiveCommande(HMENU hMenu, UINT uCommande, bool bActive) {
    EnableMenuItem(hMenu, uCommande, MF_BYCOMMAND | (bActive ? MF_ENABLED : MF_GRAYED));
}
