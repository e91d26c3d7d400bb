/*
 * Holds the verses a search kept and draws them under a header window that owns the pattern and
 * the statistics. A long list can be packed into a byte string of forward distances between verse
 * addresses, with the list itself emptied; iDeploie rebuilds it. Commands go to the header first,
 * then to the whole list or to the verse under the pointer. iRunsVerset makes a verse's highlights
 * at drawing time with the counting that matches the kind of run.
 */
#include "search/resultats.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "display/clientfenetre.h"
#include "display/copieversets.h"
#include "display/proprietetexte.h"
#include "display/reference.h"
#include "display/retourligne.h"
#include "search/motifrecherche.h"
#include "foundation/proprieteschaine.h"
#include "search/stats.h"

namespace {
const int32_t TAILLE_BLOC_RESULTATS = 300;
}  // namespace

cResultats::cResultats(cMotifRecherche *pMotifVoulu)
    : cListeObjets(0, 0),
      iLargeurMotif(0),
      iLargeurVersetMax(0),
      iLargeurContenu(0),
      pMotif(pMotifVoulu),
      pImpression(nullptr),
      pDernierClique(nullptr),
      pStats(new (std::nothrow) cStats()),
      pEntete(nullptr),
      bSurPlage(0),
      bSansSurbrillance(0),
      pRetour(nullptr),
      pucCompacts(nullptr),
      pPremierCompact(nullptr),
      iNombreCompacts(0) {
    // Blocks of TAILLE_BLOC_RESULTATS entries; Compacte leaves a list that fits in one such block
    // as it is.
    iRedimensionne(TAILLE_BLOC_RESULTATS, 0);
    // Without statistics no header is made, and the destructor then deletes pStats directly.
    if (!pStats) return;
    pEntete = new (std::nothrow) cClientFenetre();
    if (!pEntete) return;
    if (pMotif) pEntete->iAjouteEtPlace(static_cast<cObjetAffichable *>(pMotif));
    pEntete->iAjouteEtPlace(pStats);
}

cResultats::~cResultats() {
    if (pEntete)
        delete pEntete;  // with the pattern and the statistics
    else
        delete pStats;
    delete pImpression;
    delete pRetour;
    std::free(pucCompacts);
    // Vide runs last, after the header that owns the pattern is gone.
    Vide();
}

void cResultats::Compacte() {
    const int32_t n = iNombre();
    // Packing twice would overwrite the first packed string, so a list already packed is left
    // alone.
    if (pucCompacts || n <= TAILLE_BLOC_RESULTATS) return;
    // First pass: every distance must be a whole number of verses forward.
    size_t uOctets = 0;
    uintptr_t uPrecedent = reinterpret_cast<uintptr_t>(pVerset(0));
    for (cListeObjets *pBloc = this; pBloc; pBloc = pBloc->pSuite)
        for (int32_t i = pBloc == this ? 1 : 0; i < pBloc->iNombreBloc; i++) {
            const uintptr_t u = reinterpret_cast<uintptr_t>(pBloc->ppListe[i]);
            // Any verse not strictly after the previous one, or not a whole number of cReference
            // sizes away, stops packing and leaves the list unchanged.
            if (u <= uPrecedent || (u - uPrecedent) % sizeof(cReference) != 0) return;
            // Counts one byte per 7 bits of the distance; for example, 300 needs two bytes.
            for (uintptr_t d = (u - uPrecedent) / sizeof(cReference); d >= 0x80; d >>= 7) uOctets++;
            uOctets++;
            uPrecedent = u;
        }
    pucCompacts = static_cast<unsigned char *>(std::malloc(uOctets ? uOctets : 1));
    if (!pucCompacts) return;
    unsigned char *puc = pucCompacts;
    pPremierCompact = pVerset(0);
    uPrecedent = reinterpret_cast<uintptr_t>(pPremierCompact);
    for (cListeObjets *pBloc = this; pBloc; pBloc = pBloc->pSuite)
        for (int32_t i = pBloc == this ? 1 : 0; i < pBloc->iNombreBloc; i++) {
            const uintptr_t u = reinterpret_cast<uintptr_t>(pBloc->ppListe[i]);
            uintptr_t d = (u - uPrecedent) / sizeof(cReference);
            // Low 7 bits first, the high bit set on every byte but the last: 300 gives 0xAC then
            // 0x02.
            for (; d >= 0x80; d >>= 7) *puc++ = static_cast<unsigned char>(0x80 | (d & 0x7F));
            *puc++ = static_cast<unsigned char>(d);
            uPrecedent = u;
        }
    iNombreCompacts = n;
    // The verses now live only in pucCompacts and pPremierCompact, until iDeploie.
    Vide();
}

