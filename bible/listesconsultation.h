// What the three lists of the passage chooser hold for a Bible: the books
// that have lines, the title of the chapter column, and the verse lines of a
// chapter.
#pragma once
#include <cstddef>
#include <cstdint>

#include "bible/labible.h"

// Most lines a chapter can have: Psalm 119's 176 verses and a title.
enum : int32_t { NOMBRE_VERSETS_CHAPITRE_MAX = 177 };

// The books of the Bible that have at least one line, in order: their numbers
// go to aiLivres, one per line of the book list. Returns how many.
int32_t iLivresPresents(const cLaBible &bible, int32_t aiLivres[NOMBRE_LIVRES]);

// Title of the chapter column for a book: label 364 "Psaume" for the Psalms,
// label 363 "Chapitre" otherwise.
const char *pszTitreChapitres(int32_t iLivre);

// The verse numbers of chapter position iChapitre of book iLivre, in order,
// into ausVersets (at most iMax). Returns how many; 0 when the book has no line
// or the position lies outside the book.
int32_t iVersetsChapitre(cLaBible &bible, int16_t iLivre, int16_t iChapitre, uint16_t *ausVersets, int32_t iMax);

// The text of a line of the verse list: label 5032 "sous-titre" for a psalm
// title (verse 0), the verse number otherwise.
void LibelleLigneVerset(uint16_t usVerset, char *pszTexte, size_t uTaille);
