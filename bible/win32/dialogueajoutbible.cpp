/*
 * Runs the add-a-Bible command. After the system file dialog, a modal dialog reads the source on a
 * worker thread, fills the name, author and information fields, and then writes the compiled Bible
 * on a second worker run. Each worker is started by Lance, reports reading progress through
 * bContinue, and ends by posting MSG_AJOUT_LU or MSG_AJOUT_ECRIT. The dialog procedure answers
 * with Lu or Ecrit, which join the thread through Termine before using the results it left in the
 * object. Cancel sets an atomic flag that the reader sees through bContinue.
 */
#include "bible/win32/dialogueajoutbible.h"

#include <commctrl.h>
#include <commdlg.h>

#include <ctime>

#include "bible/ajoutbible.h"
#include "bible/conversioncp1252.h"
#include "bible/importbible.h"
#include "resources/identifiants.h"
#include "settings/formatlibelle.h"
#include "settings/ihmlangue.h"
#include "settings/win32/traduction.h"

namespace {

// The default text of label 5908: the question asked when the text holds characters the code page
// lacks.
const char *const pszQuestionInconnus = KVX_MESSAGE_INCONNUS "\n\nRemplacer ces caractères par « ? » ?";

const char *pszTitreEchec() { return IHMLangue().LibelleDefaut(5909, "Impossible d'ajouter la Bible"); }

std::string sTexteControle(HWND hDialogue, int iControle) {
    char sz[512];
    // A longer text is cut to 511 characters; the edit limits set in Initialise keep every field
    // below that.
    GetDlgItemTextA(hDialogue, iControle, sz, sizeof sz);
    return sz;
}

// A message box whose text (UTF-8) may hold characters the code page lacks.
int iBoiteUnicode(HWND hProprietaire, const std::string &sTexteUTF8, const char *pszTitre, UINT uDrapeaux) {
    // The first call, with a null buffer, gives the length including the terminating null, because
    // -1 marks the input as null-terminated. The wstring is sized to it, so the second call writes
    // that null as the string's last character.
    auto sLarge = [](const std::string &s, UINT uPage) {
        std::wstring w(static_cast<size_t>(MultiByteToWideChar(uPage, 0, s.c_str(), -1, nullptr, 0)), L'\0');
        MultiByteToWideChar(uPage, 0, s.c_str(), -1, &w[0], static_cast<int>(w.size()));
        return w;
    };
    // The text is converted from UTF-8 and the title from code page 1252, because labels are
    // Windows-1252.
    return MessageBoxW(hProprietaire, sLarge(sTexteUTF8, CP_UTF8).c_str(), sLarge(pszTitre, 1252).c_str(), uDrapeaux);
}

}  // namespace

// Joins any worker still running, so the thread never outlives the object it uses.
cDialogueAjoutBible::~cDialogueAjoutBible() { Termine(); }

INT_PTR cDialogueAjoutBible::iOuvre(HWND hProprietaire) {
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(DLG_AJOUT_BIBLE), hProprietaire,
                           ProcedureDialogue, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK cDialogueAjoutBible::ProcedureDialogue(HWND hDialogue, UINT uMessage, WPARAM wParam, LPARAM lParam) {
    if (uMessage == WM_INITDIALOG) {
        // The object passed to DialogBoxParamA is stored in the window so that later messages can
        // find it. Messages that come before WM_INITDIALOG find null and get the default handling.
        SetWindowLongPtrA(hDialogue, DWLP_USER, lParam);
        auto *pDialogue = reinterpret_cast<cDialogueAjoutBible *>(lParam);
        pDialogue->hDialogue = hDialogue;
        pDialogue->Initialise();
        return TRUE;
    }
    auto *pDialogue = reinterpret_cast<cDialogueAjoutBible *>(GetWindowLongPtrA(hDialogue, DWLP_USER));
    if (!pDialogue) return FALSE;
    switch (uMessage) {
    case MSG_AJOUT_PROGRES:
        // wParam is the per-mille value posted by bContinue, which matches the bar's range of 0 to
        // 1000 set in Initialise.
        SendDlgItemMessageA(hDialogue, PRG_AJOUT_BIBLE, PBM_SETPOS, wParam, 0);
        return TRUE;
    case MSG_AJOUT_LU:
        pDialogue->Lu();
        return TRUE;
    case MSG_AJOUT_ECRIT:
        pDialogue->Ecrit();
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) pDialogue->Ajoute();
        if (LOWORD(wParam) == IDCANCEL) pDialogue->Annule();
        return TRUE;
    }
    return FALSE;
}

