// Program-wide character tables, indexed by byte value. They are filled once at
// start-up by the search subsystem and read-only afterwards; until then every
// entry is zero.
#pragma once
#include <cstdint>

// Non-zero for the bytes that count as punctuation (removed when punctuation is ignored).
extern int32_t aiPonctuation[256];
