/*
 * Computes the reflected CRC-32 along three paths chosen at run time. On x86, a buffer of at least
 * 64 bytes has its largest multiple-of-16 prefix folded by carry-less multiplication, with the
 * 512-bit variant from 256 bytes up when the CPU has it. A buffer with 16 bytes or more still left
 * goes eight bytes at a time through slicing tables, and the last bytes go one at a time through
 * auTable. Every path takes and returns the same uninverted register, so MetAJour can be chained
 * over consecutive pieces, and uCRC32 adds the preset and final complement.
 */
#include "bible/crc32.h"

#include "foundation/systeme.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

// Entry i is the register step for byte value i; the byte loop and TablesTranches both depend on
// it, and bVerifieTableCRC32 checks it.
const uint32_t cCRC32::auTable[256] = {
    0x00000000, 0x77073096, 0xEE0E612C, 0x990951BA, 0x076DC419, 0x706AF48F,
    0xE963A535, 0x9E6495A3, 0x0EDB8832, 0x79DCB8A4, 0xE0D5E91E, 0x97D2D988,
    0x09B64C2B, 0x7EB17CBD, 0xE7B82D07, 0x90BF1D91, 0x1DB71064, 0x6AB020F2,
    0xF3B97148, 0x84BE41DE, 0x1ADAD47D, 0x6DDDE4EB, 0xF4D4B551, 0x83D385C7,
    0x136C9856, 0x646BA8C0, 0xFD62F97A, 0x8A65C9EC, 0x14015C4F, 0x63066CD9,
    0xFA0F3D63, 0x8D080DF5, 0x3B6E20C8, 0x4C69105E, 0xD56041E4, 0xA2677172,
    0x3C03E4D1, 0x4B04D447, 0xD20D85FD, 0xA50AB56B, 0x35B5A8FA, 0x42B2986C,
    0xDBBBC9D6, 0xACBCF940, 0x32D86CE3, 0x45DF5C75, 0xDCD60DCF, 0xABD13D59,
    0x26D930AC, 0x51DE003A, 0xC8D75180, 0xBFD06116, 0x21B4F4B5, 0x56B3C423,
    0xCFBA9599, 0xB8BDA50F, 0x2802B89E, 0x5F058808, 0xC60CD9B2, 0xB10BE924,
    0x2F6F7C87, 0x58684C11, 0xC1611DAB, 0xB6662D3D, 0x76DC4190, 0x01DB7106,
    0x98D220BC, 0xEFD5102A, 0x71B18589, 0x06B6B51F, 0x9FBFE4A5, 0xE8B8D433,
    0x7807C9A2, 0x0F00F934, 0x9609A88E, 0xE10E9818, 0x7F6A0DBB, 0x086D3D2D,
    0x91646C97, 0xE6635C01, 0x6B6B51F4, 0x1C6C6162, 0x856530D8, 0xF262004E,
    0x6C0695ED, 0x1B01A57B, 0x8208F4C1, 0xF50FC457, 0x65B0D9C6, 0x12B7E950,
    0x8BBEB8EA, 0xFCB9887C, 0x62DD1DDF, 0x15DA2D49, 0x8CD37CF3, 0xFBD44C65,
    0x4DB26158, 0x3AB551CE, 0xA3BC0074, 0xD4BB30E2, 0x4ADFA541, 0x3DD895D7,
    0xA4D1C46D, 0xD3D6F4FB, 0x4369E96A, 0x346ED9FC, 0xAD678846, 0xDA60B8D0,
    0x44042D73, 0x33031DE5, 0xAA0A4C5F, 0xDD0D7CC9, 0x5005713C, 0x270241AA,
    0xBE0B1010, 0xC90C2086, 0x5768B525, 0x206F85B3, 0xB966D409, 0xCE61E49F,
    0x5EDEF90E, 0x29D9C998, 0xB0D09822, 0xC7D7A8B4, 0x59B33D17, 0x2EB40D81,
    0xB7BD5C3B, 0xC0BA6CAD, 0xEDB88320, 0x9ABFB3B6, 0x03B6E20C, 0x74B1D29A,
    0xEAD54739, 0x9DD277AF, 0x04DB2615, 0x73DC1683, 0xE3630B12, 0x94643B84,
    0x0D6D6A3E, 0x7A6A5AA8, 0xE40ECF0B, 0x9309FF9D, 0x0A00AE27, 0x7D079EB1,
    0xF00F9344, 0x8708A3D2, 0x1E01F268, 0x6906C2FE, 0xF762575D, 0x806567CB,
    0x196C3671, 0x6E6B06E7, 0xFED41B76, 0x89D32BE0, 0x10DA7A5A, 0x67DD4ACC,
    0xF9B9DF6F, 0x8EBEEFF9, 0x17B7BE43, 0x60B08ED5, 0xD6D6A3E8, 0xA1D1937E,
    0x38D8C2C4, 0x4FDFF252, 0xD1BB67F1, 0xA6BC5767, 0x3FB506DD, 0x48B2364B,
    0xD80D2BDA, 0xAF0A1B4C, 0x36034AF6, 0x41047A60, 0xDF60EFC3, 0xA867DF55,
    0x316E8EEF, 0x4669BE79, 0xCB61B38C, 0xBC66831A, 0x256FD2A0, 0x5268E236,
    0xCC0C7795, 0xBB0B4703, 0x220216B9, 0x5505262F, 0xC5BA3BBE, 0xB2BD0B28,
    0x2BB45A92, 0x5CB36A04, 0xC2D7FFA7, 0xB5D0CF31, 0x2CD99E8B, 0x5BDEAE1D,
    0x9B64C2B0, 0xEC63F226, 0x756AA39C, 0x026D930A, 0x9C0906A9, 0xEB0E363F,
    0x72076785, 0x05005713, 0x95BF4A82, 0xE2B87A14, 0x7BB12BAE, 0x0CB61B38,
    0x92D28E9B, 0xE5D5BE0D, 0x7CDCEFB7, 0x0BDBDF21, 0x86D3D2D4, 0xF1D4E242,
    0x68DDB3F8, 0x1FDA836E, 0x81BE16CD, 0xF6B9265B, 0x6FB077E1, 0x18B74777,
    0x88085AE6, 0xFF0F6A70, 0x66063BCA, 0x11010B5C, 0x8F659EFF, 0xF862AE69,
    0x616BFFD3, 0x166CCF45, 0xA00AE278, 0xD70DD2EE, 0x4E048354, 0x3903B3C2,
    0xA7672661, 0xD06016F7, 0x4969474D, 0x3E6E77DB, 0xAED16A4A, 0xD9D65ADC,
    0x40DF0B66, 0x37D83BF0, 0xA9BCAE53, 0xDEBB9EC5, 0x47B2CF7F, 0x30B5FFE9,
    0xBDBDF21C, 0xCABAC28A, 0x53B39330, 0x24B4A3A6, 0xBAD03605, 0xCDD70693,
    0x54DE5729, 0x23D967BF, 0xB3667A2E, 0xC4614AB8, 0x5D681B02, 0x2A6F2B94,
    0xB40BBE37, 0xC30C8EA1, 0x5A05DF1B, 0x2D02EF8D,
};

