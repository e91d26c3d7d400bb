#include "display/copieversets.h"

#include <cstdlib>

#include "display/pressepapiers.h"
#include "display/textepressepapiers.h"
#include "foundation/systeme.h"

namespace {

cSourceCopie *pSourceCourante = nullptr;

// Gives the clipboard's result; a copy that succeeds plays the default sound.
int iResultat(int iCode) {
    if (iCode == PRESSE_PAPIERS_FAIT) BipSysteme(BOITE_OK);
    return iCode;
}

// Builds the text with the layout and the book names of the source, then
// hands it to the clipboard, which replaces its contents or adds it (bAjout).
template <class tConstruit> int iCopie(int bAjout, tConstruit construit) {
    cPressePapiers *pPressePapiers = pPressePapiersInstalle();
    cListeParametres *pOptions = pSourceCourante ? pSourceCourante->pOptionsCopie() : nullptr;
    cNomsLivres *pNoms = pSourceCourante ? pSourceCourante->pNomsCopie() : nullptr;
    if (!pPressePapiers || !pOptions || !pNoms) return COPIE_IMPOSSIBLE;
    char *pszTexte = construit(MiseEnFormeCopie(*pOptions), *pNoms);
    if (!pszTexte) return PRESSE_PAPIERS_TEXTE;
    int iCode = bAjout ? pPressePapiers->iAjoute(pszTexte) : pPressePapiers->iRemplace(pszTexte);
    std::free(pszTexte);
    return iResultat(iCode);
}

}  // namespace

cSourceCopie *pInstalleSourceCopie(cSourceCopie *pSource) {
    cSourceCopie *pAncienne = pSourceCourante;
    pSourceCourante = pSource;
    return pAncienne;
}

cSourceCopie *pSourceCopieInstallee() { return pSourceCourante; }

int iCopieVerset(cReference *pVerset) {
    if (!pVerset) return COPIE_IMPOSSIBLE;
    return iCopie(0, [&](const sMiseEnFormeCopie &forme, cNomsLivres &noms) {
        return pszVersetCopie(forme, *pVerset, noms);
    });
}

int iAjouteVerset(cReference *pVerset) {
    if (!pVerset) return COPIE_IMPOSSIBLE;
    return iCopie(1, [&](const sMiseEnFormeCopie &forme, cNomsLivres &noms) {
        return pszMorceauAjoute(forme, *pVerset, noms);
    });
}

int iCopieVersets(cListeObjets *pVersets, int bCochesSeulement) {
    if (!pVersets) return COPIE_IMPOSSIBLE;
    return iCopie(0, [&](const sMiseEnFormeCopie &forme, cNomsLivres &noms) {
        return pszVersetsCopie(forme, *pVersets, bCochesSeulement, noms);
    });
}
