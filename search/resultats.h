// A result set: the verses kept by a search (or shown for another reason), in
// the order they were found, with the header that shows the search pattern and
// the statistics. The verses belong to their Bible: the result only points to
// them. The header, the pattern and the statistics belong to the result.
#pragma once
#include "display/objetaffichable.h"
#include "foundation/listeobjets.h"

class cClientFenetre;
class cMotifRecherche;
class cReference;
class cRetourLignes;
class cStats;

class cResultats : public cObjetAffichable, public cListeObjets {
public:
    // A result of the pattern (null for a result that does not come from a
    // search), which it then owns. When the header or the statistics cannot be
    // created the result is not valid (bValide) and the pattern stays the
    // caller's.
    explicit cResultats(cMotifRecherche *pMotifVoulu);
    ~cResultats() override;

    int32_t iType() override { return TYPE_RESULTATS; }
    // The header first; then copying the displayed or the checked verses,
    // checking or unchecking every verse (the repaint rectangle narrowed to the
    // check-box column), 1004 and 1005 for the verse under the last context
    // menu, and any other command for the verse on the line at y (content
    // coordinates). The current verse is forgotten afterwards.
    int bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) override;

    // Appends a verse: 1 for a null object or one that is not a verse, else the
    // list's append result.
    virtual int iAjouteVerset(cObjet *pObjet);
    cReference *pVerset(int32_t iPosition);
    // The content height where the verse lines start, below the header.
    int32_t iBasEntete();
    // The verse on the line at height y (content coordinates); null on the
    // header and below the last verse.
    cReference *pVersetEn(int32_t y);
    int bValide() const { return pEntete != nullptr; }

    // The highlight runs with which this result shows a verse, appended to an
    // empty list that the caller owns (cProprieteTexte, in order, tiling the
    // verse text): the pattern tests the verse again as the search that kept it
    // did, so only the verses drawn pay for their runs. A result without
    // pattern, or shown without highlight, gives one plain run. 0 done; 1 null
    // argument; 3 memory ran out.
    int iRunsVerset(cReference *pVerset, cListeObjets *pRuns);

    int32_t iLargeurMotif;
    int32_t iLargeurVersetMax;
    int32_t iLargeurContenu;
    cMotifRecherche *pMotif;
    cObjet *pImpression;
    cReference *pDernierClique;
    cStats *pStats;
    cClientFenetre *pEntete;
    // Set by the range run: its verses were tested keyword by keyword, which
    // marks every keyword found even in a verse that lacks another one.
    int32_t bSurPlage;
    // Set when the result is shown without highlight whatever its pattern.
    int32_t bSansSurbrillance;
    // The verses wrapped at the window's width, owned; made when the window
    // first shows the result with « Retour à la ligne » on.
    cRetourLignes *pRetour;

    // A result kept in the history but not shown packs its verse list: verses
    // in Bible order lie one after the other in their Bible's array, so each is
    // written as its distance from the previous one, in one to five bytes
    // (mostly one) instead of an 8-byte pointer. The list part is then empty
    // until iDeploie rebuilds it. Nothing is packed for a short list, a list
    // whose verses are not in array order, or when memory runs out.
    void Compacte();
    // Rebuilds the verse list of a packed result. 0 done (or nothing packed);
    // 3 memory ran out, the result staying packed.
    int iDeploie();
    int bCompacte() const { return pucCompacts != nullptr; }

private:
    // The packed list: its first verse, then the distances from each verse to
    // the next (in verses, 7 bits a byte, low bits first), iNombreCompacts verses in all.
    unsigned char *pucCompacts;
    cReference *pPremierCompact;
    int32_t iNombreCompacts;

    cResultats(const cResultats &) = delete;
    cResultats &operator=(const cResultats &) = delete;
};
