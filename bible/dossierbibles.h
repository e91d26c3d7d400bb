// Where the program finds its Bibles. Started from a shortcut without a
// working folder, the working directory holds none: the program's own folder
// then serves instead (its Bibles, language files, help pages and INI file).
#pragma once
#include <string>

// Whether the folder holds a Bible file whose header is accepted (the text is
// read later, with the catalogue). Nothing is shown.
int bDossierAvecBible(const char *pszDossier);
// The folder to work in: the working one when it holds a Bible, else the
// program's when that one does, else the working one.
std::string sDossierDesBibles(const char *pszTravail, const char *pszProgramme);
// What the empty window says when no Bible was found in the folder.
std::string sTexteSansBible(const char *pszDossier);
