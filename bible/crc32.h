// CRC-32 of the Bible files: the standard reflected CRC-32 (polynomial
// 0xEDB88320), register preset to 0xFFFFFFFF and complemented at the end.
#pragma once
#include <cstddef>
#include <cstdint>

#include "foundation/objet.h"

class cCRC32 : public cObjet {
public:
    int32_t iType() override { return TYPE_CRC32; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }

    // Runs the caller's register over the bytes; nothing for a null buffer or a
    // count below 1.
    static void MetAJour(uint32_t &uRegistre, const void *pOctets, int32_t iNombre);

    // The 256-entry table, a constant of the program.
    static const uint32_t auTable[256];
};

// Complete CRC-32 (preset and final complement) of a buffer.
uint32_t uCRC32(const void *pOctets, size_t uTaille);

// Start-up check of the table: its own CRC-32, each entry taken as 4
// little-endian bytes, must be 0x6FCF9E13. Otherwise shows the box "Non valide",
// caption "Table CRC32", and the program goes on. Returns 1 when valid.
int bVerifieTableCRC32();
// The same check on any table of 256 entries (the program checks its own).
int bVerifieTableCRC32(const uint32_t *pauTable);
