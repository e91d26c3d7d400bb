// Building the character tables of foundation/tablescaracteres.h, and choosing
// the folding table of a folding mode.
#pragma once
#include <cstdint>

// Folding mode: (ignore case ? 1 : 0) + (ignore accents ? 2 : 0).
enum : int32_t { PLIAGE_AUCUN = 0, PLIAGE_CASSE = 1, PLIAGE_ACCENTS = 2, PLIAGE_CASSE_ACCENTS = 3 };

// Fills every table; called once at start-up, before the first search. Calling
// it again rebuilds the same tables.
void ConstruitTablesCaracteres();

// The folding table of a mode, or null for a mode outside 1 to 3 (no folding).
const unsigned char *pucTablePliage(int32_t iModePliage);
