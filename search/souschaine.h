// Fast search of a byte string inside a longer one (memmem semantics), used by
// keyword matching and by the scans of whole folded Bible texts.
#pragma once
#include <cstddef>

// First occurrence of the m bytes of pszMot inside the n bytes of pszTexte, or
// null. An empty word is found at the start.
const char *pszTrouveSousChaine(const char *pszTexte, size_t n, const char *pszMot, size_t m);
