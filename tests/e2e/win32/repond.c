/* Whether the program's main window answers: WM_NULL sent to the first
 * top-level window whose title starts with the text given, waited for at most
 * the milliseconds given (5000 by default). Run inside the program's Wine
 * session by the end-to-end tests.
 *   repond.exe TITRE [MILLISECONDES]
 * Exit code 0: it answered; 1: no answer in time (hung); 2: no such window. */
#include <windows.h>

#include <stdlib.h>
#include <string.h>

static const char *pszTitre;
static HWND hTrouvee;

static BOOL CALLBACK bCherche(HWND hFenetre, LPARAM lParam) {
    char szTitre[256];
    (void)lParam;
    if (GetWindowTextA(hFenetre, szTitre, sizeof szTitre) > 0 && strncmp(szTitre, pszTitre, strlen(pszTitre)) == 0) {
        hTrouvee = hFenetre;
        return FALSE;
    }
    return TRUE;
}

int main(int argc, char **argv) {
    DWORD_PTR uReponse = 0;
    UINT uDelai = argc > 2 ? (UINT)atoi(argv[2]) : 5000;
    if (argc < 2) return 2;
    pszTitre = argv[1];
    EnumWindows(bCherche, 0);
    if (!hTrouvee) return 2;
    return SendMessageTimeoutA(hTrouvee, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, uDelai, &uReponse) ? 0 : 1;
}
