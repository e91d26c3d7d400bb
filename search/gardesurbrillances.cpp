/*
 * Records the run-list pointer of each verse of a list on construction, and puts it back on
 * destruction. Both walks go through the list's chained blocks in the same order, so saved and
 * current pointers match by index. A run list that replaced a saved one is deleted.
 */
#include "search/gardesurbrillances.h"

#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/listeobjets.h"

namespace {

// Calls f(run list of the verse's text) for each verse of the list, in order.
template <class F> void PourChaqueTexte(cListeObjets *pVersets, F f) {
    for (cListeObjets *pBloc = pVersets; pBloc; pBloc = pBloc->pSuite)
        for (int32_t i = 0; i < pBloc->iNombreBloc; i++)
            if (pBloc->ppListe[i] && pBloc->ppListe[i]->iType() == TYPE_REFERENCE)
                f(static_cast<cReference *>(pBloc->ppListe[i])->pTexte()->pProprietes);
}

}  // namespace

cGardeSurbrillances::cGardeSurbrillances(cListeObjets *pVersetsVoulus) : pVersets(pVersetsVoulus) {
    if (pVersets) apRuns.reserve(static_cast<size_t>(pVersets->iNombre()));
    PourChaqueTexte(pVersets, [&](cListeObjets *&pRuns) { apRuns.push_back(pRuns); });
}

cGardeSurbrillances::~cGardeSurbrillances() {
    size_t i = 0;
    PourChaqueTexte(pVersets, [&](cListeObjets *&pRuns) {
        // A verse beyond those noted keeps whatever run list it has.
        if (i >= apRuns.size()) return;
        if (pRuns != apRuns[i]) {
            delete pRuns;
            pRuns = apRuns[i];
        }
        i++;
    });
}
