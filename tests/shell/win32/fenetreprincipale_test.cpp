#include "shell/win32/fenetreprincipale.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

#include "bible/listebibles.h"
#include "bible/petitebible.h"
#include "display/action.h"
#include "display/couleurssurbrillance.h"
#include "display/reference.h"
#include "display/retourligne.h"
#include "foundation/win32/systemewin32.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "settings/magasinreglages.h"
#include "settings/optionsmg.h"
#include "settings/optionsmodele.h"
#include "shell/titrefenetre.h"
#include "settings/win32/registrewin32.h"
#include "shell/win32/moteurgraphiquewin32.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"
#include "support/lecturepressepapiers.h"
#include "support/menusurgissant.h"
#include "support/pilotedialogue.h"

namespace {

const char szTitreEssai[] = "Fenêtre d'essai — Tessaradon";

// Dispatches the messages waiting in this thread's queue (posted scroll
// moves among them); true and the code when WM_QUIT was among them.
bool bTraiteMessagesEnAttente(WPARAM *pCode = nullptr) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            if (pCode) *pCode = message.wParam;
            return true;
        }
        DispatchMessageA(&message);
    }
    return false;
}

// The small Bible and ten verses of Revelation 1, each holding the word "mot"
// and its number in letters.
std::string sBibleDeDixVersets() {
    static const char *const apszNombres[] = {"un", "deux", "trois", "quatre", "cinq",
                                               "six", "sept", "huit", "neuf", "dix"};
    cEcrivainBible e = PetiteBible();
    for (uint16_t i = 1; i <= 10; i++)
        e.iAjouteVerset(65, 1, i, (std::string("Verset ") + apszNombres[i - 1] + " avec le mot.").c_str());
    return e.sFichier();
}

// The real main window over a small Bible of a temporary folder, preferences
// in an INI file there.
class FenetrePrincipale : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        dossier.Ecrit(KVX_FICHIER_INI, "[Dididororuv Tessaradon]\r\nMémoriser l'emplacement des fenêtres=1\r\n"
                                       "Mémoriser les dimensions des fenêtres=1\r\n");
        dossier.Ecrit("Tessaradon-Dididororuv.kvx", sBibleDeDixVersets());
        cEcrivainBible anglaise = PetiteBible();
        anglaise.Cartouche.sLangue = "English & more";
        dossier.Ecrit("anglaise.kvx", anglaise.sFichier());
        Demarre();
        FixeClient(600, 200);
    }
    void TearDown() override { Arrete(); }

    // The program's start-up, as the entry point orders it, then its end.
    void Demarre() {
        pMoteur = new cMoteurGraphiqueWin32();
        pMoteur->DemarreOptions(GetModuleHandleA(nullptr));  // not a first run: the options are read
        pModele = new cModele();
        pMoteur->InscritModele(pModele);
        pFenetre = new cFenetrePrincipale(*pMoteur, *pModele);
        ASSERT_TRUE(pFenetre->bCree(GetModuleHandleA(nullptr), szTitreEssai));
        hFenetre = pFenetre->hFenetre;
        pFenetre->AppliquePlacement();
        ShowWindow(hFenetre, SW_SHOWNORMAL);
        pFenetre->InstalleMenu(GetModuleHandleA(nullptr));
        pFenetre->AppliqueParametresFenetre();
    }
    void Arrete() {
        if (hFenetre && IsWindow(hFenetre)) SendMessageA(hFenetre, WM_CLOSE, 0, 0);
        bTraiteMessagesEnAttente();
        delete pFenetre;
        pFenetre = nullptr;
        hFenetre = nullptr;
        pMoteur->Magasin.NettoieAnciensNoms(pModele->pHistorique->iNombre());
        pMoteur->InscritModele(nullptr);
        delete pModele;
        delete pMoteur;
        pModele = nullptr;
        pMoteur = nullptr;
    }
    // Changes an option, the placement and the history, then starts again:
    // all three are back.
    void VerifieRedemarrage() {
        Commande(1813);
        SetWindowPos(hFenetre, nullptr, 130, 70, 640, 420, SWP_NOZORDER);
        pModele->pHistorique->AjouteExpression("Dieu amour");
        Arrete();
        Demarre();
        EXPECT_EQ(76, pMoteur->pOptionsMG->liValeur(OPTION_DEGRE_TRANSPARENCE));
        EXPECT_TRUE(uEtat(1813) & MF_CHECKED);
        RECT r;
        GetWindowRect(hFenetre, &r);
        EXPECT_EQ(130, r.left);
        EXPECT_EQ(70, r.top);
        EXPECT_EQ(640, r.right - r.left);
        EXPECT_EQ(420, r.bottom - r.top);
        ASSERT_GE(pModele->pHistorique->iNombre(), 1);
        EXPECT_STREQ("Dieu amour", pModele->pHistorique->pszEntree(0));
    }

    void FixeClient(int iLargeur, int iHauteur) {
        RECT r = {0, 0, iLargeur, iHauteur};
        AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrA(hFenetre, GWL_STYLE)), TRUE,
                           static_cast<DWORD>(GetWindowLongPtrA(hFenetre, GWL_EXSTYLE)));
        SetWindowPos(hFenetre, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
        // Scroll bars take room from the client area: size again with them shown.
        RECT client;
        GetClientRect(hFenetre, &client);
        RECT fenetre;
        GetWindowRect(hFenetre, &fenetre);
        SetWindowPos(hFenetre, nullptr, 0, 0, fenetre.right - fenetre.left + iLargeur - client.right,
                     fenetre.bottom - fenetre.top + iHauteur - client.bottom, SWP_NOMOVE | SWP_NOZORDER);
    }
    void Cherche(const char *pszExpression) {
        std::snprintf(pModele->szExpression, sizeof pModele->szExpression, "%s", pszExpression);
        ASSERT_EQ(LANCE_FAIT, pModele->Lance());
        pFenetre->MontreNouveauResultat();
    }
    void Commande(UINT uCommande) { SendMessageA(hFenetre, WM_COMMAND, uCommande, 0); }
    SCROLLINFO Barre(int iBarre) {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        GetScrollInfo(hFenetre, iBarre, &info);
        return info;
    }
    UINT uEtat(UINT uCommande) { return GetMenuState(pFenetre->hMenu, uCommande, MF_BYCOMMAND); }
    // The client area as the window paints it, into a bitmap of our own.
    void Peint() {
        if (hImage) DeleteObject(hImage);
        if (!hMemoire) hMemoire = CreateCompatibleDC(nullptr);
        HDC hEcran = GetDC(nullptr);
        RECT client;
        GetClientRect(hFenetre, &client);
        hImage = CreateCompatibleBitmap(hEcran, client.right, client.bottom);
        ReleaseDC(nullptr, hEcran);
        SelectObject(hMemoire, hImage);
        SendMessageA(hFenetre, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hMemoire), PRF_CLIENT);
    }
    COLORREF Pixel(int x, int y) { return GetPixel(hMemoire, x, y); }
    // Pixels of the colour in the rectangle [x0, x1) x [y0, y1).
    int iPixels(COLORREF couleur, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) n += Pixel(x, y) == couleur;
        return n;
    }

    cDossierTemporaire dossier;
    cDossierCourant courant{dossier.chemin};
    cEnregistreurMessages enregistreur;
    cMoteurGraphiqueWin32 *pMoteur = nullptr;
    cModele *pModele = nullptr;
    cFenetrePrincipale *pFenetre = nullptr;
    HWND hFenetre = nullptr;
    HDC hMemoire = nullptr;
    HBITMAP hImage = nullptr;
};

