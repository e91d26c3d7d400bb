// Wrapping a verse into print lines: the text broken at spaces into lines no
// wider than a column, measured with the printer's font.
#pragma once
#include <cstdint>

class cContexteDessin;
class cReference;

// Rebuilds the verse's print lines (pLignes: start and length in its text) for
// a column iLargeurMax wide and returns their number, -1 when allocation fails.
// A line ends before the last space that lets it fit, and the next one starts
// after that space. A word wider than the column is cut at the column's edge
// (at least one character per line); an empty text makes one empty line, which
// still prints the reference.
int32_t iCoupeEnLignes(cReference &verset, cContexteDessin &contexte, int32_t iLargeurMax);
