/*
 * Opens a target through ShellExecuteA and turns the shell's result into one of three outcomes;
 * help pages take the same path once their full path in the start folder is built.
 */
#include "shell/win32/lancedocument.h"

#include <shellapi.h>

#include "settings/dossierdepart.h"
#include "shell/erreurlancement.h"

int LanceDocument(HWND hProprietaire, const char *pszCible) {
    const INT_PTR iCode = reinterpret_cast<INT_PTR>(ShellExecuteA(hProprietaire, "open", pszCible, "", "", SW_SHOWNORMAL));
    // The shell reports success with any value above 32; 0 means the system ran out of memory or
    // resources, and that case shows no box.
    if (iCode > 32) return LANCEMENT_FAIT;
    if (iCode == 0) return LANCEMENT_SANS_RESSOURCES;
    AfficheErreurLancement(pszCible, static_cast<long>(iCode));
    return static_cast<int>(iCode);
}

int LanceAide(HWND hProprietaire, const char *pszPage) {
    char szChemin[1024];  // 1024 bytes
    CheminDepart(pszPage, szChemin, sizeof szChemin);
    return LanceDocument(hProprietaire, szChemin);
}
