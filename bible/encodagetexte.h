// The bytes of a source text made UTF-8: a byte-order mark is dropped, UTF-16
// (with a mark, or recognised from its zero bytes) is converted, and a text
// that is not valid UTF-8 is read as Windows-1252.
#pragma once
#include <string>

// Returns the name of the encoding read: "UTF-8", "UTF-16LE", "UTF-16BE" or "Windows-1252".
const char *pszTexteEnUTF8(const std::string &sOctets, std::string &sUTF8);
bool bUTF8Valide(const std::string &s);
