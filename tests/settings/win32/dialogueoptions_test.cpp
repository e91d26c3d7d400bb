/*
 * Drives the program's real Win32 options property sheet, which OuvreOptions opens modally over an
 * owner window. A thread timer fires inside the sheet's own message loop, finds the sheet among
 * the thread's windows and runs a test script on it. The script shows pages by index, clicks
 * controls and presses OK or Cancel. Values are then checked in the engine's and model's option
 * lists, the registry, the INI file or the current language. In these tests OuvreOptions returns 1
 * after OK and 2 after Cancel. Each test works in a temporary folder holding a small Bible file,
 * and the program's keys under the current user are deleted before and after it.
 */
#include "settings/win32/dialogueoptions.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "bible/petitebible.h"
#include "display/action.h"
#include "resources/identifiants.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "settings/ihmlangue.h"
#include "settings/optionsmodele.h"
#include "settings/parametrelongint.h"
#include "settings/win32/ajustetextecontrole.h"
#include "settings/win32/pagepressepapiers.h"
#include "settings/win32/registrewin32.h"
#include "shell/moteurgraphique.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"

namespace {

// The program's key and its parent in the current user's hive, which the store writes and the
// tests inspect directly.
const char *const CLE_PROGRAMME = "Software\\Tessaradon\\Dididororuv";
const char *const CLE_EDITEUR = "Software\\Tessaradon";

// Checks presence only: the key is opened read-only and closed at once.
bool bCleExiste(const char *pszChemin) {
    HKEY hCle = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, pszChemin, 0, KEY_READ, &hCle) != ERROR_SUCCESS) return false;
    RegCloseKey(hCle);
    return true;
}

// The program's key of the private prefix, removed before and after each test.
struct sNettoyageRegistre {
    sNettoyageRegistre() { Efface(); }
    ~sNettoyageRegistre() { Efface(); }
    static void Efface() {
        // RegDeleteTreeA removes the key's subkeys and values but not the key itself, which
        // RegDeleteKeyA then deletes. Failures on absent keys are ignored.
        RegDeleteTreeA(HKEY_CURRENT_USER, CLE_EDITEUR);
        RegDeleteKeyA(HKEY_CURRENT_USER, CLE_EDITEUR);
    }
};

// The sheet being driven and the script run on it once it is shown.
std::function<void(HWND)> *pScriptCourant = nullptr;

// The sheet is told apart from the owner window because it holds a tab control. Returning FALSE
// stops the enumeration once the handle is stored.
BOOL CALLBACK bChercheFeuille(HWND hFenetre, LPARAM lParam) {
    if (IsWindowVisible(hFenetre) && FindWindowExA(hFenetre, nullptr, WC_TABCONTROLA, nullptr)) {
        *reinterpret_cast<HWND *>(lParam) = hFenetre;
        return FALSE;
    }
    return TRUE;
}

// A thread timer with no window fires in whatever message loop the thread runs, here the modal
// sheet's. Until the sheet is visible a tick does nothing, and the next one retries.
VOID CALLBACK MinuterieScript(HWND, UINT, UINT_PTR uMinuterie, DWORD) {
    HWND hFeuille = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), bChercheFeuille, reinterpret_cast<LPARAM>(&hFeuille));
    if (!hFeuille) return;
    // Killed before the script runs, so that a tick arriving while the script pumps messages
    // cannot start it a second time.
    KillTimer(nullptr, uMinuterie);
    (*pScriptCourant)(hFeuille);
    // A script that failed before closing the sheet must not leave it waiting.
    if (PropSheet_GetCurrentPageHwnd(hFeuille)) PropSheet_PressButton(hFeuille, PSBTN_CANCEL);
}

int iIndexPage(HWND hFeuille) {
    // Index of the page shown, counted from 0 in tab order.
    return static_cast<int>(PropSheet_HwndToIndex(hFeuille, PropSheet_GetCurrentPageHwnd(hFeuille)));
}

// Shows page i and returns its window.
HWND hMontrePage(HWND hFeuille, int i) {
    PropSheet_SetCurSel(hFeuille, nullptr, i);
    return PropSheet_GetCurrentPageHwnd(hFeuille);
}

// BM_CLICK goes through the button as a mouse click would, so the page gets the same notification.
void Clique(HWND hPage, int iControle) { SendMessageA(GetDlgItem(hPage, iControle), BM_CLICK, 0, 0); }

std::string sTexte(HWND hPage, int iControle) {
    char szTexte[64] = "";
    // Texts longer than 63 characters are cut to fit the buffer.
    GetDlgItemTextA(hPage, iControle, szTexte, sizeof szTexte);
    return szTexte;
}

