/*
 * Converts between UTF-8 and Windows-1252 for the Bible compiler. sVersCP1252 decodes UTF-8 by
 * hand and maps each code point through iOctet. It tallies what it cannot map in the object's
 * counters, which accumulate across calls for the life of the object. sVersUTF8 and sCodeEnUTF8
 * convert the other way and keep no state, and sRapport summarises the tallies.
 */
#include "bible/conversioncp1252.h"

#include <cstdio>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F of Windows-1252 (0 where the
// code page has no character).
const uint16_t ausPlage80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of a code point, -1 when the code page lacks it.
int iOctet(uint32_t u) {
    // Typographic look-alikes are mapped before the code-page lookup, so they become plain ASCII
    // even where ausPlage80 holds the character itself.
    switch (u) {
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: return '\'';
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: return '"';
    case 0x00A0: case 0x202F: case 0x2009: case 0x2002: case 0x2003: case 0x2007: case 0x2008: return ' ';
    case 0x2010: case 0x2011: return '-';
    case 0xFEFF: case 0x200B: case 0x200C: case 0x200D: case 0x2060: return -2;  // invisible: dropped
    default: break;
    }
    // ASCII and U+00A0..U+00FF keep their own values as bytes; only 0x80..0x9F needs the table,
    // whose zero entries never match because 0 already returned here.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    for (int i = 0; i < 32; i++)
        if (ausPlage80[i] == u) return 0x80 + i;
    return -1;
}

}  // namespace

std::string cConversionCP1252::sVersCP1252(const std::string &sUTF8) {
    std::string s;
    s.reserve(sUTF8.size());
    size_t i = 0;
    const size_t n = sUTF8.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(sUTF8[i]);
        uint32_t u;
        size_t uSuite;
        if (c < 0x80) {
            u = c;
            uSuite = 0;
        } else if ((c & 0xE0) == 0xC0) {
            u = c & 0x1F;
            uSuite = 1;
        } else if ((c & 0xF0) == 0xE0) {
            u = c & 0x0F;
            uSuite = 2;
        } else if ((c & 0xF8) == 0xF0) {
            u = c & 0x07;
            uSuite = 3;
        } else {
            u = 0xFFFD;
            uSuite = 0;
        }
        // A sequence cut off by the end of the text is invalid too; invalid input becomes U+FFFD
        // and consumes only one byte, so decoding resumes at the next byte.
        bool bValide = u != 0xFFFD && i + uSuite < n;
        for (size_t k = 1; bValide && k <= uSuite; k++) {
            unsigned char cSuite = static_cast<unsigned char>(sUTF8[i + k]);
            if ((cSuite & 0xC0) != 0x80)
                bValide = false;
            else
                u = (u << 6) | (cSuite & 0x3F);
        }
        if (!bValide) {
            u = 0xFFFD;
            uSuite = 0;
        }
        i += 1 + uSuite;
        int iResultat = iOctet(u);
        // -2 marks invisible characters, which produce no byte and are not counted.
        if (iResultat == -2) continue;
        if (iResultat < 0) {
            aRemplaces[u]++;
            // uPremierRemplace is set only by the first replacement this object ever makes.
            if (iNombreRemplaces++ == 0) uPremierRemplace = u;
            s += '?';
        } else {
            s += static_cast<char>(iResultat);
        }
    }
    return s;
}

// Encodes one code point as 1 to 4 UTF-8 bytes, chosen by its range.
std::string cConversionCP1252::sCodeEnUTF8(uint32_t u) {
    std::string s;
    if (u < 0x80) {
        s += static_cast<char>(u);
    } else if (u < 0x800) {
        s += static_cast<char>(0xC0 | (u >> 6));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        s += static_cast<char>(0xE0 | (u >> 12));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (u >> 18));
        s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    }
    return s;
}

std::string cConversionCP1252::sVersUTF8(const std::string &sCP1252) {
    std::string s;
    s.reserve(sCP1252.size() + sCP1252.size() / 8);
    for (char c : sCP1252) {
        unsigned char uc = static_cast<unsigned char>(c);
        uint32_t u = uc;
        // Bytes that have no character in the code page come back as U+FFFD.
        if (uc >= 0x80 && uc < 0xA0) u = ausPlage80[uc - 0x80] ? ausPlage80[uc - 0x80] : 0xFFFD;
        s += sCodeEnUTF8(u);
    }
    return s;
}

std::string cConversionCP1252::sRapport(size_t uExemples) const {
    if (iNombreRemplaces == 0) return "";
    std::string s = std::to_string(iNombreRemplaces) + " caractère(s) hors de la page de code Windows-1252 remplacé(s) par '?' (" +
                    std::to_string(aRemplaces.size()) + " différent(s)) :";
    size_t k = 0;
    for (const auto &remplace : aRemplaces) {
        // k counts the entries, and the ellipsis appears only when an entry beyond uExemples
        // exists: with the default of 8, eight distinct characters end without " ..." and nine end
        // with it.
        if (k++ == uExemples) {
            s += " ...";
            break;
        }
        char szCode[16];
        std::snprintf(szCode, sizeof szCode, "U+%04X", static_cast<unsigned>(remplace.first));
        // The map keeps code points sorted, so the examples are the lowest ones; U+FFFD is shown
        // as invalid bytes.
        s += std::string(" ") + (remplace.first == 0xFFFD ? "octets invalides" : szCode) + " x" +
             std::to_string(remplace.second);
    }
    return s;
}
