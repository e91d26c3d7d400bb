// The application object of the Windows program: preferences in the registry
// of the current user (or the INI file), transparency through the system's
// SetLayeredWindowAttributes, the arrow and hourglass cursors, the clipboard
// that copies go to (installed here, with its Rich Text format), the main
// window and the mouse drag. Created during static
// initialisation, after the language and before the program's entry;
// destroyed after the entry returns.
#pragma once
#include <windows.h>

#include "display/win32/selection.h"
#include "shell/moteurgraphique.h"

class cMoteurGraphiqueWin32 : public cMoteurGraphique {
public:
    cMoteurGraphiqueWin32();
    // Deletes the drag, then the base stores the options and the language.
    ~cMoteurGraphiqueWin32() override;

    // Start-up, before the window exists: the program is no longer busy; the
    // main-window options are read, or on the very first run the first-run
    // dialog chooses where preferences live.
    void DemarreOptions(HINSTANCE hInstance);

    // The drag: a new one replaces the previous one.
    void CommenceSelection(HWND hFenetreDrag, int32_t x, int32_t y);

    HWND hFenetre;
    cSelection *pSelection;
    HCURSOR hCurseurNormal;
    HCURSOR hCurseurAttente;
    UINT uFormatRTF;

protected:
    void AfficheCurseur(int bAttente) override;
};

cMoteurGraphiqueWin32 &MoteurGraphique();
