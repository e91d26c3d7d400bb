#include "display/dessinresultat.h"

#include <cstring>

#include "display/clientfenetre.h"
#include "display/couleurssurbrillance.h"
#include "display/proprietetexte.h"
#include "display/reference.h"
#include "display/retourligne.h"
#include "display/texteaffiche.h"
#include "display/texteenrichi.h"
#include "foundation/dessin.h"
#include "foundation/listeobjets.h"
#include "search/resultats.h"

namespace {

// The check box outline, relative to the line's top-left corner.
const int32_t CASE_GAUCHE = 4, CASE_HAUT = 4, CASE_DROITE = 11, CASE_BAS = 12;

void DessineCase(cContexteDessin &contexte, int32_t x, int32_t y, bool bCoche) {
    const int32_t g = x + CASE_GAUCHE, h = y + CASE_HAUT, d = x + CASE_DROITE, b = y + CASE_BAS;
    contexte.Ligne(g, h, d, h);
    contexte.Ligne(d, h, d, b);
    contexte.Ligne(d, b, g, b);
    contexte.Ligne(g, b, g, h);
    if (bCoche) {
        contexte.Ligne(g, h, d, b);
        contexte.Ligne(g, b, d, h);
    }
}

// The characters iDebut to iFin (exclusive) of the verse text, run by run,
// each in its highlight colours: a run cut by a line end keeps its colours on
// both lines.
void DessineTexte(cTexteEnrichi &texte, cListeObjets *pProprietes, cContexteDessin &contexte, int32_t x, int32_t y,
                  int32_t iDebut, int32_t iFin) {
    const char *pszTexte = texte.pszTexte();
    if (!pszTexte) return;
    if (!pProprietes) {
        contexte.FixeCouleurs(COULEUR_NOIR, COULEUR_BLANC);
        iEcritTexteAffiche(&contexte, x, y, pszTexte + iDebut, iFin - iDebut);
        return;
    }
    for (int32_t i = 0, n = pProprietes->iNombre(); i < n; i++) {
        auto *pRun = static_cast<cProprieteTexte *>(pProprietes->pObjet(i));
        if (!pRun) continue;
        const int32_t iPremier = pRun->iDebut > iDebut ? pRun->iDebut : iDebut;
        int32_t iDernier = pRun->iDebut + pRun->iLongueur;
        if (iDernier > iFin) iDernier = iFin;
        if (iPremier >= iDernier) continue;
        const sCouleurs couleurs = CouleursSurbrillance(static_cast<uint32_t>(pRun->iValeur));
        contexte.FixeCouleurs(couleurs.uTexte, couleurs.uFond);
        const int32_t iLargeur = iEcritTexteAffiche(&contexte, x, y, pszTexte + iPremier, iDernier - iPremier);
        if (iLargeur > 0) x += iLargeur;
    }
}

// The verses from the one on wrapped line iLigne (after the header) down to
// the bottom of the client area, y being where that line lies.
void DessineVersetsRetour(cResultats &resultats, cNomsLivres *pNoms, cContexteDessin &contexte,
                          const sRetourAffiche &retour, int32_t iLigne, int32_t y, int32_t iHauteur) {
    const cRetourLignes &lignes = *retour.pLignes;
    int32_t i = lignes.iVersetDeLigne(iLigne);
    if (i < 0) return;
    y -= HAUTEUR_LIGNE * (iLigne - lignes.iPremiereLigne(i));
    // The block of the first verse found once, the next verses read in order.
    cListeObjets *pBloc = &resultats;
    cListeObjets runs(0, 1);
    int32_t j = i;
    while (pBloc && j >= pBloc->iTailleBloc) {
        j -= pBloc->iTailleBloc;
        pBloc = pBloc->pSuite;
    }
    for (; pBloc && i < lignes.iVersets && y <= iHauteur; i++, j++) {
        if (j >= pBloc->iTailleBloc) {
            pBloc = pBloc->pSuite;
            j = 0;
            if (!pBloc) break;
        }
        if (j >= pBloc->iNombreBloc) break;
        if (auto *pVerset = static_cast<cReference *>(pBloc->ppListe[j])) {
            runs.Vide();
            const int bRuns = resultats.iRunsVerset(pVerset, &runs) == 0;
            DessineVerset(*pVerset, bRuns ? &runs : nullptr, pNoms, contexte, 0, y, &retour);
        }
        y += HAUTEUR_LIGNE * (lignes.iPremiereLigne(i + 1) - lignes.iPremiereLigne(i));
    }
}

}  // namespace

