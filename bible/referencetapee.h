// A passage typed as people write it ("Jean 3:16", "jn 3 16", "1 Co 13",
// "Ps 23", "Rev 22:21"), read for a given Bible: the book, then optionally a
// chapter and a verse, as the lines of the passage chooser's three lists.
//
// A book is named without regard to case or accents, by the Bible's own name,
// by a usual French or English name or abbreviation (the table below), or by
// any beginning of these that names one book only; "1", "I", "2", "II", "3"
// and "III" before a name are the same. The chapter and the verse follow,
// separated by ":", ".", ",", "v" or blanks.
#pragma once
#include <cstddef>
#include <cstdint>

class cLaBible;

enum eLectureReference : int32_t {
    REFERENCE_LUE = 0,
    REFERENCE_VIDE,             // nothing but blanks
    REFERENCE_ILLISIBLE,        // not "book [chapter [verse]]"
    REFERENCE_LIVRE_INCONNU,    // no book has this name
    REFERENCE_LIVRE_AMBIGU,     // the beginning of several books' names
    REFERENCE_LIVRE_ABSENT,     // a book this Bible does not hold
    REFERENCE_CHAPITRE_ABSENT,  // the book has no such chapter
    REFERENCE_VERSET_ABSENT,    // the chapter has no such verse
};

// What was read, in positions of the chooser's lists: the book number (0 to
// 65), the chapter line (-1 when no chapter was typed) and the verse line (-1
// when no verse was typed). The numbers typed and, for an ambiguous name, two
// of the books it could be, serve the message.
struct sReferenceTapee {
    int32_t iLivre;
    int32_t iChapitre;
    int32_t iVerset;
    int32_t iNumeroChapitre;
    int32_t iNumeroVerset;
    int32_t aiCandidats[2];
};

// A usual name or abbreviation of a book.
struct sAbreviationLivre {
    const char *pszNom;
    int32_t iLivre;
};
extern const sAbreviationLivre aAbreviationsLivres[];
extern const size_t uNombreAbreviationsLivres;

// The book name reduced to what is compared: upper case, no accents, letters
// only, a leading "1"/"I", "2"/"II", "3"/"III" written as its digit.
void CleNomLivre(const char *pszNom, char *pszCle, size_t uTaille);

// Reads pszTexte for the Bible. REFERENCE_LUE fills *pReference; the other
// results fill what the message needs.
eLectureReference LitReference(const char *pszTexte, cLaBible &bible, sReferenceTapee *pReference);

// The line shown under the field for a result other than REFERENCE_LUE and
// REFERENCE_VIDE (labels 5760 to 5765); empty for those two.
void MessageReference(eLectureReference lecture, const sReferenceTapee &reference, cLaBible &bible, char *pszTexte,
                      size_t uTaille);
