/*
 * Builds and extends the highlight runs of a rich text. Runs are appended only in increasing,
 * non-overlapping order. A per-byte cell array is turned into runs by cutting it wherever the
 * value changes. Both methods return 0 on success, 1 for bad input and 3 when memory runs out;
 * iAjoutePropriete also returns 2 for a run out of order.
 */
#include "display/texteenrichi.h"

#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "display/proprietetexte.h"
#include "foundation/proprieteschaine.h"

namespace {

cListeObjets *pNouvelleListeProprietes() { return new (std::nothrow) cListeObjets(0, 1); }

// The first cell from i on that differs from u (n when none). Most cells are 0
// in long stretches: eight are compared at a time where the processor can.
int32_t iFinEgales(const uint32_t *a, int32_t i, int32_t n, uint32_t u) {
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(u));
    for (; i + 8 <= n; i += 8) {
        __m128i e = _mm_and_si128(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i)), v),
                                  _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i + 4)), v));
        // movemask gives one bit per byte, so 0xFFFF means all eight cells matched; otherwise the
        // scalar loop below finds the exact cell among these eight.
        if (_mm_movemask_epi8(e) != 0xFFFF) break;
    }
#endif
    while (i < n && a[i] == u) i++;
    return i;
}

}  // namespace

int cTexteEnrichi::iAjoutePropriete(cObjet *pPropriete) {
    if (!pPropriete || pPropriete->iType() != TYPE_PROPRIETE_TEXTE) return 1;
    cProprieteTexte *pRun = static_cast<cProprieteTexte *>(pPropriete);
    if (!pProprietes) {
        pProprietes = pNouvelleListeProprietes();
        if (!pProprietes) return 3;
    }
    if (cProprieteTexte *pDernier = static_cast<cProprieteTexte *>(pProprietes->pObjet(-1))) {
        int64_t liFinDernier = static_cast<int64_t>(pDernier->iDebut) + pDernier->iLongueur;
        // A run must start after the last run's start and at or after its end, which is summed in
        // 64 bits so a huge length cannot wrap. With a last run 10 long at 5, a run at 14 returns
        // 2 and one at 15 is kept.
        if (pRun->iDebut <= pDernier->iDebut || pRun->iDebut < liFinDernier) return 2;
    }
    return pProprietes->iAjoute(pRun) == 0 ? 0 : 3;
}

int cTexteEnrichi::iConstruitProprietes(cProprietesChaine *pCellules) {
    if (!pCellules) return 1;
    cListeObjets *pListe = pNouvelleListeProprietes();
    if (!pListe) return 3;
    pProprietes = pListe;
    const uint32_t *auCellules = pCellules->auCellules;
    // A null cell array counts as empty: the list is made but holds no run.
    int32_t iTaille = auCellules ? pCellules->iTaille : 0;
    int32_t iDebut = 0;
    while (iDebut < iTaille) {
        uint32_t uValeur = auCellules[iDebut];
        // Each run covers the cells equal to its first, so cells 0,0,3,3,3 give runs (0,2,0) and
        // (2,3,3).
        const int32_t iFin = iFinEgales(auCellules, iDebut + 1, iTaille, uValeur);
        cProprieteTexte *pRun = new (std::nothrow) cProprieteTexte(iDebut, iFin - iDebut, uValeur);
        if (!pRun) return 3;
        // A run the list refused is freed here, while runs already added stay in the list held by
        // pProprietes.
        if (pListe->iAjoute(pRun) != 0) {
            delete pRun;
            return 3;
        }
        iDebut = iFin;
    }
    return 0;
}
