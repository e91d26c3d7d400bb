/*
 * Drives the search dialog through a cPiloteDialogue that runs its callbacks in turn on the open
 * window, then checks what iOuvreRecherche returns (1 after OK, 2 after Cancel in these tests),
 * what it wrote to the model, the setting store and the history, and what the search found in a
 * small Bible. Each test gets a fresh temporary folder holding that Bible and a cModele built on
 * it, while the magasin and enregistreur fields collect written settings and shown messages. Other
 * tests cover control interplay, width limits, the advanced variant, relabelling by a language
 * file, the help error, the delayed count line and the position shared with the passage dialog.
 */
#include "search/win32/dialoguerecherche.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>

#include "bible/petitebible.h"
#include "bible/win32/dialogueconsultation.h"
#include "display/action.h"
#include "search/magasinjournal.h"
#include "search/modele.h"
#include "search/motifrecherche.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "settings/ihmlangue.h"
#include "settings/listeparametres.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"
#include "support/pilotedialogue.h"

namespace {

using P = cPiloteDialogue;

class DialogueRecherche : public testing::Test {
protected:
    // The character tables are built once for the whole suite, before any search runs.
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    // The Bible file is written before each test builds its cModele on the folder.
    void SetUp() override { dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier()); }
    std::string sDossier() { return dossier.chemin.string(); }
    // Both helpers read the range settings straight from the engine options, where the dialog's OK
    // stores them.
    static int32_t iEtendue(cModele &modele) { return modele.Moteur.pOptions->liValeur(KVX_CLE_ETENDUE_PLAGE); }
    static int32_t bPlage(cModele &modele) { return modele.Moteur.pOptions->liValeur(KVX_CLE_AVEC_PLAGE); }

    // One of each per test, so settings written, messages shown and files created never leak
    // between tests.
    cDossierTemporaire dossier;
    cMagasinJournal magasin;
    cEnregistreurMessages enregistreur;
};

TEST_F(DialogueRecherche, HistoriqueVidePuisOKLanceLaRecherche) {
    cModele modele(sDossier().c_str());
    std::string sTitre;
    LRESULT iEntrees = -1;
    // A pilot callback returns true once its step is done; the later tests return false to keep
    // polling until the dialog reaches the awaited state.
    P pilote({[&](HWND h) {
        sTitre = P::sTexte(h);
        iEntrees = SendDlgItemMessageA(h, ID_RECH_EXPRESSION, CB_GETCOUNT, 0, 0);
        EXPECT_EQ(P::sTexteControle(h, ID_RECH_EXPRESSION), "");
        EXPECT_EQ(P::sTexteControle(h, ID_RECH_LEGENDE), "Mots c&lés :");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(h, ID_RECH_AFFICHES)));
        EXPECT_TRUE(P::bCoche(h, ID_RECH_TOUTE_BIBLE));
        EXPECT_EQ(P::sTexteControle(h, ID_RECH_ETENDUE), "2");
        SetDlgItemTextA(h, ID_RECH_EXPRESSION, "Dieu");
        P::Clique(h, IDOK);
        return true;
    }});
    // The third argument 0 opens the ordinary search; 1 opens the advanced one, whose title
    // differs.
    EXPECT_EQ(iOuvreRecherche(nullptr, modele, 0), 1);
    EXPECT_EQ(sTitre, "Entrer l'expression à chercher dans la Bible");
    EXPECT_EQ(iEntrees, 0);
    EXPECT_STREQ(modele.pHistorique->pszEntree(0), "Dieu");
    ASSERT_NE(modele.pActionCourante, nullptr);
    EXPECT_EQ(modele.pActionCourante->pResultats->iNombre(), 2);
    EXPECT_TRUE(enregistreur.aMessages.empty());

    // Reopened: the history fills the list, its latest entry the field; the
    // dialog stands where the confirmed one stood.
    modele.pHistorique->AjouteExpression("terre");
    // GetWindowRect reports screen coordinates, and with no parent window they must equal this
    // remembered place.
    modele.iDialogueX = 37;
    modele.iDialogueY = 41;
    RECT position = {};
    P encore({[&](HWND h) {
        iEntrees = SendDlgItemMessageA(h, ID_RECH_EXPRESSION, CB_GETCOUNT, 0, 0);
        EXPECT_EQ(P::sTexteControle(h, ID_RECH_EXPRESSION), "terre");
        // Enabled now that the first search left a current result, unlike on the first opening.
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(h, ID_RECH_AFFICHES)));
        GetWindowRect(h, &position);
        P::Clique(h, IDCANCEL);
        return true;
    }});
    // Cancel returns 2.
    EXPECT_EQ(iOuvreRecherche(nullptr, modele, 0), 2);
    EXPECT_EQ(iEntrees, 2);
    EXPECT_EQ(position.left, 37);
    EXPECT_EQ(position.top, 41);
}