const COLORREF VERT = RGB(0, 255, 0), JAUNE = RGB(255, 255, 0), NOIR = RGB(0, 0, 0);

}  // namespace

TEST_F(FenetrePrincipale, ClasseEtStylesDeLaFenetre) {
    char szTexte[256];  // 256 bytes
    GetWindowTextA(hFenetre, szTexte, sizeof(szTexte));
    EXPECT_STREQ(szTitreEssai, szTexte);
    GetClassNameA(hFenetre, szTexte, sizeof(szTexte));
    EXPECT_STREQ(szTitreEssai, szTexte);
    EXPECT_EQ(static_cast<ULONG_PTR>(CS_DBLCLKS), GetClassLongPtrA(hFenetre, GCL_STYLE));
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(GetStockObject(WHITE_BRUSH)), GetClassLongPtrA(hFenetre, GCLP_HBRBACKGROUND));
    EXPECT_NE(0u, GetClassLongPtrA(hFenetre, GCLP_HICON));
    const LONG_PTR iStyles = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    EXPECT_EQ(iStyles, GetWindowLongPtrA(hFenetre, GWL_STYLE) & iStyles);
    EXPECT_EQ(0, GetWindowLongPtrA(hFenetre, GWL_EXSTYLE) & WS_EX_LAYERED) << "opaque une fois placée";
}

TEST_F(FenetrePrincipale, MenuAvecLesBiblesEtLesCommandesGrisees) {
    HMENU hMenu = pFenetre->hMenu;
    ASSERT_EQ(hMenu, GetMenu(hFenetre));
    ASSERT_EQ(8, GetMenuItemCount(hMenu));
    for (int i = 0; i < 8; i++) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID;
        GetMenuItemInfoA(hMenu, static_cast<UINT>(i), TRUE, &info);
        EXPECT_EQ(static_cast<UINT>(1200 + 100 * i), info.wID) << i;
    }
    // Every top-level entry has an Alt letter of its own.
    std::string sLettres;
    for (int i = 0; i < 8; i++) {
        char szEntree[64];  // 64 bytes
        GetMenuStringA(hMenu, static_cast<UINT>(i), szEntree, sizeof(szEntree), MF_BYPOSITION);
        const char *pEt = std::strchr(szEntree, '&');
        ASSERT_TRUE(pEt && pEt[1]) << szEntree;
        const char cLettre = static_cast<char>(std::toupper(static_cast<unsigned char>(pEt[1])));
        EXPECT_EQ(std::string::npos, sLettres.find(cLettre)) << szEntree;
        sLettres += cLettre;
    }
    HMENU hBibles = GetSubMenu(hMenu, 1);
    ASSERT_EQ(2, GetMenuItemCount(hBibles));
    char szTexte[64];  // 64 bytes
    GetMenuStringA(hBibles, 0, szTexte, sizeof(szTexte), MF_BYPOSITION);
    EXPECT_STREQ("English && more", szTexte) << "un « & » du nom reste un « & »";
    GetMenuStringA(hBibles, 1, szTexte, sizeof(szTexte), MF_BYPOSITION);
    EXPECT_STREQ("Français", szTexte);
    EXPECT_EQ(1, pModele->iBible) << "la Bible par défaut";
    EXPECT_TRUE(uEtat(1302) & MF_CHECKED);
    EXPECT_FALSE(uEtat(1301) & MF_CHECKED);
    EXPECT_TRUE(uEtat(CMD_ENREGISTRER) & MF_GRAYED);
    EXPECT_TRUE(uEtat(CMD_IMPRIMER) & MF_GRAYED);
    EXPECT_FALSE(uEtat(CMD_RECHERCHER) & MF_GRAYED);

    Commande(1301);
    EXPECT_EQ(0, pModele->iBible);
    EXPECT_TRUE(uEtat(1301) & MF_CHECKED);
    EXPECT_FALSE(uEtat(1302) & MF_CHECKED);

    Cherche("mot");
    EXPECT_FALSE(uEtat(CMD_ENREGISTRER) & MF_GRAYED);
    EXPECT_FALSE(uEtat(CMD_IMPRIMER) & MF_GRAYED);
    // Entering the menu bar greys "Résultat précédent" and "suivant" as the history allows.
    SendMessageA(hFenetre, WM_INITMENU, reinterpret_cast<WPARAM>(hMenu), 0);
    EXPECT_TRUE(uEtat(CMD_RESULTAT_PRECEDENT) & MF_GRAYED);
    EXPECT_TRUE(uEtat(CMD_RESULTAT_SUIVANT) & MF_GRAYED);
    Cherche("Verset");
    SendMessageA(hFenetre, WM_INITMENU, reinterpret_cast<WPARAM>(hMenu), 0);
    EXPECT_FALSE(uEtat(CMD_RESULTAT_PRECEDENT) & MF_GRAYED);
    EXPECT_TRUE(uEtat(CMD_RESULTAT_SUIVANT) & MF_GRAYED);
}

