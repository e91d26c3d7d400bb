/*
 * Plans the printing of a result set as a list of cPage, each recording its first piece of verse
 * and the piece that closes it, then replays that plan element by element. iPlanifie fills the
 * pages line by line and splits a verse wherever a page runs out. Rembobine and bElementSuivant
 * walk a page as its first piece, then the whole verses between, then its closing piece. The
 * walk's state lives in bDansPage, iPageCourante, iVersetSuivant and iDernierVerset, and iPlanifie
 * rewinds it so that a new plan is walked from its start.
 */
#include "display/impression.h"

#include <new>

#include "display/coupelignes.h"
#include "display/reference.h"
#include "search/resultats.h"

int cImpression::iPlanifie(cResultats &resultats, cContexteDessin &contexte, int32_t iLargeurTexte,
                           int32_t iLignesParPage) {
    Vide();
    Rembobine();
    // With a search pattern a page must hold at least the header's 3 lines, and otherwise at least
    // one line.
    if (iLignesParPage < (resultats.pMotif ? LIGNES_ENTETE_IMPRESSION : 1)) return 1;

    cPage *pOuverte = nullptr;  // the page being filled
    int32_t iLignes = 0;        // lines used on it
    auto Ouvre = [&](int32_t iVerset, int32_t iPremiereLigne, int32_t iNombreLignes) {
        cPage *pNouvelle = new (std::nothrow) cPage(iVerset, iPremiereLigne, iNombreLignes);
        if (!pNouvelle) return false;
        if (iAjoute(pNouvelle) != 0) {
            delete pNouvelle;
            return false;
        }
        pOuverte = pNouvelle;
        return true;
    };
    // A plan left half made would walk into pages never closed.
    auto Echec = [&]() {
        Vide();
        return 2;
    };
    // Where the piece of verse placed last lies: the open page closes on it.
    int32_t iDernier = PAGE_ENTETE, iPremiereLigneDernier = 0, iLignesDernier = LIGNES_ENTETE_IMPRESSION;

    if (resultats.pMotif) {
        if (!Ouvre(PAGE_ENTETE, 0, LIGNES_ENTETE_IMPRESSION)) return Echec();
        iLignes = LIGNES_ENTETE_IMPRESSION;
        // A page exactly 3 lines long is full with the header alone, so it is closed on the
        // header.
        if (iLignes >= iLignesParPage) {
            pOuverte->Ferme(PAGE_ENTETE, 0, LIGNES_ENTETE_IMPRESSION);
            pOuverte = nullptr;
            iLignes = 0;
        }
    }
    for (int32_t i = 0, n = resultats.iNombre(); i < n; i++) {
        cReference *pVerset = resultats.pVerset(i);
        if (!pVerset) continue;
        const int32_t iLignesVerset = iCoupeEnLignes(*pVerset, contexte, iLargeurTexte);
        // A negative count from the line wrapping is a failure, so the half-built plan is
        // discarded.
        if (iLignesVerset < 0) return Echec();
        // The verse goes in pieces, each filling at most what is left of a page.
        for (int32_t iPremiere = 0; iPremiere < iLignesVerset;) {
            int32_t iMorceau = iLignesVerset - iPremiere;
            if (iMorceau > iLignesParPage - iLignes) iMorceau = iLignesParPage - iLignes;
            // A page is opened only by the first piece placed on it, so its start is that piece.
            if (!pOuverte && !Ouvre(i, iPremiere, iMorceau)) return Echec();
            iDernier = i;
            iPremiereLigneDernier = iPremiere;
            iLignesDernier = iMorceau;
            iLignes += iMorceau;
            iPremiere += iMorceau;
            if (iLignes == iLignesParPage) {
                pOuverte->Ferme(i, iPremiereLigneDernier, iMorceau);
                pOuverte = nullptr;
                iLignes = 0;
            }
        }
    }
    // The last page, if not full, closes on the last piece placed.
    if (pOuverte) pOuverte->Ferme(iDernier, iPremiereLigneDernier, iLignesDernier);
    return 0;
}

void cImpression::Rembobine() {
    bDansPage = 0;
    iPageCourante = 0;
    iVersetSuivant = 0;
    iDernierVerset = PAGE_OUVERTE;
}

int cImpression::bElementSuivant(sElementPage &element) {
    cPage *pCourante = pPage(iPageCourante);
    if (!pCourante) return 0;
    if (!bDansPage) {
        bDansPage = 1;
        // If the page's first verse is also its last, the first element ends the page by itself.
        iVersetSuivant = pCourante->iPremierVerset + 1;
        iDernierVerset = pCourante->iDernierVerset;
        element = {pCourante->iPremierVerset, pCourante->iPremiereLigne, pCourante->iNombreLignesPremier,
                   pCourante->iPremierVerset == iDernierVerset, 0};
    } else if (iVersetSuivant < iDernierVerset) {
        // The verses strictly between the first and the last are printed whole.
        element = {iVersetSuivant++, 0, TOUTES_LES_LIGNES, 0, 0};
    } else {
        element = {iDernierVerset, pCourante->iPremiereLigneDernier, pCourante->iNombreLignesDernier, 1, 0};
    }
    if (element.bFinPage) {
        bDansPage = 0;
        iPageCourante++;
        // Passing the last page marks this element as the end of the document.
        element.bFinDocument = iPageCourante >= iNombre();
    }
    return 1;
}
