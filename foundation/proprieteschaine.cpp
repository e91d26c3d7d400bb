/*
 * Holds one value per character: the constructor allocates iTaille cells set to one value, and
 * iFixePlage overwrites a checked range and records the end of that range in iFin.
 */
#include "foundation/proprieteschaine.h"

#include <cstdlib>

cProprietesChaine::cProprietesChaine(int32_t iTailleVoulue, uint32_t uValeurInitiale)
    : iTaille(iTailleVoulue), auCellules(nullptr), iFin(0) {
    // A size below 1 leaves no array, and iFixePlage then refuses every start.
    if (iTaille < 1) return;
    auCellules = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * static_cast<size_t>(iTaille)));
    if (!auCellules) {
        iTaille = 0;  // no cells: every range is refused
        return;
    }
    for (int32_t i = 0; i < iTaille; i++) auCellules[i] = uValeurInitiale;
}

cProprietesChaine::~cProprietesChaine() { std::free(auCellules); }

int cProprietesChaine::iFixePlage(int32_t iDebut, int32_t iLongueur, uint32_t uValeur) {
    if (iDebut < 0 || iDebut >= iTaille) return 1;
    if (iLongueur < 0 || iLongueur > iTaille) return 2;
    // The end is computed in 64 bits so that it cannot overflow. With size 10, start 8 and length
    // 5, the end is 13, above 10, giving 3. A length of 0 changes no cell but sets iFin to the
    // start.
    int64_t liFin = static_cast<int64_t>(iDebut) + iLongueur;
    if (liFin < 0 || liFin > iTaille) return 3;
    for (int32_t i = iDebut; i < liFin; i++) auCellules[i] = uValeur;
    iFin = static_cast<int32_t>(liFin);
    return 0;
}
