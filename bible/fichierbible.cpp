/*
 * An entry of the catalogue that owns its loaded Bible and its path, and keeps the Bible's
 * language as its own text. The constructor either loads the whole Bible or only checks the
 * structure and reads the header. iChargeBible later loads the Bible on demand, LibereBible drops
 * it again, and pRemplaceBible hands over a reloaded one. Diagnostic keeps the first refusal,
 * after which every later load fails at once.
 */
#include "bible/fichierbible.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "bible/labible.h"
#include "bible/structurebible.h"

cFichierBible::cFichierBible(const char *pszNom, int *pbSucces, const char *pszDossier, int bEnteteSeul)
    : cChaine(""), szFichier(), pBible(nullptr), uDernierUsage(0), pChemin(nullptr) {
    EffaceDiagnostic(Diagnostic);
    // Names longer than 263 bytes are cut.
    std::snprintf(szFichier, sizeof szFichier, "%s", pszNom ? pszNom : "");
    if (!pszDossier || std::strcmp(pszDossier, ".") == 0)
        pChemin = new (std::nothrow) cChaine(szFichier);
    else
        pChemin = new (std::nothrow) cChaine((std::string(pszDossier) + "/" + szFichier).c_str());
    int bSucces = 0;
    if (!bEnteteSeul) {
        bSucces = iChargeBible() == 0;
    } else if (pChemin && pChemin->pszTexte()) {
        cCartoucheBible *pCartouche = pVerifieStructureBible(pChemin->pszTexte(), Diagnostic);
        if (pCartouche) PrendLangue(pCartouche->szLangue);
        bSucces = pCartouche != nullptr;
        // The header returned by the check is owned here, and only its language is kept.
        delete pCartouche;
    }
    if (pbSucces) *pbSucces = bSucces;
}

cFichierBible::~cFichierBible() {
    delete pBible;
    delete pChemin;
}

int cFichierBible::iChargeBible() {
    if (pBible) return 0;
    if (bRefusee()) return 1;
    if (!pChemin || !pChemin->pszTexte()) {
        NoteDiagnostic(Diagnostic, CAUSE_BIBLE_MEMOIRE, 0, nullptr);
        return 1;
    }
    pBible = new (std::nothrow) cLaBible(pChemin->pszTexte());
    // A Bible is kept only when it reports itself valid and has a header; any other result is
    // deleted below.
    if (pBible && pBible->bValide && pBible->pCartouche) {
        PrendLangue(pBible->pCartouche->szLangue);
        return 0;
    }
    if (pBible)
        Diagnostic = pBible->Diagnostic;
    else
        NoteDiagnostic(Diagnostic, CAUSE_BIBLE_MEMOIRE, 0, nullptr);
    delete pBible;
    pBible = nullptr;
    return 1;
}

void cFichierBible::LibereBible() {
    delete pBible;
    pBible = nullptr;
}

std::string cFichierBible::sMessageRefus() const {
    char szMessage[TAILLE_MESSAGE_BIBLE];
    iFormateDiagnostic(szMessage, sizeof szMessage, szFichier, Diagnostic);
    return szMessage;
}

cLaBible *cFichierBible::pRemplaceBible(cFichierBible &nouvelle) {
    cLaBible *pAncienne = pBible;
    pBible = nouvelle.pBible;
    // Nulling the other entry's pointer keeps its destructor from deleting the Bible that is now
    // owned here.
    nouvelle.pBible = nullptr;
    Diagnostic = nouvelle.Diagnostic;
    PrendLangue(nouvelle.pszTexte() ? nouvelle.pszTexte() : "");
    return pAncienne;
}

void cFichierBible::PrendLangue(const char *pszLangue) {
    size_t uTaille = std::strlen(pszLangue) + 1;
    char *pszCopie = static_cast<char *>(std::malloc(uTaille));
    // The copy is made before the old text is freed, so a failed allocation leaves the previous
    // language in place.
    if (!pszCopie) return;
    std::memcpy(pszCopie, pszLangue, uTaille);
    std::free(pszValeur);
    pszValeur = pszCopie;
}