void cDialogueAjoutBible::Initialise() {
    cIHMLangue &langue = IHMLangue();
    TraduitFenetre(langue, hDialogue, DLG_AJOUT_BIBLE);
    for (int iControle : {TXT_AJOUT_BIBLE_NOM, TXT_AJOUT_BIBLE_AUTEUR, TXT_AJOUT_BIBLE_INFORMATIONS, IDCANCEL})
        TraduitControle(langue, hDialogue, iControle);
    TraduitControleDefaut(langue, hDialogue, IDOK, 5901, "Ajouter");
    // sSource is UTF-8 and the control is ANSI, hence the conversion.
    SetDlgItemTextA(hDialogue, CTL_AJOUT_BIBLE_SOURCE, cConversionCP1252().sVersCP1252(sSource).c_str());
    SendDlgItemMessageA(hDialogue, PRG_AJOUT_BIBLE, PBM_SETRANGE32, 0, 1000);
    SendDlgItemMessageA(hDialogue, EDT_AJOUT_BIBLE_NOM, EM_LIMITTEXT, 35, 0);
    SendDlgItemMessageA(hDialogue, EDT_AJOUT_BIBLE_AUTEUR, EM_LIMITTEXT, 80, 0);
    SendDlgItemMessageA(hDialogue, EDT_AJOUT_BIBLE_INFORMATIONS, EM_LIMITTEXT, 250, 0);
    // The fields and Add stay disabled while the file is read; Lu enables them once the Bible is
    // read.
    ActiveSaisie(false);
    Etat(IHMLangue().LibelleDefaut(5905, "Lecture du fichier..."));
    Lance(Lecture);
}

void cDialogueAjoutBible::ActiveSaisie(bool bActive) {
    for (int iControle : {EDT_AJOUT_BIBLE_NOM, EDT_AJOUT_BIBLE_AUTEUR, EDT_AJOUT_BIBLE_INFORMATIONS, IDOK})
        EnableWindow(GetDlgItem(hDialogue, iControle), bActive);
}

void cDialogueAjoutBible::Etat(const std::string &sTexte) {
    SetDlgItemTextA(hDialogue, CTL_AJOUT_BIBLE_ETAT, sTexte.c_str());
}

void cDialogueAjoutBible::Lance(LPTHREAD_START_ROUTINE pfnTravail) {
    // Joins the previous worker first, so that only one runs at a time and its handle is closed
    // before hTravail is replaced.
    Termine();
    hTravail = CreateThread(nullptr, 0, pfnTravail, this, 0, nullptr);
    if (!hTravail) Echec("CreateThread");
}

// Waits for a worker that has posted its result (or been told to stop).
void cDialogueAjoutBible::Termine() {
    if (!hTravail) return;
    WaitForSingleObject(hTravail, INFINITE);
    CloseHandle(hTravail);
    hTravail = nullptr;
}

bool cDialogueAjoutBible::bContinue(size_t uFait, size_t uTotal) {
    // Progress is in per mille and is posted only when its tens change. Because -1/10 is 0 in C++,
    // just like 0 to 9, the first post comes at 10 per mille. Example: 123 after 115 gives 12
    // against 11, so a post is made.
    int iProgres = uTotal ? static_cast<int>(uFait * 1000 / uTotal) : 0;
    if (iProgres / 10 != iDernierProgres / 10) {
        iDernierProgres = iProgres;
        PostMessageA(hDialogue, MSG_AJOUT_PROGRES, static_cast<WPARAM>(iProgres), 0);
    }
    // This runs on the worker thread. bAnnule is atomic because Annule sets it from the dialog
    // thread.
    return !bAnnule;
}

DWORD WINAPI cDialogueAjoutBible::Lecture(LPVOID p) {
    auto *pDialogue = static_cast<cDialogueAjoutBible *>(p);
    // The dialog follows only this reading; the pointer is cleared afterwards so that the Bible
    // kept in the object no longer refers to the dialog.
    pDialogue->bible.pSuivi = pDialogue;
    pDialogue->iResultat = iLitSourceBible(pDialogue->sSource, pDialogue->bible, pDialogue->sFormat, pDialogue->sErreur);
    pDialogue->bible.pSuivi = nullptr;
    // The result is posted rather than handled here, so that Lu runs on the dialog thread, which
    // owns the controls.
    PostMessageA(pDialogue->hDialogue, MSG_AJOUT_LU, 0, 0);
    return 0;
}

