/*
 * Shows the display page's three check boxes and the language list, and writes them back into the
 * shared record on apply. Initialise fills the combo box from ListeLanguesDisponibles and keeps
 * that vector, and Applique turns the selected row back into a file name by indexing the same
 * vector.
 */
#include "settings/win32/pageaffichage.h"

#include <cstdio>

#include "foundation/listedechaines.h"
#include "resources/identifiants.h"

cPageAffichage::cPageAffichage(sEchangeOptions &echangeOptions) : cPageOptions(echangeOptions, 1, DLG_OPTIONS_PAGE2) {}

void cPageAffichage::Initialise() {
    Coche(CHK_SURBRILLANCES, Echange.bSurbrillances);
    Coche(CHK_OCCURRENCES, Echange.bOccurrences);
    Coche(CHK_RETOUR_A_LA_LIGNE, Echange.bRetourALaLigne);
    // The range covers every control id from CHK_OCCURRENCES to TXT_LANGUE, both ends included.
    Traduit(CHK_OCCURRENCES, TXT_LANGUE);
    Traduit(CHK_RETOUR_A_LA_LIGNE, CHK_RETOUR_A_LA_LIGNE);

    langues = ListeLanguesDisponibles();
    HWND hListe = GetDlgItem(hPage, CMB_LANGUE);
    WPARAM uChoisie = 0;
    for (size_t i = 0; i < langues.size(); i++) {
        SendMessageA(hListe, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(langues[i].sNom.c_str()));
        // The match ignores case. When no file matches, row 0 stays selected; when several match,
        // the last one wins.
        if (iCompareSansCasse(langues[i].sFichier.c_str(), Echange.szFichierLangue) == 0) uChoisie = i;
    }
    SendMessageA(hListe, CB_SETCURSEL, uChoisie, 0);
}

void cPageAffichage::Applique() {
    Echange.bSurbrillances = bCoche(CHK_SURBRILLANCES);
    Echange.bOccurrences = bCoche(CHK_OCCURRENCES);
    Echange.bRetourALaLigne = bCoche(CHK_RETOUR_A_LA_LIGNE);
    const LRESULT iChoisie = SendDlgItemMessageA(hPage, CMB_LANGUE, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected, and the record then keeps its
    // previous language file. snprintf cuts a name longer than the buffer.
    if (iChoisie >= 0 && static_cast<size_t>(iChoisie) < langues.size())
        std::snprintf(Echange.szFichierLangue, sizeof Echange.szFichierLangue, "%s",
                      langues[static_cast<size_t>(iChoisie)].sFichier.c_str());
}
