/*
 * Builds the one-line live count shown under the search expression. It asks the model for the
 * numbers of verses and occurrences, then picks a label number and its default text by those
 * counts.
 */
#include "search/comptedirect.h"

#include "search/modele.h"
#include "settings/formatlibelle.h"
#include "settings/listeparametres.h"
#include "settings/optionsmodele.h"

void LigneCompteDirect(cModele &modele, const char *pszExpression, const sReglagesRecherche &reglages,
                       char *pszLigne, size_t uTaille) {
    // A zero size writes nothing; otherwise the line starts empty, so blank expressions and failed
    // counts leave it empty.
    if (!uTaille) return;
    pszLigne[0] = '\0';
    const char *p = pszExpression ? pszExpression : "";
    while (*p == ' ') p++;
    if (!*p) return;
    int32_t iVersets = 0, iOccurrences = -1;
    switch (modele.iCompte(pszExpression, reglages, &iVersets, &iOccurrences)) {
    case LANCE_FAIT: break;
    case LANCE_MOTIF_VIDE: iFormateLibelle(pszLigne, uTaille, 5777, "Rien à chercher dans cette expression"); return;
    // Any other result of iCompte leaves the line empty.
    default: return;
    }
    // An occurrence count of -1 means none was made; otherwise occurrences show unless an options
    // object turns them off.
    const bool bOccurrences =
        iOccurrences >= 0 && (!modele.pOptions || modele.pOptions->liValeur(OPTION_AFFICHER_OCCURRENCES) != 0);
    // For example, 3 verses with 7 occurrences gives label 5774, "3 versets, 7 occurrences", and
    // with occurrences hidden gives 5776, "3 versets".
    if (iVersets == 0)
        iFormateLibelle(pszLigne, uTaille, 5771, "Aucun verset");
    else if (!bOccurrences)
        iVersets == 1 ? iFormateLibelle(pszLigne, uTaille, 5775, "1 verset")
                      : iFormateLibelle(pszLigne, uTaille, 5776, "%d versets", iVersets);
    else if (iVersets == 1)
        iOccurrences == 1 ? iFormateLibelle(pszLigne, uTaille, 5772, "1 verset, 1 occurrence")
                          : iFormateLibelle(pszLigne, uTaille, 5773, "1 verset, %d occurrences", iOccurrences);
    else
        iFormateLibelle(pszLigne, uTaille, 5774, "%d versets, %d occurrences", iVersets, iOccurrences);
}
