// The chart window over a results window with scroll bars: a click on a
// book's bar brings its first verse to the top, it follows the result shown,
// and Ctrl+C copies its table.
#include "display/win32/fenetrerepartition.h"

#include <gtest/gtest.h>

#include <string>

#include "bible/labible.h"
#include "bible/petitebible.h"
#include "display/action.h"
#include "display/defilement.h"
#include "display/reference.h"
#include "display/win32/barresdefilement.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "settings/magasinmemoire.h"
#include "support/dossiertemporaire.h"
#include "support/pressepapiersmemoire.h"

namespace {

class FenetreRepartition : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier());
        // A small window that must scroll to show the 11 verses.
        hHote = CreateWindowExA(0, "STATIC", "hôte", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 0, 0, 300, 120,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    void TearDown() override { DestroyWindow(hHote); }
    // Every verse of the small Bible shown, then the scroll bars set for it.
    cResultats *pMontreTout(cModele &modele) {
        auto *pResultats = new cResultats(nullptr);
        for (int32_t i = 0; i < modele.pVersets->iNombre(); i++) pResultats->iAjouteVerset(modele.pVersets->pVerset(i));
        modele.pAffiche(pResultats, 1, 0);
        ReinitialiseBarres(hHote, pResultats);
        return pResultats;
    }

    cDossierTemporaire dossier;
    cMagasinMemoire magasin;
    HWND hHote = nullptr;
};

}  // namespace

TEST_F(FenetreRepartition, UnClicAmeneLeLivreEnHaut) {
    cModele modele(dossier.chemin.string().c_str());
    cResultats *pResultats = pMontreTout(modele);
    cFenetreRepartition fenetre(modele);
    ASSERT_TRUE(fenetre.bOuvre(hHote));
    ASSERT_NE(fenetre.hFenetre, nullptr);
    EXPECT_EQ(fenetre.repartition.aiVersets[0], 4);
    EXPECT_EQ(fenetre.repartition.aiVersets[18], 5);
    EXPECT_EQ(fenetre.repartition.aiVersets[64], 2);

    // The middle of Jude's column, as laid out for the window's client area.
    RECT client;
    GetClientRect(fenetre.hFenetre, &client);
    cGraphiqueLivres graphique;
    graphique.Dispose(client.right, client.bottom, fenetre.repartition);
    const sRectangle jude = graphique.Colonne(64), psaumes = graphique.Colonne(18);
    const int32_t iEntete = pResultats->iBasEntete() / PIXELS_LIGNE;
    SendMessageA(fenetre.hFenetre, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM((jude.iGauche + jude.iDroite) / 2, jude.iBas - 2));
    EXPECT_EQ(iPositionBarre(hHote, SB_VERT), iEntete + 9);
    SendMessageA(fenetre.hFenetre, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM((psaumes.iGauche + psaumes.iDroite) / 2, psaumes.iBas - 2));
    EXPECT_EQ(iPositionBarre(hHote, SB_VERT), iEntete + 4);
    // A book without verses moves nothing.
    const sRectangle exode = graphique.Colonne(1);
    SendMessageA(fenetre.hFenetre, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM((exode.iGauche + exode.iDroite) / 2, exode.iBas - 2));
    EXPECT_EQ(iPositionBarre(hHote, SB_VERT), iEntete + 4);

    // It follows the result shown; Ctrl+C copies its table.
    modele.iLivre = 64;
    modele.iChapitre = -1;
    modele.iVerset = -1;
    ASSERT_NE(modele.pAffichePassage(), nullptr);
    fenetre.Actualise();
    EXPECT_EQ(fenetre.repartition.aiVersets[0], 0);
    EXPECT_EQ(fenetre.repartition.aiVersets[64], 2);
    cPressePapiersMemoire presse;
    EXPECT_EQ(fenetre.iCopie(), 0);
    EXPECT_EQ(presse.sTexte.substr(0, presse.sTexte.find('\n') + 1), "Genèse\t0\t0\r\n");
    EXPECT_NE(presse.sTexte.find("\r\nJude\t2\t0\r\n"), std::string::npos);
    SendMessageA(fenetre.hFenetre, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(fenetre.hFenetre, nullptr);
}
