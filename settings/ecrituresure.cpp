#include "settings/ecrituresure.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "foundation/fluxcrlf.h"
#include "foundation/systeme.h"
#include "settings/formatlibelle.h"
#include "settings/remplacefichier.h"

namespace {

char *pszCopie(const char *pszTexte, const char *pszSuffixe) {
    const size_t uTaille = std::strlen(pszTexte) + std::strlen(pszSuffixe) + 1;
    char *pszResultat = static_cast<char *>(std::malloc(uTaille));
    if (pszResultat) std::snprintf(pszResultat, uTaille, "%s%s", pszTexte, pszSuffixe);
    return pszResultat;
}

}  // namespace

cEcritureSure::cEcritureSure(const char *pszCheminVoulu, bool bCRLF)
    : pszChemin(pszCopie(pszCheminVoulu ? pszCheminVoulu : "", "")),
      pszTemporaire(pszCopie(pszCheminVoulu ? pszCheminVoulu : "", ".tmp")),
      pFichier(nullptr),
      bTemporaireCree(0) {
    szRaison[0] = '\0';
    if (!pszChemin || !pszTemporaire) {
        NoteEchec(ENOMEM);
        return;
    }
    errno = 0;
    pFichier = bCRLF ? pOuvreFichierCRLF(pszTemporaire) : std::fopen(pszTemporaire, "wb");
    if (pFichier)
        bTemporaireCree = 1;
    else
        NoteEchec(ServicesSysteme().uDerniereErreur());
}

cEcritureSure::~cEcritureSure() {
    if (pFichier) std::fclose(pFichier);
    // Only a file made here is removed: a file or folder of that name found
    // in the way is not ours.
    if (bTemporaireCree) std::remove(pszTemporaire);
    std::free(pszChemin);
    std::free(pszTemporaire);
}

int cEcritureSure::iTermine() {
    if (!pFichier) return -1;
    // A write that failed earlier left its flag on the stream, and its code
    // as the last error; otherwise the flush may still fail.
    bool bEcrit = !std::ferror(pFichier);
    if (bEcrit) {
        errno = 0;
        bEcrit = std::fflush(pFichier) == 0;
    }
    if (!bEcrit) NoteEchec(ServicesSysteme().uDerniereErreur());
    const int iFermeture = std::fclose(pFichier);
    pFichier = nullptr;
    if (bEcrit && iFermeture != 0) {
        NoteEchec(ServicesSysteme().uDerniereErreur());
        bEcrit = false;
    }
    if (!bEcrit) {
        std::remove(pszTemporaire);
        bTemporaireCree = 0;
        return -1;
    }
    const int iRemplacement = iRemplaceFichier(pszTemporaire, pszChemin);
    if (iRemplacement != 0) {
        NoteEchec(static_cast<unsigned long>(iRemplacement));
        std::remove(pszTemporaire);
        bTemporaireCree = 0;
        return iRemplacement;
    }
    bTemporaireCree = 0;
    return 0;
}

void cEcritureSure::NoteEchec(unsigned long uCode) {
    if (szRaison[0]) return;
    // A stream may fail without a system code (a short write): errno then tells why.
    if (uCode != 0) ServicesSysteme().TexteErreurSysteme(uCode, szRaison, sizeof szRaison);
    if (!szRaison[0] && errno != 0) std::snprintf(szRaison, sizeof szRaison, "%s", std::strerror(errno));
    if (!szRaison[0]) std::snprintf(szRaison, sizeof szRaison, "%s", std::strerror(EIO));
    // System texts end with a line break that a message does not need.
    size_t uLongueur = std::strlen(szRaison);
    while (uLongueur > 0 && (szRaison[uLongueur - 1] == '\n' || szRaison[uLongueur - 1] == '\r'))
        szRaison[--uLongueur] = '\0';
}

void cEcritureSure::AfficheEchec() const { AfficheEchecEcriture(pszChemin ? pszChemin : "", szRaison); }

void AfficheEchecEcriture(const char *pszChemin, const char *pszRaison) {
    char szTexte[1400];  // 1400 bytes: a path, the reason and the sentence
    iFormateLibelle(szTexte, sizeof szTexte, 5620,
                    "Le fichier « %s » n'a pas pu être écrit ; s'il existait, il est resté tel quel.\n\n%s",
                    pszChemin, pszRaison);
    iBoiteMessage(szTexte, KVX_NOM_PRODUIT, BOITE_OK | BOITE_ICONE_ATTENTION);
}
