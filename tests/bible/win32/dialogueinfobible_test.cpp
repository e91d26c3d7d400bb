/*
 * Checks the About-the-Bible dialog. A cPiloteDialogue script runs once the modal dialog is shown:
 * it reads the title and each information control, checks that the window is centred on the
 * screen, and clicks OK. iOuvreInfoBible must then return 1. With a folder holding no Bible, the
 * test expects the call to return 2 and the script never to run.
 */
#include <gtest/gtest.h>

#include <string>

#include "bible/petitebible.h"
#include "bible/win32/dialogueinfobible.h"
#include "support/pilotedialogue.h"
#include "resources/identifiants.h"
#include "search/modele.h"
#include "settings/magasinmemoire.h"
#include "support/dossiertemporaire.h"

using P = cPiloteDialogue;

TEST(DialogueInfoBible, TextesDeLaBibleCourante) {
    cDossierTemporaire dossier;
    cMagasinMemoire magasin;
    // The Bible file is written before cModele is built, so the model is made over a folder that
    // already holds it.
    dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier());
    cModele modele(dossier.chemin.string().c_str());
    cPiloteDialogue pilote(UnScript([](HWND h) {
        char szTitre[64] = "";
        GetWindowTextA(h, szTitre, sizeof szTitre);
        EXPECT_STREQ(szTitre, "A Propos de la Bible");
        EXPECT_EQ(P::sTexteControle(h, CTL_INFO_BIBLE_LANGUE), "Cette Bible est en Français.");
        EXPECT_EQ(P::sTexteControle(h, CTL_INFO_BIBLE_GENERATION), "Elle a été générée le 13.12.2026 à 1h2'3\".");
        EXPECT_EQ(P::sTexteControle(h, CTL_INFO_BIBLE_INFORMATIONS), "Texte de test");
        EXPECT_EQ(P::sTexteControle(h, CTL_INFO_BIBLE_AUTEUR), "Tessaradon");
        EXPECT_EQ(P::sTexteControle(h, CTL_INFO_BIBLE_TITRE_AUTEUR), "Cette version électronique par:");
        // Centred on the screen.
        RECT r;
        GetWindowRect(h, &r);
        // With a 1920-pixel screen and a 400-pixel-wide dialog, left must be (1920 - 400) / 2 =
        // 760.
        EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2);
        EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2);
        P::Clique(h, IDOK);
    }));
    EXPECT_EQ(iOuvreInfoBible(nullptr, modele), 1);
    EXPECT_EQ(1u, pilote.uFaites);

    // The pilot here would only click OK; expecting uFaites to stay 0 means the dialog must never
    // be reached.
    cDossierTemporaire vide;
    cModele sansBible(vide.chemin.string().c_str());
    cPiloteDialogue rien(UnScript([](HWND h) { P::Clique(h, IDOK); }));
    EXPECT_EQ(iOuvreInfoBible(nullptr, sansBible), 2);
    EXPECT_EQ(0u, rien.uFaites);
}
