// What the search dialog's OK does with these settings: the model takes them,
// then runs its search (Lance), whose result code is returned.
#pragma once
#include <cstdio>

#include "search/modele.h"
#include "settings/listeparametres.h"
#include "search/recherche.h"

inline int iLanceAvecReglages(cModele &modele, const char *pszExpression, const sReglagesRecherche &r) {
    std::snprintf(modele.szExpression, sizeof modele.szExpression, "%s", pszExpression);
    modele.iSource = r.iSource;
    modele.iModePliage = r.iModePliage;
    modele.bMoinsEgalSauf = r.bMoinsEgalSauf;
    modele.bDebutsDeMots = r.bDebutsDeMots;
    modele.bFinsDeMots = r.bFinsDeMots;
    modele.bIgnoreCaracteresSpeciaux = r.bIgnoreCaracteresSpeciaux;
    modele.iMotifComme = r.iMotifComme;
    modele.bETLogique = r.bETLogique;
    modele.bDansLOrdre = r.bDansLOrdre;
    modele.Moteur.pOptions->Modifie(KVX_CLE_AVEC_PLAGE, r.bAvecPlage);
    modele.Moteur.pOptions->Modifie(KVX_CLE_ETENDUE_PLAGE, r.iEtenduePlage);
    return modele.Lance();
}
