// The same search in every Bible (dialog 2251): one row per Bible of the
// catalogue, its name, the verses and occurrences found and the time taken,
// or why it could not be searched. A double click, Enter or « Afficher »
// shows the chosen Bible's result as a search would; « Copier » or Ctrl+C
// puts the rows on the clipboard as tab-separated text.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "search/comptetoutesbibles.h"

class cModele;

class cDialogueToutesBibles {
public:
    cDialogueToutesBibles(const char *pszExpressionCherchee, std::vector<sLigneToutesBibles> lignesTrouvees)
        : sExpression(pszExpressionCherchee), lignes(std::move(lignesTrouvees)) {}
    // The position in the catalogue of the Bible chosen, -1 when closed.
    int32_t iOuvre(HWND hProprietaire);
    // Puts the rows on the clipboard; 0 when done.
    int iCopie();

private:
    static INT_PTR CALLBACK ProcedureDialogue(HWND hDialogue, UINT uMessage, WPARAM wParam, LPARAM lParam);
    void Initialise();
    void Choisit();

    HWND hDialogue = nullptr;
    std::string sExpression;
    std::vector<sLigneToutesBibles> lignes;
    int32_t iChoisie = -1;
};

// The search of the expression with these settings in every Bible, under the
// wait cursor, then the dialog; a chosen Bible becomes current and shows its
// result. 1 when a new result is shown, 2 otherwise (nothing to search: the
// dialog does not open).
int iOuvreToutesBibles(HWND hProprietaire, cModele &modele, const char *pszExpression,
                       const sReglagesRecherche &reglages);
