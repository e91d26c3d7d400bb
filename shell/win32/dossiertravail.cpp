/*
 * Moves the working directory to the running program's own folder when sDossierDesBibles chooses
 * that folder over the current one.
 */
#include "shell/win32/dossiertravail.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "bible/dossierbibles.h"

void ChoisitDossierDeTravail() {
    char szProgramme[MAX_PATH];  // MAX_PATH bytes
    DWORD uLongueur = GetModuleFileNameA(nullptr, szProgramme, sizeof szProgramme);
    // Zero means the call failed; a length that fills the buffer means the path was cut short.
    if (uLongueur == 0 || uLongueur >= sizeof szProgramme) return;
    char *pszSeparateur = std::strrchr(szProgramme, '\\');
    if (!pszSeparateur) return;
    *pszSeparateur = 0;
    const std::string sDossier = sDossierDesBibles(".", szProgramme);
    if (sDossier != ".") SetCurrentDirectoryA(sDossier.c_str());
}
