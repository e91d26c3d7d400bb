// The one way to format a label: a language file supplies text, never code.
//
// Many labels are printf formats ("%d versets trouvés", "Cette Bible est en
// %s."). A label's text is used as the format only when its conversions
// (%d, %5.2f, %s...) are exactly those of the built-in default, in the same order,
// each written the same (flags, width, precision, length and conversion), and
// none of them is %n or takes a width or precision from the arguments ("*").
// Otherwise the default is used. So no language file can make a format read an
// argument of another type, read more arguments, write through %n, or ask for a
// width the default does not have. "%%" is free text in both.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>

#if defined(__GNUC__)
#define KVX_FORMAT_PRINTF(iFormat, iPremier) __attribute__((format(printf, iFormat, iPremier)))
#else
#define KVX_FORMAT_PRINTF(iFormat, iPremier)
#endif

// Formats label iNumero of the current language, or pszDefaut, with the
// arguments (which must match pszDefaut) into pszDestination (uTaille bytes,
// always NUL-terminated when uTaille > 0, cut when too long). Returns what
// vsnprintf returns: the length of the whole text, or a negative value.
int iFormateLibelle(char *pszDestination, size_t uTaille, int32_t iNumero, const char *pszDefaut, ...)
    KVX_FORMAT_PRINTF(4, 5);
int iFormateLibelleV(char *pszDestination, size_t uTaille, int32_t iNumero, const char *pszDefaut,
                     va_list arguments);

// The format to use for label iNumero: its text when it passes the rule above,
// else pszDefaut.
const char *pszFormatLibelle(int32_t iNumero, const char *pszDefaut);

// True when pszTexte may stand for pszDefaut as a format (the rule above).
bool bFormatCompatible(const char *pszTexte, const char *pszDefaut);
