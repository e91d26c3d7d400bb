#include "shell/win32/sauveresultat.h"

#include <commdlg.h>

#include <cstdio>

#include "display/action.h"
#include "foundation/systeme.h"
#include "search/modele.h"
#include "settings/ihmlangue.h"
#include "shell/ecritresultat.h"

void SauveResultat(HWND hProprietaire, cModele &modele) {
    cAction *pAction = modele.pActionCourante;
    if (!modele.pNavigation || modele.pNavigation->iCourant < 0 || !pAction) return;
    cIHMLangue &langue = IHMLangue();
    char szFichier[261];  // 261 bytes
    std::snprintf(szFichier, sizeof szFichier, "%s", langue.LibelleDefaut(5035, "resultat.txt"));

    OPENFILENAMEA dialogue = {};
    dialogue.lStructSize = sizeof dialogue;
    dialogue.hwndOwner = hProprietaire;
    dialogue.lpstrFilter = "Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";
    dialogue.nFilterIndex = 1;
    dialogue.lpstrFile = szFichier;
    dialogue.nMaxFile = sizeof szFichier;
    dialogue.lpstrTitle = langue.LibelleDefaut(5034, "Sauvegarder le résultat de la recherche");
    dialogue.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES;
    if (GetSaveFileNameA(&dialogue)) {
        EcritResultat(pAction->pResultats, modele.pNomsBible(pAction->iBible), szFichier);
        return;
    }
    const DWORD uCode = CommDlgExtendedError();
    if (uCode != 0) {
        char szCode[24];  // 24 bytes
        std::snprintf(szCode, sizeof szCode, "%li", static_cast<long>(uCode));
        iBoiteMessage(szCode, "Erreur dialogue");
    }
}
