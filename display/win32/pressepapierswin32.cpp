#include "display/win32/pressepapierswin32.h"

#include <cstdlib>
#include <cstring>

#include "display/textepressepapiers.h"

namespace {

// Puts the text on the open clipboard in the format, through a global block:
// 0, iCodeBloc when no block can be had, iCodeBloc + 1 when it cannot be
// locked or the clipboard refuses it.
int iPoseDonnees(UINT uFormat, const char *pszTexte, int iCodeBloc) {
    size_t uTaille = std::strlen(pszTexte) + 1;
    HGLOBAL hBloc = GlobalAlloc(GMEM_MOVEABLE, uTaille);
    if (!hBloc) return iCodeBloc;
    void *pDonnees = GlobalLock(hBloc);
    if (!pDonnees) {
        GlobalFree(hBloc);
        return iCodeBloc + 1;
    }
    std::memcpy(pDonnees, pszTexte, uTaille);
    GlobalUnlock(hBloc);
    if (!SetClipboardData(uFormat, hBloc)) {
        GlobalFree(hBloc);
        return iCodeBloc + 1;
    }
    return 0;
}

// A NUL-terminated copy (malloc) of what the open clipboard holds in the
// format, read no further than its block; null when it holds nothing there.
char *pszCopieDonnees(UINT uFormat) {
    HANDLE hBloc = GetClipboardData(uFormat);
    if (!hBloc) return nullptr;
    const char *pDonnees = static_cast<const char *>(GlobalLock(hBloc));
    if (!pDonnees) return nullptr;
    size_t uTaille = GlobalSize(hBloc);
    size_t uLongueur = 0;
    while (uLongueur < uTaille && pDonnees[uLongueur]) uLongueur++;
    char *pszCopie = static_cast<char *>(std::malloc(uLongueur + 1));
    if (pszCopie) {
        std::memcpy(pszCopie, pDonnees, uLongueur);
        pszCopie[uLongueur] = '\0';
    }
    GlobalUnlock(hBloc);
    return pszCopie;
}

// Empties the open clipboard and puts both texts on it. Both are made before:
// when one is missing (memory ran out) the clipboard keeps what it held.
int iRemplit(UINT uFormatRtf, const char *pszTexte, const char *pszRtf) {
    if (!pszTexte) return PRESSE_PAPIERS_TEXTE;
    if (!pszRtf) return PRESSE_PAPIERS_RTF;
    EmptyClipboard();
    int iCode = iPoseDonnees(CF_TEXT, pszTexte, PRESSE_PAPIERS_BLOC_TEXTE);
    if (iCode == 0) iCode = iPoseDonnees(uFormatRtf, pszRtf, PRESSE_PAPIERS_BLOC_RTF);
    return iCode;
}

}  // namespace

cPressePapiersWin32::cPressePapiersWin32()
    : uFormatRtf(RegisterClipboardFormatA("Rich Text Format")), hProprietaire(nullptr) {}

bool cPressePapiersWin32::bOuvre() {
    // Opened by a window, which then owns what is put on it: the system may
    // refuse the data of a clipboard emptied without an owner.
    if (OpenClipboard(hProprietaire)) return true;
    uErreurSysteme = GetLastError();
    return false;
}

int cPressePapiersWin32::iFerme(int iCode) {
    if (iCode == PRESSE_PAPIERS_TEXTE || iCode == PRESSE_PAPIERS_RTF)
        uErreurSysteme = ERROR_NOT_ENOUGH_MEMORY;
    else if (iCode != PRESSE_PAPIERS_FAIT)
        uErreurSysteme = GetLastError();
    CloseClipboard();
    return iCode;
}

int cPressePapiersWin32::iRemplace(const char *pszTexte) {
    if (!bOuvre()) return PRESSE_PAPIERS_NON_OUVERT;
    char *pszCRLF = pszAvecCRLF(pszTexte);
    char *pszDocument = pszCRLF ? pszRtf(pszCRLF, 1) : nullptr;
    int iCode = iFerme(iRemplit(uFormatRtf, pszCRLF, pszDocument));
    std::free(pszCRLF);
    std::free(pszDocument);
    return iCode;
}

int cPressePapiersWin32::iAjoute(const char *pszMorceau) {
    if (!bOuvre()) return PRESSE_PAPIERS_NON_OUVERT;
    char *pszAncienTexte = pszCopieDonnees(CF_TEXT);
    char *pszAncienRtf = pszCopieDonnees(uFormatRtf);
    char *pszTexte = pszTexteAjoute(pszAncienTexte, pszMorceau);
    char *pszDocument = pszRtfAjoute(pszAncienRtf, pszAncienTexte, pszMorceau);
    int iCode = iFerme(iRemplit(uFormatRtf, pszTexte, pszDocument));
    std::free(pszAncienTexte);
    std::free(pszAncienRtf);
    std::free(pszTexte);
    std::free(pszDocument);
    return iCode;
}

cPressePapiersWin32 &PressePapiersProgrammeWin32() {
    static cPressePapiersWin32 pressePapiers;
    static cPressePapiers *pInstalle = pInstallePressePapiers(&pressePapiers);
    (void)pInstalle;
    return pressePapiers;
}
