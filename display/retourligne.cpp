/*
 * Wraps verse texts into lines of a column width for the results window, using one measured
 * advance per byte. It also converts between the wrapped layout and the layout of one line per
 * verse. cRetourLignes keeps the first wrapped line of each verse of a result. bCalcule fills that
 * table after bMesureMots has measured the words once per advances table. Each verse's lines are
 * then counted from its words, or by iNombreLignesTexte when one of its words is wider than the
 * column or its text starts with a space. The conversion functions read the table bCalcule last
 * filled and pass header lines through unchanged.
 */
#include "display/retourligne.h"

#include <new>

#include "display/reference.h"
#include "foundation/dessin.h"
#include "foundation/tablescaracteres.h"
#include "search/resultats.h"

bool bMesureAvances(cContexteDessin &contexte, sAvances &avances) {
    // Byte 0 ends a string and gets width 0. Each other byte is measured as the character
    // aucAffichage shows for it.
    avances.aiLargeur[0] = 0;
    for (int32_t i = 1; i < 256; i++) {
        const char c = static_cast<char>(aucAffichage[i]);
        const int32_t iLargeur = contexte.iLargeurTexte(&c, 1);
        // A negative width stops with false and leaves the table partly filled.
        if (iLargeur < 0) return false;
        avances.aiLargeur[i] = iLargeur;
    }
    return true;
}

int32_t iLargeurColonne(int32_t iLargeurClient) {
    // The column is what remains right of the verse text and the margin. It never goes below
    // LARGEUR_COLONNE_MIN, so a narrow window still wraps.
    const int32_t iLargeur = iLargeurClient - X_TEXTE_VERSET - MARGE_DROITE_RETOUR;
    return iLargeur > LARGEUR_COLONNE_MIN ? iLargeur : LARGEUR_COLONNE_MIN;
}

int32_t iFinLigne(const char *pszTexte, int32_t iDebut, int32_t n, const sAvances &avances, int32_t iLargeur,
                  int32_t *piSuivant) {
    const unsigned char *p = reinterpret_cast<const unsigned char *>(pszTexte);
    int32_t iEspace = -1;  // the last space after some text of the line
    int32_t iCumul = 0;
    // Widths add up, spaces included, and only a non-space character that overflows causes a
    // break.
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
        // With width 10 per character and a column of 25, "ab cd" overflows at c (total 40). The
        // break falls at the space at 2, returning 2, and the next line starts at 3 once the
        // spaces are skipped.
        if (iEspace > iDebut) {
            iFin = iEspace;
            iSuivant = iEspace;
            while (iSuivant < n && p[iSuivant] == ' ') iSuivant++;
        } else {
            // With no such space, the line breaks before the overflowing character, but takes at
            // least one character so a line always moves forward.
            iFin = i > iDebut ? i : iDebut + 1;
            iSuivant = iFin;
        }
        while (iFin > iDebut && p[iFin - 1] == ' ') iFin--;
        *piSuivant = iSuivant;
        return iFin;
    }
    *piSuivant = n;
    // The rest fits: the line runs to the end, with trailing spaces left out.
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
    // iCumul is the width of the current line, iMot the width of the word in progress, and pMot
    // that word's start.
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
            // If the carried word alone still overflows, and the overflow is not at its first
            // character, control falls through to a break inside it.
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
        // The overflowing character starts both the new line and its word.
        pDebutLigne = pMot = p;
        iCumul = iMot = iAvance;
    }
    return iLignes;
}

// iLargeur -1 means no wrap has been computed; every table starts empty.
cRetourLignes::cRetourLignes()
    : iLargeur(-1), iVersets(0), aiPremiere(nullptr), pAvancesMots(nullptr), ausMots(nullptr), aiMots(nullptr),
      ausMotMax(nullptr), apszTextes(nullptr) {}

cRetourLignes::~cRetourLignes() {
    delete[] aiPremiere;
    delete[] ausMots;
    delete[] aiMots;
    delete[] ausMotMax;
    delete[] apszTextes;
}

namespace {
const int32_t MOT_TROP_LARGE = 0xFFFF;  // a verse with such a word is wrapped character by character
}

