/*
 * Picks a label's text as a printf format only when it matches the built-in default conversion by
 * conversion. iFormateLibelle packs its arguments and passes them to iFormateLibelleV. That
 * function asks pszFormatLibelle for the format, and pszFormatLibelle relies on bFormatCompatible.
 * bFormatCompatible moves one cursor through each text in step, using iConversionSuivante to pull
 * out the next conversion from both and compare them byte for byte.
 */
#include "settings/formatlibelle.h"

#include <cstdio>
#include <cstring>

#include "settings/ihmlangue.h"

namespace {

// Finds the next conversion (such as %5.2f) from *ppCurseur: sets its start and
// length and moves past it. Returns 1 for a conversion, 0 at the end of the
// text, -1 for one that may not be used (incomplete, "*", %n, unknown).
int iConversionSuivante(const char **ppCurseur, const char **ppDebut, size_t *puLongueur) {
    const char *p = *ppCurseur;
    for (;;) {
        p = std::strchr(p, '%');
        if (!p) return 0;
        // "%%" is skipped as plain text, so "100%% %d" yields only "%d".
        if (p[1] == '%') {
            p += 2;
            continue;
        }
        break;
    }
    const char *pDebut = p++;
    while (*p && std::strchr("-+ #0'", *p)) p++;
    while (*p >= '0' && *p <= '9') p++;
    if (*p == '.') {
        p++;
        while (*p >= '0' && *p <= '9') p++;
    }
    while (*p && std::strchr("hlLqjzt", *p)) p++;
    // "*" is neither a flag, a digit nor a length, so "%*d" stops here and returns -1. An "n" is
    // not in the list, so "%n" is refused the same way.
    if (!*p || !std::strchr("diouxXeEfFgGaAcsp", *p)) return -1;
    p++;
    *ppDebut = pDebut;
    *puLongueur = static_cast<size_t>(p - pDebut);
    *ppCurseur = p;
    return 1;
}

}  // namespace

bool bFormatCompatible(const char *pszTexte, const char *pszDefaut) {
    if (!pszTexte || !pszDefaut) return false;
    const char *pTexte = pszTexte, *pDefaut = pszDefaut;
    for (;;) {
        const char *pConvTexte = nullptr, *pConvDefaut = nullptr;
        size_t uTexte = 0, uDefaut = 0;
        const int iTexte = iConversionSuivante(&pTexte, &pConvTexte, &uTexte);
        const int iDefaut = iConversionSuivante(&pDefaut, &pConvDefaut, &uDefaut);
        // A text with one more or one fewer conversion than the default gets 1 on one side and 0
        // on the other, and is refused.
        if (iTexte < 0 || iDefaut < 0 || iTexte != iDefaut) return false;
        if (iTexte == 0) return true;
        // The full spelling must match: "%5.2f" (5 bytes) against "%.2f" (4 bytes) fails.
        if (uTexte != uDefaut || std::memcmp(pConvTexte, pConvDefaut, uTexte) != 0) return false;
    }
}

const char *pszFormatLibelle(int32_t iNumero, const char *pszDefaut) {
    // A null text is never compatible, so the default is used.
    const char *pszTexte = IHMLangue().Libelle(iNumero);
    return bFormatCompatible(pszTexte, pszDefaut) ? pszTexte : pszDefaut;
}

int iFormateLibelleV(char *pszDestination, size_t uTaille, int32_t iNumero, const char *pszDefaut,
                     va_list arguments) {
    // With no room nothing is written, not even a NUL.
    if (!pszDestination || uTaille == 0) return 0;
    const char *pszFormat = pszFormatLibelle(iNumero, pszDefaut);
    if (!pszFormat) {
        pszDestination[0] = '\0';
        return 0;
    }
    return std::vsnprintf(pszDestination, uTaille, pszFormat, arguments);
}

int iFormateLibelle(char *pszDestination, size_t uTaille, int32_t iNumero, const char *pszDefaut, ...) {
    va_list arguments;
    va_start(arguments, pszDefaut);
    const int iResultat = iFormateLibelleV(pszDestination, uTaille, iNumero, pszDefaut, arguments);
    va_end(arguments);
    return iResultat;
}