class DialogueOptions : public testing::Test {
protected:
    // The character tables are built once for the whole suite, before any model exists.
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    DialogueOptions() {
        // Written before the model is built on the same folder.
        dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier());
        // The engine gets the Win32 registry, so its store works on the real current-user keys
        // that nettoyage clears.
        pMoteur.reset(new cMoteurGraphique(&RegistreWin32(), nullptr));
        pModele.reset(new cModele(dossier.chemin.string().c_str()));
        // Links the model to the engine; the sheet edits the option lists of both.
        pMoteur->InscritModele(pModele.get());
        // A visible popup serves as the sheet's owner, and one test checks that OK leaves it to be
        // repainted.
        hProprietaire = CreateWindowExA(0, "STATIC", "Propriétaire", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                        nullptr, nullptr, nullptr);
    }
    ~DialogueOptions() override {
        // The owner window goes first, then the model and the engine, in reverse order of
        // creation.
        DestroyWindow(hProprietaire);
        pModele.reset();
        pMoteur.reset();
    }

    // Opens the sheet and runs the script on it once it is shown.
    int iPilote(std::function<void(HWND)> script) {
        // The script lives on this frame for the whole modal call, so the timer can safely hold a
        // pointer to it.
        pScriptCourant = &script;
        // Ticks every 20 ms until MinuterieScript finds the sheet shown.
        const UINT_PTR uMinuterie = SetTimer(nullptr, 0, 20, MinuterieScript);
        // Blocks until the sheet closes; the timer's ticks run inside this call.
        const int iResultat = OuvreOptions(hProprietaire, *pMoteur, *pModele);
        // Killing the timer again covers a sheet that closed before the script ever ran.
        KillTimer(nullptr, uMinuterie);
        pScriptCourant = nullptr;
        return iResultat;
    }

    int32_t iOption(const char *pszNom) { return pMoteur->pOptionsMG->liValeur(pszNom); }
    // Clipboard options live in the list embedded in the model's options.
    int32_t iPressePapiers(const char *pszNom) { return pModele->pOptions->OptionsPressePapiers.liValeur(pszNom); }

    cDossierTemporaire dossier;
    cDossierCourant courant{dossier.chemin};
    cEnregistreurMessages enregistreur;
    sNettoyageRegistre nettoyage;
    std::unique_ptr<cMoteurGraphique> pMoteur;
    std::unique_ptr<cModele> pModele;
    HWND hProprietaire = nullptr;
};

// The first opening shows page 3; the sheet reopens on the page left at OK,
// and Cancel keeps the previous start page and every value.
TEST_F(DialogueOptions, PageDeDepartSuitLaDerniereQuittee) {
    // First opening: page 3, no context-help button, the full title and five tabs; page 1 is the
    // page left at OK.
    EXPECT_EQ(1, iPilote([](HWND hFeuille) {
                  EXPECT_EQ(3, iIndexPage(hFeuille));
                  EXPECT_FALSE(GetWindowLongA(hFeuille, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
                  char szTitre[200] = "";
                  GetWindowTextA(hFeuille, szTitre, sizeof szTitre);
                  // The whole title from its label, without the system's prefix.
                  EXPECT_STREQ("Options de la Dididororuv Tessaradon", szTitre);
                  EXPECT_EQ(5, TabCtrl_GetItemCount(PropSheet_GetTabControl(hFeuille)));
                  hMontrePage(hFeuille, 1);
                  PropSheet_PressButton(hFeuille, PSBTN_OK);
              }));
    // The page left at OK becomes the stored start page.
    EXPECT_EQ(1, iOption(OPTION_ONGLET_PAR_DEFAUT));

    // Cancel after changes on two pages returns 2 and keeps the start page and both values.
    EXPECT_EQ(2, iPilote([](HWND hFeuille) {
                  EXPECT_EQ(1, iIndexPage(hFeuille));
                  HWND hPage = PropSheet_GetCurrentPageHwnd(hFeuille);
                  EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hPage, CHK_OCCURRENCES));
                  Clique(hPage, CHK_OCCURRENCES);
                  EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(hPage, CHK_OCCURRENCES));
                  hPage = hMontrePage(hFeuille, 4);
                  Clique(hPage, RAD_REFERENCE_AVANT);
                  PropSheet_PressButton(hFeuille, PSBTN_CANCEL);
              }));
    EXPECT_EQ(1, iOption(OPTION_ONGLET_PAR_DEFAUT));
    EXPECT_EQ(1, pModele->pOptions->liValeur(OPTION_AFFICHER_OCCURRENCES));
    EXPECT_EQ(1, iPressePapiers(OPTION_PP_POSITION_REFERENCE));

    // The sheet still opens on page 1, the page left at the last OK.
    EXPECT_EQ(1, iPilote([](HWND hFeuille) {
                  EXPECT_EQ(1, iIndexPage(hFeuille));
                  PropSheet_PressButton(hFeuille, PSBTN_OK);
              }));
}

