// Turns a Bible read from a source (UTF-8) into the content of a Bible file:
// header fields from the options, the books' own names, the verses converted
// to Windows-1252. Used by the Bible compiler and by the tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bible/ecrivainbible.h"
#include "bible/sourcebible.h"

struct sOptionsCompilation {
    // Header texts, UTF-8; at most 35, 250 and 80 bytes once converted.
    std::string sLangue = "Bible";
    std::string sInformations;
    std::string sAuteur;
    int aiVersionBible[3] = {1, 0, 0};
    int aiVersionRequise[3] = {5, 0, 0};
    // Generation date and time; a date of 0/0/0 is unknown.
    int iJour = 0, iMois = 0, iAnnee = 0;
    int iHeure = 0, iMinute = 0, iSeconde = 0;
    // Name of one psalm (UTF-8); empty: the name of the Psalms without its
    // final "s" ("Psaumes" gives "Psaume").
    std::string sNomPsaume;
    bool bSectionNoms = true;
    // Language of the default names of the books the source does not name
    // (LANGUE_LIVRES_...); -1: the language the source gives, else the one the
    // Bible's name starts with ("English (KJV)"), else French.
    int iLangueLivres = -1;
    // Characters that Windows-1252 lacks become "?" only when the user agreed.
    bool bRemplacerInconnus = false;
};

// Characters of a source that Windows-1252 lacks.
struct sCaracteresInconnus {
    int iNombre = 0;
    uint32_t uExemple = 0;    // the first of them
    std::string sReference;   // where it is ("Jean 1:1"), Windows-1252
};

// Default text of the message about them: the count, the example and its place.
#define KVX_MESSAGE_INCONNUS \
    "Ce texte contient %s caractères que la concordance ne sait pas afficher, par exemple \x8B %s \x9B dans %s."
// That message in UTF-8, from its format in Windows-1252 (three %s).
std::string sMessageInconnus(const char *pszFormat, const sCaracteresInconnus &inconnus);

enum : int {
    COMPILATION_REUSSIE = 0,
    COMPILATION_ERREUR = 1,
    // Only characters that Windows-1252 lacks stand in the way, described in
    // *pInconnus: compiling again with bRemplacerInconnus writes them as "?".
    COMPILATION_INCONNUS = 2,
};

// Fills the writer. 0 when the Bible can be written; otherwise 1, with the
// reasons in asErreurs, or 2. asAvertissements receives what was changed on
// the way (characters replaced, names cut, books skipped). Texts in Windows-1252.
int iCompileBible(const sBibleSource &source, const sOptionsCompilation &options, cEcrivainBible &ecrivain,
                  std::vector<std::string> &asErreurs, std::vector<std::string> &asAvertissements,
                  sCaracteresInconnus *pInconnus = nullptr);
