// Fast search of a byte string inside a longer one (memmem semantics), used by
// keyword matching and by the scans of whole folded Bible texts.
#pragma once
#include <cstddef>

// First occurrence of the m bytes of pszMot inside the n bytes of pszTexte, or
// null. An empty word is found at the start.
const char *pszTrouveSousChaine(const char *pszTexte, size_t n, const char *pszMot, size_t m);

// Each implementation on its own, so that tests check every one of them
// whatever the processor running them: null when it is not built in or the
// processor lacks it. They require 2 <= m <= n.
enum { SOUS_CHAINE_OCTETS, SOUS_CHAINE_SSE2, SOUS_CHAINE_AVX2 };
using tTrouveSousChaine = const char *(*)(const char *pszTexte, size_t n, const char *pszMot, size_t m);
tTrouveSousChaine pImplementationSousChaine(int iImplementation);
