/*
 * Drives the passage-choosing dialog opened by iOuvreConsultation, over the small Bible written
 * into a temporary folder. Each test gives cPiloteDialogue a script that runs on the open dialog
 * window: it picks list lines, types in the reference field, sends mouse and key messages, and
 * ends with OK or Annuler. Afterwards the test checks the return value (1 after OK, 2 after
 * Annuler), the passage and result stored in cModele, messages that were logged, and the integers
 * kept in the in-memory settings store. The Bible file must be written before cModele is built
 * from the folder, and settings must be set before the dialog opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "bible/labible.h"
#include "bible/petitebible.h"
#include "bible/win32/dialogueconsultation.h"
#include "support/pilotedialogue.h"
#include "display/action.h"
#include "display/reference.h"
#include "resources/identifiants.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "settings/magasinmemoire.h"
#include "settings/optionsmg.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"

namespace {

// Each test gets its own temporary folder and its own settings store.
class DialogueConsultation : public testing::Test {
protected:
    // The character tables are built before any model loads the Bible from the folder. Tests that
    // need another Bible overwrite this same file name before building their model.
    void SetUp() override {
        ConstruitTablesCaracteres();
        dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier());
    }
    std::string sDossier() { return dossier.chemin.string(); }

    // "book/chapter:verse" of each verse of the result shown.
    static std::string sVersetsAffiches(cModele &modele) {
        // When no result is displayed, a marker is returned instead of an empty string, so
        // "nothing shown" and "an empty result" cannot be confused.
        if (!modele.pActionCourante) return "(rien)";
        std::string s;
        cResultats *p = modele.pActionCourante->pResultats;
        for (int32_t i = 0; i < p->iNombre(); i++) {
            cReference *r = p->pVerset(i);
            s += (i ? " " : "") + std::to_string(r->iLivre) + "/" + std::to_string(r->iChapitre) + ":" +
                 std::to_string(r->iVerset);
        }
        return s;
    }
    // Window rectangle in screen coordinates.
    static RECT rectFenetre(HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        return r;
    }
    // The control's screen rectangle is converted to the dialog's client coordinates. A RECT is
    // two POINTs, so converting two points changes all four edges.
    static RECT rectControle(HWND hDialogue, int iControle) {
        RECT r;
        GetWindowRect(GetDlgItem(hDialogue, iControle), &r);
        MapWindowPoints(nullptr, hDialogue, reinterpret_cast<POINT *>(&r), 2);
        return r;
    }

    cDossierTemporaire dossier;
    cMagasinMemoire magasin;
    using P = cPiloteDialogue;
};

}  // namespace

// The list shows three lines ("Genèse|Psaumes|Jude"), which stand for books 0, 18 and 64.
TEST_F(DialogueConsultation, ListesDUnePetiteBibleEtAnnuler) {
    cModele modele(sDossier().c_str());
    cPiloteDialogue pilote(UnScript([](HWND h) {
        char szTitre[128] = "";
        GetWindowTextA(h, szTitre, sizeof szTitre);
        EXPECT_STREQ(szTitre, "Choisir le livre, le chapitre ou le verset à afficher");
        // Books without lines are not offered; nothing chosen yet, OK waits.
        EXPECT_EQ(P::sLignes(h, CTL_CONSULTATION_LIVRES), "Genèse|Psaumes|Jude");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(h, IDOK)));
        EXPECT_EQ(P::sTexteControle(h, CTL_CONSULTATION_TITRE_CHAPITRES), "Chapitre");

        P::ChoisitLigne(h, CTL_CONSULTATION_LIVRES, 1);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(h, IDOK)));
        // The chapter list is titled from the names-section entry -18, "Psaume", rather than
        // "Chapitre".
        EXPECT_EQ(P::sTexteControle(h, CTL_CONSULTATION_TITRE_CHAPITRES), "Psaume");
        EXPECT_EQ(P::sLignes(h, CTL_CONSULTATION_CHAPITRES), "   1|   2|   3");
        EXPECT_EQ(P::sLignes(h, CTL_CONSULTATION_VERSETS), "");
        P::ChoisitLigne(h, CTL_CONSULTATION_CHAPITRES, 2);
        EXPECT_EQ(P::sLignes(h, CTL_CONSULTATION_VERSETS), "sous-titre|1|2");

        // Another book empties the verses; a book without chapters offers its verses at once.
        P::ChoisitLigne(h, CTL_CONSULTATION_LIVRES, 0);
        EXPECT_EQ(P::sTexteControle(h, CTL_CONSULTATION_TITRE_CHAPITRES), "Chapitre");
        EXPECT_EQ(P::sLignes(h, CTL_CONSULTATION_CHAPITRES), "   1|   2");
        EXPECT_EQ(P::sLignes(h, CTL_CONSULTATION_VERSETS), "");
        P::ChoisitLigne(h, CTL_CONSULTATION_LIVRES, 2);
        EXPECT_EQ(P::sLignes(h, CTL_CONSULTATION_CHAPITRES), "");
        EXPECT_EQ(P::sLignes(h, CTL_CONSULTATION_VERSETS), "1|2");
        P::Clique(h, IDCANCEL);
    }));
    // Annuler returns 2. The script ran exactly once.
    EXPECT_EQ(iOuvreConsultation(nullptr, modele), 2);
    EXPECT_EQ(1u, pilote.uFaites);
    // Annuler changes nothing: no passage, no result, no placement stored.
    EXPECT_EQ(modele.iLivre, -1);
    EXPECT_EQ(modele.iChapitre, -1);
    EXPECT_EQ(modele.iVerset, -1);
    EXPECT_EQ(modele.pActionCourante, nullptr);
    EXPECT_EQ(modele.iSource, 0);
    EXPECT_TRUE(magasin.aEntiers.find("BD Consultation X") == magasin.aEntiers.end());
}

TEST_F(DialogueConsultation, OKAfficheLeLivreLeChapitreOuLeVerset) {
    magasin.aEntiers[OPTION_MEMORISER_EMPLACEMENT] = 1;
    cModele modele(sDossier().c_str());
    const struct {
        int iLivre, iChapitre, iVerset;
        bool bDoubleClic;
        int16_t sLivre, sChapitre, sVerset;
        const char *pszVersets;
    } aCas[] = {
        {0, -1, -1, false, 0, -1, -1, "0/1:1 0/1:2 0/1:3 0/2:1"},  // a whole book
        {0, 0, -1, false, 0, 0, -1, "0/1:1 0/1:2 0/1:3"},          // a chapter
        {1, 2, 2, false, 18, 2, 2, "18/3:2"},                      // one verse, past the psalm's title
        {2, -1, 1, false, 64, 0, 1, "64/0:2"},                     // a verse of a book without chapters
        {1, 1, -1, true, 18, 1, -1, "18/2:1"},                     // a double click acts as OK
    };
    for (const auto &cas : aCas) {
        SCOPED_TRACE(cas.pszVersets);
        cPiloteDialogue pilote(UnScript([&](HWND h) {
            P::ChoisitLigne(h, CTL_CONSULTATION_LIVRES, cas.iLivre);
            if (cas.iChapitre >= 0) P::ChoisitLigne(h, CTL_CONSULTATION_CHAPITRES, cas.iChapitre);
            if (cas.iVerset >= 0) P::ChoisitLigne(h, CTL_CONSULTATION_VERSETS, cas.iVerset);
            // The double click goes to the last list that was used: chapters if one was picked,
            // otherwise books.
            const int iDerniere = cas.iChapitre >= 0 ? CTL_CONSULTATION_CHAPITRES : CTL_CONSULTATION_LIVRES;
            if (cas.bDoubleClic)
                SendMessageA(h, WM_COMMAND, MAKEWPARAM(iDerniere, LBN_DBLCLK),
                             reinterpret_cast<LPARAM>(GetDlgItem(h, iDerniere)));
            else
                P::Clique(h, IDOK);
        }));
        EXPECT_EQ(iOuvreConsultation(nullptr, modele), 1);
        EXPECT_EQ(modele.iLivre, cas.sLivre);
        EXPECT_EQ(modele.iChapitre, cas.sChapitre);
        EXPECT_EQ(modele.iVerset, cas.sVerset);
        EXPECT_EQ(sVersetsAffiches(modele), cas.pszVersets);
        EXPECT_EQ(modele.iSource, 1);
    }
    // Each of the five confirmed passages adds one navigation entry.
    EXPECT_EQ(modele.pNavigation->iNombre(), 5);
    EXPECT_EQ(magasin.aEntiers.count("BD Consultation X"), 1u) << "OK garde l'emplacement";

    // The next opening shows the passage chosen last, where the dialog was confirmed.
    modele.iDialogueX = 40;
    modele.iDialogueY = 30;
    cPiloteDialogue pilote(UnScript([](HWND h) {
        EXPECT_EQ(SendDlgItemMessageA(h, CTL_CONSULTATION_LIVRES, LB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(SendDlgItemMessageA(h, CTL_CONSULTATION_CHAPITRES, LB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(P::sLignes(h, CTL_CONSULTATION_VERSETS), "1");
        EXPECT_EQ(rectFenetre(h).left, 40);
        EXPECT_EQ(rectFenetre(h).top, 30);
        P::Clique(h, IDCANCEL);
    }));
    EXPECT_EQ(iOuvreConsultation(nullptr, modele), 2);
    // Annuler adds no navigation entry.
    EXPECT_EQ(modele.pNavigation->iNombre(), 5);
}

// A chapter the book list offers but the Bible lacks (Genesis 2, between 1
// and 3): OK shows nothing new, says why, and the dialog ends in failure.
TEST_F(DialogueConsultation, UnPassageQuiNePeutEtreAfficheLeDit) {
    cEcrivainBible lacunaire;
    lacunaire.Cartouche.sLangue = "Français";
    lacunaire.bSectionNoms = 1;
    lacunaire.aNoms = {{0, "Genèse"}};
    lacunaire.iAjouteVerset(0, 1, 1, "Au commencement, Dieu créa les cieux et la terre.");
    lacunaire.iAjouteVerset(0, 3, 1, "Le serpent était le plus rusé de tous les animaux.");
    dossier.Ecrit("Tessaradon-Dididororuv.kvx", lacunaire.sFichier());
    cEnregistreurMessages enregistreur;
    cModele modele(sDossier().c_str());
    cPiloteDialogue pilote(UnScript([](HWND h) {
        P::ChoisitLigne(h, CTL_CONSULTATION_LIVRES, 0);
        ASSERT_EQ(P::sLignes(h, CTL_CONSULTATION_CHAPITRES), "   1|   2|   3");
        P::ChoisitLigne(h, CTL_CONSULTATION_CHAPITRES, 2);
        P::Clique(h, IDOK);
    }));
    EXPECT_NE(iOuvreConsultation(nullptr, modele), 1);
    EXPECT_EQ(modele.pActionCourante, nullptr) << "rien de nouveau n'est affiché";
    ASSERT_EQ(enregistreur.aMessages.size(), 1u);
    EXPECT_EQ(enregistreur.aMessages[0].sTexte,
              "Ce passage ne peut pas être affiché : il ne se trouve pas dans cette Bible.");
}

// Typing in the field selects the matching list lines, because setting the text changes the field.
// The test never reads the list selection before it has typed.
TEST_F(DialogueConsultation, LaReferenceTapeeChoisitLesLignes) {
    cModele modele(sDossier().c_str());
    cPiloteDialogue pilote(UnScript([](HWND h) {
        // The field has the focus: what is typed goes to it.
        EXPECT_EQ(GetFocus(), GetDlgItem(h, CTL_CONSULTATION_ALLER));
        auto Tape = [h](const char *pszTexte) { SetDlgItemTextA(h, CTL_CONSULTATION_ALLER, pszTexte); };
        auto Ligne = [h](int iListe) { return SendDlgItemMessageA(h, iListe, LB_GETCURSEL, 0, 0); };
        Tape("ps 3:2");
        EXPECT_EQ(Ligne(CTL_CONSULTATION_LIVRES), 1);
        EXPECT_EQ(Ligne(CTL_CONSULTATION_CHAPITRES), 2);
        EXPECT_EQ(P::sLignes(h, CTL_CONSULTATION_VERSETS), "sous-titre|1|2");
        EXPECT_EQ(Ligne(CTL_CONSULTATION_VERSETS), 2);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(h, IDOK)));
        EXPECT_EQ(P::sTexteControle(h, CTL_CONSULTATION_ERREUR_ALLER), "");

        // What cannot be read is said under the field; OK, and Enter, wait.
        Tape("Psaumes 9");
        EXPECT_EQ(P::sTexteControle(h, CTL_CONSULTATION_ERREUR_ALLER), "Psaumes n'a pas de chapitre 9");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(h, IDOK)));
        SendMessageA(h, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(IsWindowVisible(h));
        Tape("Xyz 1");
        EXPECT_EQ(P::sTexteControle(h, CTL_CONSULTATION_ERREUR_ALLER), "Aucun livre de ce nom");

        // Only a chapter is typed, so no verse line is selected (-1).
        Tape("Genèse 2");
        EXPECT_EQ(P::sTexteControle(h, CTL_CONSULTATION_ERREUR_ALLER), "");
        EXPECT_EQ(Ligne(CTL_CONSULTATION_LIVRES), 0);
        EXPECT_EQ(Ligne(CTL_CONSULTATION_CHAPITRES), 1);
        EXPECT_EQ(Ligne(CTL_CONSULTATION_VERSETS), -1);
        // Enter in the field: the dialog's default button.
        SendMessageA(GetDlgItem(h, CTL_CONSULTATION_ALLER), WM_KEYDOWN, VK_RETURN, 0);
        if (IsWindowVisible(h)) P::Clique(h, IDOK);
    }));
    EXPECT_EQ(iOuvreConsultation(nullptr, modele), 1);
    EXPECT_EQ(sVersetsAffiches(modele), "0/2:1");
}

// With no Bible in the folder, the call returns 2 without ever showing the dialog, so the script
// never runs.
TEST_F(DialogueConsultation, SansBibleRienNeSOuvre) {
    cDossierTemporaire vide;
    cModele modele(vide.chemin.string().c_str());
    cPiloteDialogue pilote(UnScript([](HWND h) { P::Clique(h, IDCANCEL); }));
    EXPECT_EQ(iOuvreConsultation(nullptr, modele), 2);
    EXPECT_EQ(0u, pilote.uFaites);
}

// Each stored place lies past an edge of the work area. The dialog must open with its left edge
// between the area's left edge and 10 pixels short of its right edge, its top edge at or below the
// area's top, and its bottom edge at or above the area's bottom.
TEST_F(DialogueConsultation, PlacementGardeDansLaZoneDeTravail) {
    RECT zone;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &zone, 0));
    magasin.aEntiers[OPTION_MEMORISER_EMPLACEMENT] = 1;
    // Stored placements off every edge of the work area.
    const POINT aPlaces[] = {{-500, -300}, {zone.right + 400, 50}, {60, zone.bottom - 20}, {zone.right, zone.bottom}};
    for (const POINT &place : aPlaces) {
        magasin.aEntiers["BD Consultation X"] = place.x;
        magasin.aEntiers["BD Consultation Y"] = place.y;
        cModele modele(sDossier().c_str());
        cPiloteDialogue pilote(UnScript([&](HWND h) {
            const RECT r = rectFenetre(h);
            EXPECT_GE(r.left, zone.left) << place.x << "," << place.y;
            EXPECT_LE(r.left, zone.right - 10) << place.x << "," << place.y;
            EXPECT_GE(r.top, zone.top) << place.x << "," << place.y;
            EXPECT_LE(r.bottom, zone.bottom) << place.x << "," << place.y;
            P::Clique(h, IDCANCEL);
        }));
        EXPECT_EQ(iOuvreConsultation(nullptr, modele), 2);
        EXPECT_EQ(1u, pilote.uFaites);
    }

    // A stored size too small to show the lists: the smallest size instead.
    magasin.aEntiers[OPTION_MEMORISER_DIMENSIONS] = 1;
    magasin.aEntiers["BD Consultation X"] = 100;
    magasin.aEntiers["BD Consultation Y"] = 100;
    magasin.aEntiers["BD Consultation L"] = 30;
    magasin.aEntiers["BD Consultation H"] = 20;
    cModele modele(sDossier().c_str());
    cPiloteDialogue pilote(UnScript([](HWND h) {
        const RECT rectLivres = rectControle(h, CTL_CONSULTATION_LIVRES);
        EXPECT_EQ(rectLivres.bottom - rectLivres.top, 1);
        EXPECT_GT(rectFenetre(h).right - rectFenetre(h).left, 30);
        P::Clique(h, IDCANCEL);
    }));
    EXPECT_EQ(iOuvreConsultation(nullptr, modele), 2);
}

// The starting rectangles are kept so the effect of each resize can be measured against them.
TEST_F(DialogueConsultation, RedimensionTailleMinimaleEtDefaut) {
    cModele modele(sDossier().c_str());
    cPiloteDialogue pilote(UnScript([](HWND h) {
        const RECT rectDebut = rectFenetre(h);
        RECT rectClient;
        GetClientRect(h, &rectClient);
        const RECT rectOK = rectControle(h, IDOK), rectLivres = rectControle(h, CTL_CONSULTATION_LIVRES);
        const RECT rectChapitres = rectControle(h, CTL_CONSULTATION_CHAPITRES);
        const RECT rectVersets = rectControle(h, CTL_CONSULTATION_VERSETS);
        const RECT rectTitreVersets = rectControle(h, CTL_CONSULTATION_TITRE_VERSETS);

        // The grip is drawn in the corner, and the pointer over it is the diagonal arrow.
        UpdateWindow(h);
        HDC hDC = GetDC(h);
        EXPECT_EQ(GetPixel(hDC, rectClient.right - 4, rectClient.bottom - 6), GetSysColor(COLOR_BTNSHADOW));
        EXPECT_EQ(GetPixel(hDC, rectClient.right - 8, rectClient.bottom - 8), GetSysColor(COLOR_BTNSHADOW));
        ReleaseDC(h, hDC);
        const struct {
            POINT pt;
            LPCSTR pszCurseur;
        } aCurseurs[] = {{{rectClient.right - 6, rectClient.bottom - 6}, IDC_SIZENWSE},
                         {{rectClient.right / 2, rectClient.bottom - 6}, IDC_ARROW}};
        for (const auto &curseur : aCurseurs) {
            POINT pt = curseur.pt;
            ClientToScreen(h, &pt);
            SetCursorPos(pt.x, pt.y);
            // The cursor is placed, then WM_SETCURSOR is sent. The corner should give the diagonal
            // sizing arrow and the middle of the bottom edge the plain arrow.
            SendMessageA(h, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            EXPECT_EQ(GetCursor(), LoadCursor(nullptr, curseur.pszCurseur));
        }

        // The grip: a press in the corner, a move, a release.
        const int x = rectClient.right - 5, y = rectClient.bottom - 5;
        SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 120, y + 80));
        SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(x + 120, y + 80));
        RECT r = rectFenetre(h);
        EXPECT_EQ(r.right - r.left, rectDebut.right - rectDebut.left + 120);
        EXPECT_EQ(r.bottom - r.top, rectDebut.bottom - rectDebut.top + 80);
        // The buttons follow the bottom, the book list takes the width, the
        // other lists keep theirs at the right edge with their titles.
        EXPECT_EQ(rectControle(h, IDOK).top, rectOK.top + 80);
        EXPECT_EQ(rectControle(h, IDOK).left, rectOK.left);
        EXPECT_EQ(rectControle(h, CTL_CONSULTATION_LIVRES).right, rectLivres.right + 120);
        EXPECT_EQ(rectControle(h, CTL_CONSULTATION_LIVRES).bottom, rectLivres.bottom + 80);
        EXPECT_EQ(rectControle(h, CTL_CONSULTATION_CHAPITRES).left, rectChapitres.left + 120);
        EXPECT_EQ(rectControle(h, CTL_CONSULTATION_CHAPITRES).right - rectControle(h, CTL_CONSULTATION_CHAPITRES).left,
                  rectChapitres.right - rectChapitres.left);
        EXPECT_EQ(rectControle(h, CTL_CONSULTATION_VERSETS).left, rectVersets.left + 120);
        EXPECT_EQ(rectControle(h, CTL_CONSULTATION_TITRE_VERSETS).left, rectTitreVersets.left + 120);
        // Releasing the button must also release the mouse capture.
        EXPECT_EQ(GetCapture(), nullptr);

        // Far up and left: the minimum size, the lists one pixel high.
        RECT rectNouveau;
        GetClientRect(h, &rectNouveau);
        // Dragging far past the top-left corner sizes the window down to its minimum while its
        // top-left position stays where it was.
        SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rectNouveau.right - 2, rectNouveau.bottom - 2));
        SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-2000, -2000));
        SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(-2000, -2000));
        const RECT rectMinimal = rectFenetre(h);
        const RECT livresMinimale = rectControle(h, CTL_CONSULTATION_LIVRES);
        EXPECT_EQ(livresMinimale.bottom - livresMinimale.top, 1);
        EXPECT_EQ(rectMinimal.left, rectDebut.left);
        EXPECT_EQ(rectMinimal.top, rectDebut.top);
        GetClientRect(h, &rectNouveau);
        // The minimum client width is twice the chapter list's width plus the margin to the right
        // of that list.
        EXPECT_EQ(rectNouveau.right, 2 * (rectChapitres.right - rectChapitres.left) + (rectClient.right - rectChapitres.right));

        // A border dragged: the dragged edge is held back at the minimum.
        RECT rectTire = {500, 400, 510, 410};
        // With the top-left corner dragged to a 10 by 10 rectangle, the right and bottom edges
        // stay put. The left and top edges are pushed back until the rectangle is the minimum
        // size.
        SendMessageA(h, WM_SIZING, WMSZ_TOPLEFT, reinterpret_cast<LPARAM>(&rectTire));
        EXPECT_EQ(rectTire.right, 510);
        EXPECT_EQ(rectTire.bottom, 410);
        EXPECT_EQ(rectTire.right - rectTire.left, rectMinimal.right - rectMinimal.left);
        EXPECT_EQ(rectTire.bottom - rectTire.top, rectMinimal.bottom - rectMinimal.top);
        rectTire = RECT{500, 400, 510, 410};
        SendMessageA(h, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&rectTire));
        EXPECT_EQ(rectTire.left, 500);
        EXPECT_EQ(rectTire.top, 400);

        // "Défaut" brings the first placement back.
        P::Clique(h, CTL_CONSULTATION_DEFAUT);
        r = rectFenetre(h);
        EXPECT_EQ(r.right - r.left, rectDebut.right - rectDebut.left);
        EXPECT_EQ(r.bottom - r.top, rectDebut.bottom - rectDebut.top);
        EXPECT_EQ(rectControle(h, IDOK).top, rectOK.top);
        P::Clique(h, IDCANCEL);
    }));
    EXPECT_EQ(iOuvreConsultation(nullptr, modele), 2);
    EXPECT_EQ(1u, pilote.uFaites);
}
