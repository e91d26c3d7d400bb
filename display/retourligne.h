// Whole verses in the results window: a verse's text wraps at spaces within
// the text column, one 20-pixel line after another, the check box and the
// reference on its first line. Wrapping is arithmetic on the advance of each
// character in the screen's font, measured once per font, so that laying out
// tens of thousands of verses makes no call to the system.
#pragma once
#include <cstdint>

class cContexteDessin;
class cResultats;

// Room left at the right of the text column, in pixels.
enum : int32_t { MARGE_DROITE_RETOUR = 8, LARGEUR_COLONNE_MIN = 80 };

// The advance in pixels of each byte, as drawn (through the display table).
struct sAvances {
    int32_t aiLargeur[256];
};

// Measures the 256 advances with the context's font; false when a measure fails.
bool bMesureAvances(cContexteDessin &contexte, sAvances &avances);

// The text column of a client area iLargeurClient pixels wide: from the verse
// text's x to the right edge less the margin, never narrower than the minimum.
int32_t iLargeurColonne(int32_t iLargeurClient);

// The line of the text (n bytes) that starts at iDebut and fits iLargeur
// pixels: it ends before the last space that lets it fit, or, for a word
// longer than the column, before the first character that overflows (a line
// holds at least one character). Returns the end of the line (exclusive, its
// closing spaces left out); *piSuivant is where the next line starts (n at
// the end of the text).
int32_t iFinLigne(const char *pszTexte, int32_t iDebut, int32_t n, const sAvances &avances, int32_t iLargeur,
                  int32_t *piSuivant);

// Number of lines of a text (1 for an empty one).
int32_t iNombreLignesTexte(const char *pszTexte, const sAvances &avances, int32_t iLargeur);

// The wrapped lines of a result's verses at one column width: where each
// verse's first line lies, so that a scroll position finds its verse by a
// binary search and painting costs the same anywhere in the result.
class cRetourLignes {
public:
    cRetourLignes();
    ~cRetourLignes();

    // Wraps every verse of the result at iLargeur pixels; false (and nothing
    // kept) when memory runs out. The first time (or with other advances) the
    // widths of the verses' words are measured; a new width then only adds
    // words up, so that resizing a window over a whole Bible stays quick. The
    // advances must stay in place as long as the lines are used.
    bool bCalcule(cResultats &resultats, const sAvances &avances, int32_t iLargeurVoulue);
    // Lines of all the verses.
    int32_t iNombreLignes() const { return iVersets > 0 ? aiPremiere[iVersets] : 0; }
    // First line of verse i (0 to the number of verses, which gives the total).
    int32_t iPremiereLigne(int32_t i) const { return aiPremiere[i]; }
    // The verse that holds line iLigne; -1 beyond the last line or before the first.
    int32_t iVersetDeLigne(int32_t iLigne) const;

    int32_t iLargeur;  // the column width the lines are for; -1 before any
    int32_t iVersets;

private:
    // The words of every verse: per word its width then the width of the
    // spaces after it; per verse where its words start (iVersets + 1
    // entries) and its widest word. A verse that starts with a space, or
    // whose widest word is wider than the column, is wrapped character by
    // character instead.
    bool bMesureMots(cResultats &resultats, const sAvances &avances);
    int32_t iLignesParMots(int32_t i, int32_t iLargeurColonne) const;

    int32_t *aiPremiere;  // iVersets + 1 entries
    const sAvances *pAvancesMots;
    uint16_t *ausMots;
    int32_t *aiMots;
    uint16_t *ausMotMax;
    const char **apszTextes;

    cRetourLignes(const cRetourLignes &) = delete;
    cRetourLignes &operator=(const cRetourLignes &) = delete;
};

// Conversions between the wrapped view and the one-line one, whose positions
// the navigation history keeps and whose coordinates the result's commands
// read. iLignesEntete: the header's lines, which never wrap.
// A scroll line of the wrapped view -> the one-line position of the verse at
// its top (the header's lines stay as they are).
int32_t iPositionUneLigne(const cRetourLignes &retour, int32_t iLignesEntete, int32_t iLigne);
// A one-line position -> the wrapped line where that verse starts.
int32_t iLigneRetour(const cRetourLignes &retour, int32_t iLignesEntete, int32_t iPosition);
// A point of the wrapped content -> the same verse's point on one line: a
// point on any line of a verse lies on its one line; on a line after its
// first, the check-box column counts as its text.
void PointUneLigne(const cRetourLignes &retour, int32_t iLignesEntete, int32_t *px, int32_t *py);
