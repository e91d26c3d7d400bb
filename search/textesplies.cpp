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

cTextesPlies::cTextesPlies()
    : pListe(nullptr), iNombre(0), apVersets(nullptr), apuDebuts{}, apszBlocs{}, auTaillesBlocs{} {}

cTextesPlies::~cTextesPlies() { Oublie(); }

void cTextesPlies::Oublie() {
    std::free(apVersets);
    apVersets = nullptr;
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

const char *cTextesPlies::pszBloc(int32_t iModePliage, int bSansPonctuation) {
    const int p = bSansPonctuation ? 1 : 0;
    const int32_t m = iModePliage >= 1 && iModePliage <= 3 ? iModePliage : 0;
    if (apszBlocs[m][p]) return apszBlocs[m][p];
    // The texts as displayed bound the texts read: the block takes that size
    // (a few percent more than needed without punctuation) and is filled in
    // one pass, which also finds where each verse starts.
    uint64_t liBorne = 1;
    for (int32_t i = 0; i < iNombre; i++) liBorne += std::strlen(pszTexteVerset(apVersets[i])) + 1;
    if (liBorne >= UINT32_MAX) return nullptr;
    uint32_t *puPositions = apuDebuts[p];
    const int bPositionsConnues = puPositions != nullptr;
    if (!bPositionsConnues)
        puPositions =
            static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * (static_cast<size_t>(iNombre) + 1)));
    char *pszBlocConstruit = static_cast<char *>(std::malloc(static_cast<size_t>(liBorne)));
    int bEchec = !puPositions || !pszBlocConstruit;
    const cLecturePliee lecture(m, p);
    uint32_t uPosition = 0;
    for (int32_t i = 0; i < iNombre && !bEchec; i++) {
        if (bPositionsConnues)
            bEchec = puPositions[i] != uPosition;  // a verse changed since the positions were found
        else
            puPositions[i] = uPosition;
        const size_t uReste = static_cast<size_t>(liBorne) - uPosition - 1;
        const size_t uCopie = lecture.uCopie(pszBlocConstruit + uPosition, pszTexteVerset(apVersets[i]), uReste);
        uPosition += static_cast<uint32_t>(uCopie) + 1;
    }
    if (!bEchec && bPositionsConnues) bEchec = puPositions[iNombre] != uPosition;
    if (bEchec) {
        if (!bPositionsConnues) std::free(puPositions);
        std::free(pszBlocConstruit);
        return nullptr;
    }
    puPositions[iNombre] = uPosition;
    pszBlocConstruit[uPosition] = '\0';
    apuDebuts[p] = puPositions;
    apszBlocs[m][p] = pszBlocConstruit;
    auTaillesBlocs[m][p] = static_cast<uint32_t>(liBorne);
    return pszBlocConstruit;
}

size_t cTextesPlies::uMemoire() const {
    size_t uTotal = apVersets ? sizeof(cReference *) * static_cast<size_t>(iNombre) : 0;
    for (int p = 0; p < 2; p++) {
        if (!apuDebuts[p]) continue;
        uTotal += sizeof(uint32_t) * (static_cast<size_t>(iNombre) + 1);
        for (int m = 0; m < 4; m++)
            uTotal += auTaillesBlocs[m][p];
    }
    return uTotal;
}
