// The folder the program started in (its working directory at start), where
// its own files live: Bibles, INI file, language files, help pages. Dialogs may
// later move the current directory; paths built here do not follow it.
#pragma once
#include <cstddef>

// Fixes the folder to the current directory; the program does so first thing
// at start. Until then (tools, tests), the current directory of each call is used.
void RetientDossierDepart();
// Follows the current directory again.
void OublieDossierDepart();
// The folder, without a final separator.
const char *pszDossierDepart();
// pszNom as an absolute path: unchanged when it already is one, else inside
// the start folder. Cut to uTaille - 1 characters when longer.
void CheminDepart(const char *pszNom, char *pszChemin, size_t uTaille);
