// The window "Répartition par livre": a chart of the result shown, one bar
// per book, drawn with GDI from cGraphiqueLivres. It follows the result shown
// while open (the main window calls Actualise); a click on a bar scrolls the
// results window to that book's first verse; "Copier" (or Ctrl+C) puts the
// table "livre<TAB>versets<TAB>occurrences" on the clipboard. The name and
// counts of the book under the pointer show in the top band.
#pragma once
#include <windows.h>

#include "display/graphiquelivres.h"
#include "display/repartitionlivres.h"

class cModele;

class cFenetreRepartition {
public:
    explicit cFenetreRepartition(cModele &modeleVoulu) : modele(modeleVoulu) {}
    ~cFenetreRepartition();

    // Opens the window over the results window hPrincipale, or brings it to
    // the front when it is open. False when it cannot be created.
    bool bOuvre(HWND hPrincipale);
    // The result shown changed: counted and drawn again, when open.
    void Actualise();
    // Copies the table to the clipboard; 0 when done.
    int iCopie();
    // The book under a point of the client area, shown as the results
    // window's position: what a click does.
    void Clique(int32_t x, int32_t y);

    HWND hFenetre = nullptr;
    sRepartitionLivres repartition = {};

private:
    template <class T> friend LRESULT CALLBACK ProcedureSecondaire(HWND, UINT, WPARAM, LPARAM);
    LRESULT lTraiteMessage(UINT uMessage, WPARAM wParam, LPARAM lParam);
    void Dispose();
    void Peint();
    void Dessine(HDC hDC, const RECT &client);
    void Survole(int32_t x, int32_t y);

    cModele &modele;
    HWND hPrincipale = nullptr;
    HWND hCopier = nullptr;
    cGraphiqueLivres graphique;
    int32_t iLivreSurvole = -1;

    cFenetreRepartition(const cFenetreRepartition &) = delete;
    cFenetreRepartition &operator=(const cFenetreRepartition &) = delete;
};