namespace {

// Slicing by 8: table k gives the CRC step of a byte followed by k zero bytes,
// so that eight bytes are folded into the register with eight lookups and no
// dependency between them. Derived once from the program's table.
struct sTablesTranches {
    uint32_t au[8][256];
    sTablesTranches() {
        for (int i = 0; i < 256; i++) au[0][i] = cCRC32::auTable[i];
        // Table k of byte i is table k-1's value pushed through one more zero byte: shifted right
        // by 8 and XORed with the table-0 step of its low byte.
        for (int k = 1; k < 8; k++)
            for (int i = 0; i < 256; i++) au[k][i] = (au[k - 1][i] >> 8) ^ au[0][au[k - 1][i] & 0xFF];
    }
};

// Built on first use; a function-local static is initialised once, even under concurrent first
// calls.
const sTablesTranches &TablesTranches() {
    static const sTablesTranches tables;
    return tables;
}

#if defined(__x86_64__) || defined(__i386__)
// Carry-less multiplication folds 64 bytes at a time into four 128-bit lanes,
// then into one, which a Barrett reduction brings back to the 32-bit register
// (the method published by Intel for generic polynomials; the constants are
// powers of x modulo the reflected polynomial). uTaille: a multiple of 16, at
// least 64. Takes and gives the register as MetAJour does.
#define KVX_PCLMUL __attribute__((target("pclmul,sse4.1")))

// Unaligned 16-byte load, so the buffer needs no alignment.
KVX_PCLMUL inline __m128i Charge(const unsigned char *q) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(q));
}

// x multiplied by the two halves of k, folded onto y.
KVX_PCLMUL inline __m128i Plie(__m128i x, __m128i k, __m128i y) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), y);
}

