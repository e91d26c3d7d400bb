// Folded copies of the verse texts of one verse list (a whole Bible), made once
// per folding mode and punctuation choice on the first search that needs them,
// so that a search reads one contiguous text instead of folding every verse
// again. The texts of all verses follow one another, each ended by a NUL, so
// that no keyword is ever found across two verses.
#pragma once
#include <cstddef>
#include <cstdint>

class cListeObjets;
class cReference;

// How a search reads a verse text: folded with the table of a folding mode,
// and without its punctuation when asked; one table lookup per byte, in which
// punctuation maps to 0 (no verse text holds a NUL).
class cLecturePliee {
public:
    cLecturePliee(int32_t iModePliage, int bSansPonctuationVoulu);
    // Writes the text so read, at most uMax bytes of it, and a NUL; returns
    // the length written.
    size_t uCopie(char *pszDestination, const char *pszSource, size_t uMax) const;
    // False when the text is read as it is.
    int bTransforme() const { return bPlie || bSansPonctuation; }
    // As uCopie for a text of a block, up to its NUL, in parts when room runs
    // short (uPlieJusquAuNul tells how). Where punctuation is removed, the
    // place it leaves in the block (uDebut + the offset in the text written)
    // is appended to puCoupes, once per byte removed, unless puCoupes is null.
    size_t uCopieBloc(char *pszDestination, size_t uPlace, const char *pszSource, size_t &uLus, uint32_t uDebut,
                      uint32_t *puCoupes, size_t uPlaceCoupes, size_t &uNombreCoupes) const;

private:
    // How the table treats the bytes below 128, which make most of a French
    // text: those of a whole group of 16 bytes are then folded at once.
    enum eAscii { ASCII_INCHANGE, ASCII_MAJUSCULES, ASCII_AUTRE };

    int bPlie;
    int bSansPonctuation;
    eAscii eTableAscii;
    unsigned char aucTable[256];
};

class cTextesPlies {
public:
    cTextesPlies();
    ~cTextesPlies();

    // Forgets everything and records the verses of the list. 0 done; 1 when an
    // entry is not a verse or memory runs out (nothing is then recorded).
    int iEnregistre(cListeObjets *pVersets);
    // True when the list holds exactly the verses recorded, in the same order.
    int bCorrespond(cListeObjets *pVersets);
    // The folded texts for a folding mode (0 to 3) and the verse texts with or
    // without punctuation; null when memory runs out.
    const char *pszBloc(int32_t iModePliage, int bSansPonctuation);
    // Where each verse's text starts in the blocks of that punctuation choice,
    // and after the last one the blocks' size (iNombre + 1 entries).
    const uint32_t *puDebuts(int bSansPonctuation) const { return apuDebuts[bSansPonctuation ? 1 : 0]; }
    // Where the blocks without punctuation lost some, in increasing order (a
    // place repeated for each byte removed there): at such a place the text as
    // displayed has punctuation before the byte of the block. Known once a
    // block without punctuation was made.
    const uint32_t *puCoupes() const { return puCoupesPonctuation; }
    size_t uNombreCoupes() const { return uCoupes; }
    cReference *pVerset(int32_t i) const { return apVersets[i]; }
    // Bytes held for the folded texts and their tables.
    size_t uMemoire() const;

    cListeObjets *pListe;
    int32_t iNombre;

private:
    void Oublie();

    cReference **apVersets;
    uint32_t *apuDebuts[2];
    char *apszBlocs[4][2];
    uint32_t auTaillesBlocs[4][2];  // bytes allocated for each block
    uint32_t *puCoupesPonctuation;
    size_t uCoupes;
    size_t uCapaciteCoupesPonctuation;

    cTextesPlies(const cTextesPlies &) = delete;
    cTextesPlies &operator=(const cTextesPlies &) = delete;
};
