// « Fichier → Ajouter une Bible… »: the system's file dialog, then a dialog
// that reads the chosen file on a worker thread (progress bar, Cancel), offers
// the name, author and information the file gives, and writes NAME.kvx into
// the working directory, where the program reads its Bibles. The worker posts
// its progress and its result back to the dialog, which stays responsive.
#pragma once
#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

#include "bible/compilateurbible.h"
#include "bible/sourcebible.h"

// Messages the worker posts to the dialog.
enum : UINT {
    MSG_AJOUT_PROGRES = WM_APP + 40,  // wParam: per mille read
    MSG_AJOUT_LU = WM_APP + 41,       // the reading has ended
    MSG_AJOUT_ECRIT = WM_APP + 42,    // the writing has ended
};

class cDialogueAjoutBible : public cSuiviLecture {
public:
    // sSource: the file or folder to read, UTF-8.
    explicit cDialogueAjoutBible(const std::string &sSourceVoulue) : sSource(sSourceVoulue) {}
    ~cDialogueAjoutBible() override;

    // IDOK once the Bible is written (its file name in sFichierEcrit), IDCANCEL otherwise.
    INT_PTR iOuvre(HWND hProprietaire);
    std::string sFichierEcrit;

    bool bContinue(size_t uFait, size_t uTotal) override;

private:
    static INT_PTR CALLBACK ProcedureDialogue(HWND hDialogue, UINT uMessage, WPARAM wParam, LPARAM lParam);
    static DWORD WINAPI Lecture(LPVOID pDialogue);
    static DWORD WINAPI Ecriture(LPVOID pDialogue);
    void Initialise();
    void Lu();
    void Ajoute();
    void Ecrit();
    void Annule();
    void Lance(LPTHREAD_START_ROUTINE pfnTravail);
    void Termine();
    void Echec(const std::string &sRaison);
    void Etat(const std::string &sTexte);
    void ActiveSaisie(bool bActive);

    HWND hDialogue = nullptr;
    HANDLE hTravail = nullptr;
    std::atomic<bool> bAnnule{false};
    int iDernierProgres = -1;
    std::string sSource;
    // Filled by the worker, read by the dialog once it has posted its result.
    sBibleSource bible;
    std::string sFormat, sErreur;
    int iResultat = 0;
    sOptionsCompilation options;
    sCaracteresInconnus inconnus;
    std::vector<std::string> asAvertissements;
};

// The whole command: the file dialog, then the dialog above. IDOK with the
// file name (in the working directory) of the Bible written.
INT_PTR iAjouteBible(HWND hProprietaire, std::string &sFichierEcrit);
