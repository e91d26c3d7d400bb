// Folding of one verse text into a folded block, its punctuation removed: the
// inner loop of the first search in a folding mode, which reads the whole
// Bible once.
#pragma once
#include <cstddef>
#include <cstdint>

// Writes the text at pucSource, up to its NUL, through pucTable, a table of
// 256 bytes in which the bytes to remove map to 0, leaving out those removed;
// writes no NUL. For each byte removed, appends to puCoupes (unless null) the
// place it leaves: uDebut + the offset in the text written. Stops early, once
// the NUL is not reached, when fewer than 64 bytes of room remain: uPlace in
// the destination, uPlaceCoupes - uNombreCoupes for the places; the caller
// then makes room and goes on from pucSource + uLus, the bytes read. Needs at
// least 64 bytes of each room. Returns the length written.
size_t uPlieJusquAuNul(const unsigned char *pucTable, unsigned char *pucDestination, size_t uPlace,
                       const unsigned char *pucSource, size_t &uLus, uint32_t uDebut, uint32_t *puCoupes,
                       size_t uPlaceCoupes, size_t &uNombreCoupes);

// Each implementation on its own, so that tests check every one of them
// whatever the processor running them: null when it is not built in or the
// processor lacks it.
enum { PLIAGE_OCTETS, PLIAGE_AVX512 };
using tPlieJusquAuNul = size_t (*)(const unsigned char *pucTable, unsigned char *pucDestination, size_t uPlace,
                                   const unsigned char *pucSource, size_t &uLus, uint32_t uDebut, uint32_t *puCoupes,
                                   size_t uPlaceCoupes, size_t &uNombreCoupes);
tPlieJusquAuNul pImplementationPliage(int iImplementation);
