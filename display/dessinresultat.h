// Painting a result set as the results window shows it: the header lines
// (search pattern, statistics), then one 20-pixel line per verse with its check
// box, its reference and its highlighted text. The screen and its tests draw
// through the same routine; only the lines that can be visible are drawn.
#pragma once
#include <cstdint>

class cContexteDessin;
class cListeObjets;
class cNomsLivres;
class cReference;
class cResultats;

// Draws the result scrolled to column h (8 pixels) and line v (20 pixels) into
// a client area iLargeur x iHauteur. pNoms: the book names of the result's Bible.
void DessineResultat(cResultats &resultats, cNomsLivres *pNoms, cContexteDessin &contexte, int32_t h, int32_t v,
                     int32_t iLargeur, int32_t iHauteur);

// Draws one verse line with its top-left corner at (x, y), its text run by run
// (pRuns: cProprieteTexte from cResultats::iRunsVerset), or all plain when
// pRuns is null.
void DessineVerset(cReference &verset, cListeObjets *pRuns, cNomsLivres *pNoms, cContexteDessin &contexte, int32_t x,
                   int32_t y);
