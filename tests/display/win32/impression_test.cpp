// Printing through the real print dialog onto a real spooler: the PDF queue
// that scripts/imprimante-pdf sets up. CTest starts it and names the folder
// where its PDF files land in KVX_SORTIE_PDF (a Linux path, seen by Wine on Z:).
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "bible/petitebible.h"
#include "display/action.h"
#include "display/impression.h"
#include "display/win32/impression.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "settings/magasinmemoire.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"

namespace {

// The button that the print dialog is given as soon as it shows.
int iBoutonDialogue = IDOK;
HHOOK hCrochet = nullptr;

LRESULT CALLBACK CrochetCBT(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_ACTIVATE) {
        HWND hDialogue = reinterpret_cast<HWND>(wParam);
        char szClasse[16];  // "#32770" and its terminator
        if (GetClassNameA(hDialogue, szClasse, sizeof szClasse) && std::strcmp(szClasse, "#32770") == 0)
            PostMessageA(hDialogue, WM_COMMAND, static_cast<WPARAM>(iBoutonDialogue), 0);
    }
    return CallNextHookEx(hCrochet, nCode, wParam, lParam);
}

std::set<std::string> FichiersPDF(const std::filesystem::path &dossier) {
    std::set<std::string> a;
    std::error_code erreur;
    for (const auto &entree : std::filesystem::directory_iterator(dossier, erreur))
        if (entree.path().extension() == ".pdf") a.insert(entree.path().string());
    return a;
}

