// The three ways the concordance writes a result on standard output.
#pragma once
#include <cstdio>

class cModele;
class cNomsLivres;
class cResultats;

// The file the program saves: into the file pszFichier with exactly its bytes
// (Windows-1252, CR LF), or, when pszFichier is null, on standard output in
// UTF-8. 0 done; 1 when the file could not be written.
int iSortieEnregistrement(cResultats *pResultats, cNomsLivres *pNoms, const char *pszFichier);
// Reference and text in UTF-8, the highlighted spans in terminal colours.
void SortieVersets(cResultats *pResultats, cNomsLivres *pNoms, std::FILE *pSortie);
// One line per verse, tab-separated UTF-8: book 0-65, chapter, verse, the
// verse's occurrence count as the search counted it, its highlight runs
// (debut:longueur:valeur, runs of 0 left out, comma-separated) and its text.
void SortieTsv(cResultats *pResultats, int bSurPlage, std::FILE *pSortie);
// A table of the verses and occurrences found per book, in canonical order,
// after an empty line, with their total (UTF-8, the counts as in SortieTsv).
void SortieParLivre(cResultats *pResultats, cNomsLivres *pNoms, std::FILE *pSortie);
