// Laying a result set out: the width of its pattern line, its statistics line,
// the width of its content and the placing of its header lines.
#pragma once
#include <cstdint>

class cContexteDessin;
class cResultats;

// Width of a whole text: 0 for an empty text, -1 when measuring fails.
int32_t iLargeurTexte(cContexteDessin *pContexte, const char *pszTexte);

// Lays the result out with the context's font. The statistics line shows the
// occurrences when bAfficheOccurrences is set, counted as keywords for kind 1
// and as an expression otherwise. A verse text that cannot be measured is
// shown in a message box (once per layout).
void MiseEnPage(cResultats *pResultats, cContexteDessin *pContexte, int bAfficheOccurrences, int32_t iGenre);
