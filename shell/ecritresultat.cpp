/*
 * Writes a search result as text: the header's lines, then one formatted reference per verse
 * across the result's chained blocks, then a trailer with the version and the publisher's address.
 * EcritResultat wraps this in cEcritureSure, which supplies the stream and then commits the write
 * or reports its failure.
 */
#include "shell/ecritresultat.h"

#include "display/clientfenetre.h"
#include "display/nomslivres.h"
#include "display/reference.h"
#include "foundation/systeme.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "settings/ecrituresure.h"

namespace {

// A result without its Bible's names still writes its references.
class cSansNoms : public cNomsLivres {
public:
    // Empty names let pszTexteReference run when no book names are given.
    const char *pszNomLivre(int32_t) override { return ""; }
    const char *pszNomPsaume() override { return ""; }
};

}  // namespace

void EcritResultatDans(cResultats *pResultats, cNomsLivres *pNoms, std::FILE *pFichier) {
    if (!pResultats || !pFichier) return;
    cSansNoms sansNoms;
    cNomsLivres &noms = pNoms ? *pNoms : static_cast<cNomsLivres &>(sansNoms);
    if (pResultats->pEntete) pResultats->pEntete->Ecrit(pFichier);
    char szReference[128];
    // The cResultats is itself the first block and pSuite chains the next ones; each block holds
    // iNombreBloc entries, and null entries are skipped.
    for (cListeObjets *pBloc = pResultats; pBloc; pBloc = pBloc->pSuite)
        for (int32_t i = 0; i < pBloc->iNombreBloc; i++) {
            cReference *pVerset = static_cast<cReference *>(pBloc->ppListe[i]);
            if (pVerset) std::fprintf(pFichier, "%s\n", pVerset->pszTexteReference(noms, szReference, sizeof szReference));
        }
    std::fprintf(pFichier, "\nVeveduzozaz Evozadev v%s\n", szVersionProgramme);
    std::fprintf(pFichier, "%s\n", KVX_SITE_EDITEUR);
}

int EcritResultat(cResultats *pResultats, cNomsLivres *pNoms, const char *pszChemin) {
    if (!pResultats || !pszChemin) return -1;
    cEcritureSure ecriture(pszChemin, true);
    // With no stream nothing is written, but iTermine still gives the outcome and a failure is
    // still shown.
    if (ecriture.pFlux()) EcritResultatDans(pResultats, pNoms, ecriture.pFlux());
    const int iResultat = ecriture.iTermine();
    if (iResultat != 0) ecriture.AfficheEchec();
    return iResultat;
}
