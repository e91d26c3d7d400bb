/*
 * Turns the raw bytes of a source text into UTF-8. The encoding is chosen in a fixed order: a
 * UTF-8 mark, then a UTF-16 mark, then UTF-16 guessed from zero bytes, then valid UTF-8, and
 * Windows-1252 as the last resort. The UTF-16 path decodes surrogate pairs itself.
 */
#include "bible/encodagetexte.h"

#include <cstdint>

#include "bible/conversioncp1252.h"

namespace {

std::string sDepuisUTF16(const std::string &s, size_t uDebut, bool bPetitBout) {
    std::string r;
    r.reserve(s.size() / 2 + s.size() / 8);
    auto uMot = [&](size_t i) {
        unsigned char a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
        return static_cast<uint32_t>(bPetitBout ? a | (b << 8) : (a << 8) | b);
    };
    // A trailing odd byte is ignored, since the loop needs a whole 16-bit unit.
    for (size_t i = uDebut; i + 1 < s.size(); i += 2) {
        uint32_t u = uMot(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < s.size() && uMot(i + 2) >= 0xDC00 && uMot(i + 2) <= 0xDFFF) {
            // Example: D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            u = 0x10000 + ((u - 0xD800) << 10) + (uMot(i + 2) - 0xDC00);
            i += 2;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = 0xFFFD;  // a lone half of a pair
        }
        r += cConversionCP1252::sCodeEnUTF8(u);
    }
    return r;
}

// UTF-16 without a mark: one byte of every pair is zero in a text of Latin letters.
int iUTF16SansMarque(const std::string &s) {
    // Looks at 512 bytes at most, and always at an even count: a 7-byte text gives 6.
    size_t n = s.size() < 512 ? s.size() & ~static_cast<size_t>(1) : 512;
    if (n < 4) return 0;
    size_t auZeros[2] = {0, 0};
    for (size_t i = 0; i < n; i++) auZeros[i & 1] += s[i] == 0;
    // On 512 bytes, the 256 pairs need at least 231 zero odd bytes (2310 >= 2304) and no zero even
    // byte.
    if (auZeros[1] * 10 >= n / 2 * 9 && auZeros[0] == 0) return 1;   // little-endian
    if (auZeros[0] * 10 >= n / 2 * 9 && auZeros[1] == 0) return 2;   // big-endian
    return 0;
}

}  // namespace

bool bUTF8Valide(const std::string &s) {
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Lead bytes C0, C1 and F5 to FF, and continuation bytes met without a lead byte, are
        // marked 9 and refused.
        size_t uSuite = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 && c >= 0xC2 ? 1 : (c & 0xF0) == 0xE0 ? 2
                                                                      : (c & 0xF8) == 0xF0 && c <= 0xF4 ? 3 : 9;
        // A sequence cut short by the end of the text fails: a single C3 byte at the end returns
        // false.
        if (uSuite == 9 || (uSuite > 0 && i + uSuite >= n)) return false;
        for (size_t k = 1; k <= uSuite; k++)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += 1 + uSuite;
    }
    return true;
}

const char *pszTexteEnUTF8(const std::string &sOctets, std::string &sUTF8) {
    if (sOctets.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        sUTF8 = sOctets.substr(3);
        if (bUTF8Valide(sUTF8)) return "UTF-8";
        // When the bytes after a UTF-8 mark are not valid UTF-8, they are read as Windows-1252,
        // with the mark left out.
        sUTF8 = cConversionCP1252::sVersUTF8(sUTF8);
        return "Windows-1252";
    }
    bool bMarquePB = sOctets.compare(0, 2, "\xFF\xFE") == 0, bMarqueGB = sOctets.compare(0, 2, "\xFE\xFF") == 0;
    int iUTF16 = bMarquePB ? 1 : bMarqueGB ? 2 : iUTF16SansMarque(sOctets);
    if (iUTF16 != 0) {
        sUTF8 = sDepuisUTF16(sOctets, bMarquePB || bMarqueGB ? 2 : 0, iUTF16 == 1);
        return iUTF16 == 1 ? "UTF-16LE" : "UTF-16BE";
    }
    if (bUTF8Valide(sOctets)) {
        sUTF8 = sOctets;
        return "UTF-8";
    }
    sUTF8 = cConversionCP1252::sVersUTF8(sOctets);
    return "Windows-1252";
}
