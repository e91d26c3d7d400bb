// Opening a document, a web page or an e-mail through the shell.
#pragma once
#include <windows.h>

enum : int { LANCEMENT_FAIT = 999, LANCEMENT_SANS_RESSOURCES = 0 };

// Opens the target with what the system associates with it: LANCEMENT_FAIT
// when started, LANCEMENT_SANS_RESSOURCES (no message) when the shell had no
// resources, otherwise the shell's error code after a message box.
int LanceDocument(HWND hProprietaire, const char *pszCible);
// Opens a help page of the program's start folder by its full path, whatever
// the current directory has become.
int LanceAide(HWND hProprietaire, const char *pszPage);
