/*
 * Prints a planned result set. TexteTeteImpression writes the running head into the caller's
 * buffer, ImprimeTeteEtPied draws that head and the page footer, and bImprimePageSuivante steps
 * cImpression::bElementSuivant through one page, drawing the header block or calling ImprimeVerset
 * for each piece. Positions stay in screen units in y and become printer pixels only at the moment
 * of drawing, through iPixels with sx or sy. The y that ImprimeVerset takes by reference advances
 * by HAUTEUR_LIGNE_IMPRESSION for each line.
 */
#include "display/imprimepage.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "display/couleurssurbrillance.h"
#include "display/impression.h"
#include "display/reference.h"
#include "display/texteaffiche.h"
#include "foundation/dessin.h"
#include "foundation/intervalle.h"
#include "foundation/listeobjets.h"
#include "search/motcle.h"
#include "search/motifrecherche.h"
#include "settings/formatlibelle.h"
#include "search/resultats.h"

namespace {

// Rounds to the nearest pixel, so 16 units at a scale of 6.25 give 100.
int32_t iPixels(int32_t iUnites, double dEchelle) { return static_cast<int32_t>(std::lround(iUnites * dEchelle)); }

}  // namespace

void TexteTeteImpression(cResultats &resultats, cNomsLivres *pNoms, const char *pszBible, char *pszTexte,
                         size_t uTaille) {
    // A zero-sized buffer is left untouched, not even terminated.
    if (uTaille == 0) return;
    pszTexte[0] = '\0';
    size_t uLongueur = 0;
    auto Ajoute = [&](const char *psz) {
        // Ajoute stops once only the terminator's byte is left. Because snprintf truncates and
        // strlen measures what was really written, uLongueur never goes past uTaille - 1.
        if (!psz || uLongueur + 1 >= uTaille) return;
        std::snprintf(pszTexte + uLongueur, uTaille - uLongueur, "%s", psz);
        uLongueur += std::strlen(pszTexte + uLongueur);
    };
    if (cMotifRecherche *pMotif = resultats.pMotif) {
        for (int32_t i = 0, n = pMotif->iNombre(); i < n; i++) {
            cMotCle *pMot = pMotif->pMotCle(i);
            if (!pMot) continue;
            // Spaces go only between keywords, never before the first.
            if (uLongueur > 0) Ajoute(" ");
            if (pMot->bSauf) Ajoute("-");
            Ajoute(pMot->pszSaisi ? pMot->pszSaisi : pMot->pszTexte());
        }
    } else if (pNoms && resultats.iNombre() > 0) {
        char szReference[128];  // a book name, two numbers and a label
        // The passage's first verse, followed by the last one only when there is more than one.
        resultats.pVerset(0)->pszTexteReference(*pNoms, szReference, sizeof szReference,
                                               LONGUEUR_LIBELLE_SOUS_TITRE_IMPRESSION);
        Ajoute(szReference);
        if (resultats.iNombre() > 1) {
            resultats.pVerset(resultats.iNombre() - 1)
                ->pszTexteReference(*pNoms, szReference, sizeof szReference, LONGUEUR_LIBELLE_SOUS_TITRE_IMPRESSION);
            Ajoute(" \x96 ");  // an en dash
            Ajoute(szReference);
        }
    }
    if (pszBible && *pszBible) {
        // The separator goes in only when something comes before the Bible's name.
        if (uLongueur > 0) Ajoute(" \x97 ");  // an em dash
        Ajoute(pszBible);
    }
}

