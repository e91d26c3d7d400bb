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

size_t uLongueurSansPonctuation(const char *psz) {
    size_t n = 0;
    for (; *psz; psz++) n += aiPonctuation[static_cast<unsigned char>(*psz)] == 0;
    return n;
}
}  // namespace

size_t uCopiePliee(char *pszDestination, const char *pszSource, int bSansPonctuation, const unsigned char *pucTable) {
    char *p = pszDestination;
    if (bSansPonctuation) {
        for (; *pszSource; pszSource++) {
            const unsigned char c = static_cast<unsigned char>(*pszSource);
            if (aiPonctuation[c] == 0) *p++ = static_cast<char>(pucTable ? pucTable[c] : c);
        }
    } else if (pucTable) {
        for (; *pszSource; pszSource++) *p++ = static_cast<char>(pucTable[static_cast<unsigned char>(*pszSource)]);
    } else {
        size_t n = std::strlen(pszSource);
        std::memcpy(p, pszSource, n);
        p += n;
    }
    *p = '\0';
    return static_cast<size_t>(p - pszDestination);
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

int cTextesPlies::iConstruitDebuts(int bSansPonctuation) {
    uint32_t *puDebutsConstruits = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * (iNombre + 1)));
    if (!puDebutsConstruits) return 1;
    uint64_t liPosition = 0;
    for (int32_t i = 0; i < iNombre; i++) {
        puDebutsConstruits[i] = static_cast<uint32_t>(liPosition);
        const char *pszTexte = pszTexteVerset(apVersets[i]);
        liPosition += (bSansPonctuation ? uLongueurSansPonctuation(pszTexte) : std::strlen(pszTexte)) + 1;
        if (liPosition > UINT32_MAX) {
            std::free(puDebutsConstruits);
            return 1;
        }
    }
    puDebutsConstruits[iNombre] = static_cast<uint32_t>(liPosition);
    apuDebuts[bSansPonctuation] = puDebutsConstruits;
    return 0;
}

const char *cTextesPlies::pszBloc(int32_t iModePliage, int bSansPonctuation) {
    bSansPonctuation = bSansPonctuation ? 1 : 0;
    int32_t m = iModePliage >= 1 && iModePliage <= 3 ? iModePliage : 0;
    if (apszBlocs[m][bSansPonctuation]) return apszBlocs[m][bSansPonctuation];
    if (!apuDebuts[bSansPonctuation] && iConstruitDebuts(bSansPonctuation) != 0) return nullptr;
    const uint32_t *puPositions = apuDebuts[bSansPonctuation];
    char *pszBlocConstruit = static_cast<char *>(std::malloc(puPositions[iNombre] + 1));
    if (!pszBlocConstruit) return nullptr;
    const unsigned char *pucTable = pucTablePliage(m);
    for (int32_t i = 0; i < iNombre; i++) {
        const char *pszSource = pszTexteVerset(apVersets[i]);
        char *pszDestination = pszBlocConstruit + puPositions[i];
        const size_t uLongueur = puPositions[i + 1] - puPositions[i] - 1;
        if (uCopiePliee(pszDestination, pszSource, bSansPonctuation, pucTable) != uLongueur) {
            std::free(pszBlocConstruit);  // a verse changed since the positions were worked out
            return nullptr;
        }
    }
    pszBlocConstruit[puPositions[iNombre]] = '\0';
    apszBlocs[m][bSansPonctuation] = pszBlocConstruit;
    return pszBlocConstruit;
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
