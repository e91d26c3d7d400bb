/*
 * A tracked parameter starts marked as changed. A null name gives an empty key, and keys compare
 * byte for byte.
 */
#include "settings/parametre.h"

#include <cstdio>
#include <cstring>

cParametre::cParametre(const char *pszNom, int32_t bSuiviParametre) : bSuivi(bSuiviParametre), bModifie(bSuiviParametre) {
    std::snprintf(szNom, sizeof szNom, "%s", pszNom ? pszNom : "");
}

int cParametre::EstNomme(const char *pszNom) { return pszNom && std::strcmp(pszNom, szNom) == 0; }
