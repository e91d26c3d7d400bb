#include "bible/fichierbible.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "bible/labible.h"

cFichierBible::cFichierBible(const char *pszNom, int *pbSucces, const char *pszDossier)
    : cChaine(""), szFichier(), pBible(nullptr) {
    std::snprintf(szFichier, sizeof szFichier, "%s", pszNom ? pszNom : "");
    if (!pszDossier || std::strcmp(pszDossier, ".") == 0) {
        pBible = new (std::nothrow) cLaBible(szFichier);
    } else {
        std::string sChemin = std::string(pszDossier) + "/" + szFichier;
        pBible = new (std::nothrow) cLaBible(sChemin.c_str());
    }
    int bSucces = pBible && pBible->bValide && pBible->pCartouche;
    if (bSucces) {
        const char *pszLangue = pBible->pCartouche->szLangue;
        size_t uTaille = std::strlen(pszLangue) + 1;
        char *pszCopie = static_cast<char *>(std::malloc(uTaille));
        if (pszCopie) {
            std::memcpy(pszCopie, pszLangue, uTaille);
            std::free(pszValeur);
            pszValeur = pszCopie;
        }
    }
    if (pbSucces) *pbSucces = bSucces;
}

cFichierBible::~cFichierBible() { delete pBible; }
