#include "foundation/intervalle.h"

// A = [a0, a1] is this interval, B = [b0, b1] the other, bounds inclusive; the
// conditions are tried in order and the first that holds gives the code.
int cIntervalle::iCompare(const cIntervalle &autre) const {
    const int32_t a0 = iDebut, a1 = iDebut + iLongueur - 1;
    const int32_t b0 = autre.iDebut, b1 = autre.iDebut + autre.iLongueur - 1;
    if (b0 < a0) {
        if (b1 < a0) return 1;   // B wholly before A
        if (b1 < a1) return 2;   // B overlaps A's start and ends inside A
        if (b1 == a1) return 3;  // B starts before A and ends with it
        return 4;                // B covers A and reaches past both ends
    }
    if (b0 == a0) {
        if (b1 < a1) return 5;   // same start, B shorter
        if (b1 == a1) return 6;  // same interval
        return 7;                // same start, B longer
    }
    if (b0 <= a1) {
        if (b1 < a1) return 8;   // B strictly inside A
        if (b1 == a1) return 9;  // B starts inside A and ends with it
        return 10;               // B starts inside A and reaches past its end
    }
    return 11;                   // B wholly after A
}
