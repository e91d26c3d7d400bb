// The 66 books by name: their default names in the languages the Bible
// compiler knows, and the book that a code, a name or a usual abbreviation
// designates in a source text.
#pragma once
#include <string>

enum : int {
    LANGUE_LIVRES_FRANCAIS = 0,
    LANGUE_LIVRES_ANGLAIS = 1,
    LANGUE_LIVRES_ESPAGNOL = 2,
    LANGUE_LIVRES_ALLEMAND = 3,
    NOMBRE_LANGUES_LIVRES = 4,
};

// Language of a code ("fr", "fra", "en-US", "ENG") or of a language name
// ("Français", "English (KJV)", "Deutsch"): one of the values above, -1 when unknown.
int iLangueLivres(const std::string &sLangue);
// Default name (UTF-8) of book 0 to 65 in that language; "" outside.
const char *pszNomLivre(int iLivre, int iLangue);
// OSIS code of book 0 to 65 ("Gen", "1Sam", "Rev"); "" outside.
const char *pszCodeOSIS(int iLivre);
// Book 0 to 65 designated by an OSIS or USFM code, by its name in French,
// English, Spanish or German (UTF-8, any case, accents optional, "I"/"II"/"III"
// or "1."/"2." before the name), by a usual abbreviation or by an unambiguous
// start of a name of at least three letters; -1 otherwise.
int iLivreNomme(const std::string &sNom);
// Whether a name or code designates a book that Bibles print beside the 66
// (Tobit, Sirach, the Maccabees, additions to Esther and Daniel...), or front
// and back matter of a USFM set.
bool bLivreHorsCanon(const std::string &sNom);
