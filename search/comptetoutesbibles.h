// The same search in every Bible of the catalogue: one row per Bible with the
// verses and occurrences that a search with that Bible current would show,
// and the time it took. Rows hold counts, names and messages only, never a
// verse: a Bible may be dropped from memory while they are shown.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "search/reglagesrecherche.h"

class cModele;

struct sLigneToutesBibles {
    int32_t iBible;     // position in the catalogue
    std::string sNom;   // the name the menus show (sNomAffiche)
    int32_t iVersets;   // -1 when the Bible could not be searched
    int32_t iOccurrences;
    int64_t liMicrosecondes;  // the search alone, loading the Bible apart
    std::string sRaison;      // why it could not be searched, on one line
};

// Searches the whole of every Bible for the expression with these settings
// (the verses shown are never the scope here), loading a Bible first when it
// is not in memory. LANCE_FAIT with one row per Bible, in catalogue order;
// LANCE_MOTIF_VIDE, and no rows, when the expression holds nothing to
// search. No check mark changes.
int iChercheToutesBibles(cModele &modele, const char *pszExpression, const sReglagesRecherche &reglages,
                         std::vector<sLigneToutesBibles> &lignes);

// The headings of the columns (labels 5852 to 5856), in the current language.
std::vector<std::string> TitresColonnesToutesBibles();
// The cells of a row: name, verses, occurrences, time in milliseconds with a
// decimal comma, reason; the counts are empty for a Bible not searched.
std::vector<std::string> CellulesToutesBibles(const sLigneToutesBibles &ligne);
// The rows as text for the clipboard: the headings, then a line per row, the
// cells separated by tabs, each line ended by CR LF.
std::string sTexteToutesBibles(const std::vector<sLigneToutesBibles> &lignes);
