/*
 * Tests the three window parameters (always on top, transparency, window placement) against a real
 * top-level window that carries the program's "Fenêtre" menu. The fixture builds that window and
 * menu. It also holds an in-memory store whose integer map the parameters read and write, and a
 * recorder that collects any message box the code raises. Each test sets values in the store,
 * calls LitParametre or EcritParametre, and then checks the window's extended style, its placement
 * or the check marks of the menu. The last test also adds the three parameters to a cOptionsMG
 * list and drives them by name.
 */
#include <gtest/gtest.h>

#include "settings/magasinmemoire.h"
#include "settings/optionsmg.h"
#include "settings/win32/parametrecoordonneesfenetre.h"
#include "settings/win32/parametretoujoursaupremierplan.h"
#include "settings/win32/parametretransparence.h"
#include "support/enregistreur.h"

namespace {

// A real top-level window with the "Fenêtre" menu of the program.
class FenetreAvecMenu : public testing::Test {
protected:
    // Builds a menu of eleven items: the always-on-top item, then ten transparency items numbered
    // from MENU_OPAQUE upward. The tests assume these are 1810 to 1819, so no item 1820 exists.
    void SetUp() override {
        WNDCLASSA classe = {};
        classe.lpfnWndProc = DefWindowProcA;
        classe.hInstance = GetModuleHandleA(nullptr);
        classe.lpszClassName = "EssaiParametresFenetre";
        RegisterClassA(&classe);
        hMenu = CreateMenu();
        HMENU hFenetreMenu = CreatePopupMenu();
        AppendMenuA(hFenetreMenu, MF_STRING, MENU_TOUJOURS_AU_PREMIER_PLAN, "Toujours au premier plan");
        for (UINT u = 0; u < 10; u++) AppendMenuA(hFenetreMenu, MF_STRING, MENU_OPAQUE + u, "Transparence");
        AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFenetreMenu), "Fenêtre");
        // The window is never shown. Its 400 by 300 size is the one the placement test expects to
        // be kept when only the position is restored.
        hFenetre = CreateWindowExA(0, "EssaiParametresFenetre", "Essai", WS_OVERLAPPEDWINDOW, 100, 120, 400, 300,
                                   nullptr, hMenu, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, hFenetre);
    }
    // DestroyWindow also destroys the menu attached to the window, so neither the menu nor the
    // popup is freed separately.
    void TearDown() override { DestroyWindow(hFenetre); }

    // Checks by command identifier, so a test can ask about an item without knowing its position
    // in the popup.
    bool bCoche(UINT uElement) { return GetMenuState(hMenu, uElement, MF_BYCOMMAND) & MF_CHECKED; }
    bool bAuPremierPlan() { return GetWindowLongPtrA(hFenetre, GWL_EXSTYLE) & WS_EX_TOPMOST; }
    bool bSuperpose() { return GetWindowLongPtrA(hFenetre, GWL_EXSTYLE) & WS_EX_LAYERED; }

    cMagasinMemoire magasin;
    cEnregistreurMessages enregistreur;
    HMENU hMenu = nullptr;
    HWND hFenetre = nullptr;
};

