// Saving the result shown to a text file chosen in the save-as dialog.
#pragma once
#include <windows.h>

class cModele;

#define PREFERENCE_DOSSIER_ENREGISTREMENT "Enregistrement - Dossier"

// Nothing when no result is shown. Otherwise asks for the file (pre-filled
// with label 5035, in the folder last saved to, the first time in Documents;
// an existing file is replaced only when the user confirms) and writes the
// result there; a file that cannot be written is reported, the old one kept.
// The folder saved to is remembered under PREFERENCE_DOSSIER_ENREGISTREMENT.
// A failure of the dialog itself shows "Erreur dialogue" with its code.
void SauveResultat(HWND hProprietaire, cModele &modele);
