// The texts put on the clipboard: verses laid out by the clipboard options,
// line ends made CR LF, and the same text as a Rich Text document. Pure text
// work, shared by the Windows clipboard and the tests.
//
// Buffers given out are allocated with malloc (null when memory runs out) and
// freed by the caller with free. Writers that take an output pointer only
// count when it is null, so that every buffer is sized before it is filled.
#pragma once
#include <cstddef>
#include <cstdint>

class cListeObjets;
class cListeParametres;
class cNomsLivres;
class cReference;

// How a copied verse is laid out: the four clipboard options.
struct sMiseEnFormeCopie {
    int32_t iPositionReference;  // -1 before the verse, 1 after it, any other value: no reference
    int32_t iSeparateur;         // the one character between reference and verse
    int32_t bGuillemets;         // verse between French quotation marks
    int32_t bParentheses;        // reference between parentheses
};

// Reads the four options by name from the clipboard option list.
sMiseEnFormeCopie MiseEnFormeCopie(cListeParametres &options);

// One verse laid out, without line end; returns its length.
size_t uEcritVersetCopie(const sMiseEnFormeCopie &forme, const char *pszReference, const char *pszTexte,
                         char *pszSortie);
// The verse laid out with its reference written from the book names.
char *pszVersetCopie(const sMiseEnFormeCopie &forme, cReference &verset, cNomsLivres &noms);
// Every verse of the list (only the checked ones with bCochesSeulement), each
// laid out and followed by CR LF; an empty text when none is kept.
char *pszVersetsCopie(const sMiseEnFormeCopie &forme, cListeObjets &versets, int bCochesSeulement,
                      cNomsLivres &noms);
// What "Ajouter le verset" puts after the clipboard's text: CR LF, then the
// verse laid out, so that it starts a new line.
char *pszMorceauAjoute(const sMiseEnFormeCopie &forme, cReference &verset, cNomsLivres &noms);

// A copy of the text in which every line feed not preceded by a carriage
// return gets one.
char *pszAvecCRLF(const char *pszTexte);

// Rich Text of a plain text, with the document's header and closing brace
// (bEntete) or as a piece to put inside a document. Backslashes and braces
// are escaped, the non-breaking space becomes "\~", "oe" becomes the ligature
// unless an "l" follows, and each line feed ends a paragraph group.
size_t uEcritRtf(const char *pszTexte, int bEntete, char *pszSortie);
char *pszRtf(const char *pszTexte, int bEntete);

// The clipboard's texts after "Ajouter le verset": the old plain text (null:
// none) followed by the piece, and the old Rich Text document with the
// piece's Rich Text put before its closing brace. Without a document (null or
// without a closing brace), a fresh one holds the old plain text, escaped,
// then the piece, so that what another program left is not lost.
char *pszTexteAjoute(const char *pszAncien, const char *pszMorceau);
char *pszRtfAjoute(const char *pszAncienRtf, const char *pszAncienTexte, const char *pszMorceau);