// Value 1 must set WS_EX_TOPMOST and check the menu item. An out-of-range value falls back to the
// default 0, which clears both again. Neither case raises a message.
TEST_F(FenetreAvecMenu, ToujoursAuPremierPlan) {
    cParametreToujoursAuPremierPlan parametre(OPTION_TOUJOURS_AU_PREMIER_PLAN, hFenetre);
    EXPECT_EQ(0, parametre.bSuivi);
    magasin.aEntiers[OPTION_TOUJOURS_AU_PREMIER_PLAN] = 1;
    EXPECT_EQ(0, parametre.LitParametre());
    EXPECT_TRUE(bAuPremierPlan());
    EXPECT_TRUE(bCoche(MENU_TOUJOURS_AU_PREMIER_PLAN));
    magasin.aEntiers[OPTION_TOUJOURS_AU_PREMIER_PLAN] = 5;  // out of range: default 0
    EXPECT_EQ(0, parametre.LitParametre());
    EXPECT_EQ(0, parametre.Valeur());
    EXPECT_FALSE(bAuPremierPlan());
    EXPECT_FALSE(bCoche(MENU_TOUJOURS_AU_PREMIER_PLAN));
    EXPECT_TRUE(enregistreur.aMessages.empty());

    // A menu without item 1805: the standard error box.
    DeleteMenu(hMenu, MENU_TOUJOURS_AU_PREMIER_PLAN, MF_BYCOMMAND);
    parametre.LitParametre();
    ASSERT_EQ(1u, enregistreur.aMessages.size());
    EXPECT_EQ(0u, enregistreur.aMessages[0].sTitre.find("Dernière erreur="));
    EXPECT_EQ(static_cast<unsigned>(BOITE_ICONE_INFORMATION), enregistreur.aMessages[0].uDrapeaux);

    // Without a window, LitParametre returns 1 instead of touching anything.
    cParametreToujoursAuPremierPlan sansFenetre(OPTION_TOUJOURS_AU_PREMIER_PLAN, nullptr);
    EXPECT_EQ(1, sansFenetre.LitParametre());
}

// Each degree from 0 to 255 picks the item nearest to its tenth of 255. For example, 242 is about
// 9.49 tenths and gives 1819, while 243 is about 9.53 tenths and gives 1820.
TEST_F(FenetreAvecMenu, ElementDeMenuDeLaTransparence) {
    const struct {
        int32_t t;
        UINT uElement;
    } aCas[] = {{0, 1810}, {25, 1811}, {51, 1812}, {76, 1813}, {127, 1815}, {229, 1819}, {242, 1819}, {243, 1820}, {255, 1820}};
    for (const auto &cas : aCas) EXPECT_EQ(cas.uElement, cParametreTransparence::uElementMenu(cas.t)) << cas.t;
    // The menu commands' values map back onto their own items.
    for (int32_t k = 0; k < 10; k++) EXPECT_EQ(1810u + k, cParametreTransparence::uElementMenu(k * 255 / 10));
}

// The stored degree is how transparent the window is, so the alpha is 255 minus the degree. Degree
// 76 gives alpha 179, the layered style and a check on 1813.
TEST_F(FenetreAvecMenu, Transparence) {
    cParametreTransparence parametre(OPTION_DEGRE_TRANSPARENCE, hFenetre);
    ASSERT_NE(nullptr, parametre.pfnSetLayeredWindowAttributes);
    magasin.aEntiers[OPTION_DEGRE_TRANSPARENCE] = 76;
    EXPECT_EQ(0, parametre.LitParametre());
    EXPECT_TRUE(bSuperpose());
    BYTE uAlpha = 0;
    DWORD uDrapeaux = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(hFenetre, nullptr, &uAlpha, &uDrapeaux));
    EXPECT_EQ(179, uAlpha);
    EXPECT_EQ(static_cast<DWORD>(LWA_ALPHA), uDrapeaux & LWA_ALPHA);
    EXPECT_TRUE(bCoche(1813));

    // 250 names the missing item 1820: nothing more is checked.
    magasin.aEntiers[OPTION_DEGRE_TRANSPARENCE] = 250;
    // Degree 250 still sets alpha 5 (255 - 250), but it maps to item 1820, which this menu lacks.
    // So the check mark stays on 1813 and every other item stays unchecked.
    parametre.LitParametre();
    ASSERT_TRUE(GetLayeredWindowAttributes(hFenetre, nullptr, &uAlpha, &uDrapeaux));
    EXPECT_EQ(5, uAlpha);
    for (UINT u = 1810; u < 1820; u++) EXPECT_EQ(u == 1813, bCoche(u)) << u;

    magasin.aEntiers[OPTION_DEGRE_TRANSPARENCE] = 300;  // out of range: opaque
    // Degree 300 is out of range and reads as 0 (opaque), which removes WS_EX_LAYERED altogether
    // instead of setting alpha 255.
    parametre.LitParametre();
    EXPECT_EQ(0, parametre.Valeur());
    EXPECT_FALSE(bSuperpose());
    EXPECT_TRUE(bCoche(1810));

    // Without SetLayeredWindowAttributes the window is left as it is.
    parametre.pfnSetLayeredWindowAttributes = nullptr;
    magasin.aEntiers[OPTION_DEGRE_TRANSPARENCE] = 127;
    parametre.LitParametre();
    EXPECT_FALSE(bSuperpose());
    EXPECT_TRUE(bCoche(1815));
    EXPECT_TRUE(enregistreur.aMessages.empty());

    cParametreTransparence sansFenetre(OPTION_DEGRE_TRANSPARENCE, nullptr);
    EXPECT_EQ(1, sansFenetre.LitParametre());
}

