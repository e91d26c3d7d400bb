// Program-wide character tables, indexed by byte value. They are filled once at
// start-up by the search subsystem (ConstruitTablesCaracteres, search/tables.h)
// and read-only afterwards; until then every entry is zero.
#pragma once
#include <cstdint>

// Non-zero for the bytes that count as punctuation (removed when punctuation is ignored).
extern int32_t aiPonctuation[256];
// Non-zero for letters: 'a' to 'z', 'A' to 'Z' and the accented letters.
extern int32_t aiLettre[256];
// Folding tables: case (mode 1), accents (mode 2), case and accents (mode 3).
extern unsigned char aucPliageCasse[256];
extern unsigned char aucPliageAccents[256];
extern unsigned char aucPliageCasseAccents[256];
// What each byte is drawn as: itself, except the no-break space drawn as a space.
extern unsigned char aucAffichage[256];
