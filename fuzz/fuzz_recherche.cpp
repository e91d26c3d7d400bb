// Any expression, any options, any verse texts: building the pattern, both
// runs and the highlight runs of every verse kept must never crash or overrun
// a buffer, and those runs must tile the verse text.
// Input: two option bytes, the expression up to the first newline, then one
// verse per line.
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/reference.h"
#include "display/proprietetexte.h"
#include "display/texteenrichi.h"
#include "foundation/listeobjets.h"
#include "search/motifrecherche.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/tables.h"

namespace {
cMotifRecherche *pNouveauMotif(int bET, int bOrdonne) {
    if (bET) return bOrdonne ? static_cast<cMotifRecherche *>(new cMotifRechercheETOrdonne()) : new cMotifRechercheETNonordonne();
    return bOrdonne ? static_cast<cMotifRecherche *>(new cMotifRechercheOUOrdonne()) : new cMotifRechercheOUNonordonne();
}

void VerifieRuns(cResultats &resultats) {
    cListeObjets runs(0, 1);
    for (int32_t i = 0; i < resultats.iNombre(); i++) {
        cReference *pVerset = resultats.pVerset(i);
        runs.Vide();
        if (resultats.iRunsVerset(pVerset, &runs) != 0) __builtin_trap();
        int32_t iFin = 0;
        for (int32_t k = 0; k < runs.iNombre(); k++) {
            auto *pRun = static_cast<cProprieteTexte *>(runs.pObjet(k));
            if (pRun->iDebut != iFin || pRun->iLongueur <= 0) __builtin_trap();
            iFin += pRun->iLongueur;
        }
        if (iFin != static_cast<int32_t>(std::strlen(pVerset->pTexte()->pszTexte()))) __builtin_trap();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t uTaille) {
    if (uTaille < 2) return 0;
    ConstruitTablesCaracteres();
    const unsigned a = pData[0], b = pData[1];
    std::string sReste(reinterpret_cast<const char *>(pData) + 2, uTaille - 2);
    size_t uFin = sReste.find('\n');
    std::string sExpression = sReste.substr(0, uFin);
    cListeObjets versets(0, 1);
    if (uFin != std::string::npos)
        for (size_t i = uFin + 1; i <= sReste.size();) {
            size_t j = sReste.find('\n', i);
            if (j == std::string::npos) j = sReste.size();
            versets.iAjoute(new cReference(0, 1, 1, sReste.substr(i, j - i).c_str()));
            i = j + 1;
        }
    static cRecherche moteur;
    for (int bPlage = 0; bPlage < 2; bPlage++) {
        cMotifRecherche *pMotif = pNouveauMotif(a & 1, (a >> 1) & 1);
        int iResultat = pMotif->iInitialise(sExpression.c_str(), (a >> 2) & 3, (a >> 4) & 1, (a >> 5) & 1,
                                            (a >> 6) & 1, (a >> 7) & 1, 1 + (b & 1), a & 1, (b >> 1) & 1, (a >> 1) & 1);
        if (iResultat != 0) {
            delete pMotif;
            continue;
        }
        cResultats *pResultats = bPlage ? moteur.pChercheSurPlage(&versets, pMotif, b & 4, 1 + (b >> 3))
                                        : moteur.pCherche(&versets, pMotif, b & 4);
        if (!pResultats) {
            delete pMotif;
            continue;
        }
        VerifieRuns(*pResultats);
        delete pResultats;
    }
    // The next input's list and verses may come back at the same addresses:
    // texts folded for this one must not be taken for theirs.
    moteur.OublieTextes(&versets);
    return 0;
}