// Reads the restored (normal) rectangle, which is what the placement parameter sets and saves,
// whatever the window's current show state.
RECT rectNormal(HWND hFenetre) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(hFenetre, &placement);
    return placement.rcNormalPosition;
}

// With neither the remember-position nor the remember-size option in the store, reading leaves the
// window where it is, and writing puts no key at all into the emptied store.
TEST_F(FenetreAvecMenu, PlacementSansLesDrapeaux) {
    cParametreCoordonneesFenetre parametre(OPTION_POSITION_FENETRE_PRINCIPALE, hFenetre);
    EXPECT_EQ(0, parametre.bModifie);
    const RECT avant = rectNormal(hFenetre);
    magasin.aEntiers["Position fenêtre principale X"] = 10;
    magasin.aEntiers["Position fenêtre principale L"] = 500;
    EXPECT_EQ(0, parametre.LitParametre());
    const RECT apres = rectNormal(hFenetre);
    EXPECT_EQ(avant.left, apres.left);
    EXPECT_EQ(avant.right, apres.right);
    magasin.aEntiers.clear();
    EXPECT_EQ(0, parametre.EcritParametre());
    EXPECT_TRUE(magasin.aEntiers.empty());
}

// A parameter made without a window returns 1 from both reading and writing until AttacheFenetre
// supplies one.
TEST_F(FenetreAvecMenu, PlacementRestaureEtSauve) {
    cParametreCoordonneesFenetre parametre(OPTION_POSITION_FENETRE_PRINCIPALE, nullptr);
    EXPECT_EQ(1, parametre.LitParametre());
    EXPECT_EQ(1, parametre.EcritParametre());
    parametre.AttacheFenetre(hFenetre);

    // The remember-position option alone restores X and Y and keeps the 400-pixel width. Adding
    // the remember-size option restores L and H as well.
    magasin.aEntiers[OPTION_MEMORISER_EMPLACEMENT] = 1;
    magasin.aEntiers["Position fenêtre principale X"] = 30;
    magasin.aEntiers["Position fenêtre principale Y"] = 40;
    EXPECT_EQ(0, parametre.LitParametre());
    RECT rect = rectNormal(hFenetre);
    EXPECT_EQ(30, rect.left);
    EXPECT_EQ(40, rect.top);
    EXPECT_EQ(400, rect.right - rect.left);  // size kept

    magasin.aEntiers[OPTION_MEMORISER_DIMENSIONS] = 1;
    magasin.aEntiers["Position fenêtre principale L"] = 520;
    magasin.aEntiers["Position fenêtre principale H"] = 310;
    parametre.LitParametre();
    rect = rectNormal(hFenetre);
    EXPECT_EQ(30, rect.left);
    EXPECT_EQ(520, rect.right - rect.left);
    EXPECT_EQ(310, rect.bottom - rect.top);

    SetWindowPos(hFenetre, nullptr, 60, 70, 450, 320, SWP_NOZORDER);
    // Writing reads the window's current placement (60, 70, 450 by 320). With only the position
    // option, it stores X and Y and no L key. The size keys appear only once the size option is
    // set too.
    magasin.aEntiers.clear();
    magasin.aEntiers[OPTION_MEMORISER_EMPLACEMENT] = 1;
    EXPECT_EQ(0, parametre.EcritParametre());
    EXPECT_EQ(60, magasin.aEntiers["Position fenêtre principale X"]);
    EXPECT_EQ(70, magasin.aEntiers["Position fenêtre principale Y"]);
    EXPECT_EQ(0u, magasin.aEntiers.count("Position fenêtre principale L"));
    magasin.aEntiers[OPTION_MEMORISER_DIMENSIONS] = 1;
    parametre.EcritParametre();
    EXPECT_EQ(450, magasin.aEntiers["Position fenêtre principale L"]);
    EXPECT_EQ(320, magasin.aEntiers["Position fenêtre principale H"]);
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

// A stored placement off every monitor, its size larger than any screen (a
// monitor gone, a hand-edited file): the window comes onto the nearest work
// area, no larger than it.
TEST_F(FenetreAvecMenu, PlacementHorsDeTousLesEcransRameneSurLEcran) {
    cParametreCoordonneesFenetre parametre(OPTION_POSITION_FENETRE_PRINCIPALE, hFenetre);
    magasin.aEntiers[OPTION_MEMORISER_EMPLACEMENT] = 1;
    magasin.aEntiers[OPTION_MEMORISER_DIMENSIONS] = 1;
    RECT zone;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &zone, 0));
    const struct {
        int32_t x, y, l, h;
    } aCas[] = {{-32000, -32000, 99999999, 99999999}, {-32000, -32000, 400, 300}, {zone.right + 50, 100, 400, 300}};
    for (const auto &cas : aCas) {
        magasin.aEntiers["Position fenêtre principale X"] = cas.x;
        magasin.aEntiers["Position fenêtre principale Y"] = cas.y;
        magasin.aEntiers["Position fenêtre principale L"] = cas.l;
        magasin.aEntiers["Position fenêtre principale H"] = cas.h;
        EXPECT_EQ(0, parametre.LitParametre());
        RECT r;
        GetWindowRect(hFenetre, &r);
        RECT commun;
        EXPECT_TRUE(IntersectRect(&commun, &r, &zone)) << cas.x << "," << cas.y;
        EXPECT_LE(r.right - r.left, zone.right - zone.left) << cas.x << "," << cas.y;
        EXPECT_LE(r.bottom - r.top, zone.bottom - zone.top) << cas.x << "," << cas.y;
    }
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