void DessineVerset(cReference &verset, cListeObjets *pRuns, cNomsLivres *pNoms, cContexteDessin &contexte, int32_t x,
                   int32_t y, const sRetourAffiche *pRetour) {
    DessineCase(contexte, x, y, verset.bCoche != 0);
    contexte.FixeCouleurs(COULEUR_NOIR, COULEUR_BLANC);
    if (pNoms) {
        char szReference[128];  // 128 bytes: a book name, two numbers and a 51-character label
        verset.pszTexteReference(*pNoms, szReference, sizeof(szReference));
        iEcritTexteAffiche(&contexte, x + X_REFERENCE, y, szReference, static_cast<int32_t>(std::strlen(szReference)));
    }
    cTexteEnrichi &texte = *verset.pTexte();
    const char *pszTexte = texte.pszTexte();
    const int32_t n = pszTexte ? static_cast<int32_t>(std::strlen(pszTexte)) : 0;
    if (!pRetour) {
        DessineTexte(texte, pRuns, contexte, x + X_TEXTE_VERSET, y, 0, n);
        return;
    }
    for (int32_t iDebut = 0, iSuivant = 0;; iDebut = iSuivant, y += HAUTEUR_LIGNE) {
        const int32_t iFin = iFinLigne(pszTexte, iDebut, n, *pRetour->pAvances, pRetour->pLignes->iLargeur, &iSuivant);
        DessineTexte(texte, pRuns, contexte, x + X_TEXTE_VERSET, y, iDebut, iFin);
        if (iSuivant >= n) break;
    }
}

void DessineResultat(cResultats &resultats, cNomsLivres *pNoms, cContexteDessin &contexte, int32_t h, int32_t v,
                     int32_t, int32_t iHauteur, const sRetourAffiche *pRetour) {
    const int32_t dx = pRetour ? 0 : -8 * h;
    int32_t y = -HAUTEUR_LIGNE * v;
    if (resultats.pEntete) {
        resultats.pEntete->Dessine(&contexte, dx, y);
        y += resultats.pEntete->iHauteur;
    }
    if (pRetour) {
        // The first line in view, or the first verse's when the header shows.
        const int32_t iLigne = y < 0 ? -y / HAUTEUR_LIGNE : 0;
        DessineVersetsRetour(resultats, pNoms, contexte, *pRetour, iLigne, y + HAUTEUR_LIGNE * iLigne, iHauteur);
        return;
    }
    int32_t i = 0;
    // Lines wholly above the one just above the top are skipped by arithmetic.
    if (y < -HAUTEUR_LIGNE) {
        i = (-HAUTEUR_LIGNE - y) / HAUTEUR_LIGNE;
        y += i * HAUTEUR_LIGNE;
    }
    // The verses lie in a chain of blocks: the block of the first visible one
    // is found once, the next ones are read in order, so that the cost does
    // not grow with the scroll position.
    cListeObjets *pBloc = &resultats;
    cListeObjets runs(0, 1);
    while (pBloc && i >= pBloc->iTailleBloc) {
        i -= pBloc->iTailleBloc;
        pBloc = pBloc->pSuite;
    }
    for (; pBloc && y <= iHauteur; y += HAUTEUR_LIGNE, i++) {
        if (i >= pBloc->iNombreBloc) {
            if (i < pBloc->iTailleBloc) break;  // the last block ends here
            pBloc = pBloc->pSuite;
            i = 0;
            if (!pBloc || pBloc->iNombreBloc == 0) break;
        }
        auto *pVerset = static_cast<cReference *>(pBloc->ppListe[i]);
        if (pVerset && y > -HAUTEUR_LIGNE - 1) {
            // The runs of the lines drawn only, made afresh at each paint.
            runs.Vide();
            const int bRuns = resultats.iRunsVerset(pVerset, &runs) == 0;
            DessineVerset(*pVerset, bRuns ? &runs : nullptr, pNoms, contexte, dx, y);
        }
    }
}