void cDialogueAjoutBible::Lu() {
    Termine();
    // bAnnule is tested as well, because a reading may end before it checks the flag, and Cancel
    // must still close the dialog.
    if (iResultat == LECTURE_ANNULEE || bAnnule) {
        EndDialog(hDialogue, IDCANCEL);
        return;
    }
    if (iResultat != LECTURE_REUSSIE) {
        Echec(sErreur);
        EndDialog(hDialogue, IDCANCEL);
        return;
    }
    SendDlgItemMessageA(hDialogue, PRG_AJOUT_BIBLE, PBM_SETPOS, 1000, 0);
    int iLivres = 0;
    // A book is counted wherever the book number differs from the previous verse's. Example: books
    // 0,0,1,1,1 count 2. A book split into two runs would count twice.
    for (size_t i = 0; i < bible.aVersets.size(); i++)
        iLivres += i == 0 || bible.aVersets[i].iLivre != bible.aVersets[i - 1].iLivre;
    char szEtat[300];
    iFormateLibelle(szEtat, sizeof szEtat, 5906, "Format lu : %s ; %d livres, %d versets.", sFormat.c_str(), iLivres,
                    static_cast<int>(bible.aVersets.size()));
    Etat(szEtat);
    std::string sNom, sAuteur, sInformations;
    ProposeEnTete(bible, sSource, sNom, sAuteur, sInformations);
    cConversionCP1252 conversion;
    // The proposed texts are UTF-8 and the edit controls are ANSI, so each is converted to
    // Windows-1252.
    SetDlgItemTextA(hDialogue, EDT_AJOUT_BIBLE_NOM, conversion.sVersCP1252(sNom).c_str());
    SetDlgItemTextA(hDialogue, EDT_AJOUT_BIBLE_AUTEUR, conversion.sVersCP1252(sAuteur).c_str());
    SetDlgItemTextA(hDialogue, EDT_AJOUT_BIBLE_INFORMATIONS, conversion.sVersCP1252(sInformations).c_str());
    ActiveSaisie(true);
    SetFocus(GetDlgItem(hDialogue, EDT_AJOUT_BIBLE_NOM));
    // Selects the whole proposed name so that typing replaces it.
    SendDlgItemMessageA(hDialogue, EDT_AJOUT_BIBLE_NOM, EM_SETSEL, 0, -1);
}