TEST_F(DialogueRecherche, LesClicsAgissentSurLesAutresControlesEtAnnulerNeChangeRien) {
    cModele modele(sDossier().c_str());
    P pilote({[&](HWND h) {
        // OR disables the order; the range brings AND back and drops the order.
        P::Clique(h, ID_RECH_OU);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(h, ID_RECH_ORDRE)));
        P::Clique(h, ID_RECH_ET);
        P::Clique(h, ID_RECH_ORDRE);
        EXPECT_TRUE(P::bCoche(h, ID_RECH_ORDRE));
        // Checking the range forces AND, clears the order and enables the width field.
        P::Clique(h, ID_RECH_PLAGE);
        EXPECT_TRUE(P::bCoche(h, ID_RECH_PLAGE));
        EXPECT_TRUE(P::bCoche(h, ID_RECH_ET));
        EXPECT_FALSE(P::bCoche(h, ID_RECH_ORDRE));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(h, ID_RECH_ETENDUE)));
        // Choosing OR clears the range and disables the width field again.
        P::Clique(h, ID_RECH_OU);
        EXPECT_FALSE(P::bCoche(h, ID_RECH_PLAGE));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(h, ID_RECH_ETENDUE)));

        // Exact expression: no "except", no whole words, no logic; back to
        // keywords checks "except" again.
        P::Clique(h, ID_RECH_EXACTE);
        EXPECT_FALSE(P::bCoche(h, ID_RECH_SAUF));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(h, ID_RECH_SAUF)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(h, ID_RECH_MOTS_ENTIERS)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(h, ID_RECH_GROUPE_LOGIQUE)));
        EXPECT_EQ(P::sTexteControle(h, ID_RECH_LEGENDE), "E&xpression :");
        EXPECT_EQ(P::sTexteControle(h, ID_RECH_DEBUTS), "L'expression doit débuter à un &début de mot");
        P::Clique(h, ID_RECH_MOTS_CLES);
        EXPECT_TRUE(P::bCoche(h, ID_RECH_SAUF));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(h, ID_RECH_SAUF)));
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(h, ID_RECH_GROUPE_LOGIQUE)));
        EXPECT_EQ(P::sTexteControle(h, ID_RECH_FINS), "Les mots clés sont des &fins de mots");

        // Word starts and word ends together make whole words.
        EXPECT_FALSE(P::bCoche(h, ID_RECH_MOTS_ENTIERS));
        // Starts of words are checked by default, so adding ends checks whole words, and dropping
        // starts unchecks it.
        P::Clique(h, ID_RECH_FINS);
        EXPECT_TRUE(P::bCoche(h, ID_RECH_MOTS_ENTIERS));
        P::Clique(h, ID_RECH_DEBUTS);
        EXPECT_FALSE(P::bCoche(h, ID_RECH_MOTS_ENTIERS));

        SetDlgItemTextA(h, ID_RECH_EXPRESSION, "terre");
        P::Clique(h, IDCANCEL);
        return true;
    }});
    EXPECT_EQ(iOuvreRecherche(nullptr, modele, 0), 2);
    // The single callback ran.
    EXPECT_EQ(pilote.uFaites, 1u);
    // After Cancel the model keeps its defaults despite every click above: AND, word starts, no
    // range, an empty history and no current result.
    EXPECT_EQ(modele.bETLogique, 1);
    EXPECT_EQ(modele.bDebutsDeMots, 1);
    EXPECT_EQ(modele.bFinsDeMots, 0);
    EXPECT_EQ(modele.iMotifComme, 1);
    EXPECT_EQ(bPlage(modele), 0);
    EXPECT_EQ(modele.pHistorique->iNombre(), 0);
    EXPECT_EQ(modele.pActionCourante, nullptr);
    // No setting was written to the store.
    EXPECT_TRUE(magasin.aEntiers.find("ET Logique") == magasin.aEntiers.end());
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

