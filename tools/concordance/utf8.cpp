#include "utf8.h"

#include <cstdint>

namespace {

// Code points of bytes 0x80 to 0x9F; 0 where Windows-1252 has no character.
const uint16_t ausPlage80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

uint32_t uPointDeCode(unsigned char c) {
    if (c >= 0x80 && c < 0xA0) return ausPlage80[c - 0x80] ? ausPlage80[c - 0x80] : c;
    return c;
}

void AjouteUTF8(std::string &s, uint32_t u) {
    if (u < 0x80) {
        s += static_cast<char>(u);
    } else if (u < 0x800) {
        s += static_cast<char>(0xC0 | (u >> 6));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (u >> 12));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    }
}

}  // namespace

std::string sVersUTF8(const char *pszTexte, size_t n) {
    std::string s;
    s.reserve(n + n / 8);
    for (size_t i = 0; i < n; i++) AjouteUTF8(s, uPointDeCode(static_cast<unsigned char>(pszTexte[i])));
    return s;
}

std::string sVersUTF8(const std::string &sTexte) { return sVersUTF8(sTexte.data(), sTexte.size()); }

std::string sDepuisUTF8(const std::string &sTexte) {
    std::string s;
    for (size_t i = 0; i < sTexte.size();) {
        unsigned char c = static_cast<unsigned char>(sTexte[i]);
        int iSuite = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (iSuite < 0 || i + iSuite >= sTexte.size()) return sTexte;
        uint32_t u = iSuite == 0 ? c : (c & (0x3F >> iSuite));
        for (int k = 1; k <= iSuite; k++) {
            unsigned char d = static_cast<unsigned char>(sTexte[i + k]);
            if ((d & 0xC0) != 0x80) return sTexte;
            u = (u << 6) | (d & 0x3F);
        }
        i += iSuite + 1;
        if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
            s += static_cast<char>(u);
            continue;
        }
        char cTrouve = '?';
        for (int k = 0; k < 32; k++)
            if (ausPlage80[k] == u) cTrouve = static_cast<char>(0x80 + k);
        s += cTrouve;
    }
    return s;
}
