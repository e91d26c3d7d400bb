#include "shell/win32/lancedocument.h"

#include <shellapi.h>

#include "shell/erreurlancement.h"

int LanceDocument(HWND hProprietaire, const char *pszCible) {
    const INT_PTR iCode = reinterpret_cast<INT_PTR>(ShellExecuteA(hProprietaire, "open", pszCible, "", "", SW_SHOWNORMAL));
    if (iCode > 32) return LANCEMENT_FAIT;
    if (iCode == 0) return LANCEMENT_SANS_RESSOURCES;
    AfficheErreurLancement(pszCible, static_cast<long>(iCode));
    return static_cast<int>(iCode);
}