TEST_F(DialogueRecherche, OKEcritLesReglagesEtRefuseLesLargeursHorsLimites) {
    cModele modele(sDossier().c_str());
    struct {
        const char *pszLargeur;
        int32_t iAttendue;
    } cas[] = {{"40", 40}, {"0", 40}, {"31227", 40}, {"", 40}, {"31226", 31226}};
    for (const auto &c : cas) {
        P pilote({[&](HWND h) {
            // The range stays checked from the first pass onward, so it is only clicked when
            // unchecked.
            if (!P::bCoche(h, ID_RECH_PLAGE)) P::Clique(h, ID_RECH_PLAGE);
            // The case and accent boxes flip on every pass, so the test checks only that the
            // folding mode equals their sum and that the store got the same values.
            P::Clique(h, ID_RECH_CASSE);
            P::Clique(h, ID_RECH_ACCENTS);
            SetDlgItemTextA(h, ID_RECH_ETENDUE, c.pszLargeur);
            SetDlgItemTextA(h, ID_RECH_EXPRESSION, "cieux terre");
            P::Clique(h, IDOK);
            return true;
        }});
        EXPECT_EQ(iOuvreRecherche(nullptr, modele, 0), 1) << c.pszLargeur;
        EXPECT_EQ(iEtendue(modele), c.iAttendue) << c.pszLargeur;
    }
    EXPECT_EQ(bPlage(modele), 1);
    EXPECT_EQ(modele.bETLogique, 1);
    EXPECT_EQ(modele.iModePliage, modele.iIgnoreCasse + modele.iIgnoreAccents);
    EXPECT_EQ(magasin.aEntiers["Ignorer la casse"], modele.iIgnoreCasse);
    EXPECT_EQ(magasin.aEntiers["Ignorer les accents"], modele.iIgnoreAccents);
    // Five OKs with the same expression leave a single history entry.
    EXPECT_EQ(modele.pHistorique->iNombre(), 1);
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

// The advanced search lacks the logic and range controls: it opens without
// error boxes and its OK keeps AND, the order and the range as they were.
TEST_F(DialogueRecherche, LaRechercheAvanceeGardeLaLogiqueEtLaPlage) {
    cModele modele(sDossier().c_str());
    modele.bETLogique = 1;
    modele.bDansLOrdre = 1;
    modele.Moteur.pOptions->Modifie(KVX_CLE_AVEC_PLAGE, 1);
    modele.Moteur.pOptions->Modifie(KVX_CLE_ETENDUE_PLAGE, 3);
    std::string sTitre;
    P pilote({[&](HWND h) {
        sTitre = P::sTexte(h);
        // The advanced dialog has no AND button.
        EXPECT_EQ(GetDlgItem(h, ID_RECH_ET), nullptr);
        // Switching to exact and back to keywords must not disturb the logic or range kept in the
        // model.
        P::Clique(h, ID_RECH_EXACTE);
        P::Clique(h, ID_RECH_MOTS_CLES);
        SetDlgItemTextA(h, ID_RECH_EXPRESSION, "Dieu terre");
        P::Clique(h, IDOK);
        return true;
    }});
    EXPECT_EQ(iOuvreRecherche(nullptr, modele, 1), 1);
    EXPECT_EQ(sTitre, "Recherche avancée");
    EXPECT_TRUE(enregistreur.aMessages.empty());
    EXPECT_EQ(modele.bETLogique, 1);
    EXPECT_EQ(modele.bDansLOrdre, 1);
    EXPECT_EQ(bPlage(modele), 1);
    EXPECT_EQ(iEtendue(modele), 3);
    ASSERT_NE(modele.pActionCourante, nullptr);
    // The search itself ran with AND, in order.
    EXPECT_EQ(modele.pActionCourante->pResultats->pMotif->iType(), TYPE_MOTIF_RECHERCHE_ET_ORDONNE);
}

// A language relabels the dialog; a group caption too long for its box is
// shortened from its end until it fits.
TEST_F(DialogueRecherche, LaLangueRenommeEtLesLegendesDeGroupeTiennent) {
    const std::string sLongue(120, 'x');
    // The language file sets the title, the case box label, the caption and a 120-character group
    // caption, all of which the expectations below check.
    dossier.Ecrit("essai.lng", "[Tessaradon Dididororuv]\r\n320=Chercher\r\n327=Sans la &casse\r\n322=Phrase:\r\n"
                               "346=" + sLongue + "\r\n");
    IHMLangue().ChargeFichier(dossier.Chemin("essai.lng").c_str());
    cModele modele(sDossier().c_str());
    // Mode 2 shows the exact-expression caption, which the language file replaces with "Phrase:".
    modele.iMotifComme = 2;
    std::string sTitre, sCasse, sLegende, sGroupe;
    LONG iLargeurTexte = 0, iLargeurGroupe = 0;
    P pilote({[&](HWND h) {
        sTitre = P::sTexte(h);
        sCasse = P::sTexteControle(h, ID_RECH_CASSE);
        sLegende = P::sTexteControle(h, ID_RECH_LEGENDE);
        HWND hGroupe = GetDlgItem(h, ID_RECH_GROUPE_ETENDUE);
        sGroupe = P::sTexte(hGroupe);
        // The caption is measured in the group box's own font; the previous object is put back
        // before the DC is released.
        HDC hdc = GetDC(hGroupe);
        HGDIOBJ hAvant = SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessageA(hGroupe, WM_GETFONT, 0, 0)));
        SIZE taille = {};
        GetTextExtentPoint32A(hdc, sGroupe.c_str(), static_cast<int>(sGroupe.size()), &taille);
        SelectObject(hdc, hAvant);
        ReleaseDC(hGroupe, hdc);
        RECT client;
        GetClientRect(hGroupe, &client);
        iLargeurTexte = taille.cx;
        iLargeurGroupe = client.right;
        P::Clique(h, IDCANCEL);
        return true;
    }});
    EXPECT_EQ(iOuvreRecherche(nullptr, modele, 0), 2);
    // The default language is restored as soon as the dialog closes, before any expectation.
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
    EXPECT_EQ(sTitre, "Chercher");
    EXPECT_EQ(sCasse, "Sans la &casse");
    EXPECT_EQ(sLegende, "Phrase:");
    EXPECT_FALSE(sGroupe.empty());
    // A shortened caption is a strict prefix of the long text and narrower than the box.
    EXPECT_LT(sGroupe.size(), sLongue.size());
    EXPECT_EQ(sLongue.compare(0, sGroupe.size(), sGroupe), 0);
    EXPECT_LT(iLargeurTexte, iLargeurGroupe);
}

