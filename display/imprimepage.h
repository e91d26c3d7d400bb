// Drawing the pages of a print plan through a drawing context in printer
// pixels: the print geometry (screen units) scaled by sx and sy, the ratios of
// the printer's resolution to the screen's.
#pragma once
#include <cstdint>

class cContexteDessin;
class cImpression;
class cNomsLivres;
class cReference;
class cResultats;

enum : int32_t {
    // Longest psalm-title label in a printed reference.
    LONGUEUR_LIBELLE_SOUS_TITRE_IMPRESSION = 49,
};

// Prints lines iPremiereLigne to iPremiereLigne + iNombreLignes - 1 of the
// verse (TOUTES_LES_LIGNES: up to its last) at x = 240 and from y on, y
// advancing one line each; the reference first when the verse starts here.
void ImprimeVerset(cReference &verset, cNomsLivres *pNoms, cContexteDessin &contexte, int32_t &y, double sx,
                   double sy, int32_t iPremiereLigne, int32_t iNombreLignes);

// Draws the plan's next page: the header block (the search pattern in its
// highlight colours), then its pieces of verses in black on white through the
// display table. Returns 1 when no page remains to print after it.
int bImprimePageSuivante(cImpression &plan, cResultats &resultats, cNomsLivres *pNoms, cContexteDessin &contexte,
                         double sx, double sy);
