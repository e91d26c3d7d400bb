// Drives the modal dialog that the code under test opens: a thread timer,
// which the dialog's own message loop dispatches, finds the dialog once it is
// shown and runs a script on it. A script that leaves the dialog open fails
// the test and the dialog is cancelled, so that no test ever waits for a hand.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

class cPiloteDialogue {
public:
    explicit cPiloteDialogue(std::function<void(HWND)> scriptVoulu) : script(std::move(scriptVoulu)) {
        pCourant = this;
        uMinuterie = SetTimer(nullptr, 0, 20, Minuterie);
    }
    ~cPiloteDialogue() {
        if (uMinuterie) KillTimer(nullptr, uMinuterie);
        pCourant = nullptr;
    }
    bool bJoue = false;

    // Helpers for scripts.
    static void ChoisitLigne(HWND hDialogue, int iListe, int iLigne) {
        SendDlgItemMessageA(hDialogue, iListe, LB_SETCURSEL, iLigne, 0);
        SendMessageA(hDialogue, WM_COMMAND, MAKEWPARAM(iListe, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(hDialogue, iListe)));
    }
    static void Clique(HWND hDialogue, int iBouton) {
        SendMessageA(hDialogue, WM_COMMAND, MAKEWPARAM(iBouton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(hDialogue, iBouton)));
    }
    static std::string sTexte(HWND hDialogue, int iControle) {
        char szTexte[512] = "";
        GetDlgItemTextA(hDialogue, iControle, szTexte, sizeof szTexte);
        return szTexte;
    }
    // The lines of a list box, separated by "|".
    static std::string sLignes(HWND hDialogue, int iListe) {
        std::string s;
        const LRESULT iNombre = SendDlgItemMessageA(hDialogue, iListe, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < iNombre; i++) {
            char szLigne[256] = "";
            SendDlgItemMessageA(hDialogue, iListe, LB_GETTEXT, i, reinterpret_cast<LPARAM>(szLigne));
            s += (i ? "|" : "") + std::string(szLigne);
        }
        return s;
    }

private:
    static BOOL CALLBACK Cherche(HWND hFenetre, LPARAM lParam) {
        char szClasse[16] = "";
        GetClassNameA(hFenetre, szClasse, sizeof szClasse);
        if (std::string(szClasse) != "#32770" || !IsWindowVisible(hFenetre)) return TRUE;
        *reinterpret_cast<HWND *>(lParam) = hFenetre;
        return FALSE;
    }
    static void CALLBACK Minuterie(HWND, UINT, UINT_PTR, DWORD) {
        cPiloteDialogue *pPilote = pCourant;
        if (!pPilote || pPilote->bJoue) return;
        HWND hDialogue = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), Cherche, reinterpret_cast<LPARAM>(&hDialogue));
        if (!hDialogue) return;
        KillTimer(nullptr, pPilote->uMinuterie);
        pPilote->uMinuterie = 0;
        pPilote->bJoue = true;
        pPilote->script(hDialogue);
        if (IsWindow(hDialogue) && IsWindowVisible(hDialogue)) {
            ADD_FAILURE() << "le script a laissé le dialogue ouvert";
            EndDialog(hDialogue, IDCANCEL);
        }
    }

    std::function<void(HWND)> script;
    UINT_PTR uMinuterie = 0;
    static inline cPiloteDialogue *pCourant = nullptr;
};
