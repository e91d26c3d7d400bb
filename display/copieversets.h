// Copying verses to the clipboard: the verses are laid out by the clipboard
// options and their references written with the book names of the result
// shown, both given by the copy source (the search model installs itself);
// the texts go to the installed clipboard, and a copy that succeeds beeps.
#pragma once
#include <cstdint>
#include <vector>

class cListeObjets;
class cListeParametres;
class cNomsLivres;
class cReference;
struct sVersetBible;

class cSourceCopie {
public:
    virtual ~cSourceCopie() {}
    // The clipboard option list; null when there is none.
    virtual cListeParametres *pOptionsCopie() = 0;
    // The book names of the result shown; null when there is none.
    virtual cNomsLivres *pNomsCopie() = 0;
};

// Installs the copy source (null: none) and returns the previous one.
cSourceCopie *pInstalleSourceCopie(cSourceCopie *pSource);
cSourceCopie *pSourceCopieInstallee();

// Result of the copies when there is no source, no options, no book names or
// no clipboard: nothing is copied.
const int COPIE_IMPOSSIBLE = -1;

// The verse replaces the clipboard's contents (1004, double click).
int iCopieVerset(cReference *pVerset);
// The verse goes after the clipboard's contents, on a new line (1005).
int iAjouteVerset(cReference *pVerset);
// The verses of the list (only the checked ones with bCochesSeulement), one
// per line, replace the clipboard's contents (1010, 1011).
int iCopieVersets(cListeObjets *pVersets, int bCochesSeulement);
// A verse in every Bible, one line per Bible with its name, replaces the
// clipboard's contents (the window "Ce verset dans toutes les Bibles"); each
// Bible's reference is its own, so no book names are needed.
int iCopieVersetBibles(const std::vector<sVersetBible> &versets);
