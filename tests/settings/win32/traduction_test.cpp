/*
 * Checks the translation of Win32 menus, dialog captions and dialog controls against one small
 * label table. A menu tree and an in-memory dialog are built with French texts, then passed
 * through TraduitMenu, TraduitFenetre, TraduitControle and TraduitControleDefaut, and read back
 * through the Win32 API. Items and controls whose number has a label get the label's text, and the
 * others keep their own. Check marks and separators are left alone. Both tests share the one
 * static language that pLangueEssai builds.
 */
#include "settings/win32/traduction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Finds the item by command number, and with MF_BYCOMMAND the search also goes into submenus, so a
// lookup on the bar reaches items two levels down. The buffer starts empty, so an item that is not
// found gives "".
std::string sTexteMenu(HMENU hMenu, UINT uIdentifiant) {
    char szTexte[128] = "";
    GetMenuStringA(hMenu, uIdentifiant, szTexte, sizeof szTexte, MF_BYCOMMAND);
    return szTexte;
}

// Fills the static language only on the first call, while it has no labels, so both tests see the
// same six labels in whichever order they run.
cIHMLangue *pLangueEssai() {
    static cIHMLangue langue(nullptr);
    if (langue.iNombre() == 0) {
        // A label numbered 0, the number the separator below is added with, lets the test check
        // that the separator is not given a text.
        langue.AjouteLibelle(new cIHMLibelle(0, "pas un séparateur"));
        langue.AjouteLibelle(new cIHMLibelle(101, "Titre traduit"));
        langue.AjouteLibelle(new cIHMLibelle(1201, "&Save...\tF2"));
        langue.AjouteLibelle(new cIHMLibelle(1200, "&File"));
        // The label is 300 characters long, and the test expects the item to read back as 100 'x',
        // which is the first 100 characters of the label.
        langue.AjouteLibelle(new cIHMLibelle(1805, std::string(300, 'x').c_str()));
        langue.AjouteLibelle(new cIHMLibelle(1901, "Help..."));
    }
    return &langue;
}

