/*
 * Supplies the passage chooser's lists from a cLaBible: the books that have lines, the chapter
 * column's title, and a chapter's verse numbers, read line by line from the Bible's positions,
 * plus the text of each verse row.
 */
#include "bible/listesconsultation.h"

#include <cstdio>

#include "display/reference.h"
#include "settings/ihmlangue.h"

int32_t iLivresPresents(const cLaBible &bible, int32_t aiLivres[NOMBRE_LIVRES]) {
    int32_t iNombre = 0;
    for (int32_t iLivre = 0; iLivre < NOMBRE_LIVRES; iLivre++)
        if (bible.aiVersetsLivre[iLivre] > 0) aiLivres[iNombre++] = iLivre;
    return iNombre;
}

const char *pszTitreChapitres(int32_t iLivre) {
    return iLivre == LIVRE_PSAUMES ? IHMLangue().LibelleDefaut(364, "Psaume")
                                   : IHMLangue().LibelleDefaut(363, "Chapitre");
}

int32_t iVersetsChapitre(cLaBible &bible, int16_t iLivre, int16_t iChapitre, uint16_t *ausVersets, int32_t iMax) {
    // Starts at the position iPosition gives for this book and chapter with 0, and stops at the
    // first line of another book or chapter, at a null line, or after iMax numbers; a position
    // that falls in another book gives 0.
    const int32_t iPremier = bible.iPosition(iLivre, iChapitre, 0);
    cReference *pPremier = iPremier >= 0 ? bible.pVerset(iPremier) : nullptr;
    if (!pPremier || pPremier->iLivre != static_cast<uint16_t>(iLivre)) return 0;
    int32_t iNombre = 0;
    for (cReference *pReference = pPremier; pReference && iNombre < iMax;
         pReference = bible.pVerset(iPremier + iNombre)) {
        if (pReference->iLivre != pPremier->iLivre || pReference->iChapitre != pPremier->iChapitre) break;
        ausVersets[iNombre++] = pReference->iVerset;
    }
    return iNombre;
}

void LibelleLigneVerset(uint16_t usVerset, char *pszTexte, size_t uTaille) {
    if (usVerset == 0)
        std::snprintf(pszTexte, uTaille, "%s", IHMLangue().LibelleDefaut(5032, "sous-titre"));
    else
        std::snprintf(pszTexte, uTaille, "%d", usVerset);
}
