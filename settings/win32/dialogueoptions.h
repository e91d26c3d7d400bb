// The options sheet (menu command 1700): five pages over a record of the
// preferences, written back into the option lists after OK.
#pragma once
#include <windows.h>

class cMoteurGraphique;
class cModele;

// Opens the sheet owned by hProprietaire on the page left last time. After OK
// (result 1) the preferences are written back, the store is switched when
// another one was chosen, and hProprietaire is invalidated when the result
// shown must be repainted with the new options. Cancel (result 2) changes
// nothing, except an erase of the registry preferences, done at once.
int OuvreOptions(HWND hProprietaire, cMoteurGraphique &moteur, cModele &modele);

// The sheet's callback: removes the context help button from the sheet's
// template (plain or extended) before it is created, and relabels OK and
// Cancel once it exists.
int CALLBACK iRappelFeuilleOptions(HWND hFeuille, UINT uMessage, LPARAM lParam);
