/*
 * Tests the Win32 clipboard backend against the real system clipboard. The fixture writes a small
 * Bible into a temporary folder and builds a model over it. It shows three verses and puts the
 * Win32 clipboard object in place of the installed one, putting the old one back in TearDown.
 * Tests drive copy commands through the model, or call the clipboard directly. They read back both
 * CF_TEXT and the registered Rich Text format with sLitPressePapiers. A second thread holding the
 * clipboard open shows that failures leave the content unchanged, do not beep and record one
 * message.
 */
#include "display/win32/pressepapierswin32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "bible/labible.h"
#include "bible/petitebible.h"
#include "display/action.h"
#include "display/reference.h"
#include "search/magasinjournal.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "settings/optionsmodele.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"
#include "support/lecturepressepapiers.h"

namespace {

// Every expected Rich Text value is this header, then the copied body, then the brace that closes
// the header's group.
const std::string sEntete = "{\\rtf1\\ansi\\ansicpg1252\n";

// Clears the real clipboard so a test starts from a known state. An ASSERT failure here only
// leaves this helper, not the calling test.
void Vide() {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

class PressePapiersWin32 : public testing::Test {
protected:
    // The character tables are program-wide, so they are built once for the whole suite before any
    // fixture builds a model.
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier());
        pModele = std::make_unique<cModele>(dossier.chemin.string().c_str());
        ASSERT_NE(pModele->pVersets, nullptr);
        pModele->pAffiche(pModele->pVersets->pPassage(0, 0, -1, 0), 0, 1);  // Genesis 1:1-3
        pResultats = pModele->pActionCourante->pResultats;
        // The tests index verses 0 to 2, so anything other than three shown verses stops the test
        // here.
        ASSERT_EQ(pResultats->iNombre(), 3);
        // The returned clipboard object is kept so TearDown can reinstall it, and later tests do
        // not use this fixture's member after it is destroyed.
        pPrecedent = pInstallePressePapiers(&pressePapiers);
    }
    void TearDown() override { pInstallePressePapiers(pPrecedent); }
    // Sends a command to the model with a fixed 800 x 600 rectangle and returns whether the model
    // handled it.
    int bCommande(uint32_t uCommande) {
        sRectangle rect = {0, 0, 800, 600};
        return pModele->bTraiteCommande(uCommande, 0, 0, &rect);
    }

    cEnregistreurMessages enregistreur;
    cDossierTemporaire dossier;
    cMagasinJournal magasin;
    std::unique_ptr<cModele> pModele;
    cResultats *pResultats = nullptr;
    cPressePapiersWin32 pressePapiers;
    cPressePapiers *pPrecedent = nullptr;
};

}  // namespace

TEST_F(PressePapiersWin32, LeFormatRichTextEstEnregistre) {
    char szNom[64] = "";
    // A zero id would mean the format registration failed. The name read back must be the standard
    // Rich Text format name.
    ASSERT_NE(pressePapiers.uFormatRtf, 0u);
    GetClipboardFormatNameA(pressePapiers.uFormatRtf, szNom, sizeof szNom);
    EXPECT_STREQ(szNom, "Rich Text Format");
}

