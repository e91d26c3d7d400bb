/*
 * Gathers one verse from every Bible of the list by book, chapter and verse number, copying the
 * name, reference and text into strings. That list then becomes the clipboard text and positioned
 * display lines. Each Bible is loaded when needed, and a load failure or a missing verse becomes a
 * state with its own text rather than an error. Lines are wrapped by iFinLigne at the column left
 * after the margins and the indent.
 */
#include "display/versetbibles.h"

#include <cstdlib>
#include <cstring>

#include "bible/fichierbible.h"
#include "bible/labible.h"
#include "bible/listebibles.h"
#include "display/reference.h"
#include "settings/ihmlangue.h"

namespace {

const char *pszVersetAbsent() { return IHMLangue().LibelleDefaut(5880, "Ce verset n'est pas dans cette Bible."); }

// A message on one line: the copy keeps one line per Bible.
std::string sSurUneLigne(std::string s) {
    for (char &c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

sVersetBible VersetDe(cListeBibles &bibles, int32_t i, uint16_t usLivre, uint16_t usChapitre, uint16_t usVerset) {
    // The verse starts as absent, so any lookup that fails needs no further work.
    sVersetBible verset = {bibles.sNomAffiche(i), VERSET_ABSENT, std::string(), std::string()};
    cFichierBible *pFichier = bibles.pFichier(i);
    // A Bible that cannot be loaded keeps its refusal message, flattened to one line, as its text.
    if (!pFichier || pFichier->iChargeBible() != 0 || !pFichier->pBible) {
        verset.eEtat = BIBLE_ILLISIBLE;
        if (pFichier) verset.sTexte = sSurUneLigne(pFichier->sMessageRefus());
        return verset;
    }
    cLaBible &bible = *pFichier->pBible;
    // The verse stays absent when pVerset gives no reference for the search's result.
    cReference *pVerset = bible.pVerset(iChercheVerset(bible, usLivre, usChapitre, usVerset));
    if (!pVerset) return verset;
    char szReference[128];  // 128 bytes
    pVerset->pszTexteReference(bible, szReference, sizeof szReference);
    const char *pszTexte = pVerset->pTexte()->pszTexte();
    verset.eEtat = VERSET_PRESENT;
    verset.sReference = szReference;
    verset.sTexte = pszTexte ? pszTexte : "";
    return verset;
}

}  // namespace

int32_t iChercheVerset(cLaBible &bible, uint16_t usLivre, uint16_t usChapitre, uint16_t usVerset) {
    // A book out of range, or one with no verses in this Bible, is not found.
    if (usLivre >= NOMBRE_LIVRES || bible.aiVersetsLivre[usLivre] == 0) return -1;
    // The book's chapters follow each other in the chapter table from its
    // first one; their numbers may skip, so each is read from its first verse.
    for (int32_t c = bible.aiPremierChapitre[usLivre]; c >= 0 && c < bible.iNombreChapitresLus(); c++) {
        const int32_t iPremier = bible.aiPremierVerset[c];
        cReference *pPremier = bible.pVerset(iPremier);
        // Leaving the book's chapters ends the search.
        if (!pPremier || pPremier->iLivre != usLivre) break;
        // Chapter numbers are compared, not counted, since they may skip.
        if (pPremier->iChapitre != usChapitre) continue;
        // A chapter's verses are consecutive, and the scan stops at the first verse of another
        // chapter or at the end of the list.
        for (int32_t i = iPremier;; i++) {
            cReference *pVerset = bible.pVerset(i);
            if (!pVerset || pVerset->iLivre != usLivre || pVerset->iChapitre != usChapitre) break;
            if (pVerset->iVerset == usVerset) return i;
        }
    }
    return -1;
}

std::vector<sVersetBible> VersetDansLesBibles(cListeBibles &bibles, uint16_t usLivre, uint16_t usChapitre,
                                              uint16_t usVerset, const std::function<void(int32_t)> &rendBible) {
    std::vector<sVersetBible> versets;
    for (int32_t i = 0; i < bibles.iNombre(); i++) {
        cFichierBible *pFichier = bibles.pFichier(i);
        // Noted before the lookup, which may load the Bible, so that only Bibles loaded here are
        // handed to rendBible.
        const bool bDejaChargee = pFichier && pFichier->pBible;
        versets.push_back(VersetDe(bibles, i, usLivre, usChapitre, usVerset));
        if (rendBible && !bDejaChargee) rendBible(i);
    }
    return versets;
}

std::string sCorpsVersetBible(const sVersetBible &verset) {
    switch (verset.eEtat) {
    case VERSET_PRESENT: return verset.sReference + " " + verset.sTexte;
    case VERSET_ABSENT: return pszVersetAbsent();
    default: return verset.sTexte;
    }
}

char *pszCopieVersetBibles(const sMiseEnFormeCopie &forme, const std::vector<sVersetBible> &versets) {
    std::string sCopie;
    for (const sVersetBible &verset : versets) {
        sCopie += verset.sBible + " : ";
        if (verset.eEtat == VERSET_PRESENT) {
            const char *pszReference = verset.sReference.c_str(), *pszTexte = verset.sTexte.c_str();
            // Measured first, then written into a string of exactly that size.
            std::string sVerset(uEcritVersetCopie(forme, pszReference, pszTexte, nullptr), '\0');
            uEcritVersetCopie(forme, pszReference, pszTexte, &sVerset[0]);
            sCopie += sVerset;
        } else {
            sCopie += sCorpsVersetBible(verset);
        }
        sCopie += "\r\n";
    }
    char *pszCopie = static_cast<char *>(std::malloc(sCopie.size() + 1));
    if (pszCopie) std::memcpy(pszCopie, sCopie.c_str(), sCopie.size() + 1);
    return pszCopie;
}

std::vector<sLigneVersetBibles> LignesVersetBibles(const std::vector<sVersetBible> &versets, const sAvances &avances,
                                                   int32_t iLargeur, int32_t *piHauteur) {
    std::vector<sLigneVersetBibles> lignes;
    // The column is the width less both margins and the indent, but at least LARGEUR_COLONNE_MIN:
    // 400 pixels give 400 - 8 - 8 - 16 = 368.
    int32_t iColonne = iLargeur - 2 * MARGE_VERSET_BIBLES - RETRAIT_VERSET_BIBLES;
    if (iColonne < LARGEUR_COLONNE_MIN) iColonne = LARGEUR_COLONNE_MIN;
    int32_t y = MARGE_VERSET_BIBLES;
    for (const sVersetBible &verset : versets) {
        // The gap goes only between Bibles: y still at the top margin means this is the first.
        if (y > MARGE_VERSET_BIBLES) y += ECART_VERSET_BIBLES;
        lignes.push_back({MARGE_VERSET_BIBLES, y, LIGNE_NOM_BIBLE, verset.sBible, 0});
        y += HAUTEUR_LIGNE;
        const std::string sCorps = sCorpsVersetBible(verset);
        const eLigneVersetBibles eGenre = verset.eEtat == VERSET_PRESENT ? LIGNE_VERSET : LIGNE_REMARQUE;
        const int32_t n = static_cast<int32_t>(sCorps.size());
        int32_t iReference = eGenre == LIGNE_VERSET ? static_cast<int32_t>(verset.sReference.size()) : 0;
        int32_t iDebut = 0;
        // A do-while, so an empty body still gets one line.
        do {
            int32_t iSuivant = n;
            const int32_t iFin = iFinLigne(sCorps.c_str(), iDebut, n, avances, iColonne, &iSuivant);
            const std::string sLigne = sCorps.substr(iDebut, iFin - iDebut);
            // The reference bytes on this line, capped at the line's length.
            const int32_t iReferenceLigne = iReference < iFin - iDebut ? iReference : iFin - iDebut;
            lignes.push_back({MARGE_VERSET_BIBLES + RETRAIT_VERSET_BIBLES, y, eGenre, sLigne, iReferenceLigne});
            // A reference longer than the column goes on the next line.
            iReference = iReference > iSuivant - iDebut ? iReference - (iSuivant - iDebut) : 0;
            y += HAUTEUR_LIGNE;
            iDebut = iSuivant;
        } while (iDebut < n);
    }
    // The height adds the bottom margin to the y below the last line.
    if (piHauteur) *piHauteur = y + MARGE_VERSET_BIBLES;
    return lignes;
}