TEST_F(FenetrePrincipale, TransparenceEtPremierPlanParLeMenu) {
    Commande(1813);
    EXPECT_EQ(76, pMoteur->pOptionsMG->liValeur(OPTION_DEGRE_TRANSPARENCE));
    EXPECT_TRUE(uEtat(1813) & MF_CHECKED);
    EXPECT_FALSE(uEtat(1810) & MF_CHECKED);
    BYTE ucAlpha = 0;
    DWORD uDrapeaux = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(hFenetre, nullptr, &ucAlpha, &uDrapeaux));
    EXPECT_EQ(179, ucAlpha);
    Commande(CMD_OPAQUE);
    EXPECT_EQ(0, pMoteur->pOptionsMG->liValeur(OPTION_DEGRE_TRANSPARENCE));
    EXPECT_TRUE(uEtat(1810) & MF_CHECKED);
    EXPECT_FALSE(uEtat(1813) & MF_CHECKED);

    Commande(CMD_PREMIER_PLAN);
    EXPECT_TRUE(GetWindowLongPtrA(hFenetre, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(uEtat(CMD_PREMIER_PLAN) & MF_CHECKED);
    Commande(CMD_PREMIER_PLAN);
    EXPECT_FALSE(GetWindowLongPtrA(hFenetre, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(FenetrePrincipale, PeintureDesSurbrillancesEtDesCases) {
    Peint();
    EXPECT_EQ(0, iPixels(NOIR, 0, 0, 600, 200)) << "sans résultat : la couleur de fond seule";
    Cherche("Verset mot");  // 10 verses, "Verset" green, "mot" yellow
    Peint();
    // The first verse line lies under the 3 header lines, its text from x = 240.
    EXPECT_GT(iPixels(VERT, 240, 60, 600, 80), 20);
    EXPECT_GT(iPixels(JAUNE, 240, 60, 600, 80), 20);
    EXPECT_EQ(0, iPixels(VERT, 0, 60, 240, 80)) << "la référence est en noir sur blanc";
    EXPECT_GT(iPixels(VERT, 0, 0, 600, 20), 20) << "la ligne du motif";
    // "… avec le mot.": the yellow run follows "le " without a gap wider than a space.
    int xJaune = 600, xTexte = 0;
    for (int x = 240; x < 600 && xJaune == 600; x++)
        for (int y = 60; y < 80; y++)
            if (Pixel(x, y) == JAUNE) {
                xJaune = x;
                break;
            }
    for (int x = 240; x < xJaune; x++)
        for (int y = 60; y < 80; y++)
            if (Pixel(x, y) != RGB(255, 255, 255) && Pixel(x, y) != VERT) xTexte = x;
    EXPECT_LE(xJaune - xTexte, 7) << "texte jusqu'à " << xTexte << ", surbrillance dès " << xJaune;
    // The check box: its outline only, then its diagonals once checked.
    EXPECT_EQ(0, iPixels(NOIR, 5, 65, 11, 72));
    SendMessageA(hFenetre, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 68));
    SendMessageA(hFenetre, WM_LBUTTONUP, 0, MAKELPARAM(8, 68));
    EXPECT_TRUE(pModele->pActionCourante->pResultats->pVerset(0)->bCoche);
    Peint();
    EXPECT_GT(iPixels(NOIR, 5, 65, 11, 72), 4);

    SendMessageA(hFenetre, WM_COMMAND, CMD_COCHER_AFFICHES, 0);
    EXPECT_TRUE(pModele->pActionCourante->pResultats->pVerset(9)->bCoche);

    AfficheSurbrillances(0);
    Peint();
    AfficheSurbrillances(1);
    EXPECT_EQ(0, iPixels(VERT, 0, 0, 600, 200));
    EXPECT_EQ(0, iPixels(JAUNE, 0, 0, 600, 200));
    EXPECT_GT(iPixels(NOIR, 240, 60, 600, 80), 20) << "texte noir sur blanc";
}

TEST_F(FenetrePrincipale, CopiesEtMenuContextuel) {
    Cherche("mot");  // Revelation 1:1-10 under 3 header lines
    Commande(CMD_COPIER_AFFICHES);
    EXPECT_EQ(hFenetre, GetClipboardOwner()) << "le presse-papiers est ouvert par la fenêtre";
    std::string sTexte = sLitPressePapiers(CF_TEXT);
    EXPECT_EQ(0u, sTexte.find("\xAB\xA0Verset un avec le mot.\xA0\xBB (")) << sTexte;
    size_t uLignes = 0;
    for (size_t i = sTexte.find("\r\n"); i != std::string::npos; i = sTexte.find("\r\n", i + 2)) uLignes++;
    EXPECT_EQ(10u, uLignes);

    // A double click on the text of the second verse copies it alone.
    SendMessageA(hFenetre, WM_LBUTTONDBLCLK, 0, MAKELPARAM(300, 88));
    EXPECT_EQ(0u, sLitPressePapiers(CF_TEXT).find("\xAB\xA0Verset deux avec le mot.\xA0\xBB ("));
    EXPECT_FALSE(pModele->pActionCourante->pResultats->pVerset(1)->bCoche);

    // A right click on the third verse, then its chapter ("Afficher ... 1"),
    // shown as a new result; then the context-menu key and the whole book.
    POINT point = {300, 108};
    ClientToScreen(hFenetre, &point);
    ChoisitDansLeProchainMenu({VK_DOWN, VK_DOWN, VK_RETURN});
    SendMessageA(hFenetre, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hFenetre), MAKELPARAM(point.x, point.y));
    bTraiteMessagesEnAttente();
    ASSERT_EQ(2, pModele->pNavigation->iNombre());
    cResultats *pResultats = pModele->pActionCourante->pResultats;
    EXPECT_EQ(nullptr, pResultats->pMotif) << "un passage, pas une recherche";
    EXPECT_EQ(10, pResultats->iNombre());
    ChoisitDansLeProchainMenu({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
    SendMessageA(hFenetre, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hFenetre), MAKELPARAM(-1, -1));
    bTraiteMessagesEnAttente();
    EXPECT_EQ(3, pModele->pNavigation->iNombre());
    EXPECT_EQ(10, pModele->pActionCourante->pResultats->iNombre()) << "le livre entier : son seul chapitre";
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

TEST_F(FenetrePrincipale, BarresDeDefilement) {
    EXPECT_FALSE(GetWindowLongPtrA(hFenetre, GWL_STYLE) & WS_VSCROLL) << "cachées sans résultat";
    FixeClient(700, 200);  // wide enough for the statistics line: no horizontal bar
    Cherche("mot");        // 10 verses under 3 header lines, 200 pixels high
    SCROLLINFO v = Barre(SB_VERT);
    EXPECT_EQ(0, v.nMin);
    EXPECT_EQ(13, v.nMax);
    EXPECT_EQ(10u, v.nPage);
    EXPECT_EQ(0, v.nPos);

    // Page Down twice: the second stops at the last page and nothing moves.
    SendMessageA(hFenetre, WM_KEYDOWN, VK_NEXT, 0);
    bTraiteMessagesEnAttente();
    EXPECT_EQ(4, Barre(SB_VERT).nPos);
    SendMessageA(hFenetre, WM_KEYDOWN, VK_NEXT, 0);
    bTraiteMessagesEnAttente();
    EXPECT_EQ(4, Barre(SB_VERT).nPos);

    // The wheel: 3 lines per notch, one step per message of a notch or more,
    // and notches made of fractions add up.
    SendMessageA(hFenetre, WM_VSCROLL, SB_TOP, 0);
    UINT uLignes = 0;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &uLignes, 0);
    ASSERT_EQ(3u, uLignes);
    SendMessageA(hFenetre, WM_MOUSEWHEEL, MAKEWPARAM(0, -240), 0);
    EXPECT_EQ(3, Barre(SB_VERT).nPos);
    for (int i = 0; i < 3; i++) SendMessageA(hFenetre, WM_MOUSEWHEEL, MAKEWPARAM(0, 40), 0);
    EXPECT_EQ(0, Barre(SB_VERT).nPos);

    // Larger near the bottom: the bar clamps the position and the content follows.
    SendMessageA(hFenetre, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(4, Barre(SB_VERT).nPos);
    FixeClient(700, 260);
    EXPECT_EQ(13u, Barre(SB_VERT).nPage);
    EXPECT_EQ(1, Barre(SB_VERT).nPos);

    // Keys for the horizontal bar: End to the right edge, Home back.
    FixeClient(200, 260);
    SendMessageA(hFenetre, WM_KEYDOWN, VK_END, 0);
    bTraiteMessagesEnAttente();
    EXPECT_GT(Barre(SB_HORZ).nPos, 0);
    SendMessageA(hFenetre, WM_KEYDOWN, VK_HOME, 0);
    bTraiteMessagesEnAttente();
    EXPECT_EQ(0, Barre(SB_HORZ).nPos);
}

TEST_F(FenetrePrincipale, RetourALaLigneVersetsEntiers) {
    Commande(CMD_RETOUR_A_LA_LIGNE);  // the command of Ctrl+R
    EXPECT_EQ(1, pMoteur->pOptionsMG->liValeur(OPTION_RETOUR_A_LA_LIGNE));
    EXPECT_TRUE(uEtat(CMD_RETOUR_A_LA_LIGNE) & MF_CHECKED);
    FixeClient(340, 200);  // a text column of 92 pixels: every verse on several lines
    Cherche("mot");        // 10 verses under 3 header lines
    cResultats *pResultats = pModele->pActionCourante->pResultats;
    ASSERT_NE(nullptr, pResultats->pRetour);
    const cRetourLignes &lignes = *pResultats->pRetour;
    ASSERT_GE(lignes.iPremiereLigne(2) - lignes.iPremiereLigne(1), 2) << "the second verse on two lines or more";
    EXPECT_EQ(3 + lignes.iNombreLignes(), Barre(SB_VERT).nMax) << "the vertical bar counts lines";
    EXPECT_EQ(10u, Barre(SB_VERT).nPage);
    EXPECT_FALSE(GetWindowLongPtrA(hFenetre, GWL_STYLE) & WS_HSCROLL) << "nothing to scroll sideways";
    SendMessageA(hFenetre, WM_KEYDOWN, VK_END, 0);
    bTraiteMessagesEnAttente();
    EXPECT_EQ(0, Barre(SB_HORZ).nPos);

    // The second verse: the box on its first line only; a double click on its
    // second line copies it.
    const int yPremiere = 60 + 20 * lignes.iPremiereLigne(1), ySeconde = yPremiere + 20;
    SendMessageA(hFenetre, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, ySeconde + 5));
    SendMessageA(hFenetre, WM_LBUTTONUP, 0, MAKELPARAM(5, ySeconde + 5));
    EXPECT_FALSE(pResultats->pVerset(1)->bCoche);
    SendMessageA(hFenetre, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, yPremiere + 5));
    EXPECT_TRUE(pResultats->pVerset(1)->bCoche);
    EXPECT_FALSE(pResultats->pVerset(0)->bCoche);
    SendMessageA(hFenetre, WM_LBUTTONDBLCLK, 0, MAKELPARAM(260, ySeconde + 5));
    EXPECT_EQ(0u, sLitPressePapiers(CF_TEXT).find("\xAB\xA0Verset deux avec le mot.\xA0\xBB ("));

    // Scrolled into the fifth verse, then wider and lower: that verse stays on top.
    FixeClient(340, 60);
    for (int i = 0; i < 3 + lignes.iPremiereLigne(4) + 1; i++) SendMessageA(hFenetre, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(3 + 4, pFenetre->PositionsDefilement().iV);
    FixeClient(600, 60);
    EXPECT_EQ(3 + lignes.iPremiereLigne(4), Barre(SB_VERT).nPos);
    EXPECT_EQ(3 + 4, pFenetre->PositionsDefilement().iV);

    // Another result, a narrower window, and back: the fifth verse on top again.
    Cherche("quatre");
    FixeClient(340, 60);
    Commande(CMD_RESULTAT_PRECEDENT);
    ASSERT_EQ(pResultats, pModele->pActionCourante->pResultats);
    EXPECT_EQ(3 + pResultats->pRetour->iPremiereLigne(4), Barre(SB_VERT).nPos);

    // Off again: one line per verse, the same verse on top, sideways scrolling back.
    Commande(CMD_RETOUR_A_LA_LIGNE);
    EXPECT_FALSE(uEtat(CMD_RETOUR_A_LA_LIGNE) & MF_CHECKED);
    EXPECT_EQ(3 + 4, Barre(SB_VERT).nPos);
    EXPECT_EQ(13, Barre(SB_VERT).nMax);
    EXPECT_TRUE(GetWindowLongPtrA(hFenetre, GWL_STYLE) & WS_HSCROLL);
}

// The tooltip window of the main window, null when there is none.
HWND hBulleDe(HWND hFenetre) {
    struct sRecherche {
        HWND hProprietaire, hBulle;
    } recherche = {hFenetre, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM lParam) -> BOOL {
            auto *p = reinterpret_cast<sRecherche *>(lParam);
            char szClasse[64];  // 64 bytes
            GetClassNameA(h, szClasse, sizeof szClasse);
            if (GetWindow(h, GW_OWNER) != p->hProprietaire || lstrcmpiA(szClasse, TOOLTIPS_CLASSA) != 0) return TRUE;
            p->hBulle = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&recherche));
    return recherche.hBulle;
}

TEST_F(FenetrePrincipale, BulleDUnVersetCoupeAuBord) {
    FixeClient(300, 200);  // the verse texts, from x = 240, are cut
    Cherche("mot");
    // A rest on the second verse: its whole text in the tooltip.
    SendMessageA(hFenetre, WM_MOUSEMOVE, 0, MAKELPARAM(100, 60 + 20 + 5));
    SendMessageA(hFenetre, WM_TIMER, 1, 0);
    HWND hBulle = hBulleDe(hFenetre);
    ASSERT_NE(nullptr, hBulle);
    EXPECT_TRUE(IsWindowVisible(hBulle));
    char szTexte[128] = "";  // 128 bytes
    TTTOOLINFOA outil = {};
    outil.cbSize = sizeof(outil);
    outil.hwnd = hFenetre;
    outil.uId = 1;
    outil.lpszText = szTexte;
    SendMessageA(hBulle, TTM_GETTEXTA, sizeof szTexte, reinterpret_cast<LPARAM>(&outil));
    EXPECT_STREQ("Verset deux avec le mot.", szTexte);
    // Another verse hides it; in a wide window nothing is cut and none shows.
    SendMessageA(hFenetre, WM_MOUSEMOVE, 0, MAKELPARAM(100, 60 + 40 + 5));
    EXPECT_FALSE(IsWindowVisible(hBulle));
    FixeClient(700, 200);
    SendMessageA(hFenetre, WM_MOUSEMOVE, 0, MAKELPARAM(100, 60 + 5));
    SendMessageA(hFenetre, WM_TIMER, 1, 0);
    EXPECT_FALSE(IsWindowVisible(hBulle));
    // Whole verses: no tooltip either.
    FixeClient(300, 200);
    Commande(CMD_RETOUR_A_LA_LIGNE);
    SendMessageA(hFenetre, WM_MOUSEMOVE, 0, MAKELPARAM(100, 60 + 60 + 5));
    SendMessageA(hFenetre, WM_TIMER, 1, 0);
    EXPECT_FALSE(IsWindowVisible(hBulle));
}

TEST_F(FenetrePrincipale, HistoriqueRestaureLaPositionEtLesCoches) {
    Cherche("mot");
    SendMessageA(hFenetre, WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessageA(hFenetre, WM_VSCROLL, SB_LINEDOWN, 0);
    Cherche("quatre");
    EXPECT_EQ(0, Barre(SB_VERT).nPos);
    pModele->pActionCourante->pResultats->pVerset(0)->bCoche = 1;
    Commande(CMD_RESULTAT_PRECEDENT);
    EXPECT_EQ(2, Barre(SB_VERT).nPos);
    ASSERT_EQ(10, pModele->pActionCourante->pResultats->iNombre());
    EXPECT_TRUE(pModele->pActionCourante->pResultats->pVerset(3)->bCoche) << "la coche appartient au verset";
    Commande(CMD_RESULTAT_DERNIER);
    EXPECT_EQ(0, Barre(SB_VERT).nPos);
    EXPECT_EQ(1, pModele->pActionCourante->pResultats->iNombre());
    // The extra mouse buttons move in the history too.
    SendMessageA(hFenetre, WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1), 0);
    EXPECT_EQ(10, pModele->pActionCourante->pResultats->iNombre());
}

TEST_F(FenetrePrincipale, EchapMinimiseEtFermerEnregistreLePlacement) {
    SendMessageA(hFenetre, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(IsIconic(hFenetre));
    ShowWindow(hFenetre, SW_RESTORE);
    SendMessageA(hFenetre, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hFenetre));
    WPARAM uCode = 99;
    ASSERT_TRUE(bTraiteMessagesEnAttente(&uCode));
    EXPECT_EQ(0u, uCode);
    const std::string sINI = dossier.Lit(KVX_FICHIER_INI);
    EXPECT_NE(std::string::npos, sINI.find("Position fenêtre principale X=")) << sINI;
    EXPECT_NE(std::string::npos, sINI.find("Position fenêtre principale L=")) << sINI;
}

// F3 opens the search dialog; its OK shows the result and enables Save and
// Print. F1 opens the main help, whose absence is reported.
TEST_F(FenetrePrincipale, F3CherchePuisF1OuvreLAide) {
    cPiloteDialogue pilote({[](HWND h) {
        SetDlgItemTextA(h, ID_RECH_EXPRESSION, "mot sept");
        cPiloteDialogue::Clique(h, IDOK);
        return true;
    }});
    SendMessageA(hFenetre, WM_KEYDOWN, VK_F3, 0);
    EXPECT_EQ(pilote.uFaites, 1u);
    ASSERT_NE(nullptr, pModele->pActionCourante);
    EXPECT_EQ(1, pModele->pActionCourante->pResultats->iNombre());
    EXPECT_FALSE(uEtat(CMD_ENREGISTRER) & MF_GRAYED);
    EXPECT_FALSE(uEtat(CMD_IMPRIMER) & MF_GRAYED);

    const size_t uAvant = enregistreur.aMessages.size();
    SendMessageA(hFenetre, WM_KEYDOWN, VK_F1, 0);
    ASSERT_EQ(uAvant + 1, enregistreur.aMessages.size());
    EXPECT_EQ("Erreur lancement", enregistreur.aMessages.back().sTitre);
    EXPECT_EQ("Fichier non trouvé.\n\n" + (std::filesystem::current_path() / "Tessaradon-Dididororuv-Aide.htm").string(),
              enregistreur.aMessages.back().sTexte);
}

TEST_F(FenetrePrincipale, RedemarrageDansLeFichierINI) {
    VerifieRedemarrage();
    EXPECT_EQ(0, pMoteur->Magasin.bRegistre);
}

TEST_F(FenetrePrincipale, RedemarrageDansLeRegistre) {
    // The registry of the test prefix holds the key, so this is not a first run.
    Arrete();
    std::filesystem::remove(dossier.chemin / KVX_FICHIER_INI);
    {
        cMagasinReglages magasin(&RegistreWin32());
        magasin.bRegistre = 1;
        magasin.EcritEntier(OPTION_MEMORISER_EMPLACEMENT, 1);
        magasin.EcritEntier(OPTION_MEMORISER_DIMENSIONS, 1);
        magasin.EcritEntier(OPTION_DEGRE_TRANSPARENCE, 0);
    }
    Demarre();
    ASSERT_EQ(1, pMoteur->Magasin.bRegistre);
    VerifieRedemarrage();
    EXPECT_EQ(1, pMoteur->Magasin.bRegistre);
    EXPECT_FALSE(dossier.bExiste(KVX_FICHIER_INI));
    Arrete();
    cMagasinReglages(&RegistreWin32()).EffacePreferences();
    dossier.Ecrit(KVX_FICHIER_INI, "[Dididororuv Tessaradon]\r\n");
    Demarre();
}

// The real services read the test program's version resource, which is the program's own.
TEST(TitreFenetre, TitreDuProgrammeDepuisSesInformationsDeVersion) {
    cServicesSystemeWin32 servicesWin32;
    cServicesSysteme *pPrecedents = pInstalleServicesSysteme(&servicesWin32);
    char szTitre[256];  // 256 bytes
    ConstruitTitreFenetre(szTitre, sizeof(szTitre));
    pInstalleServicesSysteme(pPrecedents);
    EXPECT_STREQ("Dididororuv Tessaradon v5.0.2 \x97 www.tessaradon.fr", szTitre);

    cServicesSystemeWin32 servicesSansVersion("Z:\\dossier\\absent\\programme.exe");
    pPrecedents = pInstalleServicesSysteme(&servicesSansVersion);
    ConstruitTitreFenetre(szTitre, sizeof(szTitre));
    pInstalleServicesSysteme(pPrecedents);
    EXPECT_STREQ("Dididororuv Tessaradon", szTitre);
}

// F5 opens the options sheet; unticking the occurrence counts on "Affichage"
// and OK rebuild the statistics line of the result shown, no new search.
TEST_F(FenetrePrincipale, F5OuvreLesOptionsEtRafraichitLesStatistiques) {
    Cherche("Verset mot");
    cResultats *pResultatsAffiches = pModele->pActionCourante->pResultats;
    cStats &stats = *pResultatsAffiches->pStats;
    EXPECT_NE(nullptr, std::strstr(stats.szTexte, " occurrences de mot clé)")) << stats.szTexte;
    Peint();
    const int iEncreAvant = iPixels(NOIR, 0, 0, 600, 60);
    const UINT_PTR uMinuterie = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR uId, DWORD) {
        HWND hFeuille = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND hFenetreTrouvee, LPARAM lParam) -> BOOL {
                if (!IsWindowVisible(hFenetreTrouvee) || !FindWindowExA(hFenetreTrouvee, nullptr, WC_TABCONTROLA, nullptr))
                    return TRUE;
                *reinterpret_cast<HWND *>(lParam) = hFenetreTrouvee;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&hFeuille));
        if (!hFeuille) return;
        KillTimer(nullptr, uId);
        PropSheet_SetCurSel(hFeuille, nullptr, 1);
        SendDlgItemMessageA(PropSheet_GetCurrentPageHwnd(hFeuille), CHK_OCCURRENCES, BM_CLICK, 0, 0);
        PropSheet_PressButton(hFeuille, PSBTN_OK);
    });
    SendMessageA(hFenetre, WM_KEYDOWN, VK_F5, 0);
    KillTimer(nullptr, uMinuterie);
    EXPECT_EQ(0, pModele->pOptions->liValeur(OPTION_AFFICHER_OCCURRENCES));
    EXPECT_STREQ("10 versets trouvés — Français", stats.szTexte);
    EXPECT_EQ(pModele->pActionCourante->pResultats, pResultatsAffiches) << "le même résultat, sans recherche";
    RECT rect;
    EXPECT_TRUE(GetUpdateRect(hFenetre, &rect, FALSE)) << "à repeindre";
    Peint();
    EXPECT_LT(iPixels(NOIR, 0, 0, 600, 60), iEncreAvant);
}