TEST_F(PressePapiersWin32, ChaqueCommandeDeCopieRemplaceLesDeuxFormats) {
    // With these two options the reference comes first and a tab (character 9) separates it from
    // the quoted text, as s1 to s3 show.
    pModele->pOptions->OptionsPressePapiers.Modifie(OPTION_PP_POSITION_REFERENCE, -1);
    pModele->pOptions->OptionsPressePapiers.Modifie(OPTION_PP_SEPARATEUR, 9);
    // The s strings are the plain text and the r strings the Rich Text bodies. The same verse
    // differs only in that each 0xA0 byte becomes the RTF control word \~.
    const std::string s1 = "(Genèse 1:1)\t\xAB\xA0" "Au commencement, Dieu créa les cieux et la terre.\xA0\xBB";
    const std::string r1 = "(Genèse 1:1)\t\xAB\\~Au commencement, Dieu créa les cieux et la terre.\\~\xBB";
    const std::string s2 = "(Genèse 1:2)\t\xAB\xA0La terre était informe et vide.\xA0\xBB";
    const std::string r2 = "(Genèse 1:2)\t\xAB\\~La terre était informe et vide.\\~\xBB";
    const std::string s3 = "(Genèse 1:3)\t\xAB\xA0" "Dieu dit: Que la lumière soit!\xA0\xBB";
    const std::string r3 = "(Genèse 1:3)\t\xAB\\~" "Dieu dit: Que la lumière soit!\\~\xBB";

    Vide();
    EXPECT_TRUE(bCommande(COMMANDE_COPIER_AFFICHES));
    // Plain text ends every verse with CRLF, while Rich Text wraps each verse in its own group
    // closed by "\r\par".
    EXPECT_EQ(sLitPressePapiers(CF_TEXT), s1 + "\r\n" + s2 + "\r\n" + s3 + "\r\n");
    EXPECT_EQ(sLitPressePapiers(pressePapiers.uFormatRtf),
              sEntete + "{" + r1 + "\r\\par}{" + r2 + "\r\\par}{" + r3 + "\r\\par}}");

    // Only verse 1 is checked, so only the second verse is copied.
    pResultats->pVerset(1)->bCoche = 1;
    EXPECT_TRUE(bCommande(COMMANDE_COPIER_COCHES));
    EXPECT_EQ(sLitPressePapiers(CF_TEXT), s2 + "\r\n");
    EXPECT_EQ(sLitPressePapiers(pressePapiers.uFormatRtf), sEntete + "{" + r2 + "\r\\par}}");
    pResultats->pVerset(1)->bCoche = 0;
    EXPECT_TRUE(bCommande(COMMANDE_COPIER_COCHES));
    // With no checked verse the command still reports success and the clipboard receives an empty
    // text.
    EXPECT_EQ(sLitPressePapiers(CF_TEXT), "") << "aucun verset coché: un texte vide";

    // The verse under the context menu, copied then a second one added after it.
    pResultats->pDernierClique = pResultats->pVerset(0);
    // Copying the single clicked verse adds neither a line break nor a group around it.
    EXPECT_TRUE(bCommande(COMMANDE_COPIER_VERSET));
    EXPECT_EQ(sLitPressePapiers(CF_TEXT), s1);
    EXPECT_EQ(sLitPressePapiers(pressePapiers.uFormatRtf), sEntete + r1 + "}");
    pResultats->pDernierClique = pResultats->pVerset(2);
    // Adding appends to what the clipboard holds: CRLF then the verse in plain text, and
    // "{\r\par}" then the verse before the closing brace in Rich Text.
    EXPECT_TRUE(bCommande(COMMANDE_AJOUTER_VERSET));
    EXPECT_EQ(sLitPressePapiers(CF_TEXT), s1 + "\r\n" + s3);
    EXPECT_EQ(sLitPressePapiers(pressePapiers.uFormatRtf), sEntete + r1 + "{\r\\par}" + r3 + "}");

    // A double click on the text of a verse copies it.
    sRectangle rect = {0, 0, 800, 600};
    // A double click at x = 300 on verse 1 replaces the clipboard with that verse alone.
    EXPECT_TRUE(pResultats->pVerset(1)->bTraiteCommande(COMMANDE_DOUBLE_CLIC, 300, 0, &rect));
    EXPECT_EQ(sLitPressePapiers(CF_TEXT), s2);
    // Six copies succeeded since SetUp, counting the one that copied no checked verse, and each
    // one beeped.
    EXPECT_EQ(enregistreur.iBips, 6);
}

