// The saved results: the header lines (pattern, statistics and an empty line),
// one reference per verse, then the program's version and the publisher's web
// address. Line ends are CR LF.
#pragma once
#include <cstdio>

class cNomsLivres;
class cResultats;

// Writes the result to the file through a temporary file beside it, which then
// replaces it. 0 when done; otherwise the old file is kept as it was, a message
// names the file and the system's reason, and the result is non-zero.
// pNoms: the book names of the result's Bible.
int EcritResultat(cResultats *pResultats, cNomsLivres *pNoms, const char *pszChemin);
// The same text into a stream that already turns "\n" into CR LF.
void EcritResultatDans(cResultats *pResultats, cNomsLivres *pNoms, std::FILE *pFichier);
