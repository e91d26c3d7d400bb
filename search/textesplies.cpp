#include "search/textesplies.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/listeobjets.h"
#include "foundation/tablescaracteres.h"
#include "search/pliagebloc.h"
#include "search/tables.h"

namespace {
// The displayed text of a verse; the texts without punctuation are worked out
// from it as they are copied, so that the verses need not keep their own.
const char *pszTexteVerset(cReference *pVerset) {
    const char *psz = pVerset->pTexte()->pszTexte();
    return psz ? psz : "";
}
}  // namespace

cLecturePliee::cLecturePliee(int32_t iModePliage, int bSansPonctuationVoulu)
    : bPlie(pucTablePliage(iModePliage) != nullptr), bSansPonctuation(bSansPonctuationVoulu ? 1 : 0) {
    const unsigned char *pucTable = pucTablePliage(iModePliage);
    int bInchange = 1, bMajuscules = 1;
    for (int c = 0; c < 256; c++) {
        aucTable[c] = pucTable ? pucTable[c] : static_cast<unsigned char>(c);
        if (bSansPonctuation && aiPonctuation[c]) aucTable[c] = 0;
        if (c < 128) {
            bInchange &= aucTable[c] == c;
            bMajuscules &= aucTable[c] == (c >= 'a' && c <= 'z' ? c - 32 : c);
        }
    }
    eTableAscii = bInchange ? ASCII_INCHANGE : bMajuscules ? ASCII_MAJUSCULES : ASCII_AUTRE;
}

size_t cLecturePliee::uCopie(char *pszDestination, const char *pszSource, size_t uMax) const {
    const unsigned char *s = reinterpret_cast<const unsigned char *>(pszSource);
    unsigned char *d = reinterpret_cast<unsigned char *>(pszDestination);
    size_t n = std::strlen(pszSource);
    size_t k = 0;
    if (!bTransforme()) {
        k = n < uMax ? n : uMax;
        std::memcpy(d, s, k);
    } else if (bSansPonctuation) {
        // Every byte is written; the cursor moves on only past those kept.
        for (size_t i = 0; i < n && k < uMax; i++) {
            const unsigned char c = aucTable[s[i]];
            d[k] = c;
            k += c != 0;
        }
    } else {
        if (n > uMax) n = uMax;
        size_t i = 0;
#if defined(__SSE2__)
        // Sixteen bytes folded at once as ASCII, then the few bytes above 127
        // among them through the table.
        if (eTableAscii != ASCII_AUTRE) {
            const __m128i vAvantA = _mm_set1_epi8('a' - 1), vApresZ = _mm_set1_epi8('z' + 1),
                          vEcart = _mm_set1_epi8(32);
            for (; i + 16 <= n; i += 16) {
                __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
                unsigned uHauts = static_cast<unsigned>(_mm_movemask_epi8(v));
                if (eTableAscii == ASCII_MAJUSCULES) {
                    const __m128i vMinuscule = _mm_and_si128(_mm_cmpgt_epi8(v, vAvantA), _mm_cmplt_epi8(v, vApresZ));
                    v = _mm_sub_epi8(v, _mm_and_si128(vMinuscule, vEcart));
                }
                _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i), v);
                for (; uHauts; uHauts &= uHauts - 1) {
                    const size_t j = i + static_cast<size_t>(__builtin_ctz(uHauts));
                    d[j] = aucTable[s[j]];
                }
            }
        }
#endif
        for (; i < n; i++) d[i] = aucTable[s[i]];
        k = n;
    }
    d[k] = 0;
    return k;
}

size_t cLecturePliee::uCopieBloc(char *pszDestination, size_t uPlace, const char *pszSource, size_t &uLus,
                                 uint32_t uDebut, uint32_t *puCoupes, size_t uPlaceCoupes,
                                 size_t &uNombreCoupes) const {
    // Without AVX-512, the texts that keep their punctuation are read faster
    // by uCopie, which folds their ASCII bytes 16 at a time.
    static const int bPliageLarge = pImplementationPliage(PLIAGE_AVX512) != nullptr;
    if (!bSansPonctuation && !bPliageLarge) return uLus = uCopie(pszDestination, pszSource, uPlace);
    return uPlieJusquAuNul(aucTable, reinterpret_cast<unsigned char *>(pszDestination), uPlace,
                           reinterpret_cast<const unsigned char *>(pszSource), uLus, uDebut,
                           bSansPonctuation ? puCoupes : nullptr, uPlaceCoupes, uNombreCoupes);
}

