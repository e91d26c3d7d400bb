// The system services of the Windows program: real message boxes and beeps,
// the system's error texts, and the version information of a program file.
#pragma once
#include <windows.h>

#include "foundation/systeme.h"

class cServicesSystemeWin32 : public cServicesSysteme {
public:
    // Reads the version information of pszFichier, or of the running program's
    // own file when pszFichier is null.
    explicit cServicesSystemeWin32(const char *pszFichier = nullptr);

    int iBoiteMessage(const char *pszTexte, const char *pszTitre, unsigned uDrapeaux, void *pProprietaire) override;
    void Bip(unsigned uType) override;
    void TexteErreurSysteme(unsigned long uCode, char *pszTexte, size_t uTaille) override;
    unsigned long uDerniereErreur() override { return GetLastError(); }
    const char *pszVersionProgramme() override { return szVersion; }
    const char *pszNomProduit() override { return szNomProduit; }

private:
    void LitInformationsVersion(const char *pszFichier);

    char szVersion[32] = "";
    char szNomProduit[128] = "";
};

// The program's own services, installed on first use. Whatever is created at
// start-up calls this first, so that its messages reach real boxes and the
// services outlive it.
cServicesSystemeWin32 &ServicesProgrammeWin32();
