#include "display/dessinresultat.h"

#include <cstring>

#include "display/clientfenetre.h"
#include "display/couleurssurbrillance.h"
#include "display/proprietetexte.h"
#include "display/reference.h"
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

// The verse text run by run, each in its highlight colours.
void DessineTexte(cTexteEnrichi &texte, cListeObjets *pProprietes, cContexteDessin &contexte, int32_t x, int32_t y) {
    const char *pszTexte = texte.pszTexte();
    if (!pszTexte) return;
    const int32_t iLongueur = static_cast<int32_t>(std::strlen(pszTexte));
    if (!pProprietes) {
        contexte.FixeCouleurs(COULEUR_NOIR, COULEUR_BLANC);
        iEcritTexteAffiche(&contexte, x, y, pszTexte, iLongueur);
        return;
    }
    for (int32_t i = 0, n = pProprietes->iNombre(); i < n; i++) {
        auto *pRun = static_cast<cProprieteTexte *>(pProprietes->pObjet(i));
        if (!pRun || pRun->iDebut < 0 || pRun->iDebut >= iLongueur) continue;
        int32_t iNombre = pRun->iLongueur;
        if (iNombre > iLongueur - pRun->iDebut) iNombre = iLongueur - pRun->iDebut;
        if (iNombre <= 0) continue;
        const sCouleurs couleurs = CouleursSurbrillance(static_cast<uint32_t>(pRun->iValeur));
        contexte.FixeCouleurs(couleurs.uTexte, couleurs.uFond);
        const int32_t iLargeur = iEcritTexteAffiche(&contexte, x, y, pszTexte + pRun->iDebut, iNombre);
        if (iLargeur > 0) x += iLargeur;
    }
}

}  // namespace

void DessineVerset(cReference &verset, cListeObjets *pRuns, cNomsLivres *pNoms, cContexteDessin &contexte, int32_t x,
                   int32_t y) {
    DessineCase(contexte, x, y, verset.bCoche != 0);
    contexte.FixeCouleurs(COULEUR_NOIR, COULEUR_BLANC);
    if (pNoms) {
        char szReference[128];  // 128 bytes: a book name, two numbers and a 51-character label
        verset.pszTexteReference(*pNoms, szReference, sizeof(szReference));
        iEcritTexteAffiche(&contexte, x + X_REFERENCE, y, szReference, static_cast<int32_t>(std::strlen(szReference)));
    }
    DessineTexte(*verset.pTexte(), pRuns, contexte, x + X_TEXTE_VERSET, y);
}

void DessineResultat(cResultats &resultats, cNomsLivres *pNoms, cContexteDessin &contexte, int32_t h, int32_t v,
                     int32_t, int32_t iHauteur) {
    const int32_t dx = -8 * h;
    int32_t y = -HAUTEUR_LIGNE * v;
    if (resultats.pEntete) {
        resultats.pEntete->Dessine(&contexte, dx, y);
        y += resultats.pEntete->iHauteur;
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
