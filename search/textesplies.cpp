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

size_t cLecturePliee::uCopieBloc(char *pszDestination, const char *pszSource, size_t n, uint32_t uDebut,
                                 uint32_t *puCoupes, size_t &uNombreCoupes) const {
    if (!bSansPonctuation || !puCoupes) return uCopie(pszDestination, pszSource, n);
    // Without branches, which the scattered punctuation would mispredict: every
    // byte is written and so is the place it would leave; each cursor moves on
    // only when that was wanted.
    const unsigned char *s = reinterpret_cast<const unsigned char *>(pszSource);
    unsigned char *d = reinterpret_cast<unsigned char *>(pszDestination);
    const unsigned char *pucTable = aucTable;
    size_t k = 0, c = uNombreCoupes;
    for (size_t i = 0; i < n; i++) {
        const unsigned char cPlie = pucTable[s[i]];
        d[k] = cPlie;
        puCoupes[c] = uDebut + static_cast<uint32_t>(k);
        c += cPlie == 0;
        k += cPlie != 0;
    }
    d[k] = 0;
    uNombreCoupes = c;
    return k;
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
    // The texts as displayed bound the texts read: a first pass measures them,
    // and the block takes that size (a few percent more than needed without
    // punctuation). The second pass fills it and finds where each verse starts
    // and, without punctuation, where some was removed.
    const size_t uVersets = static_cast<size_t>(iNombre);
    uint32_t *puLongueurs = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * (uVersets ? uVersets : 1)));
    if (!puLongueurs) return nullptr;
    uint64_t liBorne = 1;
    for (size_t i = 0; i < uVersets; i++) {
        const size_t n = std::strlen(pszTexteVerset(apVersets[i]));
        puLongueurs[i] = static_cast<uint32_t>(n < UINT32_MAX ? n : UINT32_MAX);
        liBorne += n + 1;
    }
    uint32_t *puPositions = apuDebuts[p];
    const int bPositionsConnues = puPositions != nullptr;
    if (!bPositionsConnues && liBorne < UINT32_MAX)
        puPositions = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * (uVersets + 1)));
    char *pszConstruit =
        liBorne < UINT32_MAX ? static_cast<char *>(std::malloc(static_cast<size_t>(liBorne))) : nullptr;
    uint32_t *puCoupesConstruites = nullptr;
    size_t uCapaciteCoupes = 0, uNombreCoupes = 0;
    int bEchec = !puPositions || !pszConstruit;
    if (p && !bPositionsConnues) bEchec |= iAgrandit(puCoupesConstruites, uCapaciteCoupes, uVersets * 8 + 64);
    const cLecturePliee lecture(m, p);
    uint32_t uPosition = 0;
    for (size_t i = 0; i < uVersets && !bEchec; i++) {
        const char *pszSource = pszTexteVerset(apVersets[i]);
        const size_t n = puLongueurs[i];
        if (bPositionsConnues)
            bEchec = puPositions[i] != uPosition;  // a verse changed since the positions were found
        else
            puPositions[i] = uPosition;
        bEchec = bEchec || (puCoupesConstruites && iAgrandit(puCoupesConstruites, uCapaciteCoupes, uNombreCoupes + n));
        if (bEchec) break;
        const size_t uEcrits =
            lecture.uCopieBloc(pszConstruit + uPosition, pszSource, n, uPosition, puCoupesConstruites, uNombreCoupes);
        uPosition += static_cast<uint32_t>(uEcrits) + 1;
    }
    std::free(puLongueurs);
    if (!bEchec && bPositionsConnues) bEchec = puPositions[iNombre] != uPosition;
    if (bEchec) {
        if (!bPositionsConnues) std::free(puPositions);
        std::free(pszConstruit);
        std::free(puCoupesConstruites);
        return nullptr;
    }
    pszConstruit[uPosition] = '\0';
    if (!bPositionsConnues) puPositions[iNombre] = uPosition;
    if (puCoupesConstruites) {
        puCoupesPonctuation = puCoupesConstruites;
        uCoupes = uNombreCoupes;
        uCapaciteCoupesPonctuation = uCapaciteCoupes;
    }
    apuDebuts[p] = puPositions;
    apszBlocs[m][p] = pszConstruit;
    auTaillesBlocs[m][p] = static_cast<uint32_t>(liBorne);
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
