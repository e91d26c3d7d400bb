/*
 * Builds the main window's title from the product name and version given by ServicesSysteme. If
 * either is null or empty, the title is KVX_NOM_PRODUIT alone. snprintf cuts the title to uTaille.
 */
#include "shell/titrefenetre.h"

#include <cstdio>

#include "foundation/systeme.h"

void ConstruitTitreFenetre(char *pszTitre, size_t uTaille) {
    if (uTaille == 0) return;
    const char *pszNom = ServicesSysteme().pszNomProduit();
    const char *pszVersion = ServicesSysteme().pszVersionProgramme();
    if (!pszNom || !*pszNom || !pszVersion || !*pszVersion)
        std::snprintf(pszTitre, uTaille, "%s", KVX_NOM_PRODUIT);
    else
        std::snprintf(pszTitre, uTaille, "%s v%s — %s", pszNom, pszVersion, KVX_SITE_EDITEUR);
}
