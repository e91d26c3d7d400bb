#include "search/occurrencesbloc.h"

#include <algorithm>

#include "foundation/tablescaracteres.h"
#include "search/motcle.h"
#include "search/souschaine.h"

namespace {
int bLettre(char c) { return aiLettre[static_cast<unsigned char>(c)] != 0; }

// The first index from i on (below n) whose value is at least x, in values
// that never decrease: steps doubling from i, then a binary search, so that a
// close answer costs a few reads and a far one a logarithm.
size_t uPremierAuMoins(const uint32_t *a, size_t i, size_t n, size_t x) {
    if (i >= n || a[i] >= x) return i;
    size_t uPas = 1;
    while (i + uPas < n && a[i + uPas] < x) {
        i += uPas;
        uPas *= 2;
    }
    const size_t uFin = i + uPas < n ? i + uPas : n;
    return static_cast<size_t>(std::lower_bound(a + i + 1, a + uFin, x) - a);
}
}  // namespace

cOccurrencesBloc::cOccurrencesBloc(const char *pszBlocVoulu, const uint32_t *puDebutsVoulus, int32_t iNombreVoulu,
                                   const uint32_t *puCoupesVoulues, size_t uNombreCoupesVoulu, cMotCle &mot)
    : pszBloc(pszBlocVoulu),
      puDebuts(puDebutsVoulus),
      iNombre(iNombreVoulu),
      puCoupes(puCoupesVoulues),
      uNombreCoupes(puCoupesVoulues ? uNombreCoupesVoulu : 0),
      pszMot(mot.pszCle()),
      uLongueur(mot.iLongueurMot > 0 ? static_cast<size_t>(mot.iLongueurMot) : 0),
      bDebutMot(mot.bDebutMot),
      bFinMot(mot.bFinMot),
      uPosition(0),
      iVerset(0),
      uCurseurDebut(0),
      uCurseurFin(0) {}

int cOccurrencesBloc::bCoupe(size_t &uCurseur, size_t uPlace) const {
    uCurseur = uPremierAuMoins(puCoupes, uCurseur, uNombreCoupes, uPlace);
    return uCurseur < uNombreCoupes && puCoupes[uCurseur] == uPlace;
}

int cOccurrencesBloc::bAccepte(size_t uTrouve, size_t uDebut) {
    if (bDebutMot && uTrouve > uDebut && bLettre(pszBloc[uTrouve - 1]) && !bCoupe(uCurseurDebut, uTrouve)) return 0;
    const size_t uApres = uTrouve + uLongueur;
    if (bFinMot && bLettre(pszBloc[uApres]) && !bCoupe(uCurseurFin, uApres)) return 0;
    return 1;
}

int cOccurrencesBloc::bSuivant(int32_t &iVersetTrouve, int32_t &iOccurrences) {
    if (uLongueur == 0 || iNombre <= 0) return 0;
    const size_t uTotal = puDebuts[iNombre];
    int32_t iNombreTrouve = 0;
    while (uPosition < uTotal) {
        const char *f = pszTrouveSousChaine(pszBloc + uPosition, uTotal - uPosition, pszMot, uLongueur);
        if (!f) {
            uPosition = uTotal;
            break;
        }
        const size_t uTrouve = static_cast<size_t>(f - pszBloc);
        if (uTrouve >= puDebuts[iVerset + 1]) {
            // A later verse: the one before the first that starts after the occurrence.
            if (iNombreTrouve) {
                uPosition = uTrouve;  // the verse counted so far is done; this occurrence is read again
                break;
            }
            iVerset = static_cast<int32_t>(
                          uPremierAuMoins(puDebuts, static_cast<size_t>(iVerset) + 1, static_cast<size_t>(iNombre) + 1,
                                          uTrouve + 1)) -
                      1;
        }
        uPosition = uTrouve + 1;
        if (bAccepte(uTrouve, puDebuts[iVerset])) iNombreTrouve++;
    }
    if (!iNombreTrouve) return 0;
    iVersetTrouve = iVerset;
    iOccurrences = iNombreTrouve;
    return 1;
}