std::string sLit(const std::string &sChemin) {
    std::ifstream fichier(sChemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
}

// Page objects of a PDF ("/Type/Page" or "/Type /Page", not "/Pages").
int iPagesPDF(const std::string &sPDF) {
    int n = 0;
    for (const char *pszMotif : {"/Type/Page", "/Type /Page"})
        for (size_t i = sPDF.find(pszMotif); i != std::string::npos; i = sPDF.find(pszMotif, i + 1)) {
            const size_t j = i + std::strlen(pszMotif);
            if (j < sPDF.size() && sPDF[j] != 's') n++;
        }
    return n;
}

class ImpressionWin32 : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier());
        const char *pszSortie = std::getenv("KVX_SORTIE_PDF");
        ASSERT_TRUE(pszSortie && *pszSortie)
            << "KVX_SORTIE_PDF n'est pas défini : ce test imprime sur la file PDF que CTest démarre "
               "(scripts/imprimante-pdf)";
        sortie = std::filesystem::path(std::string("Z:") + pszSortie);
        DWORD iTaille = 0, iNombre = 0;
        EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &iTaille, &iNombre);
        ASSERT_GT(iTaille, 0u) << "Wine ne voit aucune imprimante : le spouleur CUPS de scripts/imprimante-pdf "
                                  "ne tourne pas ou CUPS_SERVER ne le désigne pas";
        hCrochet = SetWindowsHookExA(WH_CBT, CrochetCBT, nullptr, GetCurrentThreadId());
        ASSERT_NE(hCrochet, nullptr);
    }
    void TearDown() override {
        if (hCrochet) UnhookWindowsHookEx(hCrochet);
        hCrochet = nullptr;
        LibereImpression();
    }

    cResultats *pResultat(cModele &modele) {
        return modele.pActionCourante ? modele.pActionCourante->pResultats : nullptr;
    }

    // Waits for a PDF that is not among aAvant and is complete; empty after a minute.
    std::string sAttendsNouveauPDF(const std::set<std::string> &aAvant) {
        for (int i = 0; i < 600; i++) {
            for (const std::string &s : FichiersPDF(sortie)) {
                if (aAvant.count(s)) continue;
                const std::string sPDF = sLit(s);
                if (sPDF.find("%%EOF", sPDF.size() > 64 ? sPDF.size() - 64 : 0) != std::string::npos) return sPDF;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "";
    }

    cDossierTemporaire dossier;
    cMagasinMemoire magasin;
    cEnregistreurMessages enregistreur;
    std::filesystem::path sortie;
};

TEST_F(ImpressionWin32, AnnulerNImprimeRienPuisOKImprimeLeResultatSurLaFilePDF) {
    cModele modele(dossier.chemin.string().c_str());
    std::snprintf(modele.szExpression, sizeof modele.szExpression, "%s", "Dieu");
    ASSERT_EQ(modele.Lance(), LANCE_FAIT);
    ASSERT_NE(pResultat(modele), nullptr);
    ASSERT_EQ(pResultat(modele)->iNombre(), 2);
    const std::set<std::string> aAvant = FichiersPDF(sortie);

    iBoutonDialogue = IDCANCEL;
    EXPECT_EQ(Imprime(nullptr, modele), IMPRESSION_ANNULEE);
    EXPECT_EQ(pResultat(modele)->pImpression, nullptr);

    iBoutonDialogue = IDOK;
    ASSERT_EQ(Imprime(nullptr, modele), IMPRESSION_FAITE);
    EXPECT_TRUE(enregistreur.aMessages.empty()) << enregistreur.aMessages[0].sTexte;
    auto *pPlan = static_cast<cImpression *>(pResultat(modele)->pImpression);
    ASSERT_NE(pPlan, nullptr);
    ASSERT_EQ(pPlan->iNombre(), 1);
    EXPECT_EQ(pPlan->pPage(0)->iPremierVerset, PAGE_ENTETE);
    EXPECT_EQ(pPlan->pPage(0)->iDernierVerset, 1);

    // The spooler writes the job as one PDF of one page; the cancelled print left none.
    const std::string sPDF = sAttendsNouveauPDF(aAvant);
    ASSERT_FALSE(sPDF.empty()) << "aucun PDF n'est arrivé dans " << sortie.string() << " en une minute";
    EXPECT_EQ(sPDF.compare(0, 5, "%PDF-"), 0);
    EXPECT_EQ(iPagesPDF(sPDF), 1);
    EXPECT_NE(sPDF.find("Impression Dididororuv Tessaradon"), std::string::npos) << "nom du document (libellé 5033)";
    EXPECT_EQ(FichiersPDF(sortie).size(), aAvant.size() + 1);

    // Printed again with the settings kept from the first print.
    const std::set<std::string> aApresPremier = FichiersPDF(sortie);
    ASSERT_EQ(Imprime(nullptr, modele), IMPRESSION_FAITE);
    EXPECT_EQ(iPagesPDF(sAttendsNouveauPDF(aApresPremier)), 1);
}

TEST_F(ImpressionWin32, SansResultatRienNEstImprime) {
    cModele modele(dossier.chemin.string().c_str());
    iBoutonDialogue = IDOK;
    EXPECT_EQ(Imprime(nullptr, modele), IMPRESSION_SANS_RESULTAT);
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

// A device that refuses the job (here a memory context, no printer): the
// failure is said with the system's reason, and nothing counts as printed.
TEST(ImpressionEchec, UnTravailRefuseLeDitAvecLaRaisonDuSysteme) {
    ConstruitTablesCaracteres();
    cDossierTemporaire dossier;
    dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier());
    cMagasinMemoire magasin;
    cEnregistreurMessages enregistreur;
    cModele modele(dossier.chemin.string().c_str());
    std::snprintf(modele.szExpression, sizeof modele.szExpression, "%s", "Dieu");
    ASSERT_EQ(modele.Lance(), LANCE_FAIT);
    HDC hMemoire = CreateCompatibleDC(nullptr);
    ASSERT_NE(hMemoire, nullptr);
    EXPECT_EQ(iImprimeSur(hMemoire, modele, 1.0, 1.0), IMPRESSION_ECHEC);
    DeleteDC(hMemoire);
    ASSERT_EQ(enregistreur.aMessages.size(), 1u);
    EXPECT_EQ(enregistreur.aMessages[0].sTitre, "Impression Dididororuv Tessaradon");
    EXPECT_EQ(enregistreur.aMessages[0].sTexte.find("L'impression a échoué."), 0u) << enregistreur.aMessages[0].sTexte;
}

}  // namespace

