/*
 * Prints the current result. Imprime reads the screen's resolution, runs the print dialog with the
 * settings kept from the last print, creates a scaled font and hands the printer's context to
 * iImprimeSur. iImprimeSur builds a new print plan on the result, computes the page geometry and
 * runs one GDI job, page by page, drawing each page's verses and then its head and foot. Any
 * failure after the job has started ends it and shows the system's reason.
 */
#include "display/win32/impression.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "bible/listebibles.h"
#include "display/action.h"
#include "display/geometriepage.h"
#include "display/impression.h"
#include "display/imprimepage.h"
#include "display/reference.h"
#include "display/win32/contextegdi.h"
#include "search/modele.h"
#include "foundation/systeme.h"
#include "search/resultats.h"
#include "settings/erreursysteme.h"
#include "settings/ihmlangue.h"

namespace {

// The print dialog's settings, kept for the next print.
HGLOBAL hModeImprimante = nullptr;
// PrintDlgA may replace these handles, so they are taken back from the dialog's structure after
// each call.
HGLOBAL hNomsImprimante = nullptr;

// Resolution of the screen (dots per inch) when the window cannot tell it.
const int PPP_ECRAN_DEFAUT = 96;

int32_t iArrondi(double d) { return static_cast<int32_t>(std::lround(d)); }

// A print line high and 8 screen units wide on average, in the printer's pixels.
HFONT hCreePolice(double sx, double sy) {
    // Example: with a 600-dpi printer and a 96-dpi screen, sx is 6.25, so the average character
    // width is 50 printer pixels.
    return CreateFontA(iArrondi(HAUTEUR_LIGNE_IMPRESSION * sy), iArrondi(8 * sx), 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       ANSI_CHARSET, OUT_CHARACTER_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, "Times New Roman");
}

// Says that the print failed, with the system's reason; nothing more is printed.
int iEchecImpression(DWORD uCode) {
    cIHMLangue &langue = IHMLangue();
    char szRaison[512] = "";  // 512 bytes
    // A code of 0 leaves the reason empty, and then no blank lines follow the sentence.
    if (uCode != 0) ServicesSysteme().TexteErreurSysteme(uCode, szRaison, sizeof szRaison);
    char szTexte[1024];  // 1024 bytes
    std::snprintf(szTexte, sizeof szTexte, "%s%s%s", langue.LibelleDefaut(5653, "L'impression a échoué."),
                  szRaison[0] ? "\n\n" : "", szRaison);
    iBoiteMessage(szTexte, langue.LibelleDefaut(5033, "Impression Dididororuv Tessaradon"),
                  BOITE_OK | BOITE_ICONE_ATTENTION);
    return IMPRESSION_ECHEC;
}

sPapier PapierImprimante(HDC hImprimante) {
    // Printable size, physical paper size, the printable area's offsets and dots per inch, in that
    // order.
    return sPapier{GetDeviceCaps(hImprimante, HORZRES),        GetDeviceCaps(hImprimante, VERTRES),
                   GetDeviceCaps(hImprimante, PHYSICALWIDTH),  GetDeviceCaps(hImprimante, PHYSICALHEIGHT),
                   GetDeviceCaps(hImprimante, PHYSICALOFFSETX), GetDeviceCaps(hImprimante, PHYSICALOFFSETY),
                   GetDeviceCaps(hImprimante, LOGPIXELSX),     GetDeviceCaps(hImprimante, LOGPIXELSY)};
}

}  // namespace

