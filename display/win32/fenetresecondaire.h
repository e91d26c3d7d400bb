// What the windows opened beside the results window (the chart by book, a
// verse in every Bible) share: their class, their "Copier" button, and the
// procedure that hands each message to the window's object.
#pragma once
#include <windows.h>

#include <cstdint>

// Registers the class pszClasse (arrow cursor, the program's icon) unless it
// is already; false when it cannot be.
bool bEnregistreClasseSecondaire(const char *pszClasse, WNDPROC pProcedure);

// The window's "Copier" button, of control id iControle (its label too),
// in the dialogs' font; placed by the window.
HWND hCreeBoutonCopier(HWND hParent, int32_t iControle);

// The window procedure of a class T whose object is passed to CreateWindowEx:
// it is kept with the window at WM_NCCREATE, gets its handle in T::hFenetre,
// and then every message through T::lTraiteMessage.
template <class T> LRESULT CALLBACK ProcedureSecondaire(HWND hFenetre, UINT uMessage, WPARAM wParam, LPARAM lParam) {
    if (uMessage == WM_NCCREATE) {
        auto *pCreation = reinterpret_cast<CREATESTRUCTA *>(lParam);
        SetWindowLongPtrA(hFenetre, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreation->lpCreateParams));
        static_cast<T *>(pCreation->lpCreateParams)->hFenetre = hFenetre;
    }
    auto *pObjet = reinterpret_cast<T *>(GetWindowLongPtrA(hFenetre, GWLP_USERDATA));
    if (!pObjet) return DefWindowProcA(hFenetre, uMessage, wParam, lParam);
    return pObjet->lTraiteMessage(uMessage, wParam, lParam);
}
