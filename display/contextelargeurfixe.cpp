/*
 * Measures text as its byte count times a fixed width.
 */
#include "display/contextelargeurfixe.h"

int32_t cContexteLargeurFixe::iLargeurTexte(const char *pszTexte, int32_t n) {
    if (!pszTexte || n < 0) return -1;
    // Widened to 64 bits so that huge counts clamp to INT32_MAX instead of overflowing.
    int64_t liLargeur = static_cast<int64_t>(n) * iLargeurCaractere;
    return liLargeur > INT32_MAX ? INT32_MAX : static_cast<int32_t>(liLargeur);
}
