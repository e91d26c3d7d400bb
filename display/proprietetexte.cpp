#include "display/proprietetexte.h"

#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/listeobjets.h"
#include "foundation/proprieteschaine.h"

namespace {

// Slots are handed out from blocks that are kept for the whole run, each
// block's first slot linking to the block before; a freed slot goes on the
// list of free ones, which is served first.
union uCase {
    uCase *pSuivante;
    alignas(cProprieteTexte) unsigned char aucOctets[sizeof(cProprieteTexte)];
};

const std::size_t NOMBRE_CASES_BLOC = 4096;

uCase *pLibres = nullptr;
uCase *pBloc = nullptr;
std::size_t uUtiliseesBloc = NOMBRE_CASES_BLOC;

}  // namespace

void *cProprieteTexte::operator new(std::size_t uTaille) noexcept {
    // A derived class of another size is served by the heap.
    if (uTaille != sizeof(cProprieteTexte)) return std::malloc(uTaille);
    if (pLibres) {
        uCase *p = pLibres;
        pLibres = p->pSuivante;
        return p;
    }
    if (uUtiliseesBloc == NOMBRE_CASES_BLOC) {
        uCase *pNouveau = static_cast<uCase *>(std::malloc(sizeof(uCase) * NOMBRE_CASES_BLOC));
        if (!pNouveau) return nullptr;
        pNouveau[0].pSuivante = pBloc;
        pBloc = pNouveau;
        uUtiliseesBloc = 1;
    }
    return &pBloc[uUtiliseesBloc++];
}

void cProprieteTexte::operator delete(void *p, std::size_t uTaille) noexcept {
    if (!p) return;
    if (uTaille != sizeof(cProprieteTexte)) return std::free(p);
    uCase *pCase = static_cast<uCase *>(p);
    pCase->pSuivante = pLibres;
    pLibres = pCase;
}

namespace {

// The first cell from i on that differs from u (n when none). Most cells are 0
// in long stretches: eight are compared at a time where the processor can.
int32_t iFinEgales(const uint32_t *a, int32_t i, int32_t n, uint32_t u) {
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(u));
    for (; i + 8 <= n; i += 8) {
        __m128i e = _mm_and_si128(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i)), v),
                                  _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i + 4)), v));
        if (_mm_movemask_epi8(e) != 0xFFFF) break;
    }
#endif
    while (i < n && a[i] == u) i++;
    return i;
}

}  // namespace

int iConstruitRuns(cProprietesChaine *pCellules, cListeObjets *pRuns) {
    if (!pCellules || !pRuns) return 1;
    const uint32_t *auCellules = pCellules->auCellules;
    const int32_t iTaille = auCellules ? pCellules->iTaille : 0;
    int32_t iDebut = 0;
    while (iDebut < iTaille) {
        const uint32_t uValeur = auCellules[iDebut];
        const int32_t iFin = iFinEgales(auCellules, iDebut + 1, iTaille, uValeur);
        cProprieteTexte *pRun = new (std::nothrow) cProprieteTexte(iDebut, iFin - iDebut, uValeur);
        if (!pRun) return 3;
        if (pRuns->iAjoute(pRun) != 0) {
            delete pRun;
            return 3;
        }
        iDebut = iFin;
    }
    return 0;
}
