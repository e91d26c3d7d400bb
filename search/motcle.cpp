/*
 * Matches one search keyword against a verse's text and highlights what it finds. The constructor
 * keeps the keyword as typed for display and folds its own copy with the chosen folding table, so
 * the verse text passed to the searches is presumably folded the same way. iCherche drives a
 * search: pszDebutRecherche gives the start offset, pszOccurrence finds each candidate, bAccepte
 * applies the word-start and word-end rules, and Marque highlights the span and records iPremiere.
 * An excluded keyword turns any accepted occurrence into an immediate 0.
 */
#include "search/motcle.h"

#include <cstdlib>
#include <cstring>

#include "foundation/proprieteschaine.h"
#include "foundation/tablescaracteres.h"
#include "search/souschaine.h"
#include "search/tables.h"

namespace {
int bEstLettre(char c) { return aiLettre[static_cast<unsigned char>(c)] != 0; }
}  // namespace

// A negative n is taken as 0, giving an empty keyword that iCherche never finds.
cMotCle::cMotCle(const char *pszSource, int32_t n, int bSaufVoulu, int bDebutVoulu, int bFinVoulu,
                 int32_t iModePliage)
    : cChaine(pszSource, n < 0 ? 0 : static_cast<size_t>(n)),
      pszSaisi(nullptr),
      iLongueurMot(0),
      bSauf(0),
      bDebutMot(0),
      bFinMot(0),
      iSurbrillance(0),
      iDepart(0),
      iPremiere(-1) {
    if (!pszValeur) return;
    size_t uLongueur = std::strlen(pszValeur);
    // The as-typed copy is taken before folding so pszConcateneA can rebuild the expression as the
    // user wrote it.
    pszSaisi = static_cast<char *>(std::malloc(uLongueur + 1));
    if (pszSaisi) std::memcpy(pszSaisi, pszValeur, uLongueur + 1);
    iLongueurMot = static_cast<int32_t>(uLongueur);
    if (const unsigned char *pucTable = pucTablePliage(iModePliage))
        for (size_t i = 0; i < uLongueur; i++)
            pszValeur[i] = static_cast<char>(pucTable[static_cast<unsigned char>(pszValeur[i])]);
    FixeDrapeauxAlignement(bDebutVoulu, bFinVoulu);
    bSauf = bSaufVoulu;
}

cMotCle::~cMotCle() { std::free(pszSaisi); }

void cMotCle::FixeDrapeauxAlignement(int bDebutVoulu, int bFinVoulu) {
    // A boundary rule only applies when the keyword's own edge character is a letter.
    bDebutMot = bDebutVoulu && iLongueurMot > 0 && bEstLettre(pszValeur[0]);
    bFinMot = bFinVoulu && iLongueurMot > 0 && bEstLettre(pszValeur[iLongueurMot - 1]);
}

char *cMotCle::pszConcateneA(char *pszDestination) {
    // The "-" prefix marks an excluded keyword in the rebuilt expression.
    if (bSauf) std::strcat(pszDestination, "-");
    if (pszSaisi) return std::strcat(pszDestination, pszSaisi);
    return cChaine::pszConcateneA(pszDestination);
}

const char *cMotCle::pszDebutRecherche(const char *pszCherche, size_t &uLongueur) const {
    // An empty keyword would be found everywhere: it is never found.
    if (!pszCherche || !pszValeur || iLongueurMot <= 0) return nullptr;
    uLongueur = std::strlen(pszCherche);
    // A start offset past the end of the text means nothing is searched.
    if (iDepart < 0 || static_cast<size_t>(iDepart) > uLongueur) return nullptr;
    return pszCherche + iDepart;
}

const char *cMotCle::pszOccurrence(const char *p, const char *pszFin) const {
    return pszTrouveSousChaine(p, static_cast<size_t>(pszFin - p), pszValeur, static_cast<size_t>(iLongueurMot));
}

int cMotCle::bAccepte(const char *pszCherche, const char *f) const {
    if (bDebutMot && f > pszCherche && bEstLettre(f[-1])) return 0;
    // At the end of the text this reads the terminating null.
    if (bFinMot && bEstLettre(f[iLongueurMot])) return 0;
    return 1;
}

void cMotCle::Marque(cProprietesChaine *pCellules, int32_t iDebut, int32_t iLongueur, int32_t iPosition,
                     int bToutes) {
    // A span that does not fit the cells is dropped silently (iFixePlage refuses it).
    if (pCellules) pCellules->iFixePlage(iDebut, iLongueur, iSurbrillance);
    // In all-occurrences mode iPremiere keeps the first position found; otherwise it takes the
    // latest.
    if (!bToutes || iPremiere < 0) iPremiere = iPosition;
}

int cMotCle::iCherche(const char *pszCherche, cProprietesChaine *pCellules, int bToutes) {
    size_t uLongueur = 0;
    const char *p = pszDebutRecherche(pszCherche, uLongueur);
    int iNombre = 0;
    if (p) {
        const char *pszFin = pszCherche + uLongueur;
        // Restarting at f + 1 lets matches overlap: "aa" in "aaa" is found at 0 and at 1.
        for (const char *f; (f = pszOccurrence(p, pszFin)) != nullptr; p = f + 1) {
            if (!bAccepte(pszCherche, f)) continue;
            // An excluded keyword fails the whole verse as soon as one accepted occurrence
            // appears, before anything is highlighted.
            if (bSauf) return 0;
            int32_t iPosition = static_cast<int32_t>(f - pszCherche);
            Marque(pCellules, iPosition, iLongueurMot, iPosition, bToutes);
            iNombre++;
            if (!bToutes) break;
        }
    }
    return iResultat(iNombre);
}

int cMotCle::iCherchePremiere(const char *pszCherche, const char *, cProprietesChaine *pCellules) {
    return iCherche(pszCherche, pCellules, 0);
}

int cMotCle::iChercheToutes(const char *pszCherche, const char *, cProprietesChaine *pCellules) {
    return iCherche(pszCherche, pCellules, 1);
}
