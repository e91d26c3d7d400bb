// Where the verses of a result are, book by book: the number of verses and of
// occurrences found in each of the 66 books, and the position of each book's
// first verse in the result. What the chart "Répartition par livre" draws and
// copies.
#pragma once
#include <cstdint>
#include <string>

class cMotifRecherche;
class cNomsLivres;
class cReference;
class cResultats;

enum : int32_t { NOMBRE_LIVRES_REPARTITION = 66, LIVRES_ANCIEN_TESTAMENT = 39 };

struct sRepartitionLivres {
    int32_t aiVersets[NOMBRE_LIVRES_REPARTITION];
    int32_t aiOccurrences[NOMBRE_LIVRES_REPARTITION];
    // Position in the result of the book's first verse, -1 when none.
    int32_t aiPremier[NOMBRE_LIVRES_REPARTITION];
    int32_t iVersetsMax;  // the most verses of one book
};

// The verse's occurrences, tested again with the search's own pattern: the
// plain run counts every occurrence of the verse, the range run (bSurPlage)
// sums the verse's counts per keyword. 0 without pattern.
int32_t iOccurrencesVerset(cMotifRecherche *pMotif, cReference *pVerset, int bSurPlage);

// Counts the result's verses by book. Each verse's occurrences are counted
// again with the result's pattern, as its search counted them (a range search
// counts every keyword of the verse); a result without pattern has none.
sRepartitionLivres RepartitionLivres(cResultats *pResultats);

// The table as text: one line "livre<TAB>versets<TAB>occurrences" per book of
// the 66, in canonical order, with the book's name in the Bible of the result.
std::string sTexteRepartition(const sRepartitionLivres &repartition, cNomsLivres *pNoms);
