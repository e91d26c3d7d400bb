// Drives the modal dialogs of this thread from a timer, the way a person
// would: each step runs on the dialog that is active (the enabled dialog of
// this thread) once one is shown, and says whether it is done. A dialog still
// open long after the last step is cancelled, so a test never hangs. A single
// script must close its dialog: one left open fails the test.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class cPiloteDialogue {
public:
    using tEtape = std::function<bool(HWND)>;

    explicit cPiloteDialogue(std::vector<tEtape> aEtapesVoulues) : aEtapes(std::move(aEtapesVoulues)) {
        pCourant = this;
        uTimer = SetTimer(nullptr, 0, 40, Minuterie);
    }
    ~cPiloteDialogue() {
        KillTimer(nullptr, uTimer);
        pCourant = nullptr;
    }

    // Steps done so far.
    size_t uFaites = 0;

    // The enabled, visible dialog of this thread (a modal dialog disables its owner).
    static HWND hDialogueActif() {
        HWND hTrouve = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND hFenetre, LPARAM lParam) -> BOOL {
                char szClasse[16];  // 16 bytes
                GetClassNameA(hFenetre, szClasse, sizeof szClasse);
                if (std::string(szClasse) == "#32770" && IsWindowVisible(hFenetre) && IsWindowEnabled(hFenetre)) {
                    *reinterpret_cast<HWND *>(lParam) = hFenetre;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&hTrouve));
        return hTrouve;
    }
    static std::string sTexte(HWND hFenetre) {
        char szTexte[512];  // 512 bytes
        GetWindowTextA(hFenetre, szTexte, sizeof szTexte);
        return szTexte;
    }
    static std::string sTexteControle(HWND hDialogue, int iControle) { return sTexte(GetDlgItem(hDialogue, iControle)); }
    // A click as the mouse makes it: the button's own notification follows.
    static void Clique(HWND hDialogue, int iControle) { SendMessageA(GetDlgItem(hDialogue, iControle), BM_CLICK, 0, 0); }
    // The same click posted: for a button that opens another modal window.
    static void CliquePlusTard(HWND hDialogue, int iControle) {
        PostMessageA(GetDlgItem(hDialogue, iControle), BM_CLICK, 0, 0);
    }
    static bool bCoche(HWND hDialogue, int iControle) { return IsDlgButtonChecked(hDialogue, iControle) == BST_CHECKED; }
    // Selects a line of a list box and tells the dialog, as a click does.
    static void ChoisitLigne(HWND hDialogue, int iListe, int iLigne) {
        SendDlgItemMessageA(hDialogue, iListe, LB_SETCURSEL, iLigne, 0);
        SendMessageA(hDialogue, WM_COMMAND, MAKEWPARAM(iListe, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(hDialogue, iListe)));
    }
    // The lines of a list box, separated by "|".
    static std::string sLignes(HWND hDialogue, int iListe) {
        std::string s;
        const LRESULT iNombre = SendDlgItemMessageA(hDialogue, iListe, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < iNombre; i++) {
            char szLigne[256] = "";  // 256 bytes
            SendDlgItemMessageA(hDialogue, iListe, LB_GETTEXT, i, reinterpret_cast<LPARAM>(szLigne));
            s += (i ? "|" : "") + std::string(szLigne);
        }
        return s;
    }

private:
    static void CALLBACK Minuterie(HWND, UINT, UINT_PTR, DWORD) {
        cPiloteDialogue *pPilote = pCourant;
        if (!pPilote || pPilote->bOccupe) return;
        HWND hDialogue = hDialogueActif();
        if (!hDialogue) return;
        pPilote->bOccupe = true;
        if (pPilote->uFaites < pPilote->aEtapes.size()) {
            if (pPilote->aEtapes[pPilote->uFaites](hDialogue)) pPilote->uFaites++;
        } else if (++pPilote->iAttente > 100) {
            PostMessageA(hDialogue, WM_COMMAND, IDCANCEL, 0);
        }
        pPilote->bOccupe = false;
    }

    std::vector<tEtape> aEtapes;
    UINT_PTR uTimer;
    int iAttente = 0;
    bool bOccupe = false;
    static inline cPiloteDialogue *pCourant = nullptr;
};

// The steps of a single script run on the first dialog shown; the script must
// close it.
inline std::vector<cPiloteDialogue::tEtape> UnScript(std::function<void(HWND)> script) {
    return {[script](HWND hDialogue) {
        script(hDialogue);
        if (IsWindow(hDialogue) && IsWindowVisible(hDialogue)) {
            ADD_FAILURE() << "le script a laissé le dialogue ouvert";
            EndDialog(hDialogue, IDCANCEL);
        }
        return true;
    }};
}