// Every page shows the record and collects it back at OK.
TEST_F(DialogueOptions, ChaquePageRecueilleSesValeurs) {
    // Page indexes: 0 holds start-up and window options, 1 display, 2 the store choice, 3 search,
    // and 4 the clipboard.
    EXPECT_EQ(1, iPilote([](HWND hFeuille) {
                  HWND hPage = hMontrePage(hFeuille, 0);
                  EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hPage, RAD_DEMARRAGE_RECHERCHE));
                  Clique(hPage, RAD_DEMARRAGE_CONSULTATION);
                  Clique(hPage, CHK_MEMORISER_EMPLACEMENT);
                  hPage = hMontrePage(hFeuille, 1);
                  Clique(hPage, CHK_SURBRILLANCES);
                  hPage = hMontrePage(hFeuille, 3);
                  EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hPage, CHK_DECOCHER_RECHERCHE));
                  Clique(hPage, CHK_DECOCHER_RECHERCHE);
                  Clique(hPage, CHK_TOUTE_LA_BIBLE);
                  Clique(hPage, CHK_OU_TOUTES_OCCURRENCES);
                  Clique(hPage, CHK_DECOCHER_CONSULTATION);
                  hPage = hMontrePage(hFeuille, 4);
                  Clique(hPage, RAD_SEPARATEUR_TABULATION);
                  Clique(hPage, CHK_GUILLEMETS);
                  Clique(hPage, CHK_PARENTHESES);
                  Clique(hPage, RAD_REFERENCE_AUCUNE);
                  PropSheet_PressButton(hFeuille, PSBTN_OK);
              }));
    // RAD_DEMARRAGE_CONSULTATION stores 2, and the start tab is 4 because page 4 was the one left
    // at OK.
    EXPECT_EQ(2, iOption(OPTION_ACTION_DEMARRAGE));
    EXPECT_EQ(1, iOption(OPTION_MEMORISER_EMPLACEMENT));
    EXPECT_EQ(0, iOption(OPTION_MEMORISER_DIMENSIONS));
    EXPECT_EQ(4, iOption(OPTION_ONGLET_PAR_DEFAUT));
    cOptionsModele &options = *pModele->pOptions;
    EXPECT_EQ(0, options.liValeur(OPTION_AFFICHER_SURBRILLANCES));
    EXPECT_EQ(1, options.liValeur(OPTION_AFFICHER_OCCURRENCES));
    EXPECT_EQ(0, options.liValeur(OPTION_DECOCHER_AVANT_RECHERCHE));
    EXPECT_EQ(1, options.liValeur(OPTION_DECOCHER_AVANT_CONSULTATION));
    EXPECT_EQ(1, options.liValeur(OPTION_TOUTE_LA_BIBLE));
    EXPECT_EQ(1, options.liValeur(OPTION_OU_TOUTES_OCCURRENCES));
    // RAD_REFERENCE_AUCUNE stores 0, and the tab separator stores 9, the tab character's code.
    // Both check boxes started checked, so one click each stores 0.
    EXPECT_EQ(0, iPressePapiers(OPTION_PP_POSITION_REFERENCE));
    EXPECT_EQ(9, iPressePapiers(OPTION_PP_SEPARATEUR));
    EXPECT_EQ(0, iPressePapiers(OPTION_PP_GUILLEMETS));
    EXPECT_EQ(0, iPressePapiers(OPTION_PP_PARENTHESES));

    // Shown again, the pages hold what was stored.
    iPilote([](HWND hFeuille) {
        // The sheet opens on page 4, the page left, and the tab separator keeps the edit disabled.
        HWND hPage = PropSheet_GetCurrentPageHwnd(hFeuille);
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hPage, RAD_REFERENCE_AUCUNE));
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hPage, RAD_SEPARATEUR_TABULATION));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, EDT_SEPARATEUR)));
        hPage = hMontrePage(hFeuille, 0);
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hPage, RAD_DEMARRAGE_CONSULTATION));
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hPage, CHK_MEMORISER_EMPLACEMENT));
    });
}

