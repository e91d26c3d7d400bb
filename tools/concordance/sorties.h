// The three ways the concordance writes a result on standard output.
#pragma once
#include <cstdio>

class cModele;
class cNomsLivres;
class cResultats;

// Exactly the file the program saves (Windows-1252, CR LF).
void SortieEnregistrement(cResultats *pResultats, cNomsLivres *pNoms);
// Reference and text in UTF-8, the highlighted spans in terminal colours.
void SortieVersets(cResultats *pResultats, cNomsLivres *pNoms, std::FILE *pSortie);
// One line per verse, tab-separated UTF-8: book 0-65, chapter, verse, the
// verse's occurrence count as the search counted it, its highlight runs
// (debut:longueur:valeur, runs of 0 left out, comma-separated) and its text.
void SortieTsv(cResultats *pResultats, int bSurPlage, std::FILE *pSortie);
