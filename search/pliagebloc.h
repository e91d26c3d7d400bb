// Folding of one verse text into a folded block, its punctuation removed: the
// inner loop of the first search in a folding mode, which reads the whole
// Bible once.
#pragma once
#include <cstddef>
#include <cstdint>

// Writes the n bytes of pucSource (no NUL among them) through pucTable, a
// table of 256 bytes in which the bytes to remove map to 0, leaving out those
// removed, then a NUL. For each byte removed, appends to puCoupes the place it
// leaves: uDebut + the offset in the text written; puCoupes needs room for n
// more entries. Returns the length written.
size_t uPlieSansPonctuation(const unsigned char *pucTable, unsigned char *pucDestination,
                            const unsigned char *pucSource, size_t n, uint32_t uDebut, uint32_t *puCoupes,
                            size_t &uNombreCoupes);

// Each implementation on its own, so that tests check every one of them
// whatever the processor running them: null when it is not built in or the
// processor lacks it.
enum { PLIAGE_OCTETS, PLIAGE_AVX512 };
using tPlieSansPonctuation = size_t (*)(const unsigned char *pucTable, unsigned char *pucDestination,
                                        const unsigned char *pucSource, size_t n, uint32_t uDebut,
                                        uint32_t *puCoupes, size_t &uNombreCoupes);
tPlieSansPonctuation pImplementationPliage(int iImplementation);