// "Autre" with ";" stores 59, with nothing 32; only one character is kept,
// and the preview follows every change.
TEST_F(DialogueOptions, SeparateurAutreEtApercu) {
    EXPECT_EQ(1, iPilote([](HWND hFeuille) {
                  HWND hPage = hMontrePage(hFeuille, 4);
                  auto *pPage = static_cast<cPagePressePapiers *>(cPageOptions::pPage(hPage));
                  // Default preview: guillemets and parentheses on, a space as separator, the
                  // reference after the verse.
                  EXPECT_STREQ("« Texte d'un verset. » (Livre 12:34)", pPage->szApercu);
                  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, EDT_SEPARATEUR)));
                  // Choosing "Autre" enables the one-character edit and gives it the focus.
                  Clique(hPage, RAD_SEPARATEUR_AUTRE);
                  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage, EDT_SEPARATEUR)));
                  EXPECT_EQ(GetDlgItem(hPage, EDT_SEPARATEUR), GetFocus());
                  // The edit keeps only one character, so ";-" becomes ";", and the preview
                  // follows at once.
                  SetDlgItemTextA(hPage, EDT_SEPARATEUR, ";-");
                  EXPECT_EQ(";", sTexte(hPage, EDT_SEPARATEUR));
                  EXPECT_STREQ("« Texte d'un verset. »;(Livre 12:34)", pPage->szApercu);
                  Clique(hPage, RAD_REFERENCE_AVANT);
                  EXPECT_STREQ("(Livre 12:34);« Texte d'un verset. »", pPage->szApercu);
                  Clique(hPage, CHK_PARENTHESES);
                  Clique(hPage, CHK_GUILLEMETS);
                  // With both check boxes cleared, the marks around the verse and the reference
                  // go.
                  EXPECT_STREQ("Livre 12:34;Texte d'un verset.", pPage->szApercu);
                  Clique(hPage, RAD_SEPARATEUR_TABULATION);
                  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, EDT_SEPARATEUR)));
                  // The preview draws the tab separator as the spaces shown here.
                  EXPECT_STREQ("Livre 12:34    Texte d'un verset.", pPage->szApercu);
                  Clique(hPage, RAD_SEPARATEUR_AUTRE);
                  Clique(hPage, RAD_REFERENCE_AUCUNE);
                  // RAD_REFERENCE_AUCUNE drops the reference together with its separator.
                  EXPECT_STREQ("Texte d'un verset.", pPage->szApercu);
                  // The preview rectangle, painted white, lies in the lower tenth of the page.
                  RECT client;
                  GetClientRect(hPage, &client);
                  // The preview spans 10%..90% of the width and 85%..95% of the height; a 300x200
                  // client would give left 30, top 170, right 270 and bottom 190.
                  EXPECT_EQ(client.right / 10, pPage->rectApercu.left);
                  EXPECT_EQ(client.bottom * 85 / 100, pPage->rectApercu.top);
                  EXPECT_EQ(client.right * 9 / 10, pPage->rectApercu.right);
                  EXPECT_EQ(client.bottom * 95 / 100, pPage->rectApercu.bottom);
                  UpdateWindow(hPage);
                  HDC hContexte = GetDC(hPage);
                  EXPECT_EQ(RGB(255, 255, 255),
                            GetPixel(hContexte, pPage->rectApercu.right - 2, pPage->rectApercu.bottom - 2));
                  ReleaseDC(hPage, hContexte);
                  // Reference before with ";" in the edit, so OK stores 59, the code of ";", and
                  // -1 for the position.
                  Clique(hPage, RAD_REFERENCE_AVANT);
                  PropSheet_PressButton(hFeuille, PSBTN_OK);
              }));
    EXPECT_EQ(59, iPressePapiers(OPTION_PP_SEPARATEUR));
    EXPECT_EQ(-1, iPressePapiers(OPTION_PP_POSITION_REFERENCE));

    // Reopened on page 4 with "Autre" and ";" restored; an empty edit at OK falls back to 32.
    EXPECT_EQ(1, iPilote([](HWND hFeuille) {
                  HWND hPage = PropSheet_GetCurrentPageHwnd(hFeuille);
                  EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hPage, RAD_SEPARATEUR_AUTRE));
                  EXPECT_EQ(";", sTexte(hPage, EDT_SEPARATEUR));
                  SetDlgItemTextA(hPage, EDT_SEPARATEUR, "");
                  PropSheet_PressButton(hFeuille, PSBTN_OK);
              }));
    EXPECT_EQ(32, iPressePapiers(OPTION_PP_SEPARATEUR));
}

