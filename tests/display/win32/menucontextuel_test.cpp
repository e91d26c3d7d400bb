/*
 * Tests the context menu of the results view. pMenuContextuel builds a cPopupMenu for a vertical
 * position, hCreeMenu turns it into a Windows menu, and asMenuWindows flattens that into strings
 * to compare. Each test copies the small Bible into a temporary folder, and a passage must be
 * shown through pAffiche before any menu is asked for, because the menu reads the current result.
 * One test tracks a real menu on a window that records WM_COMMAND, with keystrokes queued
 * beforehand, and checks which verse becomes pDernierClique. Errors land in cEnregistreurMessages,
 * whose messages are checked.
 */
#include "display/win32/menucontextuel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bible/labible.h"
#include "bible/petitebible.h"
#include "display/action.h"
#include "display/clientfenetre.h"
#include "display/popupmenu.h"
#include "display/reference.h"
#include "search/magasinjournal.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "settings/ihmlangue.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"
#include "support/menugeneral.h"
#include "support/menusurgissant.h"

namespace {

// Each item of the Windows menu as "text (identifier)", greyed ones marked, separators as "---".
std::vector<std::string> asMenuWindows(HMENU hMenu) {
    std::vector<std::string> as;
    // Items are read by position; a separator is recorded without reading text, since it has none.
    for (int i = 0, n = GetMenuItemCount(hMenu); i < n; i++) {
        UINT uEtat = GetMenuState(hMenu, i, MF_BYPOSITION);
        if (uEtat & MF_SEPARATOR) {
            as.push_back("---");
            continue;
        }
        // The buffer starts empty, so an item whose text cannot be read gives "".
        char szTexte[256] = "";
        GetMenuStringA(hMenu, i, szTexte, sizeof szTexte, MF_BYPOSITION);
        as.push_back(std::string(szTexte) + " (" + std::to_string(GetMenuItemID(hMenu, i)) + ")" +
                     (uEtat & MF_GRAYED ? " gris" : ""));
    }
    return as;
}

// The commands that reach the owner window while its menu is tracked.
std::vector<WPARAM> auCommandes;

// Records each WM_COMMAND's wParam and leaves all handling, that one included, to DefWindowProcA.
LRESULT CALLBACK ProcedureEssai(HWND hFenetre, UINT uMessage, WPARAM wParam, LPARAM lParam) {
    if (uMessage == WM_COMMAND) auCommandes.push_back(wParam);
    return DefWindowProcA(hFenetre, uMessage, wParam, lParam);
}

class MenuContextuelWin32 : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier());
        pModele = std::make_unique<cModele>(dossier.chemin.string().c_str());
        ASSERT_NE(pModele->pVersets, nullptr);
        auCommandes.clear();
    }
    // Makes the passage the current action and returns its results, which the menu and the y
    // positions below are measured against.
    cResultats *pAffiche(int16_t sLivre, int16_t sChapitre) {
        pModele->pAffiche(pModele->pVersets->pPassage(sLivre, sChapitre, -1, 0), 0, 1);
        return pModele->pActionCourante->pResultats;
    }
    std::vector<std::string> asMenu(int32_t y) {
        // The unique_ptr frees the cPopupMenu; the Windows menu made from it is destroyed
        // separately once read.
        std::unique_ptr<cPopupMenu> pMenu(pMenuContextuel(*pModele, y));
        EXPECT_NE(pMenu, nullptr);
        if (!pMenu) return {};
        HMENU hMenu = hCreeMenu(*pMenu);
        std::vector<std::string> as = asMenuWindows(hMenu);
        DestroyMenu(hMenu);
        return as;
    }
    HWND hFenetreEssai() {
        WNDCLASSA classe = {};
        classe.lpfnWndProc = ProcedureEssai;
        classe.hInstance = GetModuleHandleA(nullptr);
        classe.lpszClassName = "EssaiMenuContextuel";
        // A second registration of the same name fails, and CreateWindowA then uses the class
        // already registered with the same procedure.
        RegisterClassA(&classe);
        HWND hFenetre = CreateWindowA("EssaiMenuContextuel", "Essai", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 600, 400,
                                      nullptr, nullptr, classe.hInstance, nullptr);
        ShowWindow(hFenetre, SW_SHOW);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        return hFenetre;
    }

    cEnregistreurMessages enregistreur;
    cDossierTemporaire dossier;
    cMagasinJournal magasin;
    std::unique_ptr<cModele> pModele;
};

}  // namespace

