#include "utf8.h"

#include "bible/conversioncp1252.h"

std::string sVersUTF8(const char *pszTexte, size_t n) { return cConversionCP1252::sVersUTF8(std::string(pszTexte, n)); }

std::string sVersUTF8(const std::string &sTexte) { return cConversionCP1252::sVersUTF8(sTexte); }

std::string sDepuisUTF8(const std::string &sTexte) {
    cConversionCP1252 conversion;
    std::string sConverti = conversion.sVersCP1252(sTexte);
    // A Windows console hands over its own code page: such text is no valid
    // UTF-8 and is Windows-1252 already.
    return conversion.aRemplaces.count(0xFFFD) ? sTexte : sConverti;
}
