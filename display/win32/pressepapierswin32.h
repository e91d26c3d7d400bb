// The Windows clipboard: the copied text as CF_TEXT and as "Rich Text Format".
#pragma once
#include <windows.h>

#include "display/pressepapiers.h"

class cPressePapiersWin32 : public cPressePapiers {
public:
    // Registers the "Rich Text Format" clipboard format.
    cPressePapiersWin32();

    int iRemplace(const char *pszTexte) override;
    int iAjoute(const char *pszMorceau) override;

    UINT uFormatRtf;
    // The window that opens the clipboard and owns its data (the main window).
    HWND hProprietaire;

private:
    // Opens the clipboard, keeping the system's code of a failure.
    bool bOuvre();
    // Closes it and returns the code, keeping the system's reason of a failure.
    int iFerme(int iCode);
};

// The program's clipboard, created and installed on first call.
cPressePapiersWin32 &PressePapiersProgrammeWin32();
