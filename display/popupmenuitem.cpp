#include "display/popupmenuitem.h"

#include "settings/ihmlangue.h"

namespace {

// Separators and titles carry no command, hence no label of their own.
const char *pszTexteItem(const char *pszTexte, int32_t iCommande) {
    const char *pszLibelle = iCommande != 0 ? IHMLangue().Libelle(iCommande) : nullptr;
    return pszLibelle ? pszLibelle : pszTexte;
}

}  // namespace

cPopupMenuItem::cPopupMenuItem(const char *pszTexteVoulu, int32_t bSeparateurVoulu, int32_t bGriseVoulu,
                               int32_t iCommandeVoulue)
    : cChaine(pszTexteItem(pszTexteVoulu, iCommandeVoulue)),
      bSeparateur(bSeparateurVoulu),
      bGrise(bGriseVoulu),
      iCommande(iCommandeVoulue) {}
