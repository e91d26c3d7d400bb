#include "display/copieversets.h"

#include <cstdio>
#include <cstdlib>

#include "display/pressepapiers.h"
#include "display/textepressepapiers.h"
#include "display/versetbibles.h"
#include "foundation/systeme.h"
#include "settings/ihmlangue.h"

namespace {

cSourceCopie *pSourceCourante = nullptr;

// Gives the clipboard's result: a copy that succeeds plays the default
// sound, one that fails says so, with the system's reason when it gave one.
int iResultat(cPressePapiers &pressePapiers, int iCode) {
    if (iCode == PRESSE_PAPIERS_FAIT) {
        BipSysteme(BOITE_OK);
        return iCode;
    }
    cIHMLangue &langue = IHMLangue();
    char szRaison[512] = "";  // 512 bytes
    if (pressePapiers.uErreurSysteme != 0)
        ServicesSysteme().TexteErreurSysteme(pressePapiers.uErreurSysteme, szRaison, sizeof szRaison);
    char szTexte[1024];  // 1024 bytes
    std::snprintf(szTexte, sizeof szTexte, "%s%s%s",
                  langue.LibelleDefaut(5650, "Le texte copié n'a pas pu être placé dans le presse-papiers."),
                  szRaison[0] ? "\n\n" : "", szRaison);
    iBoiteMessage(szTexte, langue.LibelleDefaut(5651, "Presse-papiers"), BOITE_OK | BOITE_ICONE_ATTENTION);
    return iCode;
}

// Builds the text with the layout of the source's options, then hands it to
// the clipboard, which replaces its contents or adds it (bAjout).
template <class tConstruit> int iPlace(int bAjout, tConstruit construit) {
    cPressePapiers *pPressePapiers = pPressePapiersInstalle();
    cListeParametres *pOptions = pSourceCourante ? pSourceCourante->pOptionsCopie() : nullptr;
    if (!pPressePapiers || !pOptions) return COPIE_IMPOSSIBLE;
    char *pszTexte = construit(MiseEnFormeCopie(*pOptions));
    if (!pszTexte) return iResultat(*pPressePapiers, PRESSE_PAPIERS_TEXTE);
    pPressePapiers->uErreurSysteme = 0;
    int iCode = bAjout ? pPressePapiers->iAjoute(pszTexte) : pPressePapiers->iRemplace(pszTexte);
    std::free(pszTexte);
    return iResultat(*pPressePapiers, iCode);
}

// The same for verses whose references are written with the book names of
// the source.
template <class tConstruit> int iCopie(int bAjout, tConstruit construit) {
    cNomsLivres *pNoms = pSourceCourante ? pSourceCourante->pNomsCopie() : nullptr;
    if (!pNoms) return COPIE_IMPOSSIBLE;
    return iPlace(bAjout, [&](const sMiseEnFormeCopie &forme) { return construit(forme, *pNoms); });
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

int iCopieVersetBibles(const std::vector<sVersetBible> &versets) {
    return iPlace(0, [&](const sMiseEnFormeCopie &forme) { return pszCopieVersetBibles(forme, versets); });
}
