// The rarely used parts of verses, kept beside them rather than in each of the
// 31,000 verses of a Bible: the text without punctuation (made for the verses
// that a search ignoring punctuation draws) and the print lines (made for the
// verses printed). A table keyed by the verse's address; a verse that has an
// entry removes it when it dies. Used from the program's one thread.
#pragma once
#include <cstddef>

class cListeObjets;
class cReference;
class cTexteEnrichi;

struct sAnnexeVerset {
    // Both owned by the entry; null until made.
    cTexteEnrichi *pSansPonctuation;
    cListeObjets *pLignes;
};

// The verse's entry; with bCree a new empty one when it has none. Null when it
// has none (or memory runs out). Valid until the next entry is made or removed.
sAnnexeVerset *pAnnexeVerset(const cReference *pVerset, int bCree);
// Deletes the verse's entry and what it owns; nothing when it has none.
void SupprimeAnnexeVerset(const cReference *pVerset);
// Number of entries, for the tests.
size_t uNombreAnnexesVersets();
