#include "search/souschaine.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Candidates are the places where both the first and the last byte of the word
// match; 16 places are checked at once with SSE2, and only candidates are
// compared in full. Natural text rarely has both bytes right by chance.
const char *pszTrouveSousChaine(const char *pszTexte, size_t n, const char *pszMot, size_t m) {
    if (m == 0) return pszTexte;
    if (m > n) return nullptr;
    if (m == 1) return static_cast<const char *>(std::memchr(pszTexte, pszMot[0], n));
    const char cPremier = pszMot[0], cDernier = pszMot[m - 1];
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i vPremier = _mm_set1_epi8(cPremier), vDernier = _mm_set1_epi8(cDernier);
    for (; i + m - 1 + 16 <= n; i += 16) {
        __m128i vDebut = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pszTexte + i));
        __m128i vFin = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pszTexte + i + m - 1));
        unsigned uMasque = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(vDebut, vPremier), _mm_cmpeq_epi8(vFin, vDernier))));
        while (uMasque) {
            size_t j = i + static_cast<size_t>(__builtin_ctz(uMasque));
            if (std::memcmp(pszTexte + j + 1, pszMot + 1, m - 2) == 0) return pszTexte + j;
            uMasque &= uMasque - 1;
        }
    }
#endif
    for (; i + m <= n; i++)
        if (pszTexte[i] == cPremier && pszTexte[i + m - 1] == cDernier &&
            std::memcmp(pszTexte + i + 1, pszMot + 1, m - 2) == 0)
            return pszTexte + i;
    return nullptr;
}