int cResultats::iDeploie() {
    if (!pucCompacts) return 0;
    cObjet **ppVersets = ppReserveBloc(iNombreCompacts);
    // Returns 3 when the block cannot be reserved; the packed form is then kept.
    if (!ppVersets) return 3;
    const unsigned char *puc = pucCompacts;
    uintptr_t uVerset = reinterpret_cast<uintptr_t>(pPremierCompact);
    ppVersets[0] = pPremierCompact;
    for (int32_t i = 1; i < iNombreCompacts; i++) {
        uintptr_t d = 0;
        for (int iDecalage = 0;; iDecalage += 7) {
            const unsigned char uc = *puc++;
            // Rebuilds the distance from the lowest group up: 0xAC, 0x02 gives 44 + 2 × 128 = 300
            // verses.
            d |= static_cast<uintptr_t>(uc & 0x7F) << iDecalage;
            if (!(uc & 0x80)) break;
        }
        uVerset += d * sizeof(cReference);
        ppVersets[i] = reinterpret_cast<cReference *>(uVerset);
    }
    std::free(pucCompacts);
    pucCompacts = nullptr;
    pPremierCompact = nullptr;
    iNombreCompacts = 0;
    return 0;
}

int cResultats::iAjouteVerset(cObjet *pObjet) {
    if (!pObjet || pObjet->iType() != TYPE_REFERENCE) return 1;
    return iAjoute(pObjet);
}

cReference *cResultats::pVerset(int32_t iPosition) { return static_cast<cReference *>(pObjet(iPosition)); }

int32_t cResultats::iBasEntete() { return pEntete ? pEntete->iY + pEntete->iHauteur : 0; }

cReference *cResultats::pVersetEn(int32_t y) {
    if (y < iBasEntete()) return nullptr;
    // Rows of HAUTEUR_LIGNE start at the bottom of the header; a point past the last row finds no
    // verse.
    int32_t iLigne = (y - iBasEntete()) / HAUTEUR_LIGNE;
    return iLigne < iNombre() ? pVerset(iLigne) : nullptr;
}

int cResultats::bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) {
    int bTraite = 0;
    if (pEntete && pEntete->bTraiteCommande(uCommande, x, y, pRectangle)) {
        bTraite = 1;
    } else {
        switch (uCommande) {
        case COMMANDE_COPIER_AFFICHES:
        case COMMANDE_COPIER_COCHES:
            iCopieVersets(this, uCommande == COMMANDE_COPIER_COCHES);
            bTraite = 1;
            break;
        case COMMANDE_COPIER_VERSET:
        case COMMANDE_AJOUTER_VERSET:
            // These two commands act only on a verse already set as the last one clicked.
            if (pDernierClique) bTraite = pDernierClique->bTraiteCommande(uCommande, x, y, pRectangle);
            break;
        case COMMANDE_COCHER_AFFICHES:
        case COMMANDE_DECOCHER_AFFICHES:
            for (int32_t i = 0, n = iNombre(); i < n; i++)
                if (cReference *pVersetAffiche = pVerset(i)) pVersetAffiche->bCoche = uCommande == COMMANDE_COCHER_AFFICHES;
            if (pRectangle) pRectangle->iDroite = LARGEUR_CASE_A_COCHER - 1;
            bTraite = 1;
            break;
        default:
            // Any other command goes to the verse under y, which is remembered only while that
            // command runs.
            pDernierClique = pVersetEn(y);
            if (pDernierClique) bTraite = pDernierClique->bTraiteCommande(uCommande, x, y, pRectangle);
            break;
        }
    }
    // Cleared after every command, so a later copy or add acts only if a click set it again within
    // the same call.
    pDernierClique = nullptr;
    return bTraite;
}

int cResultats::iRunsVerset(cReference *pVerset, cListeObjets *pRuns) {
    if (!pVerset || !pRuns) return 1;
    const char *pszAffiche = pVerset->pTexte()->pszTexte();
    if (!pszAffiche) pszAffiche = "";
    // One cell per byte of the displayed text; an empty text needs no cells, so a null cell array
    // fails only when cells were asked for.
    cProprietesChaine cellules(static_cast<int32_t>(std::strlen(pszAffiche)), 0);
    if (cellules.iTaille > 0 && !cellules.auCellules) return 3;
    if (pMotif && !bSansSurbrillance) {
        cTexteEnrichi *pCherche = pMotif->bIgnorePonctuation ? pVerset->pTexteSansPonctuation() : pVerset->pTexte();
        if (!pCherche || !pCherche->pszTexte()) return 3;
        // The range run counts word by word as its search did, so that the highlights show what
        // that search found.
        if (bSurPlage)
            pMotif->iCompteParMot(pCherche->pszTexte(), pszAffiche, &cellules, nullptr);
        else
            pMotif->iCompteOccurrences(pCherche->pszTexte(), pszAffiche, &cellules);
    }
    return iConstruitRuns(&cellules, pRuns);
}
