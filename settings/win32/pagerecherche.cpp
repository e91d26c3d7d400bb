/*
 * Search page: four check boxes copied to and from the record, plus the history length. The length
 * is not in the record: it is read from and written to Historique's parameter, and the history is
 * resized on apply.
 */
#include "settings/win32/pagerecherche.h"

#include <cstdio>

#include "resources/identifiants.h"
#include "settings/erreursysteme.h"
#include "settings/parametrelongint.h"

cPageRecherche::cPageRecherche(sEchangeOptions &echangeOptions, cHistorique &historiqueUtilise)
    : cPageOptions(echangeOptions, 3, DLG_OPTIONS_PAGE4), Historique(historiqueUtilise) {}

void cPageRecherche::Initialise() {
    Coche(CHK_DECOCHER_RECHERCHE, Echange.bDecocherRecherche);
    Coche(CHK_DECOCHER_CONSULTATION, Echange.bDecocherConsultation);
    Coche(CHK_TOUTE_LA_BIBLE, Echange.bToujoursToutelaBible);
    Coche(CHK_OU_TOUTES_OCCURRENCES, Echange.bOuToutesOccurrences);
    char szLongueur[16];
    std::snprintf(szLongueur, sizeof szLongueur, "%d",
                  static_cast<int>(Historique.pLongueurMax ? Historique.pLongueurMax->Valeur() : 0));
    // Four characters at most, enough for 1000.
    SendDlgItemMessageA(hPage, EDT_LONGUEUR_HISTORIQUE, EM_LIMITTEXT, 4, 0);
    if (!SetDlgItemTextA(hPage, EDT_LONGUEUR_HISTORIQUE, szLongueur)) AfficheErreurSysteme(GetLastError());
    Traduit(CHK_DECOCHER_RECHERCHE, TXT_LONGUEUR_HISTORIQUE);
    Traduit(TXT_PLAGE_HISTORIQUE, TXT_PLAGE_HISTORIQUE);
    AjusteGroupe(GRP_HISTORIQUE);
}

void cPageRecherche::Applique() {
    Echange.bDecocherRecherche = bCoche(CHK_DECOCHER_RECHERCHE);
    Echange.bDecocherConsultation = bCoche(CHK_DECOCHER_CONSULTATION);
    Echange.bToujoursToutelaBible = bCoche(CHK_TOUTE_LA_BIBLE);
    Echange.bOuToutesOccurrences = bCoche(CHK_OU_TOUTES_OCCURRENCES);
    BOOL bNombre = FALSE;
    // The value is parsed as unsigned. Text with a sign or other non-digits sets bNombre to false,
    // and nothing changes.
    const UINT uLongueur = GetDlgItemInt(hPage, EDT_LONGUEUR_HISTORIQUE, &bNombre, FALSE);
    if (!bNombre || !Historique.pLongueurMax) return;
    // Outside 2..1000 the parameter keeps its value; the history follows it at once.
    Historique.pLongueurMax->ChangeValeur(static_cast<int32_t>(uLongueur));
    // The history is resized to the value the parameter kept, not the typed one, so an
    // out-of-range entry leaves its length unchanged.
    Historique.iRedimensionne(Historique.pLongueurMax->Valeur(), 1);
}
