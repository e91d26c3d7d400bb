/*
 * Keeps a bounded list of strings, most recent first, and persists it in the preference store
 * under numbered names. AjouteExpression puts a new or repeated expression at the top through
 * InsereEnTete, which drops whatever overflowed. LitHistorique rebuilds the list by appending with
 * iAjouteEnFin, and EcritHistorique writes it back together with the maximum length.
 */
#include "search/historique.h"

#include <cstdio>
#include <new>

#include "foundation/systeme.h"
#include "settings/magasin.h"
#include "settings/magasinreglages.h"
#include "settings/parametrelongint.h"

namespace {

const char *const pszNomLongueurMax = "Historique - Longueur maximale";

}  // namespace

cHistorique::cHistorique(int32_t iLongueurMaxVoulue)
    : cListeDeChaines(0, 1),
      pLongueurMax(new (std::nothrow) cParametreLongInt(pszNomLongueurMax, 0, 2, 1000, 1000, iLongueurMaxVoulue)) {
    // Without the setting object, the requested length sizes the list directly.
    iRedimensionne(pLongueurMax ? pLongueurMax->Valeur() : iLongueurMaxVoulue, 0);
}

cHistorique::~cHistorique() { delete pLongueurMax; }

int cHistorique::iAjouteEnFin(const char *pszTexte) {
    // Uses the same iCherche test as AjouteExpression, so a stored history with repeats loads each
    // text only once.
    if (iCherche(pszTexte, 1) >= 0) return 0;
    cChaine *pChaineAjoutee = new (std::nothrow) cChaine(pszTexte);
    if (!pChaineAjoutee) return 3;
    int iResultat = iAjoute(pChaineAjoutee);
    // On refusal the copy is freed here, since the list did not take it.
    if (iResultat != 0) delete pChaineAjoutee;
    return iResultat;
}

void cHistorique::InsereEnTete(cChaine *pChaineAjoutee) {
    if (!pChaineAjoutee) return;
    // Freed only when the insertion failed and the string did not end up at the top; otherwise the
    // list owns it.
    if (iInsere(0, pChaineAjoutee) != 0 && pObjet(0) != pChaineAjoutee) {
        delete pChaineAjoutee;
        return;
    }
    // The oldest entry has moved past the first block: it goes.
    delete pSuite;
    pSuite = nullptr;
}

void cHistorique::AjouteExpression(const char *pszTexte) {
    if (!pszTexte) pszTexte = "";
    int32_t iPosition = iCherche(pszTexte, 1);
    if (iPosition == 0) return;
    if (iPosition > 0) {
        // The same string object is taken out and reinserted rather than copied, so the move needs
        // no allocation.
        cChaine *pAncienne = pChaine(iPosition);
        iRetire(iPosition);
        InsereEnTete(pAncienne);
        return;
    }
    cChaine *pNouvelle = new (std::nothrow) cChaine(pszTexte);
    if (pNouvelle) InsereEnTete(pNouvelle);
}

const char *cHistorique::pszEntree(int32_t iPosition) {
    cChaine *pEntree = iPosition >= 0 ? pChaine(iPosition) : nullptr;
    return pEntree ? pEntree->pszTexte() : nullptr;
}

int cHistorique::EcritHistorique() {
    int iResultat = pLongueurMax ? pLongueurMax->EcritParametre() : 0;
    char szNom[64];
    for (int32_t i = 0, n = iNombre(); i < n; i++) {
        // Names run from 000 with three digits; only the current number of entries is written.
        std::snprintf(szNom, sizeof szNom, "Historique - Mot Clé %03d", i);
        const char *pszTexte = pszEntree(i);
        int iEcrit = MagasinPreferences().EcritChaine(szNom, pszTexte ? pszTexte : "");
        if (iEcrit != 0) iResultat = iEcrit;
    }
    return iResultat;
}

int cHistorique::LitHistorique() {
    if (!pLongueurMax) return 1;
    pLongueurMax->LitParametre();
    int32_t iVoulue = pLongueurMax->Valeur();
    int32_t iEffective = iRedimensionne(iVoulue, 1);
    // The list may size itself differently from the request, and the difference is shown with both
    // the wanted and the effective length.
    if (iEffective != iVoulue) {
        char szTexte[64];
        std::snprintf(szTexte, sizeof szTexte, "%li %li", static_cast<long>(iVoulue), static_cast<long>(iEffective));
        iBoiteMessage(szTexte, "Historique: erreur de granularité: voulue effective");
    }
    static const char *const apszFormats[] = {"Historique - Mot Clé %03d", "Mot Clé %02d", "Mot-Clé %02d"};
    char szTexte[TAILLE_EXPRESSION];
    char szNom[64];
    // Reading stops once the list holds the wanted length, or when no name format exists for index
    // i. An empty entry is skipped but still uses up its index.
    for (int32_t i = 0; iNombre() < iVoulue; i++) {
        bool bTrouve = false;
        for (const char *pszFormat : apszFormats) {
            szTexte[0] = '\0';
            std::snprintf(szNom, sizeof szNom, pszFormat, i);
            // The newest naming is tried first, and the first format that yields a value, even a
            // damaged one, wins.
            const int iLu = MagasinPreferences().LitChaine(szNom, szTexte, sizeof szTexte);
            // A value of another type or too long has had its box: it stands as an
            // empty entry, so that one damaged entry does not lose those after it.
            if (iLu == MAGASIN_TYPE_DIFFERENT || iLu == MAGASIN_TAILLE_DIFFERENTE) szTexte[0] = '\0';
            if (iLu == 0 || iLu == MAGASIN_TYPE_DIFFERENT || iLu == MAGASIN_TAILLE_DIFFERENTE) {
                bTrouve = true;
                break;
            }
        }
        if (!bTrouve) break;
        if (szTexte[0]) iAjouteEnFin(szTexte);
    }
    return 0;
}
