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
};

// The program's clipboard, created and installed on first call.
cPressePapiersWin32 &PressePapiersProgrammeWin32();
