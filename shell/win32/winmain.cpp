// Entry point of the Windows program. The start-up order is all here:
// application object (store, language), the start folder retained,
// main-window options or the first-run dialog, character tables and the
// CRC-32 check, the search model with its Bibles (one message for the files
// refused), the window placed while invisible, its menu, its always-on-top and
// transparency settings, the start-up action, then the message loop. After the
// loop the model stores its history and is deleted, the print settings are
// freed; the application object goes last, after the entry returns.
#include <windows.h>

#include <new>

#include "bible/crc32.h"
#include "bible/listebibles.h"
#include "bible/refusbibles.h"
#include "display/win32/impression.h"
#include "search/modele.h"
#include "search/tables.h"
#include "settings/dossierdepart.h"
#include "settings/erreursysteme.h"
#include "shell/titrefenetre.h"
#include "shell/win32/fenetreprincipale.h"
#include "shell/win32/moteurgraphiquewin32.h"

namespace {
// The application object exists before the entry point, as the language does.
cMoteurGraphiqueWin32 &moteurInitial = MoteurGraphique();
}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int iAffichage) {
    cMoteurGraphiqueWin32 &moteur = moteurInitial;
    // The program's own files are found in its start folder from now on,
    // wherever a dialog moves the current directory.
    RetientDossierDepart();

    moteur.DemarreOptions(hInstance);

    ConstruitTablesCaracteres();
    bVerifieTableCRC32();
    cModele *pModele = new (std::nothrow) cModele();
    if (!pModele) return 1;
    // The Bible files refused while the catalogue was drawn up, in one box.
    if (pModele->pBibles) AfficheRefusBibles(&pModele->pBibles->Refus, pModele->pBibles->iNombre() == 0);
    moteur.InscritModele(pModele);

    char szTitre[256];  // 256 bytes
    ConstruitTitreFenetre(szTitre, sizeof(szTitre));
    int iCode = 1;
    {
        cFenetrePrincipale fenetre(moteur, *pModele);
        if (!fenetre.bCree(hInstance, szTitre)) {
            AfficheErreurSysteme(GetLastError());
        } else {
            fenetre.AppliquePlacement();
            ShowWindow(fenetre.hFenetre, iAffichage);
            fenetre.InstalleMenu(hInstance);
            fenetre.AppliqueParametresFenetre();
            UpdateWindow(fenetre.hFenetre);
            SendMessageA(fenetre.hFenetre, WM_COMMAND, COMMANDE_DEMARRAGE_ACTION, 0);

            MSG message = {};
            BOOL iResultat;
            while ((iResultat = GetMessageA(&message, nullptr, 0, 0)) != 0 && iResultat != -1) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
            iCode = iResultat == -1 ? 1 : static_cast<int>(message.wParam);
        }
    }

    moteur.Magasin.NettoieAnciensNoms(pModele->pHistorique ? pModele->pHistorique->iNombre() : -1);
    moteur.InscritModele(nullptr);
    delete pModele;
    LibereImpression();
    return iCode;
}
