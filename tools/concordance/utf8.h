// Windows-1252 text of the program shown on a UTF-8 terminal or in a UTF-8 file.
#pragma once
#include <string>

std::string sVersUTF8(const char *pszTexte, size_t n);
std::string sVersUTF8(const std::string &sTexte);
// UTF-8 typed on the command line, back to Windows-1252 as the Bible compiler
// converts texts ('?' for what the code page lacks, typographic quotes made
// plain). Text that is not valid UTF-8 is taken as Windows-1252 already.
std::string sDepuisUTF8(const std::string &sTexte);
