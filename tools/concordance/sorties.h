// The three ways the concordance writes a result on standard output.
#pragma once
#include <cstdio>
#include <string>

class cModele;
class cNomsLivres;
class cResultats;

// The file the program saves: into the file pszFichier with exactly its bytes
// (Windows-1252, CR LF), or, when pszFichier is null, on standard output in
// UTF-8. The file is written through a temporary file beside it, so that a
// failure leaves an older file as it was. 0 done; 1 when the file could not be
// written, with the system's reason in sRaison.
int iSortieEnregistrement(cResultats *pResultats, cNomsLivres *pNoms, const char *pszFichier, std::string &sRaison);
// Reference and text in UTF-8, the highlighted spans in terminal colours.
void SortieVersets(cResultats *pResultats, cNomsLivres *pNoms, std::FILE *pSortie);
// One line per verse, tab-separated UTF-8: book 0-65, chapter, verse, the
// verse's occurrence count as the search counted it, its highlight runs
// (debut:longueur:valeur, runs of 0 left out, comma-separated) and its text.
void SortieTsv(cResultats *pResultats, int bSurPlage, std::FILE *pSortie);
// A table of the verses and occurrences found per book, in canonical order,
// after an empty line, with their total (UTF-8, the counts as in SortieTsv).
void SortieParLivre(cResultats *pResultats, cNomsLivres *pNoms, std::FILE *pSortie);
