// The generation date and time of a Bible as the information dialog shows
// them, written after patterns of the language: in the date pattern (label 608,
// default "jj.mm.aa") each run of n letters "j", "m" or "a" becomes the day,
// month or year with at least n digits; in the time pattern (label 609,
// default H h M ' S ") runs of "H", "M" and "S" become the hour, minute and
// second. Other characters are copied. Texts are cut at 99 characters.
#pragma once
#include <cstddef>
#include <cstdint>

#include "bible/cartouchebible.h"

// Size of a date or time text with its NUL.
enum : size_t { TAILLE_TEXTE_DATE = 100 };

// Expands pszMotif: each run of n letters acLettres[i] becomes aiValeurs[i]
// in decimal, with leading zeros up to n digits (the whole number when it is
// longer). pszTexte receives at most uTaille - 1 characters and a NUL.
void ExpanseMotifDate(const char *pszMotif, const char acLettres[3], const int32_t aiValeurs[3], char *pszTexte,
                      size_t uTaille);

// The generation date; label 607 "inconnue" when day, month or year is 0.
void TexteDateBible(const cCartoucheBible &cartouche, char *pszTexte, size_t uTaille);
// The generation time.
void TexteHeureBible(const cCartoucheBible &cartouche, char *pszTexte, size_t uTaille);
