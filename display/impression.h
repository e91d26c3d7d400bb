// The print plan of a result set: its pages, laid out by lines, and a walk
// through them that yields, page after page, the pieces of verses each page
// prints. A verse may run over as many pages as it needs.
#pragma once
#include "display/listepages.h"

class cContexteDessin;
class cResultats;

// Print geometry, in screen units (scaled to printer pixels when printed).
enum : int32_t {
    HAUTEUR_LIGNE_IMPRESSION = 16,
    // Lines kept free for the header at the top of a search result's first page.
    LIGNES_ENTETE_IMPRESSION = 3,
    // Number of lines of a walk element that prints the whole verse.
    TOUTES_LES_LIGNES = 59999,
};

// One element of a page: a piece of a verse, or the header block.
struct sElementPage {
    int32_t iVerset;  // index in the result, PAGE_ENTETE for the header block
    int32_t iPremiereLigne;
    int32_t iNombreLignes;  // TOUTES_LES_LIGNES for all the verse's lines
    int bFinPage;
    int bFinDocument;
};

class cImpression : public cListePages {
public:
    cImpression() { Rembobine(); }

    // Replaces the plan by the pages of the result: each verse wrapped into
    // iLargeurTexte with the context (its print lines kept in the verse), then
    // laid into pages of iLignesParPage lines, after the header block when the
    // result comes from a search. No page is ever overfilled. 0 done; 1 the page
    // is too short for one line (for the header block); 2 allocation failed, the
    // plan then left empty.
    int iPlanifie(cResultats &resultats, cContexteDessin &contexte, int32_t iLargeurTexte, int32_t iLignesParPage);

    // Back to the first element of the first page.
    void Rembobine();
    // The next element of the walk: a page's first element, then its verses
    // printed whole, then the piece of its last verse, which ends the page. 0
    // once the last page has been walked.
    int bElementSuivant(sElementPage &element);

    int bDansPage;
    int32_t iPageCourante;
    int32_t iVersetSuivant;
    int32_t iDernierVerset;
};