// A length of 1 is refused; 5 is applied to the history at once, the oldest
// entries going.
TEST_F(DialogueOptions, LongueurDeLHistorique) {
    cHistorique &historique = *pModele->pHistorique;
    // Eight entries, mot0 to mot7, added oldest first.
    for (int i = 0; i < 8; i++) {
        char szExpression[16];
        std::snprintf(szExpression, sizeof szExpression, "mot%d", i);
        historique.AjouteExpression(szExpression);
    }
    ASSERT_EQ(8, historique.iNombre());
    EXPECT_EQ(1, iPilote([](HWND hFeuille) {
                  HWND hPage = PropSheet_GetCurrentPageHwnd(hFeuille);
                  // Page 3 is current, the start page of a first opening, and shows the history
                  // length 1000.
                  EXPECT_EQ("1000", sTexte(hPage, EDT_LONGUEUR_HISTORIQUE));
                  // A length of 1 is refused: the length stays 1000 and no entry is lost.
                  SetDlgItemTextA(hPage, EDT_LONGUEUR_HISTORIQUE, "1");
                  PropSheet_PressButton(hFeuille, PSBTN_OK);
              }));
    EXPECT_EQ(1000, historique.pLongueurMax->Valeur());
    EXPECT_EQ(8, historique.iNombre());

    EXPECT_EQ(1, iPilote([](HWND hFeuille) {
                  HWND hPage = PropSheet_GetCurrentPageHwnd(hFeuille);
                  // 5 is accepted and applied at OK, so the three oldest entries go.
                  SetDlgItemTextA(hPage, EDT_LONGUEUR_HISTORIQUE, "5");
                  PropSheet_PressButton(hFeuille, PSBTN_OK);
              }));
    EXPECT_EQ(5, historique.pLongueurMax->Valeur());
    ASSERT_EQ(5, historique.iNombre());
    // Entry 0 is the newest: mot7 at entry 0 down to mot3 at entry 4.
    EXPECT_STREQ("mot7", historique.pszEntree(0));
    EXPECT_STREQ("mot3", historique.pszEntree(4));
    // With the limit kept at 5, adding mot8 pushes out mot3, so mot4 is now last.
    historique.AjouteExpression("mot8");
    EXPECT_EQ(5, historique.iNombre());
    EXPECT_STREQ("mot4", historique.pszEntree(4));
}

// Registry to INI file: the key goes and the file is written at once; back to
// the registry, the file goes and the key is written at once.
TEST_F(DialogueOptions, ChangementDeMagasin) {
    // Writes every setting, so the program's key exists before any switch.
    pMoteur->SauveTout();
    ASSERT_TRUE(bCleExiste(CLE_PROGRAMME));
    ASSERT_EQ(1, pMoteur->Magasin.bRegistre);
    auto choisit = [this](int iRadio) {
        return iPilote([iRadio](HWND hFeuille) {
            HWND hPage = hMontrePage(hFeuille, 2);
            Clique(hPage, iRadio);
            EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hPage, iRadio));
            // Leaving the page on the clipboard's: the start page is the last one left.
            hMontrePage(hFeuille, 4);
            PropSheet_PressButton(hFeuille, PSBTN_OK);
        });
    };
    // Choosing the INI file deletes the key and its now-empty parent and writes the file at once.
    // The file holds start tab 4, taken from the page left.
    EXPECT_EQ(1, choisit(RAD_FICHIER_CONFIGURATION));
    EXPECT_EQ(0, pMoteur->Magasin.bRegistre);
    EXPECT_FALSE(bCleExiste(CLE_PROGRAMME));
    EXPECT_FALSE(bCleExiste(CLE_EDITEUR));
    const std::string sINI = dossier.Lit("Tessaradon-Dididororuv.ini");
    EXPECT_NE(std::string::npos, sINI.find("[Dididororuv Tessaradon]\r\n")) << sINI;
    EXPECT_NE(std::string::npos, sINI.find("BD Options \x97 Onglet par défaut=4\r\n")) << sINI;
    EXPECT_NE(std::string::npos, sINI.find("Afficher le nombre d'occurrences=1\r\n")) << sINI;

    // Back to the registry: the file is deleted and the key is written again, with start tab 4
    // read back from it.
    EXPECT_EQ(1, choisit(RAD_REGISTRE));
    EXPECT_EQ(1, pMoteur->Magasin.bRegistre);
    EXPECT_FALSE(dossier.bExiste("Tessaradon-Dididororuv.ini"));
    EXPECT_TRUE(bCleExiste(CLE_PROGRAMME));
    int32_t iOnglet = -1;
    EXPECT_EQ(0, pMoteur->LitEntier(OPTION_ONGLET_PAR_DEFAUT, &iOnglet));
    EXPECT_EQ(4, iOnglet);
}

