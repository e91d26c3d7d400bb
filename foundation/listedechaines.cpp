/*
 * Case-insensitive comparison, plus the searches and the sorted insertion of the string lists. All
 * of them read keys through pszCle and compare them with iCompareCles, which puts a null key
 * before any text. The sorted list's iAjoute finds its insertion point by halving and hands the
 * object to iInsere. iInsere may call iAjoute back to append, and the bInsertionEnCours flag sends
 * that inner call straight to the typed append.
 */
#include "foundation/listedechaines.h"

#include <cstring>

int iCompareSansCasse(const char *pszA, const char *pszB) {
    // Only ASCII A to Z are folded; bytes above 127 are compared as they are.
    auto minuscule = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
    for (;; pszA++, pszB++) {
        int iA = minuscule(static_cast<unsigned char>(*pszA));
        int iB = minuscule(static_cast<unsigned char>(*pszB));
        // Stops at the first difference or at the shared terminator; "abc" against "ABD" gives 'c'
        // minus 'd', that is -1.
        if (iA != iB || iA == 0) return iA - iB;
    }
}

namespace {
int iCompareCles(const char *pszA, const char *pszB, int bSensibleCasse) {
    // Null sorts first: two nulls give 0, null against text gives -1, text against null gives 1.
    if (!pszA || !pszB) return (pszA ? 1 : 0) - (pszB ? 1 : 0);
    return bSensibleCasse ? std::strcmp(pszA, pszB) : iCompareSansCasse(pszA, pszB);
}
}  // namespace

cListeDeChaines::cListeDeChaines(int bAccepte, int bProprio) : cListeObjetsTypes(bAccepte, bProprio) {
    iAccepteType(TYPE_CHAINE);
}

int32_t cListeDeChaines::iCherche(const char *pszTexte, int bSensibleCasse) {
    const int32_t iTotal = iNombre();
    if (iTotal == 0) return -1;
    for (int32_t i = 0; i < iTotal; i++) {
        cChaine *pEntree = pChaine(i);
        // Null entries are skipped rather than matched.
        if (pEntree && iCompareCles(pszTexte, pEntree->pszCle(), bSensibleCasse) == 0) return i;
    }
    // -2 tells "absent" apart from the -1 of an empty list.
    return -2;
}

cListeTrieeDeChaines::cListeTrieeDeChaines(int bAccepte, int bProprio)
    : cListeDeChaines(bAccepte, bProprio), bInsertionEnCours(0) {}

int cListeTrieeDeChaines::iAjoute(cObjet *pObjetAjoute) {
    // The insertion itself appends through this operation: plain append then.
    if (bInsertionEnCours) return cListeObjetsTypes::iAjoute(pObjetAjoute);
    bInsertionEnCours = 1;
    int iResultat;
    const int32_t iTotal = iNombre();
    // Null and refused objects take the plain path, which refuses them.
    const bool bRefuse = pObjetAjoute && (static_cast<uint32_t>(pObjetAjoute->iType()) >= NOMBRE_TYPES ||
                                          !abTypesAcceptes[pObjetAjoute->iType()]);
    if (iTotal == 0 || !pObjetAjoute || bRefuse) {
        // Calls this same method again; with the flag set, the call reaches
        // cListeObjetsTypes::iAjoute directly.
        iResultat = iAjoute(pObjetAjoute);
    } else {
        cChaine *pNouvelle = static_cast<cChaine *>(pObjetAjoute);
        int32_t iBas = 0, iHaut = iTotal - 1;
        while (iBas <= iHaut) {
            int32_t iMilieu = iBas + (iHaut - iBas) / 2;
            cChaine *pMilieu = pChaine(iMilieu);
            // Placement always uses strcmp order, and a null middle key counts as smallest.
            int iOrdre = iCompareCles(pNouvelle->pszCle(), pMilieu ? pMilieu->pszCle() : nullptr, 1);
            if (iOrdre < 0) {
                iHaut = iMilieu - 1;
            } else {
                iBas = iMilieu + 1;
                // An equal key stops the search with iBas just after it. With keys "a","b","d" and
                // new key "c": "b" gives iBas 2, then "d" gives iHaut 1, so "c" goes in at 2,
                // before "d".
                if (iOrdre == 0) break;
            }
        }
        // A position equal to the count makes iInsere append, through iAjoute while the flag is
        // still set.
        iResultat = iInsere(iBas, pObjetAjoute);
    }
    // The flag is cleared on every path, so the next outside call sorts again.
    bInsertionEnCours = 0;
    return iResultat;
}

int32_t cListeTrieeDeChaines::iCherche(const char *pszTexte, int bSensibleCasse) {
    const int32_t iTotal = iNombre();
    if (iTotal == 0) return -1;
    int32_t iBas = 0, iHaut = iTotal - 1;
    while (iBas <= iHaut) {
        int32_t iMilieu = iBas + (iHaut - iBas) / 2;
        cChaine *pMilieu = pChaine(iMilieu);
        int iOrdre = iCompareCles(pszTexte, pMilieu ? pMilieu->pszCle() : nullptr, bSensibleCasse);
        // Returns whichever equal entry the halving meets first, not necessarily the first of
        // several equal ones.
        if (iOrdre == 0) return iMilieu;
        if (iOrdre < 0)
            iHaut = iMilieu - 1;
        else
            iBas = iMilieu + 1;
    }
    return -2;
}