// Windows conventions of the main window.
namespace {

// Which popup menus were shown, and how many of them were the window menu
// (the one holding "Close").
int iMenusSysteme = 0, iMenusMontres = 0;
LRESULT CALLBACK CompteMenus(int iCode, WPARAM wParam, LPARAM lParam) {
    const auto *pMessage = reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (iCode == HC_ACTION && pMessage->message == WM_INITMENUPOPUP) {
        const bool bSysteme = GetMenuState(reinterpret_cast<HMENU>(pMessage->wParam), SC_CLOSE, MF_BYCOMMAND) != UINT(-1);
        if (bSysteme) iMenusSysteme++;
    }
    return CallNextHookEx(nullptr, iCode, wParam, lParam);
}

// Ends the menu being tracked as soon as it shows.
void FermeLeProchainMenu() {
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR uMinuterie, DWORD) {
        HWND hMenu = FindWindowA("#32768", nullptr);
        if (!hMenu || !IsWindowVisible(hMenu)) return;
        KillTimer(nullptr, uMinuterie);
        iMenusMontres++;
        EndMenu();
    });
}

// The wheel's setting for the length of a test.
struct sLignesMolette {
    explicit sLignesMolette(UINT uLignes) { SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, uLignes, nullptr, 0); }
    ~sLignesMolette() { SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, 3, nullptr, 0); }
};

}  // namespace