// The erase asks first; done, it keeps "Software\Tessaradon" when it holds
// another subkey, offers the INI file and disables itself.
TEST_F(DialogueOptions, EffacementDesPreferences) {
    // The key must exist; a sibling under the parent keeps the parent from going with it.
    pMoteur->SauveTout();
    HKEY hVoisine = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Tessaradon\\Autre", 0, nullptr, 0,
                                             KEY_WRITE, nullptr, &hVoisine, nullptr));
    RegCloseKey(hVoisine);
    // The recorder's answer to the confirmation question: the first click is declined, and nothing
    // is erased.
    enregistreur.iReponse = REPONSE_NON;
    EXPECT_EQ(2, iPilote([this](HWND hFeuille) {
                  HWND hPage = hMontrePage(hFeuille, 2);
                  EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hPage, RAD_REGISTRE));
                  ASSERT_TRUE(IsWindowEnabled(GetDlgItem(hPage, BTN_EFFACER_PREFERENCES)));
                  Clique(hPage, BTN_EFFACER_PREFERENCES);
                  EXPECT_TRUE(bCleExiste(CLE_PROGRAMME));
                  EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hPage, RAD_REGISTRE));
                  // The second click accepts. The key goes, the parent stays for "Autre", the
                  // button disables itself and the INI file is selected instead.
                  enregistreur.iReponse = REPONSE_OUI;
                  Clique(hPage, BTN_EFFACER_PREFERENCES);
                  EXPECT_FALSE(bCleExiste(CLE_PROGRAMME));
                  EXPECT_TRUE(bCleExiste(CLE_EDITEUR));
                  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, BTN_EFFACER_PREFERENCES)));
                  EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hPage, RAD_FICHIER_CONFIGURATION));
                  EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(hPage, RAD_REGISTRE));
                  PropSheet_PressButton(hFeuille, PSBTN_CANCEL);
              }));
    // Two confirmation questions, one per click, then one information box.
    ASSERT_EQ(3u, enregistreur.aMessages.size());
    EXPECT_EQ("Effacer vos préférences de la base des registres", enregistreur.aMessages[0].sTitre);
    EXPECT_EQ(static_cast<unsigned>(BOITE_OUINONANNULER), enregistreur.aMessages[1].uDrapeaux);
    EXPECT_EQ("Vos préférences ont bien été effacées de la base des registres.", enregistreur.aMessages[2].sTexte);
    EXPECT_EQ("INFORMATION", enregistreur.aMessages[2].sTitre);
    // Cancel keeps the registry in use: the next writes bring the key back.
    EXPECT_EQ(1, pMoteur->Magasin.bRegistre);
    // Saving every setting recreates the program's key that was erased inside the sheet.
    pMoteur->SauveTout();
    EXPECT_TRUE(bCleExiste(CLE_PROGRAMME));
}

// Hiding the occurrence counts rebuilds the statistics line of the result
// shown, and the owner window is to be repainted.
TEST_F(DialogueOptions, AffichageRafraichiApresOK) {
    std::snprintf(pModele->szExpression, sizeof pModele->szExpression, "%s", "terre");
    pModele->iModePliage = pModele->iIgnoreCasse + pModele->iIgnoreAccents;
    // A completed search gives a result whose statistics line is captured before the option
    // changes.
    ASSERT_EQ(LANCE_FAIT, pModele->Lance());
    cStats &stats = *pModele->pActionCourante->pResultats->pStats;
    const std::string sAvant = stats.szTexte;
    // Clears the owner's pending paint, so any update region afterwards comes from the OK.
    ValidateRect(hProprietaire, nullptr);
    EXPECT_EQ(1, iPilote([](HWND hFeuille) {
                  Clique(hMontrePage(hFeuille, 1), CHK_OCCURRENCES);
                  PropSheet_PressButton(hFeuille, PSBTN_OK);
              }));
    // The statistics text was rebuilt when the occurrence option changed.
    EXPECT_NE(sAvant, stats.szTexte);
    RECT rect;
    EXPECT_TRUE(GetUpdateRect(hProprietaire, &rect, FALSE));
}

