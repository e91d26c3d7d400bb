// Drawing the pages of a print plan through a drawing context in printer
// pixels: the print geometry (screen units) scaled by sx and sy, the ratios of
// the printer's resolution to the screen's.
#pragma once
#include <cstddef>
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

// The running head of a printed result: the searched keywords as typed (an
// excepted one with its "-"), or for a passage its first and last verses;
// then the Bible's name when there is one.
void TexteTeteImpression(cResultats &resultats, cNomsLivres *pNoms, const char *pszBible, char *pszTexte,
                         size_t uTaille);

// Draws the running head over the verses and "page N / M" centred under
// them, in black on white; the verses' first line is at y = 0, the area
// iLargeur wide.
void ImprimeTeteEtPied(cContexteDessin &contexte, const char *pszTete, int32_t iPage, int32_t iPages,
                       int32_t iYTete, int32_t iYPied, int32_t iLargeur, double sy);

// Draws the plan's next page: the header block (the search pattern in its
// highlight colours), then its pieces of verses in black on white through the
// display table. Returns 1 when no page remains to print after it.
int bImprimePageSuivante(cImpression &plan, cResultats &resultats, cNomsLivres *pNoms, cContexteDessin &contexte,
                         double sx, double sy);
