// "Imprimer": the system print dialog, then the current result printed as one
// print job, page after page, in "Times New Roman" scaled from the screen's
// resolution to the printer's. The dialog's settings (printer, paper, copies)
// are kept from one print to the next until LibereImpression.
#pragma once
#include <windows.h>

class cModele;

// Results of Imprime.
enum : int {
    IMPRESSION_FAITE = 0,
    IMPRESSION_ANNULEE = 1,         // the dialog was cancelled (or could not open)
    IMPRESSION_SANS_RESULTAT = 2,   // nothing to print
    IMPRESSION_ECHEC = 3,           // the job could not be made (an error box said why)
};

// Prints the model's current result; the dialog belongs to hProprietaire, whose
// device context gives the screen's resolution.
int Imprime(HWND hProprietaire, cModele &modele);

// Prints the model's current result on the printer's device context, its font
// selected, sx and sy the ratios of its resolution to the screen's: pages
// with margins, the running head and "page N / M". A failure of the job
// after it started is said, with the system's reason.
int iImprimeSur(HDC hImprimante, cModele &modele, double sx, double sy);

// Frees the print settings kept since the last print; called once at exit.
void LibereImpression();
