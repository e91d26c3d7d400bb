/*
 * Computes the widths a result set is drawn with. It measures the pattern line and sizes the
 * pattern to it, builds the statistics line, and measures each verse's text across the list's
 * chained blocks. The largest of these three widths is stored as the content width, and the header
 * is recomputed last from these values.
 */
#include "display/miseenpage.h"

#include <cstring>

#include "display/clientfenetre.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/dessin.h"
#include "foundation/systeme.h"
#include "search/motcle.h"
#include "search/motifrecherche.h"
#include "search/resultats.h"
#include "search/stats.h"

int32_t iLargeurTexte(cContexteDessin *pContexte, const char *pszTexte) {
    if (!pContexte || !pszTexte) return -1;
    int32_t n = static_cast<int32_t>(std::strlen(pszTexte));
    // An empty text gives 0 without calling the context.
    return n == 0 ? 0 : pContexte->iLargeurTexte(pszTexte, n);
}

namespace {

// 1 plus, for each keyword, its text as typed (with the "-" of an except
// keyword, as drawn) and one space. Failed measures count as 0.
int32_t iLargeurMotif(cMotifRecherche *pMotif, cContexteDessin *pContexte) {
    auto Largeur = [&](const char *pszTexte) {
        int32_t iLargeur = iLargeurTexte(pContexte, pszTexte);
        return iLargeur > 0 ? iLargeur : 0;
    };
    // For example, keywords 40 and 25 wide with a space 4 wide, the second an excepted one whose
    // "-" is 5 wide, give 1 + 40 + 4 + 5 + 25 + 4 = 79.
    int32_t iLargeur = 1;
    for (int32_t i = 0, n = pMotif->iNombre(); i < n; i++) {
        cMotCle *pMot = pMotif->pMotCle(i);
        if (!pMot) continue;
        if (pMot->bSauf) iLargeur += Largeur("-");
        iLargeur += Largeur(pMot->pszSaisi ? pMot->pszSaisi : pMot->pszTexte()) + Largeur(" ");
    }
    return iLargeur;
}

}  // namespace

void MiseEnPage(cResultats *pResultats, cContexteDessin *pContexte, int bAfficheOccurrences, int32_t iGenre) {
    if (!pResultats || !pResultats->bValide()) return;
    pResultats->iLargeurMotif = 0;
    if (pResultats->pMotif) {
        pResultats->iLargeurMotif = iLargeurMotif(pResultats->pMotif, pContexte);
        pResultats->pMotif->Dimensionne(pResultats->iLargeurMotif, HAUTEUR_LIGNE);
    }
    pResultats->pStats->bConstruitLigne(pContexte, pResultats->iNombre(), bAfficheOccurrences, iGenre);

    int32_t iLargeurMax = 0;
    bool bEchecSignale = false;
    // The verses are read block by block, following pSuite, over each block's iNombreBloc entries.
    for (cListeObjets *pBloc = pResultats; pBloc; pBloc = pBloc->pSuite)
        for (int32_t i = 0; i < pBloc->iNombreBloc; i++) {
            cReference *pVerset = static_cast<cReference *>(pBloc->ppListe[i]);
            const char *pszTexte = pVerset && pVerset->pTexte() ? pVerset->pTexte()->pszTexte() : nullptr;
            if (!pszTexte) continue;
            int32_t iLargeur = iLargeurTexte(pContexte, pszTexte);
            if (iLargeur < 0) {
                // bEchecSignale limits the message box to one per call, and a verse that fails to
                // measure does not count toward the maximum.
                if (!bEchecSignale) iBoiteMessage(pszTexte, "Erreur GetTextExtentPoint32 a échouée");
                bEchecSignale = true;
            } else if (iLargeur > iLargeurMax) {
                iLargeurMax = iLargeur;
            }
        }
    pResultats->iLargeurVersetMax = iLargeurMax;
    // The content is as wide as the widest of the pattern, the statistics and the verses: 79, 300
    // and 950 give 950.
    int32_t iContenu = pResultats->iLargeurMotif;
    if (pResultats->pStats->iLargeur > iContenu) iContenu = pResultats->pStats->iLargeur;
    if (iLargeurMax > iContenu) iContenu = iLargeurMax;
    pResultats->iLargeurContenu = iContenu;
    pResultats->pEntete->Recalcule();
}
