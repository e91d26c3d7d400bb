#include "search/motcleics.h"

#include <cstring>

#include "foundation/tablescaracteres.h"

namespace {
int bPonctuation(char c) { return aiPonctuation[static_cast<unsigned char>(c)] != 0; }
int bLettre(char c) { return aiLettre[static_cast<unsigned char>(c)] != 0; }
}  // namespace

cMotCleICS::cMotCleICS(const char *pszSource, int32_t n, int bSaufVoulu, int bDebutVoulu, int bFinVoulu,
                       int32_t iModePliage)
    : cMotCle(pszSource, n, bSaufVoulu, bDebutVoulu, bFinVoulu, iModePliage), pszDebutSaisi(nullptr), pszFinSaisi(nullptr) {
    if (!pszValeur) return;
    SupprimePonctuation();
    iLongueurMot = static_cast<int32_t>(std::strlen(pszValeur));
    FixeDrapeauxAlignement(bDebutVoulu, bFinVoulu);
    if (!pszSaisi) return;
    const char *pszFin = pszSaisi + std::strlen(pszSaisi);
    pszDebutSaisi = pszSaisi;
    while (pszDebutSaisi < pszFin && bPonctuation(*pszDebutSaisi)) pszDebutSaisi++;
    pszFinSaisi = pszFin;
    while (pszFinSaisi > pszDebutSaisi && bPonctuation(pszFinSaisi[-1])) pszFinSaisi--;
    if (pszDebutSaisi == pszFin) pszFinSaisi = pszSaisi;
}

int cMotCleICS::iCherchePremiere(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules) {
    return iCherche(pszCherche, pszAffiche, pCellules, 0);
}

int cMotCleICS::iChercheToutes(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules) {
    return iCherche(pszCherche, pszAffiche, pCellules, 1);
}

int cMotCleICS::iCherche(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules, int bToutes) {
    size_t uLongueur = 0;
    const char *p = pszDebutRecherche(pszCherche, uLongueur);
    if (!p || !pszAffiche) return iResultat(0);
    const char *pszFin = pszCherche + uLongueur;
    const char *D = pszAffiche;
    // Cursor of the mapping from searched positions to displayed ones: s is the
    // position in the searched text of the non-punctuation byte at D[d].
    int32_t s = 0, d = 0;
    int32_t iFinPrecedente = 0;  // end of the span of the previous accepted occurrence
    int iNombre = 0;
    for (const char *f; (f = pszOccurrence(p, pszFin)) != nullptr; p = f + 1) {
        const int32_t iPosition = static_cast<int32_t>(f - pszCherche);
        // Past the displayed bytes that stand before the occurrence, counting
        // those that are not punctuation, then past the punctuation before it.
        while (s < iPosition && D[d] != '\0') s += !bPonctuation(D[d++]);
        while (bPonctuation(D[d])) d++;
        if (D[d] == '\0') break;  // the searched text does not come from this displayed text

        if (bDebutMot && d > 0 && bLettre(D[d - 1])) continue;

        // Leading widening: the run of punctuation just before the occurrence,
        // matched backwards against the keyword's own leading punctuation.
        int32_t iDebut = d;
        if (!bDebutMot && d > 0 && pszSaisi) {
            int32_t iDebutRun = d;
            while (iDebutRun > iFinPrecedente && bPonctuation(D[iDebutRun - 1])) iDebutRun--;
            int32_t k = static_cast<int32_t>(pszDebutSaisi - pszSaisi) - 1;
            for (int32_t j = d - 1; j >= iDebutRun && k >= 0; j--) {
                int32_t kk = k;
                while (kk >= 0 && pszSaisi[kk] != D[j]) kk--;
                if (kk >= 0) {
                    iDebut = j;
                    k = kk - 1;
                }
            }
        }

        // Core: one displayed byte per keyword byte, with the punctuation between them.
        int32_t iFin = d + 1;
        for (int32_t iReste = iLongueurMot - 1; iReste > 0 && D[iFin] != '\0'; iReste--) {
            while (bPonctuation(D[iFin])) iFin++;
            if (D[iFin] != '\0') iFin++;
        }

        if (bFinMot && bLettre(D[iFin])) continue;
        if (bSauf) return 0;

        // Trailing widening: each trailing punctuation byte of the keyword is looked
        // for in the run of punctuation that follows.
        if (!bFinMot && pszFinSaisi)
            for (const char *c = pszFinSaisi; *c; c++) {
                if (!bPonctuation(D[iFin])) continue;
                int32_t j = iFin;
                while (bPonctuation(D[j]) && D[j] != *c) j++;
                if (D[j] == *c) iFin = j + 1;
            }

        Marque(pCellules, iDebut, iFin - iDebut, iPosition, bToutes);
        iFinPrecedente = iFin;
        iNombre++;
        if (!bToutes) break;
    }
    return iResultat(iNombre);
}
