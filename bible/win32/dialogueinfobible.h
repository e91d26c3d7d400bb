// The Bible information dialog (dialog 600): the language, generation date
// and time, particular information and author of the current Bible, centred
// on the screen.
#pragma once
#include <windows.h>

class cModele;
class cCartoucheBible;

// Opens the dialog over hProprietaire for the current Bible and returns its
// result; 2 and nothing shown without a Bible.
int iOuvreInfoBible(HWND hProprietaire, cModele &modele);

class cDialogueInfoBible {
public:
    explicit cDialogueInfoBible(const cCartoucheBible &cartoucheMontre) : cartouche(cartoucheMontre) {}
    INT_PTR iOuvre(HWND hProprietaire);

private:
    static INT_PTR CALLBACK ProcedureDialogue(HWND hDialogue, UINT uMessage, WPARAM wParam, LPARAM lParam);
    void Initialise(HWND hDialogue);
    static void Centre(HWND hDialogue);

    const cCartoucheBible &cartouche;
};
