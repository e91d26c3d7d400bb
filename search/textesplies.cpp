#include "search/textesplies.h"

#include <cstdlib>
#include <cstring>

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
    for (int c = 0; c < 256; c++) {
        aucTable[c] = pucTable ? pucTable[c] : static_cast<unsigned char>(c);
        if (bSansPonctuation && aiPonctuation[c]) aucTable[c] = 0;
    }
}

size_t cLecturePliee::uLongueur(const char *pszSource) const {
    const size_t n = std::strlen(pszSource);
    if (!bSansPonctuation) return n;
    // The punctuation is counted, in two sums side by side so that the loop
    // does not wait on one.
    const unsigned char *s = reinterpret_cast<const unsigned char *>(pszSource);
    size_t uPairs = 0, uImpairs = 0, i = 0;
    for (; i + 2 <= n; i += 2) {
        uPairs += aucTable[s[i]] == 0;
        uImpairs += aucTable[s[i + 1]] == 0;
    }
    if (i < n) uPairs += aucTable[s[i]] == 0;
    return n - uPairs - uImpairs;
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
        for (size_t i = 0; i < n; i++) d[i] = aucTable[s[i]];
        k = n;
    }
    d[k] = 0;
    return k;
}

cTextesPlies::cTextesPlies() : pListe(nullptr), iNombre(0), apVersets(nullptr), apuDebuts{}, apszBlocs{} {}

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
    const cLecturePliee lecture(m, p);
    if (!apuDebuts[p] && iConstruitDebuts(lecture, p) != 0) return nullptr;
    const uint32_t *puPositions = apuDebuts[p];
    char *pszBlocConstruit = static_cast<char *>(std::malloc(static_cast<size_t>(puPositions[iNombre]) + 1));
    if (!pszBlocConstruit) return nullptr;
    for (int32_t i = 0; i < iNombre; i++) {
        const size_t uLongueur = puPositions[i + 1] - puPositions[i] - 1;
        if (lecture.uCopie(pszBlocConstruit + puPositions[i], pszTexteVerset(apVersets[i]), uLongueur) != uLongueur) {
            std::free(pszBlocConstruit);  // a verse changed since the positions were found
            return nullptr;
        }
    }
    pszBlocConstruit[puPositions[iNombre]] = '\0';
    apszBlocs[m][p] = pszBlocConstruit;
    return pszBlocConstruit;
}

int cTextesPlies::iConstruitDebuts(const cLecturePliee &lecture, int p) {
    uint32_t *puPositions =
        static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * (static_cast<size_t>(iNombre) + 1)));
    if (!puPositions) return 1;
    uint64_t liPosition = 0;
    for (int32_t i = 0; i < iNombre; i++) {
        puPositions[i] = static_cast<uint32_t>(liPosition);
        liPosition += lecture.uLongueur(pszTexteVerset(apVersets[i])) + 1;
        if (liPosition >= UINT32_MAX) {
            std::free(puPositions);
            return 1;
        }
    }
    puPositions[iNombre] = static_cast<uint32_t>(liPosition);
    apuDebuts[p] = puPositions;
    return 0;
}

size_t cTextesPlies::uMemoire() const {
    size_t uTotal = apVersets ? sizeof(cReference *) * static_cast<size_t>(iNombre) : 0;
    for (int p = 0; p < 2; p++) {
        if (!apuDebuts[p]) continue;
        uTotal += sizeof(uint32_t) * (static_cast<size_t>(iNombre) + 1);
        for (int m = 0; m < 4; m++)
            if (apszBlocs[m][p]) uTotal += apuDebuts[p][iNombre] + 1;
    }
    return uTotal;
}
