// The search dialog (template 320) and the advanced search dialog (350): a thin
// window over cEtatRecherche, which holds the controls' states and rules. A
// moment after the last change of the expression or of a setting, the line
// under the expression counts what OK would find.
#pragma once
#include <windows.h>

#include "search/etatrecherche.h"

class cModele;

class cDialogueRecherche {
public:
    // bAvancee: template 350, else 320.
    cDialogueRecherche(cModele &modeleUtilise, int bAvancee);
    // Shows the dialog modally: IDOK after OK, ID_RECH_TOUTES_BIBLES after
    // « Chercher dans toutes les Bibles » (the model then holds the new
    // settings), IDCANCEL after Annuler or closing.
    int iAffiche(HWND hProprietaire);

private:
    static INT_PTR CALLBACK DialogueProc(HWND hFenetre, UINT uMessage, WPARAM wParam, LPARAM lParam);
    BOOL bInitialise();
    void Commande(int iControle, int iNotification);
    // The count is made again once the changes pause.
    void PrevoitCompte();
    void Compte();
    // Copies the states onto the controls the template has.
    void Montre();
    void Valide();

    cModele &modele;
    int iGabarit;
    HWND hDialogue;
    cEtatRecherche Etat;
};

// The search dialog (or the advanced one with bAvancee), then on OK the search
// with the wait cursor, or the same search in every Bible (whose chosen Bible
// becomes current). 1 when a new result is shown, 2 otherwise.
int iOuvreRecherche(HWND hProprietaire, cModele &modele, int bAvancee);
