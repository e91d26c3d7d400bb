/*
 * Implements the verse: the two ways its text is held, the parts kept in the side table, the
 * commands a click or the menu sends to it, and the text of its reference. The ANNEXE flag is set
 * once pAnnexeVerset(this, 1) returns an entry. pLignes and the destructor look in the side table
 * only for verses with that flag.
 */
#include "display/reference.h"

#include <cstdio>
#include <new>

#include "display/annexesversets.h"
#include "display/copieversets.h"
#include "display/nomslivres.h"
#include "display/texteenrichi.h"
#include "foundation/listeobjets.h"
#include "foundation/systeme.h"
#include "settings/ihmlangue.h"

namespace {

// Label of a psalm title in a reference.
const char *pszLibelleSousTitre() { return IHMLangue().LibelleDefaut(5032, "sous-titre"); }

// The book number whose references take the singular name (pszNomPsaume).
const int32_t LIVRE_PSAUMES = 18;

}  // namespace

cReference::cReference(uint16_t usLivre, uint16_t usChapitre, uint16_t usVerset, const char *pszTexteVerset)
    : cTexteEnrichi(pszTexteVerset), iLivre(usLivre), iChapitre(usChapitre), iVerset(usVerset), bCoche(0),
      ucDrapeaux(0) {}

cReference::~cReference() {
    // A borrowed text belongs to its block, so it is let go with Lache here.
    if (ucDrapeaux & TEXTE_EMPRUNTE) Lache();
    // Only a verse flagged ANNEXE has a side-table entry to remove.
    if (ucDrapeaux & ANNEXE) SupprimeAnnexeVerset(this);
}

cTexteEnrichi *cReference::pTexteSansPonctuation() {
    sAnnexeVerset *pAnnexe = pAnnexeVerset(this, 1);
    if (!pAnnexe) return nullptr;
    // The flag is set as soon as the entry exists, even if the copy below fails, so the destructor
    // still removes the entry.
    ucDrapeaux |= ANNEXE;
    if (pAnnexe->pSansPonctuation) return pAnnexe->pSansPonctuation;
    cTexteEnrichi *pSansPonctuation = new (std::nothrow) cTexteEnrichi(pszTexte());
    // A copy that came out without text is dropped. The null is stored, so the next call tries
    // again.
    if (pSansPonctuation && !pSansPonctuation->pszTexte()) {
        delete pSansPonctuation;
        pSansPonctuation = nullptr;
    }
    if (pSansPonctuation) pSansPonctuation->SupprimePonctuation();
    pAnnexe->pSansPonctuation = pSansPonctuation;
    return pSansPonctuation;
}

cListeObjets *cReference::pLignes() {
    // Without the flag no entry was ever made, so the side table is not searched.
    sAnnexeVerset *pAnnexe = ucDrapeaux & ANNEXE ? pAnnexeVerset(this, 0) : nullptr;
    return pAnnexe ? pAnnexe->pLignes : nullptr;
}

int cReference::iFixeLignes(cListeObjets *pNouvelles) {
    sAnnexeVerset *pAnnexe = pAnnexeVerset(this, 1);
    if (!pAnnexe) return 1;
    ucDrapeaux |= ANNEXE;
    // Passing the list already held keeps it. Any other former list is deleted, since the verse
    // owned it.
    if (pAnnexe->pLignes != pNouvelles) delete pAnnexe->pLignes;
    pAnnexe->pLignes = pNouvelles;
    return 0;
}

int cReference::bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) {
    switch (uCommande) {
    case COMMANDE_COPIER_VERSET:
        iCopieVerset(this);
        return 1;
    case COMMANDE_AJOUTER_VERSET:
        iAjouteVerset(this);
        return 1;
    case COMMANDE_DOUBLE_CLIC:
        // A double click on the verse copies it; on the box it inverts the mark
        // again, as its second click.
        if (x >= LARGEUR_CASE_A_COCHER) {
            iCopieVerset(this);
            return 1;
        }
        [[fallthrough]];
    case COMMANDE_CLIC:
        // Beyond the check box the click is not ours: the window may start a
        // selection there.
        if (x >= LARGEUR_CASE_A_COCHER) return 0;
        bCoche = !bCoche;
        if (pRectangle) {
            pRectangle->iGauche = 0;
            pRectangle->iDroite = LARGEUR_CASE_A_COCHER - 1;
            // The top is rounded down to the line's start: y = 47 gives 40, so the box runs from
            // 40 to 56.
            pRectangle->iHaut = (y / HAUTEUR_LIGNE) * HAUTEUR_LIGNE;
            pRectangle->iBas = pRectangle->iHaut + 16;
        }
        return 1;
    default:
        // A command the verse does not handle beeps and returns 0, so the caller may handle it.
        BipSysteme(BOITE_ICONE_ATTENTION);
        return 0;
    }
}

const char *cReference::pszNomLivre(cNomsLivres &noms) {
    return iLivre == LIVRE_PSAUMES ? noms.pszNomPsaume() : noms.pszNomLivre(iLivre);
}

char *cReference::pszTexteReference(cNomsLivres &noms, char *pszTexte, size_t uTaille, int32_t iLongueurLibelle) {
    // Nothing can be written into a null or empty buffer, so it is returned as given.
    if (!pszTexte || uTaille == 0) return pszTexte;
    const char *pszNom = pszNomLivre(noms);
    if (!pszNom) pszNom = "";
    // Verse 0 is a psalm title: chapter 3 with length 5 and the default label writes "<name>
    // 3:(sous-)". A negative length gives "()".
    if (iVerset == 0)
        std::snprintf(pszTexte, uTaille, "%s %d:(%.*s)", pszNom, iChapitre, iLongueurLibelle < 0 ? 0 : iLongueurLibelle,
                      pszLibelleSousTitre());
    else if (iChapitre == 0)
        std::snprintf(pszTexte, uTaille, "%s %d", pszNom, iVerset);
    else
        std::snprintf(pszTexte, uTaille, "%s %d:%d", pszNom, iChapitre, iVerset);
    return pszTexte;
}
