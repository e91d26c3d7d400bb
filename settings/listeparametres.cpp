/*
 * Keeps a list of settings that can all be read, written or reset in one pass, and finds an
 * integer setting by name to read or change it; a name that matches nothing shows an
 * internal-error box.
 */
#include "settings/listeparametres.h"

#include "foundation/systeme.h"
#include "settings/parametrelongint.h"

cListeParametres::cListeParametres() : cListeObjetsTypes(0, 1) {
    iAccepteType(TYPE_PARAMETRE_LONG_INT);
    iAccepteType(TYPE_PARAMETRE_BOOL);
}

cParametreLongInt *cListeParametres::pEntierNomme(const char *pszNom) {
    const int32_t iTotal = iNombre();
    for (int32_t i = 0; i < iTotal; i++) {
        cParametre *pMembre = pParametre(i);
        if (!pMembre) continue;
        // Four classes count as integers here; two of them are accepted only by subclasses, and
        // all four are used through cParametreLongInt.
        switch (pMembre->iType()) {
        case TYPE_PARAMETRE_LONG_INT:
        case TYPE_PARAMETRE_BOOL:
        case TYPE_PARAMETRE_TOUJOURS_AU_PREMIER_PLAN:
        case TYPE_PARAMETRE_TRANSPARENCE:
            if (pMembre->EstNomme(pszNom)) return static_cast<cParametreLongInt *>(pMembre);
            break;
        default:
            break;
        }
    }
    return nullptr;
}

int32_t cListeParametres::liValeur(const char *pszNom) {
    cParametreLongInt *pTrouve = pEntierNomme(pszNom);
    if (pTrouve) return pTrouve->Valeur();
    // The box shows the name asked for as its text, an empty one when it is null.
    iBoiteMessage(pszNom ? pszNom : "", "Erreur Interne dans cListeParametres::liValeur: paramètre non valide.");
    return VALEUR_PARAMETRE_INCONNU;
}

void cListeParametres::Modifie(const char *pszNom, int32_t iValeur) {
    cParametreLongInt *pTrouve = pEntierNomme(pszNom);
    if (pTrouve)
        pTrouve->ChangeValeur(iValeur);
    else
        iBoiteMessage(pszNom ? pszNom : "", "Erreur Interne dans cListeParametres::Modifie: paramètre non valide.");
}

void cListeParametres::LitTout() {
    const int32_t iTotal = iNombre();
    // Null entries are skipped in each of these passes.
    for (int32_t i = 0; i < iTotal; i++)
        if (pParametre(i)) pParametre(i)->LitParametre();
}

void cListeParametres::EcritTout() {
    const int32_t iTotal = iNombre();
    for (int32_t i = 0; i < iTotal; i++)
        if (pParametre(i)) pParametre(i)->EcritParametre();
}

int cListeParametres::AjouteParametre(cParametre *pParametreAjoute) { return iAjoute(pParametreAjoute); }

void cListeParametres::OublieModifications() {
    const int32_t iTotal = iNombre();
    for (int32_t i = 0; i < iTotal; i++)
        if (pParametre(i)) pParametre(i)->OublieModification();
}