// A right click on the title bar, or Alt+Space, opens the window menu; in the
// client area and from the keyboard, the verse's menu.
TEST_F(FenetrePrincipale, MenuDeLaFenetreSurLaBarreDeTitre) {
    Cherche("mot");
    HHOOK hCrochet = SetWindowsHookExA(WH_CALLWNDPROC, CompteMenus, nullptr, GetCurrentThreadId());
    RECT fenetre;
    GetWindowRect(hFenetre, &fenetre);
    const POINT titre = {(fenetre.left + fenetre.right) / 2, fenetre.top + GetSystemMetrics(SM_CYFRAME) + 4};
    POINT client = {300, 100};
    ClientToScreen(hFenetre, &client);
    const struct {
        const char *pszCas;
        UINT uMessage;
        WPARAM wParam;
        LPARAM lParam;
        int iSysteme;
    } aCas[] = {
        {"barre de titre", WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hFenetre), MAKELPARAM(titre.x, titre.y), 1},
        {"Alt+Espace", WM_SYSCHAR, ' ', 1 << 29, 1},
        {"zone client", WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hFenetre), MAKELPARAM(client.x, client.y), 0},
        {"clavier", WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hFenetre), MAKELPARAM(-1, -1), 0},
    };
    for (const auto &cas : aCas) {
        iMenusSysteme = iMenusMontres = 0;
        FermeLeProchainMenu();
        SendMessageA(hFenetre, cas.uMessage, cas.wParam, cas.lParam);
        bTraiteMessagesEnAttente();
        EXPECT_EQ(cas.iSysteme, iMenusSysteme) << cas.pszCas;
        EXPECT_EQ(1, iMenusMontres) << cas.pszCas;
    }
    UnhookWindowsHookEx(hCrochet);
}

