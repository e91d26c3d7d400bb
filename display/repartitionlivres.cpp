/*
 * Builds the per-book chart data in one walk over a result, counting each verse's occurrences
 * again with the result's pattern. It then renders the table as tab-separated text for copying.
 */
#include "display/repartitionlivres.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "display/nomslivres.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/proprieteschaine.h"
#include "search/motifrecherche.h"
#include "search/resultats.h"

int32_t iOccurrencesVerset(cMotifRecherche *pMotif, cReference *pVerset, int bSurPlage) {
    // The text without punctuation is made here even when the pattern does not ignore punctuation.
    // A verse where it cannot be made counts 0.
    if (!pMotif || !pVerset->pTexte() || !pVerset->pTexteSansPonctuation()) return 0;
    const char *pszAffiche = pVerset->pTexte()->pszTexte();
    if (!pszAffiche) return 0;
    const char *pszCherche = pMotif->bIgnorePonctuation ? pVerset->pTexteSansPonctuation()->pszTexte() : pszAffiche;
    // Cells sized to the displayed text, all 0, are handed to the counting calls; nothing here
    // reads them afterwards.
    cProprietesChaine cellules(static_cast<int32_t>(std::strlen(pszAffiche)), 0);
    if (!bSurPlage) return pMotif->iCompteOccurrences(pszCherche, pszAffiche, &cellules);
    // One counter per keyword plus one, all starting at 0, are summed after iCompteParMot fills
    // them; the call's own return value is not used.
    std::vector<int32_t> aiLigne(static_cast<size_t>(pMotif->iNombre()) + 1, 0);
    pMotif->iCompteParMot(pszCherche, pszAffiche, &cellules, aiLigne.data());
    int32_t iSomme = 0;
    for (int32_t i : aiLigne) iSomme += i;
    return iSomme;
}

sRepartitionLivres RepartitionLivres(cResultats *pResultats) {
    sRepartitionLivres r = {};
    for (int32_t &i : r.aiPremier) i = -1;
    for (int32_t i = 0, n = pResultats ? pResultats->iNombre() : 0; i < n; i++) {
        cReference *pVerset = pResultats->pVerset(i);
        // Null verses and verses outside the 66 books are left out of every count.
        if (!pVerset || pVerset->iLivre >= NOMBRE_LIVRES_REPARTITION) continue;
        const int32_t b = pVerset->iLivre;
        // Positions rise with i, so the first i seen for a book is its first verse.
        if (r.aiPremier[b] < 0) r.aiPremier[b] = i;
        r.aiVersets[b]++;
        const int32_t iNombre = iOccurrencesVerset(pResultats->pMotif, pVerset, pResultats->bSurPlage);
        // A negative count adds nothing.
        if (iNombre > 0) r.aiOccurrences[b] += iNombre;
        if (r.aiVersets[b] > r.iVersetsMax) r.iVersetsMax = r.aiVersets[b];
    }
    return r;
}

std::string sTexteRepartition(const sRepartitionLivres &r, cNomsLivres *pNoms) {
    std::string s;
    for (int32_t b = 0; b < NOMBRE_LIVRES_REPARTITION; b++) {
        const char *pszNom = pNoms ? pNoms->pszNomLivre(b) : nullptr;
        char szLigne[96];  // 96 bytes: a name of at most 35 characters and two numbers
        // A book without a name still gets a line, with an empty first field; a book absent from
        // the result shows 0 and 0.
        std::snprintf(szLigne, sizeof szLigne, "%s\t%d\t%d\n", pszNom ? pszNom : "", r.aiVersets[b],
                      r.aiOccurrences[b]);
        s += szLigne;
    }
    return s;
}