// The window parameters join the main-window options and are found by name.
TEST_F(FenetreAvecMenu, DansLesOptionsDeLaFenetrePrincipale) {
    cOptionsMG options;
    EXPECT_EQ(0, options.AjouteParametre(new cParametreCoordonneesFenetre(OPTION_POSITION_FENETRE_PRINCIPALE, hFenetre)));
    EXPECT_EQ(0, options.AjouteParametre(new cParametreToujoursAuPremierPlan(OPTION_TOUJOURS_AU_PREMIER_PLAN, hFenetre)));
    EXPECT_EQ(0, options.AjouteParametre(new cParametreTransparence(OPTION_DEGRE_TRANSPARENCE, hFenetre)));
    options.Modifie(OPTION_DEGRE_TRANSPARENCE, 51);
    EXPECT_EQ(51, options.liValeur(OPTION_DEGRE_TRANSPARENCE));
    options.Modifie(OPTION_TOUJOURS_AU_PREMIER_PLAN, 1);
    options.EcritTout();
    EXPECT_EQ(51, magasin.aEntiers[OPTION_DEGRE_TRANSPARENCE]);
    EXPECT_EQ(1, magasin.aEntiers[OPTION_TOUJOURS_AU_PREMIER_PLAN]);
    EXPECT_EQ(0u, magasin.aEntiers.count("Position fenêtre principale X"));
    // The placement has no single integer value, so liValeur answers VALEUR_PARAMETRE_INCONNU.
    // Exactly one recorded message is expected by the end of these calls.
    EXPECT_EQ(VALEUR_PARAMETRE_INCONNU, options.liValeur(OPTION_POSITION_FENETRE_PRINCIPALE));
    EXPECT_EQ(1u, enregistreur.aMessages.size());
}

}  // namespace
