#include "display/retourligne.h"

#include <new>

#include "display/reference.h"
#include "foundation/dessin.h"
#include "foundation/tablescaracteres.h"
#include "search/resultats.h"

bool bMesureAvances(cContexteDessin &contexte, sAvances &avances) {
    avances.aiLargeur[0] = 0;
    for (int32_t i = 1; i < 256; i++) {
        const char c = static_cast<char>(aucAffichage[i]);
        const int32_t iLargeur = contexte.iLargeurTexte(&c, 1);
        if (iLargeur < 0) return false;
        avances.aiLargeur[i] = iLargeur;
    }
    return true;
}

int32_t iLargeurColonne(int32_t iLargeurClient) {
    const int32_t iLargeur = iLargeurClient - X_TEXTE_VERSET - MARGE_DROITE_RETOUR;
    return iLargeur > LARGEUR_COLONNE_MIN ? iLargeur : LARGEUR_COLONNE_MIN;
}

int32_t iFinLigne(const char *pszTexte, int32_t iDebut, int32_t n, const sAvances &avances, int32_t iLargeur,
                  int32_t *piSuivant) {
    const unsigned char *p = reinterpret_cast<const unsigned char *>(pszTexte);
    int32_t iEspace = -1;  // the last space after some text of the line
    int32_t iCumul = 0;
    for (int32_t i = iDebut; i < n; i++) {
        if (p[i] == ' ') {
            // A space may hang past the column: the line ends before it anyway.
            if (i > iDebut) iEspace = i;
            iCumul += avances.aiLargeur[' '];
            continue;
        }
        iCumul += avances.aiLargeur[p[i]];
        if (iCumul <= iLargeur) continue;
        int32_t iFin, iSuivant;
        if (iEspace > iDebut) {
            iFin = iEspace;
            iSuivant = iEspace;
            while (iSuivant < n && p[iSuivant] == ' ') iSuivant++;
        } else {
            iFin = i > iDebut ? i : iDebut + 1;
            iSuivant = iFin;
        }
        while (iFin > iDebut && p[iFin - 1] == ' ') iFin--;
        *piSuivant = iSuivant;
        return iFin;
    }
    *piSuivant = n;
    int32_t iFin = n;
    while (iFin > iDebut && p[iFin - 1] == ' ') iFin--;
    return iFin;
}

int32_t iNombreLignesTexte(const char *pszTexte, const sAvances &avances, int32_t iLargeur) {
    // The lines iFinLigne cuts, counted in one pass over the text: a whole
    // Bible is wrapped again at each new width. (A character wider than the
    // column, which the column's minimum width rules out, may count apart.)
    const unsigned char *const pTexte = reinterpret_cast<const unsigned char *>(pszTexte);
    const unsigned char *pDebutLigne = pTexte, *pMot = pTexte;
    int32_t iLignes = 1, iCumul = 0, iMot = 0;
    bool bEspace = false;  // a space after some text of the line: a break is possible
    for (const unsigned char *p = pTexte; *p; p++) {
        const int32_t iAvance = avances.aiLargeur[*p];
        iCumul += iAvance;
        if (*p == ' ') {
            if (p > pDebutLigne) bEspace = true;
            iMot = 0;
            continue;
        }
        if (p == pTexte || p[-1] == ' ') pMot = p;
        iMot += iAvance;
        if (iCumul <= iLargeur) continue;
        if (bEspace) {
            // Broken at the last space: the next line goes on with this word.
            iLignes++;
            bEspace = false;
            pDebutLigne = pMot;
            iCumul = iMot;
            if (iCumul <= iLargeur || p == pMot) continue;
        } else if (p == pDebutLigne) {
            // A character alone on its line.
            if (!p[1]) break;
            iLignes++;
            iCumul = iMot = 0;
            pDebutLigne = p + 1;
            continue;
        }
        // Broken inside a word, before the character that overflowed.
        iLignes++;
        pDebutLigne = pMot = p;
        iCumul = iMot = iAvance;
    }
    return iLignes;
}

cRetourLignes::cRetourLignes() : iLargeur(-1), iVersets(0), aiPremiere(nullptr) {}

cRetourLignes::~cRetourLignes() { delete[] aiPremiere; }

bool cRetourLignes::bCalcule(cResultats &resultats, const sAvances &avances, int32_t iLargeurVoulue) {
    const int32_t n = resultats.iNombre();
    if (!aiPremiere || n != iVersets) {
        delete[] aiPremiere;
        iVersets = 0;
        iLargeur = -1;
        aiPremiere = new (std::nothrow) int32_t[n + 1];
        if (!aiPremiere) return false;
        iVersets = n;
    }
    int32_t iLigne = 0, i = 0;
    // The verses lie in a chain of blocks, read in order.
    for (cListeObjets *pBloc = &resultats; pBloc && i < n; pBloc = pBloc->pSuite)
        for (int32_t j = 0; j < pBloc->iNombreBloc && i < n; j++, i++) {
            aiPremiere[i] = iLigne;
            auto *pVerset = static_cast<cReference *>(pBloc->ppListe[j]);
            const char *pszTexte = pVerset ? pVerset->pTexte()->pszTexte() : nullptr;
            iLigne += pszTexte ? iNombreLignesTexte(pszTexte, avances, iLargeurVoulue) : 1;
        }
    for (; i <= n; i++) aiPremiere[i] = iLigne;
    iLargeur = iLargeurVoulue;
    return true;
}

int32_t cRetourLignes::iVersetDeLigne(int32_t iLigne) const {
    if (iLigne < 0 || iLigne >= iNombreLignes()) return -1;
    // The last verse whose first line is at or before iLigne.
    int32_t iBas = 0, iHaut = iVersets - 1;
    while (iBas < iHaut) {
        const int32_t iMilieu = iBas + (iHaut - iBas + 1) / 2;
        if (aiPremiere[iMilieu] <= iLigne)
            iBas = iMilieu;
        else
            iHaut = iMilieu - 1;
    }
    return iBas;
}

int32_t iPositionUneLigne(const cRetourLignes &retour, int32_t iLignesEntete, int32_t iLigne) {
    if (iLigne < iLignesEntete) return iLigne;
    const int32_t iVerset = retour.iVersetDeLigne(iLigne - iLignesEntete);
    return iLignesEntete + (iVerset >= 0 ? iVerset : retour.iVersets);
}

int32_t iLigneRetour(const cRetourLignes &retour, int32_t iLignesEntete, int32_t iPosition) {
    if (iPosition < iLignesEntete) return iPosition;
    const int32_t iVerset = iPosition - iLignesEntete;
    return iLignesEntete + retour.iPremiereLigne(iVerset < retour.iVersets ? iVerset : retour.iVersets);
}

void PointUneLigne(const cRetourLignes &retour, int32_t iLignesEntete, int32_t *px, int32_t *py) {
    const int32_t yEntete = HAUTEUR_LIGNE * iLignesEntete;
    if (*py < yEntete) return;
    const int32_t iLigne = (*py - yEntete) / HAUTEUR_LIGNE;
    const int32_t iVerset = retour.iVersetDeLigne(iLigne);
    // Below the last verse the point stays below it.
    const int32_t iUneLigne = iVerset >= 0 ? iVerset : retour.iVersets + iLigne - retour.iNombreLignes();
    if (iVerset >= 0 && iLigne != retour.iPremiereLigne(iVerset) && *px < LARGEUR_CASE_A_COCHER)
        *px = LARGEUR_CASE_A_COCHER;
    *py = yEntete + HAUTEUR_LIGNE * iUneLigne + (*py - yEntete) % HAUTEUR_LIGNE;
}
