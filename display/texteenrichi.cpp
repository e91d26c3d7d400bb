#include "display/texteenrichi.h"

#include <new>

#include "display/proprietetexte.h"
#include "foundation/proprieteschaine.h"

namespace {

cListeObjets *pNouvelleListeProprietes() { return new (std::nothrow) cListeObjets(0, 1); }

}  // namespace

int cTexteEnrichi::iAjoutePropriete(cObjet *pPropriete) {
    if (!pPropriete || pPropriete->iType() != TYPE_PROPRIETE_TEXTE) return 1;
    cProprieteTexte *pRun = static_cast<cProprieteTexte *>(pPropriete);
    if (!pProprietes) {
        pProprietes = pNouvelleListeProprietes();
        if (!pProprietes) return 3;
    }
    if (cProprieteTexte *pDernier = static_cast<cProprieteTexte *>(pProprietes->pObjet(-1))) {
        int64_t liFinDernier = static_cast<int64_t>(pDernier->iDebut) + pDernier->iLongueur;
        if (pRun->iDebut <= pDernier->iDebut || pRun->iDebut < liFinDernier) return 2;
    }
    return pProprietes->iAjoute(pRun) == 0 ? 0 : 3;
}

int cTexteEnrichi::iConstruitProprietes(cProprietesChaine *pCellules) {
    if (!pCellules) return 1;
    cListeObjets *pListe = pNouvelleListeProprietes();
    if (!pListe) return 3;
    pProprietes = pListe;
    const uint32_t *auCellules = pCellules->auCellules;
    int32_t iTaille = auCellules ? pCellules->iTaille : 0;
    int32_t iDebut = 0;
    while (iDebut < iTaille) {
        uint32_t uValeur = auCellules[iDebut];
        int32_t iFin = iDebut + 1;
        // Most cells are 0 in long stretches: four at a time first.
        while (iFin + 4 <= iTaille && ((auCellules[iFin] ^ uValeur) | (auCellules[iFin + 1] ^ uValeur) |
                                       (auCellules[iFin + 2] ^ uValeur) | (auCellules[iFin + 3] ^ uValeur)) == 0)
            iFin += 4;
        while (iFin < iTaille && auCellules[iFin] == uValeur) iFin++;
        cProprieteTexte *pRun = new (std::nothrow) cProprieteTexte(iDebut, iFin - iDebut, uValeur);
        if (!pRun) return 3;
        if (pListe->iAjoute(pRun) != 0) {
            delete pRun;
            return 3;
        }
        iDebut = iFin;
    }
    return 0;
}