// The last 128-bit lane, the bytes left in 16-byte steps, then the reduction.
KVX_PCLMUL uint32_t uTermine(__m128i x1, const unsigned char *p, size_t uTaille) {
    // masque keeps the low 32 bits of each 64-bit half for the reduction steps.
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009eLL, 0x01751997d0LL);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124LL);
    const __m128i poly = _mm_set_epi64x(0x01f7011641LL, 0x01db710641LL);
    const __m128i masque = _mm_setr_epi32(-1, 0, -1, 0);
    // The 0 to 3 lanes left after the 64-byte loops are folded in here; since uTaille is a
    // multiple of 16, nothing remains for the caller's byte paths.
    for (; uTaille >= 16; p += 16, uTaille -= 16) x1 = Plie(x1, k3k4, Charge(p));
    // 128 bits to 64, then the reduction.
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, masque), k5, 0x00), _mm_srli_si128(x1, 4));
    __m128i x2r = _mm_clmulepi64_si128(_mm_and_si128(x1, masque), poly, 0x10);
    x2r = _mm_clmulepi64_si128(_mm_and_si128(x2r, masque), poly, 0x00);
    // After the reduction the CRC register sits in the second 32-bit element.
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, x2r), 1));
}

KVX_PCLMUL uint32_t uMetAJourPCLMUL(uint32_t uRegistre, const unsigned char *p, size_t uTaille) {
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596LL, 0x0154442bd4LL);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009eLL, 0x01751997d0LL);
    // The register enters by XOR into the first four bytes, just as the byte loop XORs it with the
    // next byte.
    __m128i x1 = _mm_xor_si128(Charge(p), _mm_cvtsi32_si128(static_cast<int>(uRegistre)));
    __m128i x2 = Charge(p + 16), x3 = Charge(p + 32), x4 = Charge(p + 48);
    // Four independent accumulators let their multiplications proceed without waiting on one
    // another, each moving 16 bytes forward by 64 per round.
    for (p += 64, uTaille -= 64; uTaille >= 64; p += 64, uTaille -= 64) {
        x1 = Plie(x1, k1k2, Charge(p));
        x2 = Plie(x2, k1k2, Charge(p + 16));
        x3 = Plie(x3, k1k2, Charge(p + 32));
        x4 = Plie(x4, k1k2, Charge(p + 48));
    }
    // The four lanes are merged in order, each fold carrying the running sum one lane forward,
    // before the tail and the reduction.
    return uTermine(Plie(Plie(Plie(x1, k3k4, x2), k3k4, x3), k3k4, x4), p, uTaille);
}

// The same folding with 512-bit registers: four of them take 256 bytes at a
// time, each of their 128-bit lanes folded 2048 bits forward. uTaille: a
// multiple of 16, at least 256.
#define KVX_VPCLMUL __attribute__((target("vpclmulqdq,avx512f,pclmul,sse4.1")))

// The same two constants in each 128-bit lane.
KVX_VPCLMUL inline __m512i Constantes512(long long llHaut, long long llBas) {
    return _mm512_set_epi64(llHaut, llBas, llHaut, llBas, llHaut, llBas, llHaut, llBas);
}

KVX_VPCLMUL inline __m512i Plie512(__m512i x, __m512i k, __m512i y) {
    return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(x, k, 0x00), _mm512_clmulepi64_epi128(x, k, 0x11), y,
                                     0x96);
}

KVX_VPCLMUL uint32_t uMetAJourVPCLMUL(uint32_t uRegistre, const unsigned char *p, size_t uTaille) {
    const __m512i k2048 = Constantes512(0x01322d1430LL, 0x011542778aLL);
    const __m512i k512 = Constantes512(0x01c6e41596LL, 0x0154442bd4LL);
    // As in the 128-bit path, the register enters by XOR into the lowest four bytes of the first
    // block.
    __m512i z1 = _mm512_xor_si512(_mm512_loadu_si512(p), _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(uRegistre))));
    __m512i z2 = _mm512_loadu_si512(p + 64), z3 = _mm512_loadu_si512(p + 128), z4 = _mm512_loadu_si512(p + 192);
    for (p += 256, uTaille -= 256; uTaille >= 256; p += 256, uTaille -= 256) {
        z1 = Plie512(z1, k2048, _mm512_loadu_si512(p));
        z2 = Plie512(z2, k2048, _mm512_loadu_si512(p + 64));
        z3 = Plie512(z3, k2048, _mm512_loadu_si512(p + 128));
        z4 = Plie512(z4, k2048, _mm512_loadu_si512(p + 192));
    }
    // The four 512-bit accumulators are merged into z1, then any whole 64-byte blocks left are
    // folded in one by one.
    z1 = Plie512(Plie512(Plie512(z1, k512, z2), k512, z3), k512, z4);
    for (; uTaille >= 64; p += 64, uTaille -= 64) z1 = Plie512(z1, k512, _mm512_loadu_si512(p));
    // The four lanes are 384, 256 and 128 bits before the last one.
    const __m128i k384 = _mm_set_epi64x(0x0174359406LL, 0x003db1ecdcLL);
    const __m128i k256 = _mm_set_epi64x(0x015a546366LL, 0x00f1da05aaLL);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009eLL, 0x01751997d0LL);
    __m128i ax[4];
    // z1 is stored as four 128-bit lanes, ax[0] holding the oldest data.
    _mm512_storeu_si512(ax, z1);
    const __m128i zero = _mm_setzero_si128();
    // The three older lanes are folded onto zero by their distances from the last one, then XORed
    // together and with ax[3], leaving one lane for uTermine.
    __m128i x1 = _mm_xor_si128(Plie(ax[0], k384, zero), Plie(ax[1], k256, zero));
    x1 = _mm_xor_si128(x1, Plie(ax[2], k3k4, ax[3]));
    return uTermine(x1, p, uTaille);
}