int iImprimeSur(HDC hImprimante, cModele &modele, double sx, double sy) {
    cAction *pAction = modele.pActionCourante;
    cResultats *pResultats = pAction ? pAction->pResultats : nullptr;
    // Without a current action or result there is nothing to plan, and no job is started.
    if (!pResultats) return IMPRESSION_SANS_RESULTAT;

    // The plan of this print replaces the result's previous one.
    auto *pPlan = new (std::nothrow) cImpression();
    if (!pPlan) return IMPRESSION_ECHEC;
    // The earlier plan is deleted only after the new one exists, so a failed allocation leaves it
    // in place.
    delete pResultats->pImpression;
    pResultats->pImpression = pPlan;

    cContexteGDI contexte(hImprimante);
    const sGeometriePage page = GeometriePage(PapierImprimante(hImprimante), sy);
    const int iPlan =
        pPlan->iPlanifie(*pResultats, contexte, page.iLargeur - iArrondi(X_TEXTE_VERSET * sx), page.iLignesVersets);
    if (iPlan != 0) return IMPRESSION_ECHEC;
    // An empty plan returns before StartDocA, so no blank page reaches the printer.
    if (pPlan->iNombre() == 0) return IMPRESSION_SANS_RESULTAT;

    cNomsLivres *pNoms = modele.pNomsBible(pAction->iBible);
    cFichierBible *pBible = modele.pBibles ? modele.pBibles->pFichier(pAction->iBible) : nullptr;
    char szTete[512];  // the keywords or the passage, and the Bible's name
    TexteTeteImpression(*pResultats, pNoms, pBible ? pBible->pszTexte() : nullptr, szTete, sizeof szTete);

    DOCINFOA document = {};
    document.cbSize = sizeof document;
    document.lpszDocName = IHMLangue().LibelleDefaut(5033, "Impression Dididororuv Tessaradon");
    if (StartDocA(hImprimante, &document) <= 0) return iEchecImpression(GetLastError());
    // The verses' first line is the origin: the margins and the head lie before it.
    SetViewportOrgEx(hImprimante, page.iGauche, page.iHaut + iArrondi(page.iYVersets * sy), nullptr);
    // The loop always runs at least once; the return value of bImprimePageSuivante ends it after
    // the page just printed. Head and foot are drawn after the verses, with iPage and the plan's
    // iNombre.
    for (int32_t iPage = 1, bDerniere = 0; !bDerniere; iPage++) {
        if (StartPage(hImprimante) <= 0) {
            const DWORD uCode = GetLastError();
            // The error code is read before AbortDoc, whose own calls could overwrite it.
            AbortDoc(hImprimante);
            return iEchecImpression(uCode);
        }
        bDerniere = bImprimePageSuivante(*pPlan, *pResultats, pNoms, contexte, sx, sy);
        ImprimeTeteEtPied(contexte, szTete, iPage, pPlan->iNombre(), page.iYTete, page.iYPied, page.iLargeur, sy);
        if (EndPage(hImprimante) <= 0) {
            const DWORD uCode = GetLastError();
            AbortDoc(hImprimante);
            return iEchecImpression(uCode);
        }
    }
    if (EndDoc(hImprimante) <= 0) return iEchecImpression(GetLastError());
    return IMPRESSION_FAITE;
}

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

    // Printer dots per screen dot: 600 dpi over 96 gives 6.25, the factor that scales every
    // screen-unit size.
    const double sx = static_cast<double>(GetDeviceCaps(dialogue.hDC, LOGPIXELSX)) / iPppX;
    const double sy = static_cast<double>(GetDeviceCaps(dialogue.hDC, LOGPIXELSY)) / iPppY;
    int iResultat = IMPRESSION_ECHEC;
    if (HFONT hPolice = hCreePolice(sx, sy)) {
        // The old font is put back before DeleteObject, because a GDI object should not be deleted
        // while it is selected.
        HGDIOBJ hAncienne = SelectObject(dialogue.hDC, hPolice);
        iResultat = iImprimeSur(dialogue.hDC, modele, sx, sy);
        SelectObject(dialogue.hDC, hAncienne);
        DeleteObject(hPolice);
    } else {
        AfficheErreurSysteme(GetLastError());
    }
    // PD_RETURNDC made the dialog create this context, so each path that got one deletes it here.
    DeleteDC(dialogue.hDC);
    return iResultat;
}

void LibereImpression() {
    if (hModeImprimante) GlobalFree(hModeImprimante);
    if (hNomsImprimante) GlobalFree(hNomsImprimante);
    hModeImprimante = nullptr;
    hNomsImprimante = nullptr;
}
