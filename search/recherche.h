// The search engine: runs a prepared pattern over a list of verses and builds
// the result set of the verses kept and the number of occurrences found; the
// result makes a verse's highlight runs only when the verse is drawn. The
// plain run tests each verse by itself; the range run looks for windows of
// consecutive verses that hold every keyword between them.
//
// Each verse list searched often (a whole Bible) gets folded copies of its
// texts, made on its first search in a folding mode: a search then scans one
// contiguous text for its keywords and runs the exact rules only on the verses
// that can match, with the same outcome as testing every verse. The plain run
// of a single keyword counts its occurrences in that scan itself.
#pragma once
#include "foundation/objet.h"
#include "search/textesplies.h"

// The two range settings, kept in the preference store.
#define KVX_CLE_AVEC_PLAGE "Recherche - avec plage"
#define KVX_CLE_ETENDUE_PLAGE "Recherche - étendue plage"

class cListeObjets;
class cListeParametres;
class cMotifRecherche;
class cResultats;

class cRecherche : public cObjet {
public:
    // Creates the range settings and reads them from the preference store.
    cRecherche();
    // Writes the range settings to the store.
    ~cRecherche() override;

    int32_t iType() override { return TYPE_RECHERCHE; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }

    // The plain run over a list of verses (cReference), in list order. With
    // bDecocher every verse of the list loses its check mark. The result owns
    // the pattern and belongs to the caller. A null list or pattern is an
    // internal error: a message, and no result (the pattern stays the caller's);
    // so does a result set that cannot be created.
    cResultats *pCherche(cListeObjets *pVersets, cMotifRecherche *pMotif, int bDecocher);
    // The range run: windows of at most n consecutive verses. No result (null)
    // for n <= 0, a null list or pattern, or when memory runs out.
    cResultats *pChercheSurPlage(cListeObjets *pVersets, cMotifRecherche *pMotif, int bDecocher, int32_t n);

    // Forgets the folded texts of a verse list (to call before the list or its
    // verses are deleted), or of every list when pVersets is null.
    void OublieTextes(cListeObjets *pVersets);
    // Bytes held for folded verse texts.
    size_t uMemoireTextes() const;

    // "Recherche - avec plage" (0 or 1, default 0) and "Recherche - étendue
    // plage" (1 to 31226 verses, default 2). Null when memory ran out.
    cListeParametres *pOptions;
    // 1 (default): folded texts are kept for the lists searched often. A
    // process that makes one search only sets 0: folding every verse into one
    // block would then cost more than it saves.
    int bGardeTextes;

private:
    friend class cParcoursVersets;
    // Folded texts for the list when it is worth keeping them, else null.
    cTextesPlies *pTextes(cListeObjets *pVersets);
    // The plain run of a pattern of one normal keyword over a list whose
    // folded texts are kept: one scan of the block finds the verses and counts
    // their occurrences; with bDecocher every verse loses its check mark. 0
    // when it does not apply (nothing done then).
    int bChercheUnMot(cListeObjets *pVersets, cMotifRecherche *pMotif, int bDecocher, cResultats *pResultats);
    // Working buffer for verses folded one at a time.
    char *pszTamponPliage(size_t uLongueur);

    enum { NOMBRE_LISTES_GARDEES = 4 };
    cTextesPlies aTextes[NOMBRE_LISTES_GARDEES];
    uint32_t auUsage[NOMBRE_LISTES_GARDEES];
    uint32_t uHorloge;
    unsigned char *pucMarques;
    int32_t iTailleMarques;
    char *pszTampon;
    size_t uTailleTampon;

    cRecherche(const cRecherche &) = delete;
    cRecherche &operator=(const cRecherche &) = delete;
};
