#include "search/pliagebloc.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KVX_X86 1
#endif

namespace {

// Room for one more group of 64 bytes, in the text and in the places.
inline int bPlace(size_t k, size_t uPlace, const uint32_t *puCoupes, size_t c, size_t uPlaceCoupes) {
    return k + 64 <= uPlace && (!puCoupes || c + 64 <= uPlaceCoupes);
}

size_t uPlieOctets(const unsigned char *pucTable, unsigned char *d, size_t uPlace, const unsigned char *s,
                   size_t &uLus, uint32_t uDebut, uint32_t *puCoupes, size_t uPlaceCoupes, size_t &uNombreCoupes) {
    // Without branches on the punctuation, which is scattered and would be
    // mispredicted: every byte is written and so is the place it would leave;
    // each cursor moves on only when that was wanted. Groups of 64 bytes, so
    // that the room is checked once per group.
    uint32_t uPerdue;  // where the places go when they are not recorded
    uint32_t *puEcrit = puCoupes ? puCoupes : &uPerdue;
    const size_t uPas = puCoupes ? 1 : 0;
    size_t i = 0, k = 0, c = uNombreCoupes;
    for (;;) {
        const size_t uFin = i + 64;
        for (; i < uFin && s[i]; i++) {
            const unsigned char cPlie = pucTable[s[i]];
            d[k] = cPlie;
            puEcrit[c * uPas] = uDebut + static_cast<uint32_t>(k);
            c += cPlie == 0;
            k += cPlie != 0;
        }
        if (i < uFin || !bPlace(k, uPlace, puCoupes, c, uPlaceCoupes)) break;
    }
    uLus = i;
    if (puCoupes) uNombreCoupes = c;
    return k;
}

#if defined(KVX_X86)
// The offsets within a group of 64 bytes.
const unsigned char aucRangs[64] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
    32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};

// 64 bytes at a time, without a branch on the text: the table is held in four
// registers and read with two byte permutes, the bytes kept are packed by one
// compress, and so are the places of the bytes removed. The text is read in
// groups aligned on 64 bytes, as strlen does: such a group never crosses a
// page, so the bytes read around the text (and ignored) can never fault; the
// loads are masked loads, which the address sanitizer leaves alone. Stores are
// masked, so that nothing is written past what is wanted.
__attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2"))) size_t
uPlieAVX512(const unsigned char *pucTable, unsigned char *d, size_t uPlace, const unsigned char *s, size_t &uLus,
            uint32_t uDebut, uint32_t *puCoupes, size_t uPlaceCoupes, size_t &uNombreCoupes) {
    const __m512i vTable0 = _mm512_loadu_si512(pucTable), vTable1 = _mm512_loadu_si512(pucTable + 64),
                  vTable2 = _mm512_loadu_si512(pucTable + 128), vTable3 = _mm512_loadu_si512(pucTable + 192);
    const __m512i vRangs = _mm512_loadu_si512(aucRangs);
    const __m512i vRangs32 =
        _mm512_maskz_cvtepu8_epi32(0xFFFF, _mm_loadu_si128(reinterpret_cast<const __m128i *>(aucRangs)));
    const size_t uDecalage = reinterpret_cast<uintptr_t>(s) & 63;
    const unsigned char *p = s - uDecalage;
    __mmask64 mApresDebut = ~0ULL << uDecalage;
    size_t k = 0, c = uNombreCoupes;
    for (;; p += 64, mApresDebut = ~0ULL) {
        const __m512i v = _mm512_maskz_loadu_epi8(~0ULL, p);
        const __mmask64 mNul = _mm512_testn_epi8_mask(v, v) & mApresDebut;
        const __mmask64 mValides = mApresDebut & (mNul ? (mNul & (0 - mNul)) - 1 : ~0ULL);
        const __m512i vPlie =
            _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), _mm512_permutex2var_epi8(vTable0, v, vTable1),
                                   _mm512_permutex2var_epi8(vTable2, v, vTable3));
        const __mmask64 mGardes = _mm512_test_epi8_mask(vPlie, vPlie) & mValides;
        const int iGardes = __builtin_popcountll(mGardes);
        _mm512_mask_storeu_epi8(d + k, iGardes == 64 ? ~0ULL : (1ULL << iGardes) - 1,
                                _mm512_maskz_compress_epi8(mGardes, vPlie));
        // The j-th byte removed, at offset b of the group, leaves its place
        // before the byte written at k + b - j - (offset of the text's first
        // byte): the offsets of those removed, packed, less 0, 1, 2... The
        // rare group that loses more than 16 bytes is visited byte by byte.
        const __mmask64 mOtes = mValides & ~mGardes;
        const int iOtes = __builtin_popcountll(mOtes);
        const uint32_t uPremiere = uDebut + static_cast<uint32_t>(k) - static_cast<uint32_t>(__builtin_ctzll(mApresDebut));
        if (puCoupes && iOtes <= 16) {
            const __m128i vOffsets = _mm512_maskz_extracti32x4_epi32(0xF, _mm512_maskz_compress_epi8(mOtes, vRangs), 0);
            const __m512i vPlaces =
                _mm512_add_epi32(_mm512_sub_epi32(_mm512_maskz_cvtepu8_epi32(0xFFFF, vOffsets), vRangs32),
                                 _mm512_set1_epi32(static_cast<int>(uPremiere)));
            _mm512_mask_storeu_epi32(puCoupes + c, static_cast<__mmask16>((1U << iOtes) - 1), vPlaces);
            c += static_cast<size_t>(iOtes);
        } else if (puCoupes) {
            uint32_t uPlaceOctet = uDebut + static_cast<uint32_t>(k);
            for (int b = 0; b < 64; b++) {
                if ((mOtes >> b) & 1) puCoupes[c++] = uPlaceOctet;
                uPlaceOctet += static_cast<uint32_t>((mGardes >> b) & 1);
            }
        }
        k += static_cast<size_t>(iGardes);
        if (mNul) {
            uLus = static_cast<size_t>(p - s) + static_cast<size_t>(__builtin_ctzll(mNul));
            break;
        }
        if (!bPlace(k, uPlace, puCoupes, c, uPlaceCoupes)) {
            uLus = static_cast<size_t>(p + 64 - s);
            break;
        }
    }
    if (puCoupes) uNombreCoupes = c;
    return k;
}

int bAVX512() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi") &&
           __builtin_cpu_supports("avx512vbmi2");
}
#endif

}  // namespace

size_t uPlieJusquAuNul(const unsigned char *pucTable, unsigned char *pucDestination, size_t uPlace,
                       const unsigned char *pucSource, size_t &uLus, uint32_t uDebut, uint32_t *puCoupes,
                       size_t uPlaceCoupes, size_t &uNombreCoupes) {
#if defined(KVX_X86)
    static const tPlieJusquAuNul pPlie = bAVX512() ? uPlieAVX512 : uPlieOctets;
#else
    const tPlieJusquAuNul pPlie = uPlieOctets;
#endif
    return pPlie(pucTable, pucDestination, uPlace, pucSource, uLus, uDebut, puCoupes, uPlaceCoupes, uNombreCoupes);
}

tPlieJusquAuNul pImplementationPliage(int iImplementation) {
    switch (iImplementation) {
    case PLIAGE_OCTETS: return uPlieOctets;
#if defined(KVX_X86)
    case PLIAGE_AVX512: return bAVX512() ? uPlieAVX512 : nullptr;
#endif
    default: return nullptr;
    }
}