TEST_F(PressePapiersWin32, AjoutDansUnPressePapiersVideOuSansRichText) {
    // Without quotes, and with the default position, the reference follows the text, as the
    // expected strings show.
    pModele->pOptions->OptionsPressePapiers.Modifie(OPTION_PP_GUILLEMETS, 0);
    Vide();
    EXPECT_EQ(iAjouteVerset(pResultats->pVerset(1)), 0);
    EXPECT_EQ(sLitPressePapiers(CF_TEXT), "\r\nLa terre était informe et vide. (Genèse 1:2)");
    // Even on an empty clipboard the added verse is preceded by the separator: CRLF in plain text
    // and "{\r\par}" in Rich Text.
    EXPECT_EQ(sLitPressePapiers(pressePapiers.uFormatRtf), sEntete + "{\r\\par}La terre était informe et vide. (Genèse 1:2)}");

    // Plain text that another program left, without Rich Text.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // Ten bytes hold the nine characters of "avant {1}" and its terminating NUL.
    HGLOBAL hBloc = GlobalAlloc(GMEM_MOVEABLE, 10);
    std::memcpy(GlobalLock(hBloc), "avant {1}", 10);
    GlobalUnlock(hBloc);
    SetClipboardData(CF_TEXT, hBloc);
    CloseClipboard();
    EXPECT_EQ(iAjouteVerset(pResultats->pVerset(1)), 0);
    EXPECT_EQ(sLitPressePapiers(CF_TEXT), "avant {1}\r\nLa terre était informe et vide. (Genèse 1:2)");
    // Braces in the other program's text are escaped as \{ and \} so they do not open or close
    // Rich Text groups.
    EXPECT_EQ(sLitPressePapiers(pressePapiers.uFormatRtf),
              sEntete + "{avant \\{1\\}\r\\par}La terre était informe et vide. (Genèse 1:2)}")
        << "le texte d'un autre programme passe aussi dans le Rich Text";
}

TEST_F(PressePapiersWin32, PressePapiersOccupeRienNeChange) {
    pResultats->pDernierClique = pResultats->pVerset(0);
    bCommande(COMMANDE_COPIER_VERSET);
    // The content before the failures, compared at the end to show nothing was overwritten.
    const std::string sAvant = sLitPressePapiers(CF_TEXT);

    // Another thread keeps the clipboard open meanwhile: both operations fail
    // at once and the clipboard keeps what it held.
    HANDLE hOuvert = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE hFin = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    struct sEvenements {
        HANDLE hOuvert, hFin;
    } evenements = {hOuvert, hFin};
    HANDLE hFil = CreateThread(
        nullptr, 0,
        [](void *p) -> DWORD {
            auto *pEvenements = static_cast<sEvenements *>(p);
            // Held by a window: the system refuses it to anyone else.
            HWND hFenetre = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
            BOOL bOuvert = OpenClipboard(hFenetre);
            SetEvent(pEvenements->hOuvert);
            // The thread holds the clipboard until the test signals hFin, or for at most ten
            // seconds.
            WaitForSingleObject(pEvenements->hFin, 10000);
            // bOuvert is false when this thread could not open the clipboard, and then there is
            // nothing to close.
            if (bOuvert) CloseClipboard();
            DestroyWindow(hFenetre);
            return 0;
        },
        &evenements, 0, nullptr);
    // Waiting here makes sure the clipboard is already held before the calls below try to open it.
    ASSERT_EQ(WaitForSingleObject(hOuvert, 10000), WAIT_OBJECT_0);
    int iBips = enregistreur.iBips;
    EXPECT_EQ(pressePapiers.iRemplace("autre"), PRESSE_PAPIERS_NON_OUVERT);
    // On failure the object keeps a nonzero system error code, which the message then reports.
    EXPECT_NE(pressePapiers.uErreurSysteme, 0u) << "la raison du système est gardée";
    EXPECT_EQ(iAjouteVerset(pResultats->pVerset(1)), PRESSE_PAPIERS_NON_OUVERT);
    EXPECT_EQ(enregistreur.iBips, iBips) << "un échec ne sonne pas";
    // Two failed calls have left exactly one recorded message, and no beep.
    ASSERT_EQ(enregistreur.aMessages.size(), 1u) << "mais il le dit";
    EXPECT_EQ(enregistreur.aMessages[0].sTitre, "Presse-papiers");
    EXPECT_EQ(enregistreur.aMessages[0].sTexte.find("Le texte copié n'a pas pu être placé dans le presse-papiers.\n\nErreur systeme "), 0u)
        << enregistreur.aMessages[0].sTexte;
    // The thread is released and joined before its handles are closed, so the clipboard is free
    // again when it is read.
    SetEvent(hFin);
    WaitForSingleObject(hFil, 10000);
    CloseHandle(hFil);
    CloseHandle(hOuvert);
    CloseHandle(hFin);
    EXPECT_EQ(sLitPressePapiers(CF_TEXT), sAvant);
}
