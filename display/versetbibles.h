// A verse in every Bible of the catalogue: for each Bible, in the catalogue's
// order, its name and its own wording of the verse, found by book, chapter
// number and verse number (Bibles differ in versification and in the verses
// they hold, so list positions do not match). Everything is copied: nothing
// points into a Bible once the list is made, so a Bible may be dropped while
// the window that shows the list stays open. Also the texts that window
// shows and copies.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display/retourligne.h"
#include "display/textepressepapiers.h"

class cLaBible;
class cListeBibles;

enum eVersetBible : int32_t {
    VERSET_PRESENT = 0,
    VERSET_ABSENT = 1,    // the Bible lacks this verse (or its book or chapter)
    BIBLE_ILLISIBLE = 2,  // the Bible could not be loaded
};

struct sVersetBible {
    std::string sBible;      // the name the Bible is shown under (cListeBibles::sNomAffiche)
    eVersetBible eEtat;
    std::string sReference;  // written with this Bible's book names; empty unless present
    std::string sTexte;      // the verse's text; for an unreadable Bible, why
};

// List position of the verse (book 0 to 65, chapter number, verse number) in
// the Bible, -1 when the Bible does not hold it.
int32_t iChercheVerset(cLaBible &bible, uint16_t usLivre, uint16_t usChapitre, uint16_t usVerset);

// The verse in every Bible of the catalogue, each loaded first when needed;
// rendBible, when given, gets the position of each Bible loaded here, once its
// verse is copied (the program drops it there again).
std::vector<sVersetBible> VersetDansLesBibles(cListeBibles &bibles, uint16_t usLivre, uint16_t usChapitre,
                                              uint16_t usVerset,
                                              const std::function<void(int32_t)> &rendBible = nullptr);

// What stands under a Bible's name: the reference and the text, or the
// sentence saying that the verse is missing, or why the Bible cannot be read.
std::string sCorpsVersetBible(const sVersetBible &verset);

// The copy: one line per Bible, its name, " : ", then the verse laid out by
// the clipboard options (or the sentence of a missing verse), each line
// followed by CR LF. Allocated with malloc (null when memory runs out); the
// clipboard makes its Rich Text from it.
char *pszCopieVersetBibles(const sMiseEnFormeCopie &forme, const std::vector<sVersetBible> &versets);

// The window's lines: per Bible its name, then its text wrapped to the width.
enum : int32_t {
    MARGE_VERSET_BIBLES = 8,       // around the lines, in pixels
    RETRAIT_VERSET_BIBLES = 16,    // the text under the name is indented by this
    ECART_VERSET_BIBLES = 10,      // between two Bibles
};
enum eLigneVersetBibles : int32_t { LIGNE_NOM_BIBLE, LIGNE_VERSET, LIGNE_REMARQUE };
struct sLigneVersetBibles {
    int32_t x, y;  // the line's top-left corner in the content
    eLigneVersetBibles eGenre;
    std::string sTexte;
    int32_t iReference;  // how many bytes of the line are the verse's reference (drawn apart)
};
// The lines for a content iLargeur pixels wide; *piHauteur receives the
// content's height.
std::vector<sLigneVersetBibles> LignesVersetBibles(const std::vector<sVersetBible> &versets, const sAvances &avances,
                                                   int32_t iLargeur, int32_t *piHauteur);
