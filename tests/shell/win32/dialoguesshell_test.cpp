/*
 * Drives the Win32 save-as and about dialogs and the help launcher, with the small Bible in a
 * temporary folder. Each cPiloteDialogue is given handlers, in the order the dialogs are expected,
 * that read a dialog's texts, fill in fields and press a button, so the modal calls return without
 * a user. Results are checked through the files written, the texts read and the messages the
 * recorder catches.
 */
#include <gtest/gtest.h>

#include <string>

#include "bible/petitebible.h"
#include "display/action.h"
#include "foundation/win32/systemewin32.h"
#include "resources/identifiants.h"
#include "bible/labible.h"
#include "search/magasinjournal.h"
#include "search/modele.h"
#include "search/tables.h"
#include "settings/ihmlangue.h"
#include "shell/ecritresultat.h"
#include "shell/win32/apropos.h"
#include "shell/win32/lancedocument.h"
#include "shell/win32/sauveresultat.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"
#include "support/pilotedialogue.h"

namespace {

using P = cPiloteDialogue;

class DialoguesShell : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override { dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier()); }
    std::string sDossier() { return dossier.chemin.string(); }

    cDossierTemporaire dossier;
    cMagasinJournal magasin;
    cEnregistreurMessages enregistreur;
};

// The file name field of the save-as dialog, whichever style the system draws.
void EcritNomFichier(HWND hDialogue, const std::string &sChemin) {
    // The two styles of dialog hold the file name in different controls, so the path goes into
    // whichever one exists.
    for (int iChamp : {0x47c, 0x480})  // cmb13, edt1
        if (GetDlgItem(hDialogue, iChamp)) SetDlgItemTextA(hDialogue, iChamp, sChemin.c_str());
}

std::string sNomFichier(HWND hDialogue) {
    // Returns the text of the first of the two fields that exists, or "" when neither does.
    for (int iChamp : {0x47c, 0x480})
        if (GetDlgItem(hDialogue, iChamp)) return P::sTexteControle(hDialogue, iChamp);
    return "";
}

TEST_F(DialoguesShell, EnregistrerEcritLeResultatAfficheDansLeFichierChoisi) {
    cModele modele(sDossier().c_str());
    // Nothing shown yet: no dialog at all.
    SauveResultat(nullptr, modele);

    std::snprintf(modele.szExpression, sizeof modele.szExpression, "terre");
    ASSERT_EQ(modele.Lance(), LANCE_FAIT);
    const std::string sChemin = dossier.Chemin("sauve.txt");
    std::string sTitre, sNomPropose;
    // The first handler records the title and the proposed name before typing the path over it,
    // then presses OK.
    P pilote({[&](HWND h) {
                  sTitre = P::sTexte(h);
                  sNomPropose = sNomFichier(h);
                  EcritNomFichier(h, sChemin);
                  P::CliquePlusTard(h, IDOK);
                  return true;
              },
              // The file does not exist yet: the dialog asks whether to create it.
              [&](HWND h) {
                  if (!GetDlgItem(h, IDYES)) return false;
                  P::CliquePlusTard(h, IDYES);
                  return true;
              }});
    SauveResultat(nullptr, modele);
    EXPECT_EQ(sTitre, "Sauvegarder le résultat de la recherche");
    EXPECT_EQ(sNomPropose, "resultat.txt");
    ASSERT_TRUE(dossier.bExiste("sauve.txt"));
    // The same result written directly by EcritResultat must match the saved file byte for byte,
    // so the dialog adds nothing of its own.
    EcritResultat(modele.pActionCourante->pResultats, modele.pVersets, dossier.Chemin("attendu.txt").c_str());
    EXPECT_EQ(dossier.Lit("sauve.txt"), dossier.Lit("attendu.txt"));
    EXPECT_NE(dossier.Lit("sauve.txt").find("Genèse 1:1\r\n"), std::string::npos);
    EXPECT_TRUE(enregistreur.aMessages.empty());

    // Cancelled: nothing written, nothing said.
    P annule({[&](HWND h) {
        EcritNomFichier(h, dossier.Chemin("annule.txt"));
        P::CliquePlusTard(h, IDCANCEL);
        return true;
    }});
    SauveResultat(nullptr, modele);
    EXPECT_FALSE(dossier.bExiste("annule.txt"));
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

TEST_F(DialoguesShell, UnFichierDAideAbsentDonneLeMessageDuShell) {
    cDossierCourant courant(dossier.chemin);
    // The current folder is the temporary one, which has no help file, so the launch fails with
    // code 2 and the shell's text for that code.
    EXPECT_EQ(LanceDocument(nullptr, "Tessaradon-Dididororuv-Aide.htm"), 2);
    ASSERT_EQ(enregistreur.aMessages.size(), 1u);
    EXPECT_EQ(enregistreur.aMessages[0].sTitre, "Erreur lancement");
    EXPECT_EQ(enregistreur.aMessages[0].sTexte, "Fichier non trouvé.\n\nTessaradon-Dididororuv-Aide.htm");
}

// The real services read the test program's version resource, which is the program's own.
TEST_F(DialoguesShell, AProposNommeLaVersionEtSeCentre) {
    cServicesSystemeWin32 servicesWin32;
    cServicesSysteme *pPrecedents = pInstalleServicesSysteme(&servicesWin32);
    { cModele modele(sDossier().c_str()); }
    pInstalleServicesSysteme(pPrecedents);

    std::string sTitre, sVersion, sSite, sRemarques;
    RECT rect = {};
    const auto lit = [&](HWND h) {
        sTitre = P::sTexte(h);
        sVersion = P::sTexteControle(h, ID_APROPOS_VERSION);
        sSite = P::sTexteControle(h, ID_APROPOS_SITE);
        sRemarques = P::sTexteControle(h, ID_APROPOS_REMARQUES);
        GetWindowRect(h, &rect);
        P::Clique(h, IDOK);
        return true;
    };
    // There are two handlers because APropos is opened twice, once per language, and both write
    // into the same strings.
    P pilote({lit, lit});
    EXPECT_EQ(APropos(nullptr), IDOK);
    EXPECT_EQ(sTitre, "A Propos de la Dididororuv Tessaradon");
    EXPECT_EQ(sVersion, "Dididororuv Tessaradon version 5.0.2");
    EXPECT_NE(sSite.find(KVX_SITE_EDITEUR), std::string::npos);
    EXPECT_NE(sRemarques.find(KVX_COURRIEL_EDITEUR), std::string::npos);
    // Halving the rectangle and halving the screen size each round down, so the two centres may
    // differ by one pixel.
    EXPECT_NEAR((rect.left + rect.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((rect.top + rect.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

    // In another language the labels word the lines; the addresses stay.
    dossier.Ecrit("essai.lng", "[Tessaradon Dididororuv]\r\n612=\"Official site: \"\r\n613=\"Comments: \"\r\n");
    // The expected texts keep the space that sits before each closing quote in the file.
    IHMLangue().ChargeFichier(dossier.Chemin("essai.lng").c_str());
    EXPECT_EQ(APropos(nullptr), IDOK);
    // Reloaded before the checks so that a failure cannot leave the test language loaded. The
    // handler has already read the strings by this point.
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
    EXPECT_EQ(sSite, "Official site: " KVX_SITE_EDITEUR);
    EXPECT_EQ(sRemarques, "Comments: " KVX_COURRIEL_EDITEUR);
}

}  // namespace
