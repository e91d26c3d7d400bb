/*
 * Keeps a bounded integer preference in step with the store. The constructor settles the range,
 * the default and the starting value. Reads and writes go through MagasinPreferences(), and each
 * path that meets a value out of range puts the default in its place.
 */
#include "settings/parametrelongint.h"

#include "settings/magasin.h"

cParametreLongInt::cParametreLongInt(const char *pszNom, int32_t bSuiviParametre, int32_t iMinimum,
                                     int32_t iMaximum, int32_t iDefaut, int32_t iInitiale)
    : cParametre(pszNom, bSuiviParametre),
      liMinimum(iMinimum),
      liMaximum(iMaximum > iMinimum ? iMaximum : iMinimum),
      liDefaut(iMinimum),
      liValeurActuelle(iMinimum) {
    if (bDansPlage(iDefaut)) liDefaut = iDefaut;
    liValeurActuelle = liDefaut;
    if (bDansPlage(iInitiale)) {
        // Example: a tracked flag with default 0 and initial 1 gets the mark. With initial 0, the
        // mark that cParametre set for a tracked parameter is cleared.
        bModifie = bSuivi && liDefaut != iInitiale;
        liValeurActuelle = iInitiale;
    }
}

int cParametreLongInt::LitParametre() {
    int32_t iLue = liValeurActuelle;
    // A failed read leaves iLue as it was, so the current value survives.
    if (MagasinPreferences().LitEntier(szNom, &iLue) == 0) liValeurActuelle = iLue;
    if (!bDansPlage(liValeurActuelle)) liValeurActuelle = liDefaut;
    return 0;
}

int cParametreLongInt::EcritParametre() {
    if (!bDansPlage(liValeurActuelle)) liValeurActuelle = liDefaut;
    return MagasinPreferences().EcritEntier(szNom, liValeurActuelle);
}

void cParametreLongInt::ChangeValeur(int32_t iValeur) {
    if (!bDansPlage(iValeur)) return;
    bModifie = bSuivi && liValeurActuelle != iValeur;
    liValeurActuelle = iValeur;
}
