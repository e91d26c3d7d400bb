/*
 * Fills the byte-indexed character tables in three passes. First, every byte maps to itself and is
 * neither letter nor punctuation. Then the ASCII letters get their case folding, and then the 28
 * listed accented letters get case, accent and combined folding. Because the first pass resets
 * everything, a second call gives the same tables. pucTablePliage hands out one of the three
 * folding tables by mode.
 */
#include "search/tables.h"

#include <cstring>

#include "foundation/tablescaracteres.h"

namespace {
// The accented letters, position by position: lower case, upper case, and the
// same letters without their accent. The ligatures keep their ligature.
const char szMinuscules[] = "àáâãäåæçèéêëìíîïñòóôõöùúûüýœ";
const char szMajuscules[] = "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝŒ";
const char szMinusculesSansAccent[] = "aaaaaaæceeeeiiiinooooouuuuyœ";
const char szMajusculesSansAccent[] = "AAAAAAÆCEEEEIIIINOOOOOUUUUYŒ";
static_assert(sizeof szMinuscules == 29 && sizeof szMajuscules == 29 && sizeof szMinusculesSansAccent == 29 &&
                  sizeof szMajusculesSansAccent == 29,
              "28 accented letters, one byte each");

const char szPonctuation[] = ",'.;-:[]?!*()«»#\xA0";
static_assert(sizeof szPonctuation == 18, "17 punctuation bytes");

unsigned char uc(char c) { return static_cast<unsigned char>(c); }
}  // namespace

void ConstruitTablesCaracteres() {
    for (int c = 0; c < 256; c++) {
        aucPliageCasse[c] = aucPliageAccents[c] = aucPliageCasseAccents[c] = aucAffichage[c] =
            static_cast<unsigned char>(c);
        aiLettre[c] = 0;
        aiPonctuation[c] = 0;
    }
    for (int c = 'a'; c <= 'z'; c++) {
        // Lower-case ASCII maps to upper case in both case-folding tables, e.g. 'e' (101) to 'E'
        // (69); accent folding leaves ASCII bytes unchanged.
        aucPliageCasse[c] = aucPliageCasseAccents[c] = static_cast<unsigned char>(c - 32);
        aiLettre[c] = aiLettre[c - 32] = 1;
    }
    for (int i = 0; i < 28; i++) {
        unsigned char ucMinuscule = uc(szMinuscules[i]), ucMajuscule = uc(szMajuscules[i]);
        aiLettre[ucMinuscule] = aiLettre[ucMajuscule] = 1;
        aucPliageAccents[ucMinuscule] = uc(szMinusculesSansAccent[i]);
        aucPliageAccents[ucMajuscule] = uc(szMajusculesSansAccent[i]);
        // Only the lower-case letter is rewritten; the upper-case accented letter keeps its own
        // byte from the first pass, which is already its case-folded form.
        aucPliageCasse[ucMinuscule] = ucMajuscule;
        aucPliageCasseAccents[ucMinuscule] = aucPliageCasseAccents[ucMajuscule] = uc(szMajusculesSansAccent[i]);
    }
    for (const char *p = szPonctuation; *p; p++) aiPonctuation[uc(*p)] = 1;
    // Byte 0xA0 is also in the punctuation list above, and it is displayed as a space.
    aucAffichage[0xA0] = 0x20;
}

const unsigned char *pucTablePliage(int32_t iModePliage) {
    switch (iModePliage) {
    case PLIAGE_CASSE: return aucPliageCasse;
    case PLIAGE_ACCENTS: return aucPliageAccents;
    case PLIAGE_CASSE_ACCENTS: return aucPliageCasseAccents;
    default: return nullptr;
    }
}
