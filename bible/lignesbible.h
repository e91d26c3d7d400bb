// What the line-based readers (one verse a line, tab-separated) share: the book
// a field names, and verses appended in order.
#pragma once
#include <string>

#include "bible/sourcebible.h"

enum : int {
    LIVRE_HORS_CANON = -1,  // a book beside the 66: skipped and counted
    LIVRE_INCONNU = -2,     // no book that the compiler knows
};

// Book 0 to 65 named by a field (its number 1 to 66, with an optional letter
// after it as in "01O", a code or a name), or one of the values above.
int iLivreDuChamp(const std::string &sChamp);

// Appends a verse; a line that continues the previous verse (same reference,
// as the parts "a", "b" of a verse) is joined to it.
void AjouteVersetLigne(sBibleSource &bible, int iLivre, int iChapitre, int iVerset, const std::string &sTexte);

// The lines of a text, "\r" at their end dropped.
class cLignes {
public:
    explicit cLignes(const std::string &sTexte) : s(sTexte) {}
    bool bSuivante(std::string &sLigne);
    int iNumero = 0;    // of the line just read, from 1
    size_t uDebut = 0;  // where the next line starts
private:
    const std::string &s;
};