bool cRetourLignes::bMesureMots(cResultats &resultats, const sAvances &avances) {
    // pAvancesMots is cleared first, so after a failure bCalcule measures again on its next call.
    delete[] ausMots;
    delete[] aiMots;
    delete[] ausMotMax;
    delete[] apszTextes;
    ausMots = nullptr;
    ausMotMax = nullptr;
    pAvancesMots = nullptr;
    // One extra slot: aiMots[iVersets] closes the last verse's range of words.
    aiMots = new (std::nothrow) int32_t[iVersets + 1];
    apszTextes = new (std::nothrow) const char *[iVersets + 1];
    ausMotMax = new (std::nothrow) uint16_t[iVersets + 1];
    if (!aiMots || !apszTextes || !ausMotMax) return false;
    // The texts, and how many words they hold.
    int32_t i = 0, iMots = 0;
    // Verses are read block by block along pSuite, up to iVersets. A null verse counts as empty
    // text, and verses missing from the chain are filled in as empty just after.
    for (cListeObjets *pBloc = &resultats; pBloc && i < iVersets; pBloc = pBloc->pSuite)
        for (int32_t j = 0; j < pBloc->iNombreBloc && i < iVersets; j++, i++) {
            auto *pVerset = static_cast<cReference *>(pBloc->ppListe[j]);
            const char *pszTexte = pVerset ? pVerset->pTexte()->pszTexte() : nullptr;
            apszTextes[i] = pszTexte ? pszTexte : "";
            for (const char *p = apszTextes[i]; *p; p++)
                if (*p != ' ' && (p == apszTextes[i] || p[-1] == ' ')) iMots++;
        }
    for (; i < iVersets; i++) apszTextes[i] = "";
    // Two entries per word: its width, then the width of the spaces after it.
    ausMots = new (std::nothrow) uint16_t[2 * static_cast<size_t>(iMots) + 1];
    if (!ausMots) return false;
    int32_t k = 0;
    for (i = 0; i < iVersets; i++) {
        aiMots[i] = k;
        const unsigned char *p = reinterpret_cast<const unsigned char *>(apszTextes[i]);
        // A text that starts with a space gets no words and the largest width, so bCalcule wraps
        // it by characters for any narrower column.
        if (*p == ' ') {
            ausMotMax[i] = MOT_TROP_LARGE;
            continue;
        }
        int32_t iMax = 0;
        while (*p) {
            int32_t iMot = 0, iEspaces = 0;
            for (; *p && *p != ' '; p++) iMot += avances.aiLargeur[*p];
            for (; *p == ' '; p++) iEspaces += avances.aiLargeur[' '];
            // Widths are clamped to 0xFFFF to fit 16 bits. A clamped word exceeds any narrower
            // column and sends its verse to character wrapping.
            if (iMot > iMax) iMax = iMot < MOT_TROP_LARGE ? iMot : MOT_TROP_LARGE;
            // No more pairs are written than words were counted, so the table is never overrun.
            if (k / 2 < iMots) {
                ausMots[k++] = static_cast<uint16_t>(iMot < MOT_TROP_LARGE ? iMot : MOT_TROP_LARGE);
                ausMots[k++] = static_cast<uint16_t>(iEspaces < MOT_TROP_LARGE ? iEspaces : MOT_TROP_LARGE);
            }
        }
        ausMotMax[i] = static_cast<uint16_t>(iMax);
    }
    aiMots[iVersets] = k;
    // Set last, so the word tables count as measured only when complete.
    pAvancesMots = &avances;
    return true;
}

int32_t cRetourLignes::iLignesParMots(int32_t i, int32_t iLargeurColonne) const {
    // Words narrower than the column, no space first: a line breaks before
    // the word that would overflow it, exactly where iFinLigne breaks it.
    const uint16_t *pMot = ausMots + aiMots[i], *pFin = ausMots + aiMots[i + 1];
    if (pMot == pFin) return 1;
    int32_t iLignes = 1, iCumul = pMot[0];
    for (pMot += 2; pMot < pFin; pMot += 2) {
        // Each next word adds the spaces before it and itself: words of 30 and 30 with 10 of space
        // make 70, so a column of 65 gives 2 lines.
        const int32_t iAvec = iCumul + pMot[-1] + pMot[0];
        if (iAvec <= iLargeurColonne) {
            iCumul = iAvec;
        } else {
            iLignes++;
            iCumul = pMot[0];
        }
    }
    return iLignes;
}

bool cRetourLignes::bCalcule(cResultats &resultats, const sAvances &avances, int32_t iLargeurVoulue) {
    const int32_t n = resultats.iNombre();
    // A new verse count, or no table yet, reallocates aiPremiere with one extra slot for the total
    // and forces the words to be measured again.
    if (!aiPremiere || n != iVersets) {
        delete[] aiPremiere;
        iVersets = 0;
        iLargeur = -1;
        pAvancesMots = nullptr;
        aiPremiere = new (std::nothrow) int32_t[n + 1];
        if (!aiPremiere) return false;
        iVersets = n;
    }
    // Words are measured again only when the advances table is at a different address from the one
    // they were measured with.
    if (pAvancesMots != &avances && !bMesureMots(resultats, avances)) {
        iLargeur = -1;
        return false;
    }
    int32_t iLigne = 0;
    for (int32_t i = 0; i < n; i++) {
        aiPremiere[i] = iLigne;
        // When every word fits, the quick count over the word table is used; otherwise the text is
        // scanned character by character.
        iLigne += ausMotMax[i] <= iLargeurVoulue ? iLignesParMots(i, iLargeurVoulue)
                                                 : iNombreLignesTexte(apszTextes[i], avances, iLargeurVoulue);
    }
    // The extra slot holds the total number of lines.
    aiPremiere[n] = iLigne;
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

// The reverse mapping: with the same table, position 3 gives 2 + 2 = 4. Positions past the verses
// give the line after the last verse.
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
    // A continuation line shows no check box at its left, so x is moved past the box and a click
    // there does not toggle the mark.
    if (iVerset >= 0 && iLigne != retour.iPremiereLigne(iVerset) && *px < LARGEUR_CASE_A_COCHER)
        *px = LARGEUR_CASE_A_COCHER;
    *py = yEntete + HAUTEUR_LIGNE * iUneLigne + (*py - yEntete) % HAUTEUR_LIGNE;
}
