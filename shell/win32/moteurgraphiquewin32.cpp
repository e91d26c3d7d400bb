/*
 * Builds the Windows application object on the portable base, loads its two cursors, holds the
 * mouse drag and settles the start-up options. MoteurGraphique() creates the single instance on
 * first call, after the objects it relies on.
 */
#include "shell/win32/moteurgraphiquewin32.h"

#include "display/win32/pressepapierswin32.h"
#include "foundation/win32/systemewin32.h"
#include "settings/erreursysteme.h"
#include "settings/ihmlangue.h"
#include "settings/win32/parametretransparence.h"
#include "settings/win32/registrewin32.h"
#include "shell/win32/dossiertravail.h"
#include "shell/win32/premiereexecution.h"

namespace {

HCURSOR hChargeCurseur(LPCSTR pszCurseur) {
    // A cursor that cannot load is reported with the system's error and left null; AfficheCurseur
    // then keeps whatever cursor is showing.
    HCURSOR hCurseur = LoadCursorA(nullptr, pszCurseur);
    if (!hCurseur) AfficheErreurSysteme(GetLastError());
    return hCurseur;
}

}  // namespace

cMoteurGraphiqueWin32::cMoteurGraphiqueWin32()
    : cMoteurGraphique(&RegistreWin32(), reinterpret_cast<void *>(pfnSetLayeredWindowAttributesSysteme())),
      hFenetre(nullptr),
      pSelection(nullptr),
      hCurseurNormal(hChargeCurseur(MAKEINTRESOURCEA(32512))),   // IDC_ARROW
      hCurseurAttente(hChargeCurseur(MAKEINTRESOURCEA(32514))),  // IDC_WAIT
      uFormatRTF(PressePapiersProgrammeWin32().uFormatRtf) {}

cMoteurGraphiqueWin32::~cMoteurGraphiqueWin32() {
    delete pSelection;
    pSelection = nullptr;
}

void cMoteurGraphiqueWin32::AfficheCurseur(int bAttente) {
    HCURSOR hCurseur = bAttente ? hCurseurAttente : hCurseurNormal;
    if (hCurseur) SetCursor(hCurseur);
}

void cMoteurGraphiqueWin32::DemarreOptions(HINSTANCE hInstance) {
    // The busy state ends before the first-run dialog can show.
    SortAttente();
    if (!Magasin.bPremiereExecution) {
        if (pOptionsMG) pOptionsMG->LitTout();
        return;
    }
    // The id of the button pressed in the first-run dialog goes to the store, which picks where
    // preferences live.
    Magasin.AppliqueChoixPremiereExecution(static_cast<int32_t>(iPremiereExecution(hInstance)));
}

void cMoteurGraphiqueWin32::CommenceSelection(HWND hFenetreDrag, int32_t x, int32_t y) {
    delete pSelection;
    // Allocated without throwing, so pSelection is null when memory runs out.
    pSelection = new (std::nothrow) cSelection(hFenetreDrag, x, y);
}

cMoteurGraphiqueWin32 &MoteurGraphique() {
    // The folder whose INI file, language files and Bibles the program reads
    // is settled first, before the store is chosen.
    static const bool bDossierChoisi = (ChoisitDossierDeTravail(), true);
    (void)bDossierChoisi;
    // The system services, the language and the registry exist before the
    // object and outlive it.
    ServicesProgrammeWin32();
    IHMLangue();
    RegistreWin32();
    // Constructed after the services above, so as a local static it is destroyed before them.
    static cMoteurGraphiqueWin32 moteur;
    return moteur;
}
