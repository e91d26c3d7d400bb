// Time of one WM_PAINT of the real main window, under Windows or Wine: a
// window of 1000 x 800 pixels showing the search "Éternel" (some 6,000 verses
// of the French Bible) scrolled to its middle, next to the same window with
// nothing to show. Google Benchmark is not built for Windows: the medians of
// repeated paints are printed (in ASCII: the console's code page is unknown).
// Usage: bench_peinture.exe FOLDER (holding Tessaradon-Dididororuv.kvx)
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "display/action.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "settings/magasinreglages.h"
#include "shell/win32/fenetreprincipale.h"
#include "shell/win32/moteurgraphiquewin32.h"

namespace {

// Median time of n synchronous repaints of the whole window, in microseconds.
double dMedianePeinture(HWND hFenetre, int n) {
    std::vector<double> aDurees;
    for (int i = 0; i < n; i++) {
        const auto debut = std::chrono::steady_clock::now();
        RedrawWindow(hFenetre, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        aDurees.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
    }
    std::sort(aDurees.begin(), aDurees.end());
    return aDurees[aDurees.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : bench_peinture DOSSIER\n");
        return 2;
    }
    const std::filesystem::path bibles = std::filesystem::absolute(argv[1]);
    // Preferences in an INI file of a scratch folder: nothing reaches the registry.
    const std::filesystem::path travail = std::filesystem::temp_directory_path() / "kvx-bench-peinture";
    std::filesystem::create_directories(travail);
    std::filesystem::current_path(travail);
    std::ofstream(KVX_FICHIER_INI, std::ios::binary) << "[Dididororuv Tessaradon]\r\n";

    ConstruitTablesCaracteres();
    cMoteurGraphiqueWin32 moteur;
    moteur.SortAttente();
    cModele modele(bibles.string().c_str());
    if (!modele.pVersets) {
        std::fprintf(stderr, "aucune Bible dans %s\n", bibles.string().c_str());
        return 1;
    }
    cFenetrePrincipale fenetre(moteur, modele);
    if (!fenetre.bCree(GetModuleHandleA(nullptr), "Banc de peinture")) return 1;
    SetWindowPos(fenetre.hFenetre, nullptr, 0, 0, 1000, 800, SWP_NOZORDER);
    ShowWindow(fenetre.hFenetre, SW_SHOWNORMAL);
    const double dVide = dMedianePeinture(fenetre.hFenetre, 200);

    std::snprintf(modele.szExpression, sizeof modele.szExpression, "Éternel");
    modele.iModePliage = 1;
    if (modele.Lance() != LANCE_FAIT) return 1;
    fenetre.MontreNouveauResultat();
    SendMessageA(fenetre.hFenetre, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), 0);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = modele.pActionCourante->pResultats->iNombre() / 2;
    SetScrollInfo(fenetre.hFenetre, SB_VERT, &info, TRUE);
    const double dResultat = dMedianePeinture(fenetre.hFenetre, 200);

    std::printf("WM_PAINT, empty window: %.0f us\n", dVide);
    std::printf("WM_PAINT, %d verses at their middle: %.0f us (%.1f x the empty window)\n",
                modele.pActionCourante->pResultats->iNombre(), dResultat, dResultat / dVide);
    DestroyWindow(fenetre.hFenetre);
    return 0;
}
