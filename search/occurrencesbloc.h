// The accepted occurrences of one keyword over the folded texts of a whole
// verse list (one block, each text ended by a NUL), verse after verse, found in
// a single scan of the block instead of a test per verse. The word-start and
// word-end rules read the block itself, where folding keeps letters letters;
// where punctuation was removed from it, the text as displayed has
// punctuation, never a letter, next to the occurrence.
#pragma once
#include <cstddef>
#include <cstdint>

class cMotCle;

class cOccurrencesBloc {
public:
    // puDebuts: where each of the iNombre texts starts, then the block's size.
    // puCoupes: the places where punctuation was removed (cTextesPlies), or
    // null for a block that keeps its punctuation. The keyword must not be
    // empty; its iDepart is not read (every text is searched from its start).
    cOccurrencesBloc(const char *pszBloc, const uint32_t *puDebuts, int32_t iNombre, const uint32_t *puCoupes,
                     size_t uNombreCoupes, cMotCle &mot);

    // The next verse holding accepted occurrences, in list order, and their
    // number (overlapping ones included); 0 when there is none left.
    int bSuivant(int32_t &iVerset, int32_t &iOccurrences);

private:
    // Whether the occurrence at uTrouve, in the text that starts at uDebut, is accepted.
    int bAccepte(size_t uTrouve, size_t uDebut);
    // Whether punctuation was removed just before the byte at uPlace; the
    // places asked of one cursor never decrease.
    int bCoupe(size_t &uCurseur, size_t uPlace) const;

    const char *const pszBloc;
    const uint32_t *const puDebuts;
    const int32_t iNombre;
    const uint32_t *const puCoupes;
    const size_t uNombreCoupes;
    const char *const pszMot;
    const size_t uLongueur;
    const int bDebutMot;
    const int bFinMot;
    size_t uPosition;
    int32_t iVerset;
    size_t uCurseurDebut;
    size_t uCurseurFin;
};