void cDialogueAjoutBible::Ajoute() {
    std::string sNom = sTexteControle(hDialogue, EDT_AJOUT_BIBLE_NOM);
    std::string sFichier = sFichierDuNom(sNom);
    // An empty file name stops here and asks for a name; the dialog stays open.
    if (sFichier.empty()) {
        MessageBoxA(hDialogue, IHMLangue().LibelleDefaut(5910, "Donnez à cette Bible le nom qui la désignera dans le menu Bibles."),
                    pszTitreEchec(), MB_OK | MB_ICONINFORMATION);
        SetFocus(GetDlgItem(hDialogue, EDT_AJOUT_BIBLE_NOM));
        return;
    }
    // Any existing file with that path asks for confirmation, and No is the default button.
    if (GetFileAttributesA(sFichier.c_str()) != INVALID_FILE_ATTRIBUTES) {
        char szQuestion[600];
        iFormateLibelle(szQuestion, sizeof szQuestion, 5907, "Une Bible nommée « %s » existe déjà (%s).\nLa remplacer ?",
                        sNom.c_str(), sFichier.c_str());
        if (MessageBoxA(hDialogue, szQuestion, IHMLangue().LibelleDefaut(5904, "Ajouter une Bible"),
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
            SetFocus(GetDlgItem(hDialogue, EDT_AJOUT_BIBLE_NOM));
            return;
        }
    }
    options.sLangue = cConversionCP1252::sVersUTF8(sNom);
    // The controls hold Windows-1252 and the writer takes UTF-8.
    options.sAuteur = cConversionCP1252::sVersUTF8(sTexteControle(hDialogue, EDT_AJOUT_BIBLE_AUTEUR));
    options.sInformations = cConversionCP1252::sVersUTF8(sTexteControle(hDialogue, EDT_AJOUT_BIBLE_INFORMATIONS));
    std::time_t t = std::time(nullptr);
    // If localtime returns null, the date fields keep the values they held before.
    if (std::tm *pTemps = std::localtime(&t)) {
        options.iJour = pTemps->tm_mday, options.iMois = pTemps->tm_mon + 1, options.iAnnee = pTemps->tm_year + 1900;
        options.iHeure = pTemps->tm_hour, options.iMinute = pTemps->tm_min, options.iSeconde = pTemps->tm_sec;
    }
    // This is kept in a member because the worker reads it and iAjouteBible returns it.
    sFichierEcrit = sFichier;
    ActiveSaisie(false);
    EnableWindow(GetDlgItem(hDialogue, IDCANCEL), FALSE);  // a few moments, then the file is there or not
    char szEtat[300];
    iFormateLibelle(szEtat, sizeof szEtat, 5911, "Écriture de %s...", sFichier.c_str());
    Etat(szEtat);
    Lance(Ecriture);
}

DWORD WINAPI cDialogueAjoutBible::Ecriture(LPVOID p) {
    auto *pDialogue = static_cast<cDialogueAjoutBible *>(p);
    // Cleared on every run, because a retry after unknown characters runs the writing again.
    pDialogue->asAvertissements.clear();
    pDialogue->iResultat = iEcritBibleCompilee(pDialogue->bible, pDialogue->options, pDialogue->sFichierEcrit,
                                               pDialogue->sErreur, pDialogue->asAvertissements, &pDialogue->inconnus);
    PostMessageA(pDialogue->hDialogue, MSG_AJOUT_ECRIT, 0, 0);
    return 0;
}

void cDialogueAjoutBible::Ecrit() {
    Termine();
    EnableWindow(GetDlgItem(hDialogue, IDCANCEL), TRUE);
    if (iResultat == COMPILATION_REUSSIE) {
        EndDialog(hDialogue, IDOK);
        return;
    }
    // The user may allow the unknown characters to be replaced by "?". That runs the writing again
    // with the same file and fields; answering No closes the dialog with IDCANCEL.
    if (iResultat == COMPILATION_INCONNUS) {
        std::string sQuestion = sMessageInconnus(
            IHMLangue().LibelleDefaut(5908, pszQuestionInconnus), inconnus);
        if (iBoiteUnicode(hDialogue, sQuestion, IHMLangue().LibelleDefaut(5904, "Ajouter une Bible"),
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES) {
            options.bRemplacerInconnus = true;
            ActiveSaisie(false);
            Lance(Ecriture);
            return;
        }
        EndDialog(hDialogue, IDCANCEL);
        return;
    }
    // Any other failure leaves the dialog open with the fields enabled, so that the name can be
    // changed and Add tried again.
    Echec(sErreur);
    ActiveSaisie(true);
}

void cDialogueAjoutBible::Annule() {
    // While a worker runs, Cancel only raises the flag and disables itself; the posted result then
    // lets Lu close the dialog.
    if (hTravail) {
        bAnnule = true;  // the worker stops and posts its result, which closes the dialog
        EnableWindow(GetDlgItem(hDialogue, IDCANCEL), FALSE);
        return;
    }
    EndDialog(hDialogue, IDCANCEL);
}

void cDialogueAjoutBible::Echec(const std::string &sRaison) {
    char szTexte[1200];
    // The reason comes first, then the statement that no Bible was written, under the failure
    // caption.
    iFormateLibelle(szTexte, sizeof szTexte, 5912, "%s\n\nAucune Bible n'a été écrite.", sRaison.c_str());
    MessageBoxA(hDialogue, szTexte, pszTitreEchec(), MB_OK | MB_ICONERROR);
}

INT_PTR iAjouteBible(HWND hProprietaire, std::string &sFichierEcrit) {
    char szFichier[MAX_PATH] = "";
    // "Name\0pattern\0...": the description is a label, the patterns are not.
    std::string sFiltre = std::string(IHMLangue().LibelleDefaut(5902, "Bibles (USFM, OSIS, Zefania, SWORD, texte)")) +
                          '\0' + "*.xml;*.osis;*.zef;*.txt;*.tsv;*.csv;*.imp;*.usfm;*.sfm" + '\0' +
                          IHMLangue().LibelleDefaut(5903, "Tous les fichiers") + '\0' + "*.*" + '\0';
    // The filter holds embedded nulls and ends in a double null: the last '\0' appended plus the
    // terminator of c_str().
    OPENFILENAMEA choix = {};
    choix.lStructSize = sizeof(choix);
    choix.hwndOwner = hProprietaire;
    choix.lpstrFilter = sFiltre.c_str();
    choix.lpstrFile = szFichier;
    // nMaxFile counts characters. A longer path makes GetOpenFileNameA fail, and the command
    // returns IDCANCEL.
    choix.nMaxFile = sizeof szFichier;
    choix.lpstrTitle = IHMLangue().LibelleDefaut(5904, "Ajouter une Bible");
    // The working directory is where the Bibles are: the dialog must not change it.
    choix.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameA(&choix)) return IDCANCEL;
    // The chosen path is converted to UTF-8, the form the readers and the dialog take.
    std::string sSource = cConversionCP1252::sVersUTF8(szFichier);
    // A USFM book stands for its folder: every book of the Bible is read.
    std::string sExtension = sSource.substr(sSource.find_last_of('.') == std::string::npos ? sSource.size()
                                                                                            : sSource.find_last_of('.'));
    for (char &c : sExtension) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    // Cuts the path at its last slash or backslash, leaving the folder. Example: C:\B\GEN.usfm
    // becomes C:\B.
    if (sExtension == ".sfm" || sExtension == ".usfm") sSource.erase(sSource.find_last_of("\\/"));
    cDialogueAjoutBible dialogue(sSource);
    INT_PTR iReponse = dialogue.iOuvre(hProprietaire);
    // Copied whatever the answer is. Ajoute sets it before the writing starts, so callers go by
    // IDOK.
    sFichierEcrit = dialogue.sFichierEcrit;
    return iReponse;
}