// Detection for the 512-bit path; MetAJour calls it once and keeps the answer.
int bVPCLMUL() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("pclmul") &&
           __builtin_cpu_supports("sse4.1");
}

int bPCLMUL() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}
#endif

}  // namespace

void cCRC32::MetAJour(uint32_t &uRegistre, const void *pOctets, int32_t iNombre) {
    if (!pOctets || iNombre < 1) return;
    const unsigned char *p = static_cast<const unsigned char *>(pOctets);
    uint32_t u = uRegistre;
    size_t n = static_cast<size_t>(iNombre);
#if defined(__x86_64__) || defined(__i386__)
    // Static locals: CPU detection runs only on the first call.
    static const int bMultiplication = bPCLMUL();
    static const int bMultiplicationLarge = bVPCLMUL();
    if (bMultiplication && n >= 64) {
        // Rounds down to a multiple of 16, e.g. 100 bytes give a 96-byte block and leave 4 for the
        // byte loop; n >= 64 guarantees the 64-byte minimum of the 128-bit path.
        const size_t uBloc = n & ~static_cast<size_t>(15);
        u = bMultiplicationLarge && uBloc >= 256 ? uMetAJourVPCLMUL(u, p, uBloc) : uMetAJourPCLMUL(u, p, uBloc);
        p += uBloc;
        n -= uBloc;
    }
#endif
    // After the carry-less path fewer than 16 bytes remain, so slicing serves buffers under 64
    // bytes and machines without the instructions; it leaves 0 to 7 bytes for the byte loop.
    if (n >= 16) {
        const uint32_t(*t)[256] = TablesTranches().au;
        for (; n >= 8; n -= 8, p += 8) {
            // Little-endian assembly of the bytes, whatever the machine's order.
            uint32_t a = u ^ (p[0] | p[1] << 8 | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
            uint32_t b = p[4] | p[5] << 8 | static_cast<uint32_t>(p[6]) << 16 | static_cast<uint32_t>(p[7]) << 24;
            // The first four bytes, XORed with the register, lie furthest from the end and use the
            // tables for 7 to 4 following zero bytes; the last byte uses table 0.
            u = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24] ^ t[3][b & 0xFF] ^
                t[2][(b >> 8) & 0xFF] ^ t[1][(b >> 16) & 0xFF] ^ t[0][b >> 24];
        }
    }
    // Plain reflected byte step, also covering any buffer under 16 bytes.
    for (; n > 0; n--, p++) u = (u >> 8) ^ auTable[(u ^ *p) & 0xFF];
    uRegistre = u;
}

uint32_t uCRC32(const void *pOctets, size_t uTaille) {
    uint32_t uRegistre = 0xFFFFFFFFu;
    const unsigned char *p = static_cast<const unsigned char *>(pOctets);
    while (uTaille > 0) {
        // Pieces of at most 2^30 bytes keep each count within MetAJour's int32_t.
        int32_t iMorceau = uTaille > 0x40000000u ? 0x40000000 : static_cast<int32_t>(uTaille);
        cCRC32::MetAJour(uRegistre, p, iMorceau);
        p += iMorceau;
        uTaille -= static_cast<size_t>(iMorceau);
    }
    return ~uRegistre;
}

int bVerifieTableCRC32() { return bVerifieTableCRC32(cCRC32::auTable); }

int bVerifieTableCRC32(const uint32_t *pauTable) {
    uint32_t uRegistre = 0xFFFFFFFFu;
    for (int i = 0; i < 256; i++) {
        uint32_t uEntree = pauTable[i];
        unsigned char auOctets[4] = {static_cast<unsigned char>(uEntree), static_cast<unsigned char>(uEntree >> 8),
                                     static_cast<unsigned char>(uEntree >> 16),
                                     static_cast<unsigned char>(uEntree >> 24)};
        // Each call passes 4 bytes, so only MetAJour's byte loop runs, and it always uses
        // cCRC32::auTable, whatever table pauTable points to.
        cCRC32::MetAJour(uRegistre, auOctets, 4);
    }
    if (~uRegistre == 0x6FCF9E13u) return 1;
    // The failure is shown but does not stop anything; the caller decides from the 0.
    iBoiteMessage("Non valide", "Table CRC32");
    return 0;
}