TEST(Traduction, MenuEtSousMenus) {
    HMENU hBarre = CreateMenu();
    HMENU hFichier = CreatePopupMenu();
    HMENU hFenetre = CreatePopupMenu();
    HMENU hAide = CreatePopupMenu();
    AppendMenuA(hFichier, MF_STRING, 1201, "&Enregistrer...\tF2");
    AppendMenuA(hFichier, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(hFichier, MF_STRING, 1211, "&Quitter");
    AppendMenuA(hFenetre, MF_STRING | MF_CHECKED, 1805, "Toujours au premier plan");
    AppendMenuA(hFenetre, MF_POPUP, reinterpret_cast<UINT_PTR>(hAide), "Sous-menu");
    AppendMenuA(hAide, MF_STRING, 1901, "Aide...");
    AppendMenuA(hBarre, MF_POPUP, reinterpret_cast<UINT_PTR>(hFichier), "&Fichier");
    AppendMenuA(hBarre, MF_POPUP, reinterpret_cast<UINT_PTR>(hFenetre), "Fenêtre");
    // Gives the Fichier popup the command number 1200, so TraduitMenu can match it to a label and
    // sTexteMenu can find it by command. The Fenêtre popup is left without one.
    MENUITEMINFOA numero = {};
    numero.cbSize = sizeof numero;
    numero.fMask = MIIM_ID;
    numero.wID = 1200;
    SetMenuItemInfoA(hBarre, 0, TRUE, &numero);

    // A null menu is refused with -1. A real bar returns 0 once the whole tree, submenus included,
    // has been translated.
    EXPECT_EQ(-1, TraduitMenu(*pLangueEssai(), nullptr));
    EXPECT_EQ(0, TraduitMenu(*pLangueEssai(), hBarre));
    EXPECT_EQ("&File", sTexteMenu(hBarre, 1200));
    EXPECT_EQ("&Save...\tF2", sTexteMenu(hBarre, 1201));
    EXPECT_EQ("&Quitter", sTexteMenu(hBarre, 1211));
    EXPECT_EQ(std::string(100, 'x'), sTexteMenu(hBarre, 1805));
    EXPECT_EQ("Help...", sTexteMenu(hBarre, 1901));
    // The check mark and the separator stay.
    EXPECT_TRUE(GetMenuState(hBarre, 1805, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(hFichier, 1, MF_BYPOSITION) & MF_SEPARATOR);
    DestroyMenu(hBarre);
}

// A dialog template built in memory: one static text (101) and one button (102).
std::vector<WORD> aModeleDialogue() {
    std::vector<WORD> aMots;
    auto ajoute = [&](const void *p, size_t uOctets) {
        const WORD *pMots = static_cast<const WORD *>(p);
        aMots.insert(aMots.end(), pMots, pMots + uOctets / 2);
    };
    // Pads to an even word count so that each control template starts on a 4-byte boundary, which
    // DLGITEMTEMPLATE requires.
    auto aligne = [&] {
        if (aMots.size() % 2) aMots.push_back(0);
    };
    DLGTEMPLATE modele = {};
    modele.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
    modele.cdit = 2;
    modele.cx = 200;
    modele.cy = 100;
    ajoute(&modele, sizeof modele);
    aMots.insert(aMots.end(), {0, 0});
    for (wchar_t c : std::wstring(L"Essai")) aMots.push_back(static_cast<WORD>(c));
    aMots.push_back(0);
    aMots.push_back(8);
    for (wchar_t c : std::wstring(L"MS Shell Dlg")) aMots.push_back(static_cast<WORD>(c));
    aMots.push_back(0);
    const struct {
        WORD uId, uClasse;
    } aControles[] = {{101, 0x0082}, {102, 0x0080}};
    for (const auto &controle : aControles) {
        aligne();
        DLGITEMTEMPLATE element = {};
        element.style = WS_CHILD | WS_VISIBLE;
        element.cx = 80;
        element.cy = 12;
        element.y = static_cast<short>(controle.uId == 101 ? 10 : 30);
        element.id = controle.uId;
        ajoute(&element, sizeof element);
        aMots.insert(aMots.end(), {0xFFFF, controle.uClasse});
        for (wchar_t c : std::wstring(L"Texte")) aMots.push_back(static_cast<WORD>(c));
        // The first zero ends the title "Texte", and the second says the control has no creation
        // data.
        aMots.insert(aMots.end(), {0, 0});
    }
    return aMots;
}

INT_PTR CALLBACK iProcedureDialogue(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(Traduction, FenetreEtControlesDUnDialogue) {
    const std::vector<WORD> aModele = aModeleDialogue();
    HWND hDialogue = CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                                reinterpret_cast<const DLGTEMPLATE *>(aModele.data()), nullptr,
                                                iProcedureDialogue, 0);
    ASSERT_NE(nullptr, hDialogue);
    char szTexte[64];
    TraduitFenetre(*pLangueEssai(), hDialogue, 101);
    GetWindowTextA(hDialogue, szTexte, sizeof szTexte);
    EXPECT_STREQ("Titre traduit", szTexte);
    TraduitFenetre(*pLangueEssai(), hDialogue, 999);
    GetWindowTextA(hDialogue, szTexte, sizeof szTexte);
    EXPECT_STREQ("Titre traduit", szTexte);

    TraduitControle(*pLangueEssai(), hDialogue, 101);
    TraduitControle(*pLangueEssai(), hDialogue, 102);
    GetDlgItemTextA(hDialogue, 101, szTexte, sizeof szTexte);
    EXPECT_STREQ("Titre traduit", szTexte);
    GetDlgItemTextA(hDialogue, 102, szTexte, sizeof szTexte);
    EXPECT_STREQ("Texte", szTexte);

    TraduitControleDefaut(*pLangueEssai(), hDialogue, 102, 1901, "Aide");
    GetDlgItemTextA(hDialogue, 102, szTexte, sizeof szTexte);
    EXPECT_STREQ("Help...", szTexte);
    TraduitControleDefaut(*pLangueEssai(), hDialogue, 102, 5036, "Texte d'un verset.");
    GetDlgItemTextA(hDialogue, 102, szTexte, sizeof szTexte);
    EXPECT_STREQ("Texte d'un verset.", szTexte);
    TraduitControleDefaut(*pLangueEssai(), hDialogue, 102, 5037, nullptr);
    GetDlgItemTextA(hDialogue, 102, szTexte, sizeof szTexte);
    EXPECT_STREQ("Texte d'un verset.", szTexte);
    DestroyWindow(hDialogue);
}

}  // namespace