TEST_F(DialogueRecherche, AideSansFichierAfficheLErreurDeLancement) {
    cModele modele(sDossier().c_str());
    // The current folder becomes the temporary folder, so the help file is looked for there and is
    // absent.
    cDossierCourant courant(dossier.chemin);
    P pilote({[&](HWND h) {
                  // The click is deferred so this callback returns before the error box opens; the
                  // next callback polls until a message is recorded, then cancels.
                  P::CliquePlusTard(h, ID_AIDE);
                  return true;
              },
              [&](HWND h) {
                  if (enregistreur.aMessages.empty()) return false;
                  P::Clique(h, IDCANCEL);
                  return true;
              }});
    EXPECT_EQ(iOuvreRecherche(nullptr, modele, 0), 2);
    ASSERT_EQ(enregistreur.aMessages.size(), 1u);
    EXPECT_EQ(enregistreur.aMessages[0].sTitre, "Erreur lancement");
    EXPECT_EQ(enregistreur.aMessages[0].sTexte,
              "Fichier non trouvé.\n\n" +
                  (std::filesystem::current_path() / "Tessaradon-Dididororuv-Aide-Chercher.htm").string());
}

}  // namespace

TEST_F(DialogueRecherche, LeCompteSuitLaSaisieApresUnePause) {
    cModele modele(sDossier().c_str());
    // Sets the field text and sends the edit-change notification that typing would raise.
    auto Tape = [](HWND h, const char *pszTexte) {
        SetDlgItemTextA(h, ID_RECH_EXPRESSION, pszTexte);
        SendMessageA(h, WM_COMMAND, MAKEWPARAM(ID_RECH_EXPRESSION, CBN_EDITCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(h, ID_RECH_EXPRESSION)));
    };
    auto Compte = [](HWND h) { return P::sTexteControle(h, ID_RECH_COMPTE); };
    std::string sAussitot, sAvantOK;
    DWORD uDebut = 0, uAttente = 0;
    // Typing, then a change of option: the line follows once the changes pause.
    P pilote({[&](HWND h) {
                  EXPECT_EQ(Compte(h), "");
                  Tape(h, "terre");
                  // Read right after typing: the line must still be empty because it waits for a
                  // pause.
                  sAussitot = Compte(h);
                  uDebut = GetTickCount();
                  return true;
              },
              [&](HWND h) {
                  // Time from typing until the line first shows the result; at least 100 ms is
                  // expected.
                  uAttente = GetTickCount() - uDebut;
                  return Compte(h) == "3 versets, 3 occurrences";
              },
              [&](HWND h) {
                  // In the small Bible, "terre" gives 3 verses with 3 occurrences and the AND of
                  // "cieux terre" gives 2 verses with 4; "licorne" matches nothing.
                  Tape(h, "cieux terre");
                  return true;
              },
              [&](HWND h) { return Compte(h) == "2 versets, 4 occurrences"; },
              [&](HWND h) {
                  Tape(h, "licorne");
                  return true;
              },
              [&](HWND h) { return Compte(h) == "Aucun verset"; },
              [&](HWND h) {
                  Tape(h, "cieux terre");
                  // A change of option also refreshes the line: OR widens the same words to 3
                  // verses.
                  P::Clique(h, ID_RECH_OU);
                  return true;
              },
              [&](HWND h) { return Compte(h).rfind("3 versets, ", 0) == 0; },
              [&](HWND h) {
                  sAvantOK = Compte(h);
                  P::Clique(h, IDOK);
                  return true;
              }});
    EXPECT_EQ(iOuvreRecherche(nullptr, modele, 0), 1);
    // All nine callbacks ran.
    EXPECT_EQ(pilote.uFaites, 9u);
    EXPECT_EQ(sAussitot, "") << "le compte attend la pause";
    EXPECT_GE(uAttente, 100u);
    // What OK shows is what the line said.
    ASSERT_NE(modele.pActionCourante, nullptr);
    cResultats *pResultats = modele.pActionCourante->pResultats;
    // The last count line must match the result OK produced.
    EXPECT_EQ(sAvantOK, std::to_string(pResultats->iNombre()) + " versets, " +
                            std::to_string(pResultats->pStats->iNombreOccurrences) + " occurrences");
}

