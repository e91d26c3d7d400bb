#include "display/win32/impression.h"

#include <cmath>
#include <new>

#include "display/action.h"
#include "display/impression.h"
#include "display/imprimepage.h"
#include "display/reference.h"
#include "display/win32/contextegdi.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "settings/erreursysteme.h"
#include "settings/ihmlangue.h"

namespace {

// The print dialog's settings, kept for the next print.
HGLOBAL hModeImprimante = nullptr;
HGLOBAL hNomsImprimante = nullptr;

// Resolution of the screen (dots per inch) when the window cannot tell it.
const int PPP_ECRAN_DEFAUT = 96;

int32_t iArrondi(double d) { return static_cast<int32_t>(std::lround(d)); }

// A print line high and 8 screen units wide on average, in the printer's pixels.
HFONT hCreePolice(double sx, double sy) {
    return CreateFontA(iArrondi(HAUTEUR_LIGNE_IMPRESSION * sy), iArrondi(8 * sx), 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       ANSI_CHARSET, OUT_CHARACTER_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, "Times New Roman");
}

// Plans the result's pages with the printer's font selected, then prints them
// as one document.
int iImprimeResultat(cModele &modele, HDC hImprimante, double sx, double sy) {
    cAction *pAction = modele.pActionCourante;
    cResultats *pResultats = pAction ? pAction->pResultats : nullptr;
    if (!pResultats) return IMPRESSION_SANS_RESULTAT;

    // The plan of this print replaces the result's previous one.
    auto *pPlan = new (std::nothrow) cImpression();
    if (!pPlan) return IMPRESSION_ECHEC;
    delete pResultats->pImpression;
    pResultats->pImpression = pPlan;

    cContexteGDI contexte(hImprimante);
    const int32_t iLargeur = GetDeviceCaps(hImprimante, HORZRES);
    const int32_t iHauteur = GetDeviceCaps(hImprimante, VERTRES);
    const int32_t iLignesParPage = iArrondi(iHauteur / (HAUTEUR_LIGNE_IMPRESSION * sy));
    const int iPlan = pPlan->iPlanifie(*pResultats, contexte, iLargeur - iArrondi(X_TEXTE_VERSET * sx), iLignesParPage);
    if (iPlan != 0) return IMPRESSION_ECHEC;
    if (pPlan->iNombre() == 0) return IMPRESSION_SANS_RESULTAT;

    DOCINFOA document = {};
    document.cbSize = sizeof document;
    document.lpszDocName = IHMLangue().LibelleDefaut(5033, "Impression Dididororuv Tessaradon");
    if (StartDocA(hImprimante, &document) <= 0) {
        AfficheErreurSysteme(GetLastError());
        return IMPRESSION_ECHEC;
    }
    cNomsLivres *pNoms = modele.pNomsBible(pAction->iBible);
    for (int bDerniere = 0; !bDerniere;) {
        if (StartPage(hImprimante) <= 0) {
            AfficheErreurSysteme(GetLastError());
            AbortDoc(hImprimante);
            return IMPRESSION_ECHEC;
        }
        bDerniere = bImprimePageSuivante(*pPlan, *pResultats, pNoms, contexte, sx, sy);
        EndPage(hImprimante);
    }
    EndDoc(hImprimante);
    return IMPRESSION_FAITE;
}

}  // namespace

int Imprime(HWND hProprietaire, cModele &modele) {
    int iPppX = 0, iPppY = 0;
    if (HDC hEcran = GetDC(hProprietaire)) {
        iPppX = GetDeviceCaps(hEcran, LOGPIXELSX);
        iPppY = GetDeviceCaps(hEcran, LOGPIXELSY);
        ReleaseDC(hProprietaire, hEcran);
    }
    if (iPppX <= 0) iPppX = PPP_ECRAN_DEFAUT;
    if (iPppY <= 0) iPppY = PPP_ECRAN_DEFAUT;

    PRINTDLGA dialogue = {};
    dialogue.lStructSize = sizeof dialogue;
    dialogue.hwndOwner = hProprietaire;
    dialogue.hDevMode = hModeImprimante;
    dialogue.hDevNames = hNomsImprimante;
    // The whole result is printed: no selection, no page range; the driver makes
    // the copies and collates them.
    dialogue.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
    const BOOL bOK = PrintDlgA(&dialogue);
    hModeImprimante = dialogue.hDevMode;
    hNomsImprimante = dialogue.hDevNames;
    if (!bOK) return IMPRESSION_ANNULEE;
    if (!dialogue.hDC) return IMPRESSION_ECHEC;

    const double sx = static_cast<double>(GetDeviceCaps(dialogue.hDC, LOGPIXELSX)) / iPppX;
    const double sy = static_cast<double>(GetDeviceCaps(dialogue.hDC, LOGPIXELSY)) / iPppY;
    int iResultat = IMPRESSION_ECHEC;
    if (HFONT hPolice = hCreePolice(sx, sy)) {
        HGDIOBJ hAncienne = SelectObject(dialogue.hDC, hPolice);
        iResultat = iImprimeResultat(modele, dialogue.hDC, sx, sy);
        SelectObject(dialogue.hDC, hAncienne);
        DeleteObject(hPolice);
    } else {
        AfficheErreurSysteme(GetLastError());
    }
    DeleteDC(dialogue.hDC);
    return iResultat;
}

void LibereImpression() {
    if (hModeImprimante) GlobalFree(hModeImprimante);
    if (hNomsImprimante) GlobalFree(hNomsImprimante);
    hModeImprimante = nullptr;
    hNomsImprimante = nullptr;
}
