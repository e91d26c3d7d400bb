// Start-up of the real program under Windows or Wine: the time from its launch
// to its first painted main window, in a folder holding the four Bibles and
// in a folder holding none (the same INI file in both, no start-up dialog),
// and, in this process, the time the search model takes to load the four
// Bibles. The medians of several runs are printed.
// Usage: bench_demarrage.exe PROGRAM.exe BIBLES_FOLDER [RUNS]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "search/modele.h"
#include "search/tables.h"

namespace fs = std::filesystem;

namespace {

using tHorloge = std::chrono::steady_clock;

double dMillisecondes(tHorloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(tHorloge::now() - debut).count();
}

double dMediane(std::vector<double> aValeurs) {
    std::sort(aValeurs.begin(), aValeurs.end());
    return aValeurs[aValeurs.size() / 2];
}

struct sRecherche {
    DWORD uProcessus;
    HWND hFenetre;
};

BOOL CALLBACK bChercheFenetre(HWND hFenetre, LPARAM lParam) {
    auto *pRecherche = reinterpret_cast<sRecherche *>(lParam);
    DWORD uProcessus = 0;
    GetWindowThreadProcessId(hFenetre, &uProcessus);
    char szTitre[64] = "";
    GetWindowTextA(hFenetre, szTitre, sizeof szTitre);
    if (uProcessus == pRecherche->uProcessus && IsWindowVisible(hFenetre) &&
        std::strncmp(szTitre, "Dididororuv Tessaradon v", 24) == 0) {
        pRecherche->hFenetre = hFenetre;
        return FALSE;
    }
    return TRUE;
}

// Launches the program in the folder and returns the milliseconds until its
// main window is visible with nothing left to paint; then closes it. -1 on
// failure.
double dDemarrage(const std::string &sProgramme, const fs::path &dossier) {
    STARTUPINFOA demarrage = {};
    demarrage.cb = sizeof demarrage;
    PROCESS_INFORMATION processus = {};
    std::string sLigne = "\"" + sProgramme + "\"";
    const auto debut = tHorloge::now();
    if (!CreateProcessA(sProgramme.c_str(), &sLigne[0], nullptr, nullptr, FALSE, 0, nullptr,
                        dossier.string().c_str(), &demarrage, &processus))
        return -1;
    double dDuree = -1;
    sRecherche recherche = {processus.dwProcessId, nullptr};
    while (dMillisecondes(debut) < 30000) {
        recherche.hFenetre = nullptr;
        EnumWindows(bChercheFenetre, reinterpret_cast<LPARAM>(&recherche));
        DWORD_PTR uReponse = 0;
        // Its queue emptied (WM_NULL answered) and no region left to paint.
        if (recherche.hFenetre &&
            SendMessageTimeoutA(recherche.hFenetre, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &uReponse) &&
            !GetUpdateRect(recherche.hFenetre, nullptr, FALSE)) {
            dDuree = dMillisecondes(debut);
            break;
        }
        Sleep(1);
    }
    if (recherche.hFenetre) PostMessageA(recherche.hFenetre, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(processus.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(processus.hProcess, 1);
    CloseHandle(processus.hThread);
    CloseHandle(processus.hProcess);
    return dDuree;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage : bench_demarrage PROGRAMME.exe DOSSIER_BIBLES [EXECUTIONS]\n");
        return 2;
    }
    const std::string sProgramme = fs::absolute(argv[1]).string();
    const fs::path bibles = fs::absolute(argv[2]);
    const int iExecutions = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;

    // Two scratch folders with the same INI file: no first-run dialog, no
    // dialog opened at start, the window placed and sized alike.
    const fs::path travail = fs::temp_directory_path() / "kvx-bench-demarrage";
    const fs::path avec = travail / "quatre-bibles", sans = travail / "aucune-bible";
    fs::remove_all(travail);
    fs::create_directories(avec);
    fs::create_directories(sans);
    int iBibles = 0;
    for (const auto &entree : fs::directory_iterator(bibles))
        if (entree.path().extension() == ".kvx") {
            fs::copy_file(entree.path(), avec / entree.path().filename());
            iBibles++;
        }
    for (const fs::path &dossier : {avec, sans})
        std::ofstream(dossier / "Tessaradon-Dididororuv.ini", std::ios::binary)
            << "[Dididororuv Tessaradon]\r\nAction D\xE9marrage=0\r\n";

    std::vector<double> aAvec, aSans, aChargement;
    for (int i = 0; i < iExecutions; i++) {
        const double dAvec = dDemarrage(sProgramme, avec), dSans = dDemarrage(sProgramme, sans);
        if (dAvec < 0 || dSans < 0) {
            std::fprintf(stderr, "le programme n'a pas montre sa fenetre\n");
            return 1;
        }
        aAvec.push_back(dAvec);
        aSans.push_back(dSans);
    }
    ConstruitTablesCaracteres();
    for (int i = 0; i < iExecutions; i++) {
        const auto debut = tHorloge::now();
        cModele modele(avec.string().c_str());
        aChargement.push_back(dMillisecondes(debut));
    }
    const double dAvec = dMediane(aAvec), dSans = dMediane(aSans), dChargement = dMediane(aChargement);
    std::printf("Demarrage jusqu'a la premiere fenetre peinte (medianes de %d executions) :\n", iExecutions);
    std::printf("  avec les %d Bibles : %.1f ms\n  sans Bible         : %.1f ms\n", iBibles, dAvec, dSans);
    std::printf("  rapport            : %.2f\n", dAvec / dSans);
    std::printf("Chargement des %d Bibles par le modele : %.1f ms (%.0f %% du demarrage), %.1f ms la premiere fois\n",
                iBibles, dChargement, 100.0 * dChargement / dAvec, aChargement[0]);
    return 0;
}
