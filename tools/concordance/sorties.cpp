#include "sorties.h"

#include <cstring>
#include <string>
#include <vector>

#include "display/nomslivres.h"
#include "display/proprietetexte.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/fluxcrlf.h"
#include "foundation/proprieteschaine.h"
#include "foundation/tablescaracteres.h"
#include "search/motifrecherche.h"
#include "search/resultats.h"
#include "shell/ecritresultat.h"
#include "utf8.h"

namespace {

template <class F> void PourChaqueVerset(cResultats *pResultats, F f) {
    for (int32_t i = 0, n = pResultats->iNombre(); i < n; i++)
        if (cReference *pVerset = pResultats->pVerset(i)) f(pVerset);
}

// Terminal colours of a run, in the screen's order of priority.
const char *pszCouleur(uint32_t uValeur) {
    if (uValeur & SURBRILLANCE_INVERSE) return "\x1b[7m";
    if (uValeur & SURBRILLANCE_JAUNE) return "\x1b[30;43m";
    if (uValeur & SURBRILLANCE_VERT) return "\x1b[30;42m";
    if (uValeur & SURBRILLANCE_BLEU) return "\x1b[30;106m";
    if (uValeur & SURBRILLANCE_ROSE) return "\x1b[30;105m";
    return nullptr;
}

template <class F> void PourChaqueRun(cReference *pVerset, F f) {
    cListeObjets *pRuns = pVerset->pTexte() ? pVerset->pTexte()->pProprietes : nullptr;
    for (int32_t i = 0, n = pRuns ? pRuns->iNombre() : 0; i < n; i++)
        f(static_cast<cProprieteTexte *>(pRuns->pObjet(i)));
}

// The verse's count, tested again with the search's own pattern: the plain
// run counts every occurrence of the verse, the range run sums the verse's
// results per keyword.
int32_t iOccurrences(cMotifRecherche *pMotif, cReference *pVerset, int bSurPlage) {
    if (!pMotif || !pVerset->pTexte() || !pVerset->pTexteSansPonctuation()) return 0;
    const char *pszAffiche = pVerset->pTexte()->pszTexte();
    const char *pszCherche = pMotif->bIgnorePonctuation ? pVerset->pTexteSansPonctuation()->pszTexte() : pszAffiche;
    cProprietesChaine cellules(static_cast<int32_t>(std::strlen(pszAffiche)), 0);
    if (!bSurPlage) return pMotif->iCompteOccurrences(pszCherche, pszAffiche, &cellules);
    std::vector<int32_t> aiLigne(static_cast<size_t>(pMotif->iNombre()) + 1, 0);
    pMotif->iCompteParMot(pszCherche, pszAffiche, &cellules, aiLigne.data());
    int32_t iSomme = 0;
    for (int32_t i : aiLigne) iSomme += i;
    return iSomme;
}

}  // namespace

void SortieEnregistrement(cResultats *pResultats, cNomsLivres *pNoms) {
    std::FILE *pFlux = pFluxCRLF(stdout);
    if (!pFlux) return;
    EcritResultatDans(pResultats, pNoms, pFlux);
    FermeFluxCRLF(pFlux);
}

void SortieVersets(cResultats *pResultats, cNomsLivres *pNoms, std::FILE *pSortie) {
    char szReference[128];
    PourChaqueVerset(pResultats, [&](cReference *pVerset) {
        std::string sLigne = sVersUTF8(pVerset->pszTexteReference(*pNoms, szReference, sizeof szReference)) + "  ";
        std::string sTexte = pVerset->pTexte() && pVerset->pTexte()->pszTexte() ? pVerset->pTexte()->pszTexte() : "";
        for (char &c : sTexte) c = static_cast<char>(aucAffichage[static_cast<unsigned char>(c)]);
        int32_t iFait = 0;
        PourChaqueRun(pVerset, [&](cProprieteTexte *pRun) {
            if (pRun->iDebut < iFait || pRun->iDebut + pRun->iLongueur > static_cast<int32_t>(sTexte.size())) return;
            sLigne += sVersUTF8(sTexte.substr(iFait, pRun->iDebut - iFait));
            const char *pszCouleur = ::pszCouleur(pRun->iValeur);
            std::string sMorceau = sVersUTF8(sTexte.substr(pRun->iDebut, pRun->iLongueur));
            sLigne += pszCouleur ? pszCouleur + sMorceau + "\x1b[0m" : sMorceau;
            iFait = pRun->iDebut + pRun->iLongueur;
        });
        sLigne += sVersUTF8(sTexte.substr(static_cast<size_t>(iFait)));
        std::fprintf(pSortie, "%s\n", sLigne.c_str());
    });
}

void SortieTsv(cResultats *pResultats, int bSurPlage, std::FILE *pSortie) {
    PourChaqueVerset(pResultats, [&](cReference *pVerset) {
        std::string sRuns;
        PourChaqueRun(pVerset, [&](cProprieteTexte *pRun) {
            if (pRun->iValeur == 0) return;
            if (!sRuns.empty()) sRuns += ",";
            sRuns += std::to_string(pRun->iDebut) + ":" + std::to_string(pRun->iLongueur) + ":" +
                     std::to_string(pRun->iValeur);
        });
        const char *pszTexte = pVerset->pTexte() && pVerset->pTexte()->pszTexte() ? pVerset->pTexte()->pszTexte() : "";
        std::fprintf(pSortie, "%d\t%d\t%d\t%d\t%s\t%s\n", pVerset->iLivre, pVerset->iChapitre, pVerset->iVerset,
                     iOccurrences(pResultats->pMotif, pVerset, bSurPlage), sRuns.c_str(), sVersUTF8(pszTexte).c_str());
    });
}