TEST(RappelFeuilleOptions, AideContextuelleRetireeDesDeuxModeles) {
    DLGTEMPLATE simple = {};
    simple.style = WS_POPUP | WS_CAPTION | DS_CONTEXTHELP | DS_MODALFRAME;
    // PSCB_PRECREATE passes the dialog template in lParam; on a plain template DS_CONTEXTHELP is
    // removed from the style and the other bits are kept.
    iRappelFeuilleOptions(nullptr, PSCB_PRECREATE, reinterpret_cast<LPARAM>(&simple));
    EXPECT_EQ(static_cast<DWORD>(WS_POPUP | WS_CAPTION | DS_MODALFRAME), simple.style);
    // Mirrors the first fields of an extended template in order: version 1, signature 0xFFFF, help
    // id, extended style and style.
    struct {
        WORD uVersion, uSignature;
        DWORD uAide, uStyleEtendu, uStyle;
    } etendu = {1, 0xFFFF, DS_CONTEXTHELP, WS_EX_CONTEXTHELP, WS_POPUP | DS_CONTEXTHELP};
    // On the extended form only the style loses DS_CONTEXTHELP; the help id and the extended style
    // keep their values.
    iRappelFeuilleOptions(nullptr, PSCB_PRECREATE, reinterpret_cast<LPARAM>(&etendu));
    EXPECT_EQ(static_cast<DWORD>(WS_POPUP), etendu.uStyle);
    EXPECT_EQ(static_cast<DWORD>(DS_CONTEXTHELP), etendu.uAide);
    EXPECT_EQ(static_cast<DWORD>(WS_EX_CONTEXTHELP), etendu.uStyleEtendu);
}

TEST(AjusteTexteControle, CoupeSansPointsDeSuspension) {
    const char *pszLong = "Séparateur entre le verset et sa référence";
    // At widths 60 and 120 the text must be cut; at 600 it fits whole.
    for (int iLargeur : {60, 120, 600}) {
        HWND hGroupe = CreateWindowExA(0, "BUTTON", pszLong, WS_POPUP | BS_GROUPBOX, 0, 0, iLargeur, 40, nullptr,
                                       nullptr, nullptr, nullptr);
        SendMessageA(hGroupe, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        // Cuts the control's text to fit its width, without adding an ellipsis.
        AjusteTexteControle(hGroupe);
        char szTexte[100] = "";
        const int iLongueur = GetWindowTextA(hGroupe, szTexte, sizeof szTexte);
        HDC hContexte = GetDC(hGroupe);
        SelectObject(hContexte, GetStockObject(DEFAULT_GUI_FONT));
        SIZE taille = {}, tailleUnDePlus = {};
        TEXTMETRICA metriques = {};
        GetTextMetricsA(hContexte, &metriques);
        GetTextExtentPoint32A(hContexte, szTexte, iLongueur, &taille);
        // Width of the original text with one more character, to show that the cut is the longest
        // one that fits.
        GetTextExtentPoint32A(hContexte, pszLong, iLongueur + 1, &tailleUnDePlus);
        ReleaseDC(hGroupe, hContexte);
        RECT client;
        GetClientRect(hGroupe, &client);
        SCOPED_TRACE(iLargeur);
        // The kept text must be a prefix of the original.
        EXPECT_EQ(0, std::strncmp(pszLong, szTexte, static_cast<size_t>(iLongueur)));
        if (iLongueur < static_cast<int>(std::strlen(pszLong))) {
            // The kept text plus one widest character fits in the client width, and one more
            // character of the original would not.
            EXPECT_LE(taille.cx + metriques.tmMaxCharWidth, client.right);
            EXPECT_GT(tailleUnDePlus.cx + metriques.tmMaxCharWidth, client.right);
        } else {
            EXPECT_EQ(600, iLargeur);
        }
        DestroyWindow(hGroupe);
    }
}

}  // namespace

namespace {

std::string sElementListe(HWND hListe, int i) {
    char szTexte[64] = "";
    // The item is read only if its length fits the 64-byte buffer; otherwise an empty string is
    // returned.
    if (SendMessageA(hListe, CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof szTexte))
        SendMessageA(hListe, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(szTexte));
    return szTexte;
}

// Page "Affichage" offers the language files of the folder by their names,
// French first and chosen; the one chosen at OK becomes the language at once,
// Cancel keeps the current one.
TEST_F(DialogueOptions, ChoixDeLaLangue) {
    // A language file in the folder: its NOM entry is the name shown in the list, and its numbered
    // entry supplies the label checked below.
    dossier.Ecrit("Anglais.lng", "[Tessaradon Dididororuv]\r\nNOM=English\r\n1201=&Save...\r\n");
    EXPECT_EQ(1, iPilote([](HWND hFeuille) {
                  HWND hListe = GetDlgItem(hMontrePage(hFeuille, 1), CMB_LANGUE);
                  ASSERT_EQ(2, SendMessageA(hListe, CB_GETCOUNT, 0, 0));
                  // The built-in French entry comes first and is selected.
                  EXPECT_EQ("Fran\xE7" "ais", sElementListe(hListe, 0));
                  EXPECT_EQ("English", sElementListe(hListe, 1));
                  EXPECT_EQ(0, SendMessageA(hListe, CB_GETCURSEL, 0, 0));
                  SendMessageA(hListe, CB_SETCURSEL, 1, 0);
                  PropSheet_PressButton(hFeuille, PSBTN_OK);
              }));
    // OK loads the chosen file at once: the current language file and its labels change.
    ASSERT_NE(nullptr, IHMLangue().pFichierCourant);
    EXPECT_STREQ("Anglais.lng", IHMLangue().pFichierCourant->pszTexte());
    EXPECT_STREQ("&Save...", IHMLangue().Libelle(CMD_ENREGISTRER));

    // Cancel after choosing French returns 2 and keeps English.
    EXPECT_EQ(2, iPilote([](HWND hFeuille) {
                  HWND hListe = GetDlgItem(hMontrePage(hFeuille, 1), CMB_LANGUE);
                  EXPECT_EQ(1, SendMessageA(hListe, CB_GETCURSEL, 0, 0));
                  SendMessageA(hListe, CB_SETCURSEL, 0, 0);
                  PropSheet_PressButton(hFeuille, PSBTN_CANCEL);
              }));
    EXPECT_STREQ("Anglais.lng", IHMLangue().pFichierCourant->pszTexte());
    // The language is held by IHMLangue(), not by the fixture, so it is set back to the default
    // file here for later tests.
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
}

}  // namespace