cTextesPlies::cTextesPlies()
    : pListe(nullptr),
      iNombre(0),
      apVersets(nullptr),
      apuDebuts{},
      apszBlocs{},
      auTaillesBlocs{},
      puCoupesPonctuation(nullptr),
      uCoupes(0),
      uCapaciteCoupesPonctuation(0) {}

cTextesPlies::~cTextesPlies() { Oublie(); }

void cTextesPlies::Oublie() {
    std::free(apVersets);
    apVersets = nullptr;
    std::free(puCoupesPonctuation);
    puCoupesPonctuation = nullptr;
    uCoupes = 0;
    uCapaciteCoupesPonctuation = 0;
    for (int p = 0; p < 2; p++) {
        std::free(apuDebuts[p]);
        apuDebuts[p] = nullptr;
        for (int m = 0; m < 4; m++) {
            std::free(apszBlocs[m][p]);
            apszBlocs[m][p] = nullptr;
            auTaillesBlocs[m][p] = 0;
        }
    }
    pListe = nullptr;
    iNombre = 0;
}

int cTextesPlies::iEnregistre(cListeObjets *pVersets) {
    Oublie();
    int32_t n = pVersets ? pVersets->iNombre() : 0;
    apVersets = static_cast<cReference **>(std::malloc(sizeof(cReference *) * (n > 0 ? n : 1)));
    if (!apVersets) return 1;
    int32_t i = 0;
    for (cListeObjets *pBloc = pVersets; pBloc; pBloc = pBloc->pSuite)
        for (int32_t j = 0; j < pBloc->iNombreBloc; j++) {
            cObjet *pObjet = pBloc->ppListe[j];
            if (!pObjet || pObjet->iType() != TYPE_REFERENCE) {
                Oublie();
                return 1;
            }
            apVersets[i++] = static_cast<cReference *>(pObjet);
        }
    pListe = pVersets;
    iNombre = n;
    return 0;
}

int cTextesPlies::bCorrespond(cListeObjets *pVersets) {
    if (!pVersets || pVersets != pListe) return 0;
    int32_t i = 0;
    for (cListeObjets *pBloc = pVersets; pBloc; pBloc = pBloc->pSuite) {
        if (i + pBloc->iNombreBloc > iNombre) return 0;
        for (int32_t j = 0; j < pBloc->iNombreBloc; j++)
            if (pBloc->ppListe[j] != static_cast<cObjet *>(apVersets[i + j])) return 0;
        i += pBloc->iNombreBloc;
    }
    return i == iNombre;
}

namespace {
// The bytes that the folding reads at a time, at most (uPlieJusquAuNul).
constexpr size_t GROUPE = 64;

// Grows a buffer to hold at least uVoulu elements, doubling; 0 done.
template <typename T>
int iAgrandit(T *&p, size_t &uCapacite, size_t uVoulu) {
    if (uVoulu <= uCapacite) return 0;
    size_t uNouvelle = uCapacite * 2 > uVoulu ? uCapacite * 2 : uVoulu;
    T *pNouveau = static_cast<T *>(std::realloc(p, sizeof(T) * uNouvelle));
    if (!pNouveau) return 1;
    p = pNouveau;
    uCapacite = uNouvelle;
    return 0;
}
}  // namespace

