/*
 * Keeps the start folder in a static buffer once RetientDossierDepart fixes it, otherwise reads
 * the current directory on each call, and builds paths from it.
 */
#include "settings/dossierdepart.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

#ifdef _WIN32
const char *const pszSeparateur = "\\";
#else
const char *const pszSeparateur = "/";
#endif

bool bSeparateur(char c) { return c == '/' || c == '\\'; }

bool bAbsolu(const char *pszNom) {
    if (bSeparateur(pszNom[0])) return true;
    // Any letter followed by a colon counts as absolute, so such a name is never prefixed with the
    // folder.
    return ((pszNom[0] >= 'A' && pszNom[0] <= 'Z') || (pszNom[0] >= 'a' && pszNom[0] <= 'z')) && pszNom[1] == ':';
}

char szDossierRetenu[1024] = "";  // 1024 bytes
char szDossierCourant[1024] = "";  // 1024 bytes

void LitDossierCourant(char *pszDossier, size_t uTaille) {
    // When getcwd fails, for instance on a path longer than the buffer, "." is used.
    if (!getcwd(pszDossier, uTaille)) std::snprintf(pszDossier, uTaille, ".");
    size_t uLongueur = std::strlen(pszDossier);
    // A root ("/", "C:\\") loses its separator too: paths add their own.
    while (uLongueur > 0 && bSeparateur(pszDossier[uLongueur - 1])) pszDossier[--uLongueur] = '\0';
}

}  // namespace

void RetientDossierDepart() { LitDossierCourant(szDossierRetenu, sizeof szDossierRetenu); }

void OublieDossierDepart() { szDossierRetenu[0] = '\0'; }

const char *pszDossierDepart() {
    if (szDossierRetenu[0]) return szDossierRetenu;
    // Without a retained folder this shared buffer is refilled on every call, so a pointer
    // returned earlier sees the new value.
    LitDossierCourant(szDossierCourant, sizeof szDossierCourant);
    return szDossierCourant;
}

void CheminDepart(const char *pszNom, char *pszChemin, size_t uTaille) {
    if (uTaille == 0) return;
    if (!pszNom) pszNom = "";
    if (bAbsolu(pszNom))
        std::snprintf(pszChemin, uTaille, "%s", pszNom);
    else
        std::snprintf(pszChemin, uTaille, "%s%s%s", pszDossierDepart(), pszSeparateur, pszNom);
}