// Ctrl+Tab and Ctrl+Page down turn to the next page, Ctrl+Shift+Tab and
// Ctrl+Page up to the previous one, as keys pressed in the sheet's own loop.
TEST_F(DialogueOptions, CtrlTabEtCtrlPageChangentDePage) {
    // Each step gives the key, whether Shift is held along with Ctrl, and the page expected after
    // it.
    struct sEtape {
        WPARAM uTouche;
        bool bMaj;
        int iPageAttendue;  // after the key
    };
    // From start page 3: Ctrl+Tab goes to 4, Ctrl+Page up to 3, Ctrl+Page down to 4, and
    // Ctrl+Shift+Tab back to 3.
    static const sEtape aEtapes[] = {{VK_TAB, false, 4}, {VK_PRIOR, false, 3}, {VK_NEXT, false, 4},
                                     {VK_TAB, true, 3}};
    // Static because the timer callback must be a lambda without captures to convert to a
    // TIMERPROC.
    static int iEtape, aPages[5];
    iEtape = 0;
    // Each 60 ms tick records the page shown before sending the next key, so aPages[0] is the
    // start page and aPages[i + 1] the page after key i.
    const UINT_PTR uMinuterie = SetTimer(nullptr, 0, 60, [](HWND, UINT, UINT_PTR uId, DWORD) {
        HWND hFeuille = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), bChercheFeuille, reinterpret_cast<LPARAM>(&hFeuille));
        if (!hFeuille) return;
        aPages[iEtape] = iIndexPage(hFeuille);
        BYTE aEtat[256];
        GetKeyboardState(aEtat);
        // After the last key, Ctrl and Shift are released in the thread's keyboard state so later
        // tests start clean, then the sheet is cancelled.
        if (iEtape == static_cast<int>(sizeof aEtapes / sizeof aEtapes[0])) {
            aEtat[VK_CONTROL] = aEtat[VK_SHIFT] = 0;
            SetKeyboardState(aEtat);
            KillTimer(nullptr, uId);
            PropSheet_PressButton(hFeuille, PSBTN_CANCEL);
            return;
        }
        // Key handlers read modifiers from the thread's keyboard state, so Ctrl, and Shift when
        // asked, are marked down before the key is posted.
        aEtat[VK_CONTROL] = 0x80;
        aEtat[VK_SHIFT] = aEtapes[iEtape].bMaj ? 0x80 : 0;
        SetKeyboardState(aEtat);
        HWND hFocus = GetFocus();
        // Posting to the focused control sends the key through the sheet's own loop, where it is
        // handled as page navigation; lParam 1 is a repeat count of one.
        PostMessageA(hFocus ? hFocus : hFeuille, WM_KEYDOWN, aEtapes[iEtape].uTouche, 1);
        iEtape++;
    });
    // The timer cancels the sheet, hence 2.
    EXPECT_EQ(2, OuvreOptions(hProprietaire, *pMoteur, *pModele));
    KillTimer(nullptr, uMinuterie);
    // All four keys were sent before the cancel.
    ASSERT_EQ(iEtape, 4);
    EXPECT_EQ(3, aPages[0]);
    for (int i = 0; i < 4; i++) EXPECT_EQ(aEtapes[i].iPageAttendue, aPages[i + 1]) << "touche " << i;
}

