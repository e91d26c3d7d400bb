// What the search dialog's OK does with these settings: the model takes them,
// then runs its search (Lance), whose result code is returned.
#pragma once
#include <cstdio>

#include "search/modele.h"

inline int iLanceAvecReglages(cModele &modele, const char *pszExpression, const sReglagesRecherche &r) {
    std::snprintf(modele.szExpression, sizeof modele.szExpression, "%s", pszExpression);
    modele.PrendReglages(r);
    return modele.Lance();
}
