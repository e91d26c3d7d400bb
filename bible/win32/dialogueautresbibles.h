// The list of every Bible of the catalogue (dialog 2210): name, file and
// language, one line each, the current one selected. A double click, Enter or
// OK chooses the selected Bible. It reaches the Bibles the menu cannot list.
#pragma once
#include <windows.h>

#include <cstdint>

class cListeBibles;

class cDialogueAutresBibles {
public:
    cDialogueAutresBibles(cListeBibles &bibles, int32_t iBibleCourante)
        : Bibles(bibles), iChoisie(iBibleCourante) {}
    // The position of the Bible chosen, -1 when cancelled.
    int32_t iOuvre(HWND hProprietaire);

private:
    static INT_PTR CALLBACK ProcedureDialogue(HWND hDialogue, UINT uMessage, WPARAM wParam, LPARAM lParam);
    void Initialise(HWND hDialogue);
    void Choisit(HWND hDialogue);

    cListeBibles &Bibles;
    int32_t iChoisie;
};
