// The same search in every Bible, driven as a person would: the search
// dialog's button opens the list of the Bibles with their counts, « Copier »
// puts the rows on the clipboard, and the row chosen shows its Bible's result.
#include "search/win32/dialoguetoutesbibles.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bible/listebibles.h"
#include "bible/petitebible.h"
#include "display/action.h"
#include "display/win32/pressepapierswin32.h"
#include "resources/identifiants.h"
#include "search/magasinjournal.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "search/win32/dialoguerecherche.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"
#include "support/lecturepressepapiers.h"
#include "support/pilotedialogue.h"

namespace {

using P = cPiloteDialogue;

// The cells of row r of the list, tab-separated.
std::string sLigneListe(HWND hDialogue, int r) {
    // Reads the five columns of row r, the same five named in the copied header: Bible, Versets,
    // Occurrences, Temps (ms) and Remarque.
    HWND hListe = GetDlgItem(hDialogue, CTL_TOUTES_BIBLES_LISTE);
    std::string sLigne;
    for (int c = 0; c < 5; c++) {
        char szCellule[256];  // 256 bytes
        LVITEMA element = {};
        element.iSubItem = c;
        element.pszText = szCellule;
        // For the ANSI message the limit counts bytes, so a cell longer than 255 characters comes
        // back cut to fit the buffer with its NUL.
        element.cchTextMax = sizeof szCellule;
        SendMessageA(hListe, LVM_GETITEMTEXTA, r, reinterpret_cast<LPARAM>(&element));
        // No tab goes before the first cell, so a row reads "a\tb\tc\td\te".
        sLigne += (c ? "\t" : "") + std::string(szCellule);
    }
    return sLigne;
}

// Each test gets a temporary folder holding two Bibles: the small Bible, which the model opens as
// "Français", and a two-verse English Bible. It also gets a message recorder and a Win32 clipboard
// installed for the length of the test.
class DialogueToutesBibles : public testing::Test {
protected:
    // The character tables are built once for the whole suite, before any search runs.
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier());
        cEcrivainBible anglaise;
        anglaise.Cartouche.sLangue = "English";
        // Each of the two verses holds "earth" once, which is where the English row's 2 verses and
        // 2 occurrences come from.
        anglaise.iAjouteVerset(0, 1, 1, "In the beginning God created the heaven and the earth.");
        anglaise.iAjouteVerset(0, 1, 2, "And the earth was without form.");
        dossier.Ecrit("anglaise.kvx", anglaise.sFichier());
        // The clipboard that was installed before is kept so TearDown can put it back, and later
        // tests do not see this one.
        pPrecedent = pInstallePressePapiers(&pressePapiers);
    }
    void TearDown() override { pInstallePressePapiers(pPrecedent); }

    cDossierTemporaire dossier;
    cMagasinJournal magasin;
    cEnregistreurMessages enregistreur;
    cPressePapiersWin32 pressePapiers;
    cPressePapiers *pPrecedent = nullptr;
};

}  // namespace

TEST_F(DialogueToutesBibles, DuDialogueDeRechercheAuResultatDeLaBibleChoisie) {
    cModele modele(dossier.chemin.string().c_str());
    ASSERT_STREQ(modele.pBibles->pFichier(modele.iBible)->pszTexte(), "Français");
    std::string sTitre;
    std::vector<std::string> lignes;
    // The first step fills the expression and asks for the all-Bibles button. The second step
    // returns false for any window without the list, so it acts only on the all-Bibles dialog.
    P pilote({[&](HWND h) {
                  SetDlgItemTextA(h, ID_RECH_EXPRESSION, "earth");
                  P::CliquePlusTard(h, ID_RECH_TOUTES_BIBLES);
                  return true;
              },
              [&](HWND h) {
                  if (!GetDlgItem(h, CTL_TOUTES_BIBLES_LISTE)) return false;
                  sTitre = P::sTexte(h);
                  HWND hListe = GetDlgItem(h, CTL_TOUTES_BIBLES_LISTE);
                  // The item count is asked again on every pass; the loop reads each row before
                  // anything is selected.
                  for (int r = 0; r < SendMessageA(hListe, LVM_GETITEMCOUNT, 0, 0); r++)
                      lignes.push_back(sLigneListe(h, r));
                  // Copying comes before the selection changes, so the clipboard is filled from
                  // the rows as they were listed.
                  P::Clique(h, CTL_TOUTES_BIBLES_COPIER);
                  // The English row (the catalogue's first), chosen.
                  LVITEMA selection = {};
                  // Setting state and stateMask both to LVIS_SELECTED changes only the selected
                  // bit. The wParam of 0 is the row index, here the English row.
                  selection.stateMask = selection.state = LVIS_SELECTED;
                  SendMessageA(hListe, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&selection));
                  P::Clique(h, CTL_TOUTES_BIBLES_AFFICHER);
                  return true;
              }});
    EXPECT_EQ(iOuvreRecherche(nullptr, modele, 0), 1);
    EXPECT_EQ(sTitre, "« earth » dans toutes les Bibles");
    ASSERT_EQ(lignes.size(), 2u);
    // Name, verses, occurrences; then the time and an empty note.
    EXPECT_EQ(lignes[0].rfind("English\t2\t2\t", 0), 0u) << lignes[0];
    EXPECT_EQ(lignes[1].rfind("Français\t0\t0\t", 0), 0u) << lignes[1];
    // The row ends in a tab, so its last cell, the note, is empty.
    EXPECT_EQ(lignes[1].back(), '\t') << lignes[1];
    // The clipboard holds the header line and then each row, every line ending in CR LF.
    EXPECT_EQ(sLitPressePapiers(CF_TEXT),
              "Bible\tVersets\tOccurrences\tTemps (ms)\tRemarque\r\n" + lignes[0] + "\r\n" + lignes[1] + "\r\n");

    // The English Bible is current and its result shown, as its search would show it.
    EXPECT_STREQ(modele.pBibles->pFichier(modele.iBible)->pszTexte(), "English");
    ASSERT_NE(modele.pActionCourante, nullptr);
    EXPECT_EQ(modele.pActionCourante->iBible, modele.iBible);
    EXPECT_EQ(modele.pActionCourante->pResultats->iNombre(), 2);
    EXPECT_STREQ(modele.pHistorique->pszEntree(0), "earth");
    // Nothing went to the recorder, so the whole path ran without a message box.
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

// Closing the list returns 2, and it leaves the current Bible and the current action as they were
// before the dialog opened.
TEST_F(DialogueToutesBibles, FermerNeChangeNiLaBibleNiLeResultat) {
    cModele modele(dossier.chemin.string().c_str());
    const int32_t iCourante = modele.iBible;
    P pilote({[&](HWND h) {
        P::Clique(h, CTL_TOUTES_BIBLES_FERMER);
        return true;
    }});
    EXPECT_EQ(iOuvreToutesBibles(nullptr, modele, "earth", modele.Reglages()), 2);
    EXPECT_EQ(modele.iBible, iCourante);
    EXPECT_EQ(modele.pActionCourante, nullptr);
}
