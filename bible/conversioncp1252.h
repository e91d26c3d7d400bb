// Text conversion of the Bible compiler: UTF-8 sources to the Windows-1252
// bytes of Bible files, and back for display.
#pragma once
#include <cstdint>
#include <map>
#include <string>

class cConversionCP1252 {
public:
    // Converts a UTF-8 text. Typographic apostrophes and quotes become the
    // plain ones users type; no-break spaces become spaces; characters outside
    // the code page, and invalid bytes, become '?' and are counted.
    std::string sVersCP1252(const std::string &sUTF8);

    // Characters replaced so far, with their number of occurrences.
    std::map<uint32_t, int> aRemplaces;
    int iNombreRemplaces = 0;
    uint32_t uPremierRemplace = 0;
    // Report of the replacements ("" when none), in Windows-1252: count and a
    // few examples as U+XXXX.
    std::string sRapport(size_t uExemples = 8) const;

    static std::string sVersUTF8(const std::string &sCP1252);
    static std::string sCodeEnUTF8(uint32_t uCode);
};
