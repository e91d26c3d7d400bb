// Saving the result shown to a text file chosen in the save-as dialog.
#pragma once
#include <windows.h>

class cModele;

// Nothing when no result is shown. Otherwise asks for the file (pre-filled
// with label 5035) and writes the result there, replacing any file of that
// name; a failure of the dialog itself shows "Erreur dialogue" with its code.
void SauveResultat(HWND hProprietaire, cModele &modele);
