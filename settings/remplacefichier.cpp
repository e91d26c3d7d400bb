/*
 * Moves the source onto the destination with std::filesystem::rename, which replaces it, and
 * returns the error code's value on failure.
 */
#include "settings/remplacefichier.h"

#include <filesystem>
#include <system_error>

int iRemplaceFichier(const char *pszSource, const char *pszDestination) {
    std::error_code erreur;
    std::filesystem::rename(std::filesystem::path(pszSource), std::filesystem::path(pszDestination), erreur);
    if (!erreur) return 0;
    return erreur.value() ? erreur.value() : -1;
}
