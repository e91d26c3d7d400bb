// The window "Ce verset dans toutes les Bibles": a verse as each Bible of the
// catalogue words it, one Bible after the other, its name above its own
// reference and text wrapped to the window's width, or the sentence saying
// that it lacks the verse. It keeps copies of the texts, never a pointer into
// a Bible. "Copier" (or Ctrl+C) puts them on the clipboard, one line per
// Bible, laid out by the clipboard options; Échap closes it.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "display/retourligne.h"
#include "display/versetbibles.h"

class cFenetreVersetBibles {
public:
    ~cFenetreVersetBibles();

    // Shows the verses (titled with the verse's reference) in the window,
    // opened over hPrincipale or brought to the front when it is open. False
    // when it cannot be created.
    bool bOuvre(HWND hPrincipale, std::vector<sVersetBible> versetsMontres, const char *pszReference);
    // Copies the verses to the clipboard; 0 when done.
    int iCopie();

    HWND hFenetre = nullptr;
    std::vector<sVersetBible> versets;

private:
    template <class T> friend LRESULT CALLBACK ProcedureSecondaire(HWND, UINT, WPARAM, LPARAM);
    LRESULT lTraiteMessage(UINT uMessage, WPARAM wParam, LPARAM lParam);
    // The lines at the client's width, the button and the scroll bar placed.
    void Dispose();
    // Scrolls the lines by iPixels (down when positive), within the content.
    void Defile(int32_t iPixels);
    void DefileBarre(WORD wAction);
    void Peint();
    void Dessine(HDC hDC, const RECT &client);

    HWND hCopier = nullptr;
    HFONT hPolice = nullptr;
    HFONT hPoliceNom = nullptr;
    sAvances avances = {};
    bool bAvancesMesurees = false;
    std::string sReference;
    std::vector<sLigneVersetBibles> lignes;
    int32_t iHauteurContenu = 0;
    int32_t iHauteurVue = 0;
    int32_t iDefilement = 0;
};
