// Text output whose line ends are CR LF on every system: the saved results and
// the INI file are Windows text files, also when the tools run on Linux.
#pragma once
#include <cstdio>

// Opens a file for writing (replacing it) where each "\n" is written as CR LF;
// null when it cannot be created.
std::FILE *pOuvreFichierCRLF(const char *pszChemin);
// A stream writing into pBase (standard output) where each "\n" becomes CR LF;
// null when it cannot be made. End it with FermeFluxCRLF, which leaves pBase open.
std::FILE *pFluxCRLF(std::FILE *pBase);
void FermeFluxCRLF(std::FILE *pFlux);
