// The window of a verse in every Bible, driven with messages: titled with the
// verse, scrolled within its content, copied by its button, shown again for
// another verse, closed by Escape.
#include "display/win32/fenetreversetbibles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/identifiants.h"
#include "search/tables.h"
#include "settings/optionspressepapiers.h"
#include "support/pressepapiersmemoire.h"

namespace {

// The title is read into 256 bytes, so a longer caption comes back cut short.
std::string sTitre(HWND hFenetre) {
    char szTitre[256];
    GetWindowTextA(hFenetre, szTitre, sizeof szTitre);
    return szTitre;
}

// cbSize must be set for GetScrollInfo to succeed; SIF_ALL asks for range, page and position
// together.
SCROLLINFO Barre(HWND hFenetre) {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hFenetre, SB_VERT, &info);
    return info;
}

}  // namespace

TEST(FenetreVersetBibles, DefileCopieEtSeMontrePourUnAutreVerset) {
    ConstruitTablesCaracteres();
    // Twelve Bibles: more than the window shows at once.
    std::vector<sVersetBible> versets;
    // Bible 5 is VERSET_ABSENT, so its copied line is the absence message checked below, not the
    // verse text.
    for (int i = 0; i < 12; i++)
        versets.push_back({"Bible " + std::to_string(i), i == 5 ? VERSET_ABSENT : VERSET_PRESENT, "Genèse 1:3",
                           "Dieu dit: Que la lumière soit! Et la lumière fut."});
    cFenetreVersetBibles fenetre;
    ASSERT_TRUE(fenetre.bOuvre(nullptr, versets, "Genèse 1:3"));
    HWND hFenetre = fenetre.hFenetre;
    ASSERT_NE(hFenetre, nullptr);
    EXPECT_EQ(sTitre(hFenetre), "Genèse 1:3 dans toutes les Bibles");

    SCROLLINFO barre = Barre(hFenetre);
    // Scrolling exists only when the range nMax + 1 exceeds the page; otherwise the moves below
    // could not be told apart.
    ASSERT_GT(barre.nMax + 1, static_cast<int>(barre.nPage)) << "le contenu dépasse la fenêtre";
    EXPECT_EQ(barre.nPos, 0);
    SendMessageA(hFenetre, WM_KEYDOWN, VK_END, 0);
    // The last position that still fills a page: nMax 299 and nPage 120 give 180.
    const int iBas = barre.nMax + 1 - static_cast<int>(barre.nPage);
    EXPECT_EQ(Barre(hFenetre).nPos, iBas) << "le bas du contenu, pas au-delà";
    SendMessageA(hFenetre, WM_KEYDOWN, VK_UP, 0);
    // By these expectations one line is 20 units, so the wheel notch that follows moves 60 more.
    EXPECT_EQ(Barre(hFenetre).nPos, iBas - 20);
    SendMessageA(hFenetre, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(Barre(hFenetre).nPos, iBas - 80) << "trois lignes par cran";
    SendMessageA(hFenetre, WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(Barre(hFenetre).nPos, 0);

    // The button copies every Bible's line with the clipboard options.
    cOptionsPressePapiers options;
    // With these settings each expected line is name, " : ", reference, then text, without quotes
    // or parentheses.
    options.Modifie(OPTION_PP_POSITION_REFERENCE, -1);
    options.Modifie(OPTION_PP_GUILLEMETS, 0);
    options.Modifie(OPTION_PP_PARENTHESES, 0);
    cSourceCopieEssai source(&options, nullptr);
    cPressePapiersMemoire pressePapiers;
    // Sent as the button's own BN_CLICKED notification, with its handle in lParam, as a real click
    // would be.
    SendMessageA(hFenetre, WM_COMMAND, MAKEWPARAM(CTL_VERSET_BIBLES_COPIER, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hFenetre, CTL_VERSET_BIBLES_COPIER)));
    EXPECT_EQ(pressePapiers.sTexte.substr(0, pressePapiers.sTexte.find('\n') + 1),
              "Bible 0 : Genèse 1:3 Dieu dit: Que la lumière soit! Et la lumière fut.\r\n");
    EXPECT_NE(pressePapiers.sTexte.find("\r\nBible 5 : Ce verset n'est pas dans cette Bible.\r\n"), std::string::npos);

    // Another verse: the same window, its title and lines, from the top.
    SendMessageA(hFenetre, WM_KEYDOWN, VK_END, 0);
    // Scrolled to the end just before, so this reopening is seen to reuse the window and return to
    // the top.
    ASSERT_TRUE(fenetre.bOuvre(
        nullptr, {{"Seule", VERSET_PRESENT, "Jude 2", "Que la miséricorde vous soit multipliée!"}}, "Jude 2"));
    EXPECT_EQ(fenetre.hFenetre, hFenetre);
    EXPECT_EQ(sTitre(hFenetre), "Jude 2 dans toutes les Bibles");
    EXPECT_EQ(Barre(hFenetre).nPos, 0);
    // The one-Bible copy replaces the whole earlier clipboard text.
    EXPECT_EQ(fenetre.iCopie(), PRESSE_PAPIERS_FAIT);
    EXPECT_EQ(pressePapiers.sTexte, "Seule : Jude 2 Que la miséricorde vous soit multipliée!\r\n");

    // Escape destroys the window and clears hFenetre.
    SendMessageA(hFenetre, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(fenetre.hFenetre, nullptr);
    EXPECT_FALSE(IsWindow(hFenetre));
}