const char *cTextesPlies::pszBloc(int32_t iModePliage, int bSansPonctuation) {
    const int p = bSansPonctuation ? 1 : 0;
    const int32_t m = iModePliage >= 1 && iModePliage <= 3 ? iModePliage : 0;
    if (apszBlocs[m][p]) return apszBlocs[m][p];
    // One pass folds each text as it reads it, up to its NUL, and finds where
    // each verse starts and, without punctuation, where some was removed. The
    // block takes the size of the blocks of this punctuation choice made
    // before, else a generous 160 bytes per verse, and grows when needed.
    const size_t uVersets = static_cast<size_t>(iNombre);
    uint32_t *puPositions = apuDebuts[p];
    const int bPositionsConnues = puPositions != nullptr;
    if (!bPositionsConnues) puPositions = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * (uVersets + 1)));
    size_t uTaille = (bPositionsConnues ? puPositions[iNombre] : uVersets * 160) + 2 * GROUPE;
    char *pszConstruit = static_cast<char *>(std::malloc(uTaille));
    uint32_t *puCoupesConstruites = nullptr;
    size_t uCapaciteCoupes = 0, uNombreCoupes = 0;
    int bEchec = !puPositions || !pszConstruit;
    if (p && !bPositionsConnues) bEchec |= iAgrandit(puCoupesConstruites, uCapaciteCoupes, uVersets * 8 + GROUPE);
    const cLecturePliee lecture(m, p);
    size_t uPosition = 0;
    for (size_t i = 0; i < uVersets && !bEchec; i++) {
        if (bPositionsConnues)
            bEchec = puPositions[i] != uPosition;  // a verse changed since the positions were found
        else
            puPositions[i] = static_cast<uint32_t>(uPosition);
        const char *pszSource = pszTexteVerset(apVersets[i]);
        while (!bEchec) {
            // Room for a group of bytes and the NUL, and for their places.
            bEchec = uPosition + 2 * GROUPE >= UINT32_MAX || iAgrandit(pszConstruit, uTaille, uPosition + 2 * GROUPE) ||
                     (puCoupesConstruites &&
                      iAgrandit(puCoupesConstruites, uCapaciteCoupes, uNombreCoupes + GROUPE));
            if (bEchec) break;
            size_t uLus = 0;
            uPosition += lecture.uCopieBloc(pszConstruit + uPosition, uTaille - uPosition - 1, pszSource, uLus,
                                            static_cast<uint32_t>(uPosition), puCoupesConstruites, uCapaciteCoupes,
                                            uNombreCoupes);
            pszSource += uLus;
            if (!*pszSource) break;
        }
        if (!bEchec) pszConstruit[uPosition++] = '\0';
    }
    if (!bEchec && bPositionsConnues) bEchec = puPositions[iNombre] != uPosition;
    if (bEchec) {
        if (!bPositionsConnues) std::free(puPositions);
        std::free(pszConstruit);
        std::free(puCoupesConstruites);
        return nullptr;
    }
    pszConstruit[uPosition] = '\0';
    // A block that grew far past its text gives the rest back (reallocating
    // less, which the allocator would make a fresh mapping, costs page faults
    // to the next block made).
    char *pszAjuste = uTaille - uPosition > uTaille / 4 ? static_cast<char *>(std::realloc(pszConstruit, uPosition + 1))
                                                         : nullptr;
    if (pszAjuste) {
        pszConstruit = pszAjuste;
        uTaille = uPosition + 1;
    }
    if (!bPositionsConnues) puPositions[iNombre] = static_cast<uint32_t>(uPosition);
    if (puCoupesConstruites) {
        puCoupesPonctuation = puCoupesConstruites;
        uCoupes = uNombreCoupes;
        uCapaciteCoupesPonctuation = uCapaciteCoupes;
    }
    apuDebuts[p] = puPositions;
    apszBlocs[m][p] = pszConstruit;
    auTaillesBlocs[m][p] = static_cast<uint32_t>(uTaille);
    return pszConstruit;
}

size_t cTextesPlies::uMemoire() const {
    size_t uTotal = apVersets ? sizeof(cReference *) * static_cast<size_t>(iNombre) : 0;
    uTotal += sizeof(uint32_t) * uCapaciteCoupesPonctuation;
    for (int p = 0; p < 2; p++) {
        if (!apuDebuts[p]) continue;
        uTotal += sizeof(uint32_t) * (static_cast<size_t>(iNombre) + 1);
        for (int m = 0; m < 4; m++)
            uTotal += auTaillesBlocs[m][p];
    }
    return uTotal;
}