void ImprimeTeteEtPied(cContexteDessin &contexte, const char *pszTete, int32_t iPage, int32_t iPages,
                       int32_t iYTete, int32_t iYPied, int32_t iLargeur, double sy) {
    contexte.FixeCouleurs(COULEUR_NOIR, COULEUR_BLANC);
    if (pszTete && *pszTete)
        iEcritTexteAffiche(&contexte, 0, iPixels(iYTete, sy), pszTete, static_cast<int32_t>(std::strlen(pszTete)));
    char szPied[64];  // the label's words and two numbers
    iFormateLibelle(szPied, sizeof szPied, 5652, "page %d / %d", iPage, iPages);
    const int32_t n = static_cast<int32_t>(std::strlen(szPied));
    const int32_t iLargeurPied = contexte.iLargeurTexte(szPied, n);
    // The footer is centred when its measured width is positive and smaller than the area: an area
    // 1000 wide and a footer 200 wide give x = 400. Otherwise it starts at the left edge. x is
    // used as measured, with no sx scaling.
    const int32_t x = iLargeurPied > 0 && iLargeurPied < iLargeur ? (iLargeur - iLargeurPied) / 2 : 0;
    iEcritTexteAffiche(&contexte, x, iPixels(iYPied, sy), szPied, n);
}

void ImprimeVerset(cReference &verset, cNomsLivres *pNoms, cContexteDessin &contexte, int32_t &y, double sx,
                   double sy, int32_t iPremiereLigne, int32_t iNombreLignes) {
    if (iPremiereLigne == 0 && pNoms) {
        char szReference[128];  // a book name, two numbers and a 49-character label
        verset.pszTexteReference(*pNoms, szReference, sizeof szReference, LONGUEUR_LIBELLE_SOUS_TITRE_IMPRESSION);
        iEcritTexteAffiche(&contexte, 0, iPixels(y, sy), szReference, static_cast<int32_t>(std::strlen(szReference)));
    }
    cListeObjets *pLignes = verset.pLignes();
    if (!pLignes) return;
    const char *pszTexte = verset.pTexte()->pszTexte();
    const int32_t iLongueur = pszTexte ? static_cast<int32_t>(std::strlen(pszTexte)) : 0;
    const int32_t iLignes = pLignes->iNombre();
    int32_t iFin = iLignes;
    if (iNombreLignes != TOUTES_LES_LIGNES && iPremiereLigne + iNombreLignes < iLignes)
        iFin = iPremiereLigne + iNombreLignes;
    const int32_t x = iPixels(X_TEXTE_VERSET, sx);
    for (int32_t i = iPremiereLigne < 0 ? 0 : iPremiereLigne; i < iFin; i++) {
        auto *pLigne = static_cast<cIntervalle *>(pLignes->pObjet(i));
        // Lines wrapped from this very text; checked all the same against its length.
        if (pLigne && pLigne->iDebut >= 0 && pLigne->iLongueur >= 0 && pLigne->iDebut + pLigne->iLongueur <= iLongueur)
            iEcritTexteAffiche(&contexte, x, iPixels(y, sy), pszTexte + pLigne->iDebut, pLigne->iLongueur);
        // y advances even over a line that fails the bounds check, so the lines after it keep
        // their places.
        y += HAUTEUR_LIGNE_IMPRESSION;
    }
}

int bImprimePageSuivante(cImpression &plan, cResultats &resultats, cNomsLivres *pNoms, cContexteDessin &contexte,
                         double sx, double sy) {
    int32_t y = 0;
    sElementPage element;
    while (plan.bElementSuivant(element)) {
        if (element.iVerset == PAGE_ENTETE) {
            // The pattern is shifted by its own position so that its top left lands at x 0 and at
            // the current y.
            if (resultats.pMotif)
                resultats.pMotif->Dessine(&contexte, -resultats.pMotif->iX, y - resultats.pMotif->iY);
            // The header block always takes 3 lines, that is 48 units.
            y += LIGNES_ENTETE_IMPRESSION * HAUTEUR_LIGNE_IMPRESSION;
        } else if (cReference *pVerset = resultats.pVerset(element.iVerset)) {
            contexte.FixeCouleurs(COULEUR_NOIR, COULEUR_BLANC);
            ImprimeVerset(*pVerset, pNoms, contexte, y, sx, sy, element.iPremiereLigne, element.iNombreLignes);
        }
        // Each call stops at the end of a page; bFinDocument tells the caller whether pages
        // remain.
        if (element.bFinPage) return element.bFinDocument;
    }
    // When the walk was already over, there is nothing left to print.
    return 1;
}
