/*
 * Finds the first occurrence of one byte string in another. The public entry handles the trivial
 * cases itself: an empty word, a word longer than the text, and a one-byte word through memchr. It
 * sends texts under 64 bytes to the byte-by-byte scan. On x86 it sends longer texts to an SSE2 or
 * AVX2 scan, picked once from the processor's features, and each wide scan hands its unscanned
 * tail back to the byte-by-byte scan.
 */
#include "search/souschaine.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KVX_X86 1
#endif

// Candidates are the places where the first two bytes and the last byte of the
// word all match; 16 or 32 places are checked at once with SSE2 or AVX2, and
// only candidates are compared in full. Natural text rarely has all three
// bytes right by chance.
namespace {

// Compares bytes 2 to m-2 only, because the candidate tests already matched bytes 0, 1 and m-1;
// for m = 2 or 3 the loop does nothing and the candidate is a match.
inline int bResteEgal(const char *p, const char *pszMot, size_t m) {
    for (size_t k = 2; k + 1 < m; k++)
        if (p[k] != pszMot[k]) return 0;
    return 1;
}

// Starts at i so a wide scan can hand over its tail; it reads pszTexte[i + 1], so m must be at
// least 2.
const char *pszTrouveSimple(const char *pszTexte, size_t i, size_t n, const char *pszMot, size_t m) {
    for (; i + m <= n; i++)
        if (pszTexte[i] == pszMot[0] && pszTexte[i + 1] == pszMot[1] && pszTexte[i + m - 1] == pszMot[m - 1] &&
            bResteEgal(pszTexte + i, pszMot, m))
            return pszTexte + i;
    return nullptr;
}

#if defined(KVX_X86)
const char *pszTrouveSSE2(const char *pszTexte, size_t n, const char *pszMot, size_t m) {
    const __m128i v0 = _mm_set1_epi8(pszMot[0]), v1 = _mm_set1_epi8(pszMot[1]), vDernier = _mm_set1_epi8(pszMot[m - 1]);
    size_t i = 0;
    // The bound keeps the load at p + m - 1 inside the text: with n = 100 and m = 5 the blocks
    // start at 0, 16, ..., 80, and the byte scan takes over at 96.
    for (; i + m - 1 + 16 <= n; i += 16) {
        const char *p = pszTexte + i;
        __m128i vEgal = _mm_and_si128(
            _mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), v0),
                          _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 1)), v1)),
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + m - 1)), vDernier));
        // Takes the lowest set bit first, so candidates are tried in text order and the first
        // match is the earliest one; u &= u - 1 drops the bit just tried.
        for (unsigned u = static_cast<unsigned>(_mm_movemask_epi8(vEgal)); u; u &= u - 1) {
            const char *f = p + __builtin_ctz(u);
            if (bResteEgal(f, pszMot, m)) return f;
        }
    }
    return pszTrouveSimple(pszTexte, i, n, pszMot, m);
}

// Compiled for AVX2 through its attribute alone; it is reached only through pChoisit or
// pImplementationSousChaine, and both check bAVX2 first.
__attribute__((target("avx2"))) const char *pszTrouveAVX2(const char *pszTexte, size_t n, const char *pszMot,
                                                          size_t m) {
    const __m256i v0 = _mm256_set1_epi8(pszMot[0]), v1 = _mm256_set1_epi8(pszMot[1]),
                  vDernier = _mm256_set1_epi8(pszMot[m - 1]);
    size_t i = 0;
    for (; i + m - 1 + 32 <= n; i += 32) {
        const char *p = pszTexte + i;
        __m256i vEgal = _mm256_and_si256(
            _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)), v0),
                             _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 1)), v1)),
            _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + m - 1)), vDernier));
        for (unsigned u = static_cast<unsigned>(_mm256_movemask_epi8(vEgal)); u; u &= u - 1) {
            const char *f = p + __builtin_ctz(u);
            if (bResteEgal(f, pszMot, m)) return f;
        }
    }
    return pszTrouveSimple(pszTexte, i, n, pszMot, m);
}

int bAVX2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

tTrouveSousChaine pChoisit() { return bAVX2() ? pszTrouveAVX2 : pszTrouveSSE2; }
#endif

const char *pszTrouveOctets(const char *pszTexte, size_t n, const char *pszMot, size_t m) {
    return pszTrouveSimple(pszTexte, 0, n, pszMot, m);
}

}  // namespace

const char *pszTrouveSousChaine(const char *pszTexte, size_t n, const char *pszMot, size_t m) {
    if (m == 0) return pszTexte;
    if (m > n) return nullptr;
    if (m == 1) return static_cast<const char *>(std::memchr(pszTexte, pszMot[0], n));
#if defined(KVX_X86)
    // Short texts (one verse) are not worth the wide compares.
    if (n < 64) return pszTrouveSimple(pszTexte, 0, n, pszMot, m);
    // Initialised by the first call that gets this far, so the processor is queried only once.
    static const tTrouveSousChaine pTrouve = pChoisit();
    return pTrouve(pszTexte, n, pszMot, m);
#else
    return pszTrouveSimple(pszTexte, 0, n, pszMot, m);
#endif
}

tTrouveSousChaine pImplementationSousChaine(int iImplementation) {
    switch (iImplementation) {
    case SOUS_CHAINE_OCTETS: return pszTrouveOctets;
#if defined(KVX_X86)
    case SOUS_CHAINE_SSE2: return pszTrouveSSE2;
    case SOUS_CHAINE_AVX2: return bAVX2() ? pszTrouveAVX2 : nullptr;
#endif
    default: return nullptr;
    }
}
