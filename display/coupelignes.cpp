#include "display/coupelignes.h"

#include <cstring>
#include <new>

#include "display/reference.h"
#include "foundation/dessin.h"
#include "foundation/intervalle.h"
#include "foundation/listeobjets.h"

namespace {

const int32_t TAILLE_BLOC_LIGNES = 50;

// The longest start of the text, at most n bytes, that fits in iLargeurMax
// (widths grow with the length, so a binary search finds it). A width that
// cannot be measured counts as fitting: the text is then printed as it is.
int32_t iLongueurQuiTient(cContexteDessin &contexte, const char *pszTexte, int32_t n, int32_t iLargeurMax) {
    if (contexte.iLargeurTexte(pszTexte, n) <= iLargeurMax) return n;
    int32_t iTient = 0, iDeborde = n;
    while (iDeborde - iTient > 1) {
        const int32_t m = iTient + (iDeborde - iTient) / 2;
        if (contexte.iLargeurTexte(pszTexte, m) <= iLargeurMax)
            iTient = m;
        else
            iDeborde = m;
    }
    return iTient;
}

}  // namespace

int32_t iCoupeEnLignes(cReference &verset, cContexteDessin &contexte, int32_t iLargeurMax) {
    if (!verset.pLignes()) {
        cListeObjets *pNouvelles = new (std::nothrow) cListeObjets(0, 1);
        if (!pNouvelles) return -1;
        pNouvelles->iRedimensionne(TAILLE_BLOC_LIGNES, 0);
        if (verset.iFixeLignes(pNouvelles) != 0) {
            delete pNouvelles;
            return -1;
        }
    }
    cListeObjets &lignes = *verset.pLignes();
    lignes.Vide();
    const char *pszTexte = verset.pTexte()->pszTexte();
    if (!pszTexte) pszTexte = "";
    const int32_t iLongueur = static_cast<int32_t>(std::strlen(pszTexte));

    int32_t iNombre = 0;
    int32_t iDebut = 0;
    do {
        const int32_t iReste = iLongueur - iDebut;
        int32_t iLigne = iLongueurQuiTient(contexte, pszTexte + iDebut, iReste, iLargeurMax);
        if (iLigne < iReste) {
            // Back to the last space that leaves the line within the column; a
            // space just after what fits ends the line there too.
            int32_t iEspace = iLigne;
            while (iEspace > 0 && pszTexte[iDebut + iEspace] != ' ') iEspace--;
            if (iEspace > 0)
                iLigne = iEspace;
            else if (iLigne == 0)
                iLigne = 1;
        }
        cIntervalle *pLigne = new (std::nothrow) cIntervalle(iDebut, iLigne);
        if (!pLigne) return -1;
        if (lignes.iAjoute(pLigne) != 0) {
            delete pLigne;
            return -1;
        }
        iNombre++;
        iDebut += iLigne;
        if (iDebut < iLongueur && pszTexte[iDebut] == ' ') iDebut++;
    } while (iDebut < iLongueur);
    return iNombre;
}