TEST_F(MenuContextuelWin32, VersetDUnLivreSansChapitres) {
    cResultats *pResultats = pAffiche(64, -1);  // Jude 1-2
    std::vector<std::string> asAttendus = {
        "Jude 1 (0) gris",
        "---",
        "Afficher Jude (1000)",
        "---",
        "Copier le verset dans le presse-papiers\tDouble clic (1004)",
        "Ajouter le verset dans le presse-papiers (1005)",
        "Ce verset dans toutes les Bibles (2270)",
        "---",
    };
    asAttendus.insert(asAttendus.end(), asGeneraux.begin(), asGeneraux.end());
    // Five pixels below the header falls on the first verse, Jude 1.
    EXPECT_EQ(asMenu(pResultats->pEntete->iHauteur + 5), asAttendus);
}

TEST_F(MenuContextuelWin32, EnteteEtSousLeDernierVerset) {
    cResultats *pResultats = pAffiche(0, 0);
    // y = 0 is inside the header, and three lines below it is past the last verse; both give only
    // the general items.
    EXPECT_EQ(asMenu(0), asGeneraux);
    EXPECT_EQ(asMenu(pResultats->pEntete->iHauteur + 3 * HAUTEUR_LIGNE), asGeneraux);
}

TEST_F(MenuContextuelWin32, UnFichierDeLangueRenommeLaCopie) {
    cResultats *pResultats = pAffiche(0, 0);
    // 1003's label becomes the prefix of the passage item, which keeps its own id 1002.
    dossier.Ecrit("essai.lng", "[Tessaradon Dididororuv]\r\n1004=Copy this verse\tDouble click\r\n1003=Voir:\r\n");
    IHMLangue().ChargeFichier(dossier.Chemin("essai.lng").c_str());
    std::vector<std::string> as = asMenu(pResultats->pEntete->iHauteur);
    // The default language is restored before any ASSERT, so a failed check cannot leave the test
    // file loaded for later tests.
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
    ASSERT_GE(as.size(), 6u);
    EXPECT_EQ(as[2], "Voir:Genèse 1 (1002)");
    EXPECT_EQ(as[5], "Copy this verse\tDouble click (1004)");
}

TEST_F(MenuContextuelWin32, LaCommandeChoisieArriveALaFenetre) {
    cResultats *pResultats = pAffiche(0, 0);
    HWND hFenetre = hFenetreEssai();
    // Scrolled one line down: a point on the header's height in the client
    // area is on the second verse of the content.
    SetScrollRange(hFenetre, SB_VERT, 0, 10, FALSE);
    SetScrollPos(hFenetre, SB_VERT, 1, FALSE);
    POINT point = {300, pResultats->pEntete->iHauteur + 5};
    ClientToScreen(hFenetre, &point);

    // Down onto the title, then onto "Afficher Genèse 1", chosen.
    ChoisitDansLeProchainMenu({VK_DOWN, VK_DOWN, VK_RETURN});
    AfficheMenuContextuel(hFenetre, *pModele, point.x, point.y);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    // The chosen item arrives as its bare id, and the verse under the point, the second one, is
    // recorded as clicked.
    EXPECT_EQ(auCommandes, std::vector<WPARAM>{1002});
    EXPECT_EQ(pResultats->pDernierClique, pResultats->pVerset(1));
    EXPECT_TRUE(enregistreur.aMessages.empty());

    // The context-menu key: the first verse line in view (the header, one
    // line scrolled away, still shows below the top); Escape closes the menu.
    auCommandes.clear();
    ChoisitDansLeProchainMenu({VK_ESCAPE});
    AfficheMenuContextuel(hFenetre, *pModele, -1, -1);
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    EXPECT_TRUE(auCommandes.empty());
    // Escape sends no command, yet the verse the menu was opened for is still recorded.
    EXPECT_EQ(pResultats->pDernierClique, pResultats->pVerset(0));
    EXPECT_TRUE(enregistreur.aMessages.empty());
    DestroyWindow(hFenetre);
}

// A null menu and a menu with no items each give one internal-error message, and the test checks
// both in order.
TEST(MenuContextuelEchecs, MenuNulOuSansElement) {
    cEnregistreurMessages enregistreur;
    AfficheMenu(nullptr, nullptr, 0, 0);
    AfficheMenu(nullptr, new cPopupMenu(), 0, 0);
    ASSERT_EQ(enregistreur.aMessages.size(), 2u);
    EXPECT_EQ(enregistreur.aMessages[0].sTexte, "Menu contextuel NULL");
    EXPECT_EQ(enregistreur.aMessages[0].sTitre, "ERREUR INTERNE");
    EXPECT_EQ(enregistreur.aMessages[1].sTexte, "Menu contextuel sans élément");
    EXPECT_EQ(enregistreur.aMessages[1].sTitre, "ERREUR INTERNE");
}
