#include "shell/win32/sauveresultat.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cstdio>

#include "display/action.h"
#include "foundation/systeme.h"
#include "search/modele.h"
#include "settings/ihmlangue.h"
#include "settings/magasin.h"
#include "shell/ecritresultat.h"

namespace {

// The folder the save dialog opens in: the one last saved to, the first time
// the user's Documents folder (the program's own folder may not be writable).
void DossierInitial(char *pszDossier, size_t uTaille) {
    pszDossier[0] = '\0';
    if (MagasinPreferences().LitChaine(PREFERENCE_DOSSIER_ENREGISTREMENT, pszDossier, static_cast<int32_t>(uTaille)) ==
            0 &&
        pszDossier[0])
        return;
    char szDocuments[MAX_PATH] = "";  // MAX_PATH bytes, as SHGetFolderPathA needs
    if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, szDocuments)))
        std::snprintf(pszDossier, uTaille, "%s", szDocuments);
}

}  // namespace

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
    char szDossier[261];  // 261 bytes
    DossierInitial(szDossier, sizeof szDossier);
    dialogue.lpstrInitialDir = szDossier[0] ? szDossier : nullptr;
    // An existing file is replaced only once the user said so, and the current
    // directory stays the program's whatever folder is chosen.
    dialogue.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES | OFN_OVERWRITEPROMPT |
                     OFN_NOCHANGEDIR;
    if (GetSaveFileNameA(&dialogue)) {
        if (EcritResultat(pAction->pResultats, modele.pNomsBible(pAction->iBible), szFichier) == 0 &&
            dialogue.nFileOffset > 0 && dialogue.nFileOffset < sizeof szFichier) {
            szFichier[dialogue.nFileOffset - 1] = '\0';
            MagasinPreferences().EcritChaine(PREFERENCE_DOSSIER_ENREGISTREMENT, szFichier);
        }
        return;
    }
    const DWORD uCode = CommDlgExtendedError();
    if (uCode != 0) {
        char szCode[24];  // 24 bytes
        std::snprintf(szCode, sizeof szCode, "%li", static_cast<long>(uCode));
        iBoiteMessage(szCode, "Erreur dialogue");
    }
}
