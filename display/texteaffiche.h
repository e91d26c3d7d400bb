// Drawing a text as the screen shows it: every byte passes through the display
// table first (the no-break space is drawn as a space).
#pragma once
#include <cstdint>

class cContexteDessin;

// Draws n bytes of text at (x, y) in the current colours and returns its
// measured width, -1 when measuring fails.
int32_t iEcritTexteAffiche(cContexteDessin *pContexte, int32_t x, int32_t y, const char *pszTexte, int32_t n);
