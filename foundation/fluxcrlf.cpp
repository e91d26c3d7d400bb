/*
 * Makes streams that write CR LF for each newline. On Windows the C runtime's text mode does this.
 * Elsewhere, a glibc fopencookie stream converts the bytes before passing them to a binary file or
 * to an existing stream.
 */
#include "foundation/fluxcrlf.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

// The C runtime's text mode already writes CR LF.
std::FILE *pOuvreFichierCRLF(const char *pszChemin) { return std::fopen(pszChemin, "wt"); }

std::FILE *pFluxCRLF(std::FILE *pBase) {
    // Flushes first, so bytes buffered under the former mode are not translated.
    std::fflush(pBase);
    _setmode(_fileno(pBase), _O_TEXT);
    return pBase;
}

// Only flushes: the stream is pBase itself, which stays open.
void FermeFluxCRLF(std::FILE *pFlux) { std::fflush(pFlux); }

#else
#include <sys/types.h>

#include <cstring>

namespace {

ssize_t EcritConverti(void *pCookie, const char *pTampon, size_t uTaille) {
    std::FILE *pBase = static_cast<std::FILE *>(pCookie);
    size_t uDebut = 0;
    for (size_t i = 0; i < uTaille; i++) {
        if (pTampon[i] != '\n') continue;
        // Writes the bytes before each newline, then CR LF: "a\nb" becomes "a", "\r\n", "b". Any
        // short write returns -1.
        if (std::fwrite(pTampon + uDebut, 1, i - uDebut, pBase) != i - uDebut) return -1;
        if (std::fwrite("\r\n", 1, 2, pBase) != 2) return -1;
        uDebut = i + 1;
    }
    if (std::fwrite(pTampon + uDebut, 1, uTaille - uDebut, pBase) != uTaille - uDebut) return -1;
    return static_cast<ssize_t>(uTaille);
}

int FermeAvecBase(void *pCookie) { return std::fclose(static_cast<std::FILE *>(pCookie)); }

// Flushes without closing, so the wrapped stream stays open after FermeFluxCRLF.
int FermeSansBase(void *pCookie) { return std::fflush(static_cast<std::FILE *>(pCookie)); }

}  // namespace

std::FILE *pOuvreFichierCRLF(const char *pszChemin) {
    std::FILE *pBase = std::fopen(pszChemin, "wb");
    if (!pBase) return nullptr;
    cookie_io_functions_t fonctions = {nullptr, EcritConverti, nullptr, FermeAvecBase};
    std::FILE *pFlux = fopencookie(pBase, "w", fonctions);
    if (!pFlux) std::fclose(pBase);
    return pFlux;
}

std::FILE *pFluxCRLF(std::FILE *pBase) {
    cookie_io_functions_t fonctions = {nullptr, EcritConverti, nullptr, FermeSansBase};
    return fopencookie(pBase, "w", fonctions);
}

void FermeFluxCRLF(std::FILE *pFlux) { std::fclose(pFlux); }

#endif
