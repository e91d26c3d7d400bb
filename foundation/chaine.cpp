/*
 * Owns heap strings. Each constructor allocates and fills pszValeur, and the destructor frees it.
 * A failed allocation leaves pszValeur null, which pszConcateneA and SupprimePonctuation both
 * check.
 */
#include "foundation/chaine.h"

#include <cstdlib>
#include <cstring>

#include "foundation/tablescaracteres.h"

cChaine::cChaine(const char *pszSource) {
    // A null source gives an empty string, not a null one.
    const char *pszOrigine = pszSource ? pszSource : "";
    size_t uLongueur = std::strlen(pszOrigine);
    pszValeur = static_cast<char *>(std::malloc(uLongueur + 1));
    if (pszValeur) std::memcpy(pszValeur, pszOrigine, uLongueur + 1);
}

cChaine::cChaine(const char *pszSource, size_t n) {
    pszValeur = static_cast<char *>(std::malloc(n + 1));
    if (!pszValeur) return;
    size_t i = 0;
    if (pszSource)
        for (; i < n && pszSource[i]; i++) pszValeur[i] = pszSource[i];
    // Pads from the copied length up to byte n: source "abc" with n = 5 gives a, b, c and three
    // NULs.
    std::memset(pszValeur + i, 0, n + 1 - i);
}

cChaine::~cChaine() { std::free(pszValeur); }

char *cChaine::pszConcateneA(char *pszDestination) {
    if (pszValeur) std::strcat(pszDestination, pszValeur);
    return pszDestination;
}

char *cChaine::pszTexte() { return pszValeur; }

char *cChaine::pszCle() { return pszValeur; }

char *cChaine::SupprimePonctuation() {
    if (!pszValeur) return nullptr;
    char *pszEcriture = pszValeur;
    for (const char *pszLecture = pszValeur; *pszLecture; pszLecture++)
        if (aiPonctuation[static_cast<unsigned char>(*pszLecture)] == 0) *pszEcriture++ = *pszLecture;
    *pszEcriture = '\0';
    // Shrinks the block to the kept bytes; if realloc fails, the larger block still holds the
    // shortened text.
    char *pszReduit = static_cast<char *>(std::realloc(pszValeur, (pszEcriture - pszValeur) + 1));
    if (pszReduit) pszValeur = pszReduit;
    return pszValeur;
}