// The wheel set to "one screen at a time" scrolls a page per notch.
TEST_F(FenetrePrincipale, MoletteUnePageParCran) {
    FixeClient(700, 200);  // wide enough for the statistics line: no horizontal bar
    Cherche("mot");        // 13 lines, 10 to a page
    sLignesMolette pageParCran(WHEEL_PAGESCROLL);
    SendMessageA(hFenetre, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(4, Barre(SB_VERT).nPos) << "une page, bornée à la dernière";
    FixeClient(700, 100);  // 5 lines to a page
    SendMessageA(hFenetre, WM_VSCROLL, SB_BOTTOM, 0);
    ASSERT_EQ(9, Barre(SB_VERT).nPos);
    SendMessageA(hFenetre, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(4, Barre(SB_VERT).nPos);
}

// The frame cannot be dragged smaller than the menu bar, the header lines and
// one verse.
TEST_F(FenetrePrincipale, TailleMinimaleUtilisable) {
    Cherche("mot");
    SetWindowPos(hFenetre, nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER);
    RECT client;
    GetClientRect(hFenetre, &client);
    EXPECT_GE(client.bottom, 4 * 20) << "l'en-tête et un verset";
    EXPECT_GE(client.right, 240) << "la case, la référence";
    // Every entry of the menu bar, wrapped as it may be, above the client area.
    POINT coin = {0, 0};
    ClientToScreen(hFenetre, &coin);
    for (int i = 0; i < GetMenuItemCount(pFenetre->hMenu); i++) {
        RECT element;
        ASSERT_TRUE(GetMenuItemRect(hFenetre, pFenetre->hMenu, i, &element));
        EXPECT_LE(element.bottom, coin.y) << "entrée " << i;
    }
}

// 150 Bibles: the menu lists 99, then « Autres Bibles… », whose list reaches
// every one (by OK or a double click); two that declare the same name show
// their file after it, in the menu and in the list.
TEST_F(FenetrePrincipale, AutresBiblesPasseLes99DuMenu) {
    for (int i = 0; i < 148; i++) {
        cEcrivainBible e = PetiteBible();
        char szNom[16];  // 16 bytes
        std::snprintf(szNom, sizeof szNom, "Lot %03d", i);
        e.Cartouche.sLangue = i < 2 ? "Copie" : szNom;
        dossier.Ecrit(std::string(i < 2 ? "copie" : "lot") + std::to_string(i) + ".kvx", e.sFichier());
    }
    Arrete();
    Demarre();
    ASSERT_EQ(150, pModele->pBibles->iNombre());
    HMENU hBibles = GetSubMenu(pFenetre->hMenu, 1);
    ASSERT_EQ(99 + 2, GetMenuItemCount(hBibles));
    char szTexte[64];  // 64 bytes
    GetMenuStringA(hBibles, 0, szTexte, sizeof(szTexte), MF_BYPOSITION);
    EXPECT_STREQ("Copie (copie0.kvx)", szTexte);
    GetMenuStringA(hBibles, 1, szTexte, sizeof(szTexte), MF_BYPOSITION);
    EXPECT_STREQ("Copie (copie1.kvx)", szTexte);
    GetMenuStringA(hBibles, 98, szTexte, sizeof(szTexte), MF_BYPOSITION);
    EXPECT_STREQ("Lot 096", szTexte);
    EXPECT_EQ(CMD_AUTRES_BIBLES, static_cast<int>(GetMenuItemID(hBibles, 100)));
    GetMenuStringA(hBibles, 100, szTexte, sizeof(szTexte), MF_BYPOSITION);
    EXPECT_STREQ("Autres Bibles…", szTexte);

    std::string sLignes;
    {
        cPiloteDialogue pilote(UnScript([&](HWND hDialogue) {
            EXPECT_EQ("Autres Bibles", cPiloteDialogue::sTexte(hDialogue));
            sLignes = cPiloteDialogue::sLignes(hDialogue, CTL_AUTRES_BIBLES_LISTE);
            cPiloteDialogue::ChoisitLigne(hDialogue, CTL_AUTRES_BIBLES_LISTE, 149);
            cPiloteDialogue::Clique(hDialogue, IDOK);
        }));
        Commande(CMD_AUTRES_BIBLES);
    }
    EXPECT_EQ(0u, sLignes.find("Copie (copie0.kvx)\tcopie0.kvx\tCopie|Copie (copie1.kvx)\tcopie1.kvx\tCopie|"));
    EXPECT_NE(std::string::npos, sLignes.find("|Lot 147\tlot147.kvx\tLot 147"));
    EXPECT_EQ(149, pModele->iBible);
    EXPECT_EQ(pModele->pBibles->pFichier(149)->pBible, pModele->pVersets);
    EXPECT_TRUE(uEtat(CMD_AUTRES_BIBLES) & MF_CHECKED);
    Cherche("Dieu");
    EXPECT_EQ(149, pModele->pActionCourante->iBible);
    EXPECT_GT(pModele->pActionCourante->pResultats->iNombre(), 0);

    // A double click chooses too, and the menu's own check comes back.
    {
        cPiloteDialogue pilote(UnScript([&](HWND hDialogue) {
            SendDlgItemMessageA(hDialogue, CTL_AUTRES_BIBLES_LISTE, LB_SETCURSEL, 3, 0);
            SendMessageA(hDialogue, WM_COMMAND, MAKEWPARAM(CTL_AUTRES_BIBLES_LISTE, LBN_DBLCLK),
                         reinterpret_cast<LPARAM>(GetDlgItem(hDialogue, CTL_AUTRES_BIBLES_LISTE)));
        }));
        Commande(CMD_AUTRES_BIBLES);
    }
    EXPECT_EQ(3, pModele->iBible);
    EXPECT_TRUE(uEtat(1304) & MF_CHECKED);
    EXPECT_FALSE(uEtat(CMD_AUTRES_BIBLES) & MF_CHECKED);
}
