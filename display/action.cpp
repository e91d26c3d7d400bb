#include "display/action.h"

#include <new>

#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/proprieteschaine.h"
#include "search/resultats.h"

namespace {

// Calls f(verse, position) for each verse of a result, block by block.
template <class F> void PourChaqueVerset(cListeObjets *pListe, F f) {
    int32_t iPosition = 0;
    for (cListeObjets *pBloc = pListe; pBloc; pBloc = pBloc->pSuite)
        for (int32_t i = 0; i < pBloc->iNombreBloc; i++, iPosition++)
            if (pBloc->ppListe[i] && pBloc->ppListe[i]->iType() == TYPE_REFERENCE)
                f(static_cast<cReference *>(pBloc->ppListe[i]), iPosition);
}

// Runs without highlight over the whole text.
void EffaceSurbrillances(cTexteEnrichi *pTexte) {
    const char *pszTexte = pTexte->pszTexte();
    int32_t iLongueur = 0;
    if (pszTexte)
        while (pszTexte[iLongueur]) iLongueur++;
    cProprietesChaine cellules(iLongueur, 0);
    pTexte->iConstruitProprietes(&cellules);
}

}  // namespace

cAction::cAction(cResultats *pResultatsVoulus, int32_t iBibleVoulue, int bEffaceSurbrillances,
                 int32_t iPositionHVoulue, int32_t iPositionVVoulue)
    : pResultats(pResultatsVoulus), iBible(iBibleVoulue),
      pProprietesSauvees(new (std::nothrow) cListeObjetsTypes(1, 1)), iPositionH(iPositionHVoulue),
      iPositionV(iPositionVVoulue) {
    if (!pProprietesSauvees || !pResultats) return;
    pProprietesSauvees->iAccepteType(TYPE_LISTE_OBJETS);
    int32_t iNombre = pResultats->iNombre();
    if (iNombre > pProprietesSauvees->iTailleBloc) pProprietesSauvees->iRedimensionne(iNombre, 0);
    // One kept list per verse, null for a verse without runs, so that the kept
    // list at position i always belongs to verse i.
    PourChaqueVerset(pResultats, [&](cReference *pVerset, int32_t) {
        cListeObjets *pRuns = nullptr;
        if (pVerset->pProprietesCaracteres) {
            // Cells left by a passage display become the verse's runs now,
            // unless the highlights are cleared anyway.
            const bool bGarde = pVerset->pTexte() && !bEffaceSurbrillances;
            if (bGarde) pVerset->pTexte()->iConstruitProprietes(pVerset->pProprietesCaracteres);
            delete pVerset->pProprietesCaracteres;
            pVerset->pProprietesCaracteres = nullptr;
            if (bGarde) {
                pProprietesSauvees->iAjoute(pVerset->pTexte()->pProprietes);
                return;
            }
        }
        if (pVerset->pTexte()) {
            if (bEffaceSurbrillances || !pVerset->pTexte()->pProprietes) EffaceSurbrillances(pVerset->pTexte());
            pRuns = pVerset->pTexte()->pProprietes;
        }
        pProprietesSauvees->iAjoute(pRuns);
    });
}

cAction::~cAction() {
    if (pResultats && pProprietesSauvees)
        PourChaqueVerset(pResultats, [&](cReference *pVerset, int32_t iPosition) {
            if (pVerset->pTexte() && pVerset->pTexte()->pProprietes &&
                pVerset->pTexte()->pProprietes == pProprietesSauvees->pObjet(iPosition))
                pVerset->pTexte()->pProprietes = nullptr;
        });
    delete pProprietesSauvees;
    delete pResultats;
}

int cAction::bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) {
    return pResultats ? pResultats->bTraiteCommande(uCommande, x, y, pRectangle) : 0;
}

void cAction::RestaureProprietes() {
    if (!pResultats || !pProprietesSauvees) return;
    PourChaqueVerset(pResultats, [&](cReference *pVerset, int32_t iPosition) {
        cObjet *pRuns = pProprietesSauvees->pObjet(iPosition);
        if (pVerset->pTexte() && pRuns) pVerset->pTexte()->pProprietes = static_cast<cListeObjets *>(pRuns);
    });
}