// Both dialogs remember where the last confirmed one stood in one convention:
// the search dialog reopens where the passage chooser was confirmed and the
// other way round; a place off every monitor comes back onto the screen.
TEST_F(DialogueRecherche, UnePositionCommuneAvecLeChoixDuPassage) {
    cModele modele(sDossier().c_str());
    // A main window at (200,150) to act as owner for both dialogs.
    HWND hPrincipale = CreateWindowExA(0, "STATIC", "Principale", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 150, 400, 300,
                                       nullptr, nullptr, nullptr, nullptr);
    RECT position = {};
    // Builds a callback that moves the dialog to (x,y) and confirms it; x and y are captured by
    // value because the callback outlives this call.
    auto Confirme = [&](int x, int y) {
        return [&, x, y](HWND h) {
            SetWindowPos(h, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            // Only the search dialog has the expression field; otherwise it is the passage
            // chooser, whose first book is picked so that OK is accepted.
            if (GetDlgItem(h, ID_RECH_EXPRESSION)) SetDlgItemTextA(h, ID_RECH_EXPRESSION, "Dieu");
            else P::ChoisitLigne(h, CTL_CONSULTATION_LIVRES, 0);
            P::Clique(h, IDOK);
            return true;
        };
    };
    auto Releve = [&](HWND h) {
        GetWindowRect(h, &position);
        P::Clique(h, IDCANCEL);
        return true;
    };
    {
        P pilote({Confirme(310, 220)});
        ASSERT_EQ(iOuvreRecherche(hPrincipale, modele, 0), 1);
    }
    // Moving the main window must not move the remembered place, so both dialogs keep absolute
    // screen positions.
    SetWindowPos(hPrincipale, nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);  // the main window moves
    {
        P pilote({Releve});
        iOuvreConsultation(hPrincipale, modele);
    }
    EXPECT_EQ(position.left, 310);
    EXPECT_EQ(position.top, 220);
    {
        P pilote({Confirme(150, 260)});
        ASSERT_EQ(iOuvreConsultation(hPrincipale, modele), 1);
    }
    {
        P pilote({Releve});
        iOuvreRecherche(hPrincipale, modele, 0);
    }
    EXPECT_EQ(position.left, 150);
    EXPECT_EQ(position.top, 260);

    // A place remembered on a monitor gone since.
    modele.iDialogueX = -32000;
    modele.iDialogueY = -32000;
    {
        P pilote({Releve});
        iOuvreRecherche(hPrincipale, modele, 0);
    }
    RECT zone, commun;
    // The reopened dialog must overlap the work area.
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &zone, 0));
    EXPECT_TRUE(IntersectRect(&commun, &position, &zone)) << position.left << "," << position.top;
    DestroyWindow(hPrincipale);
}

