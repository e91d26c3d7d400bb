// One entry of the navigation history: a result shown, the Bible it was made
// from, the highlight run lists its verses had when it was made (owned), and
// the scroll positions at which it was last left.
#pragma once
#include "foundation/listeobjets.h"

class cResultats;

class cAction : public cObjet {
public:
    // Takes the result set and keeps the run list each verse has now, which must
    // be one no other entry keeps: fresh from a search, or made here from the
    // cells a passage left on the verse. With bEffaceSurbrillances every verse
    // first gets runs without highlight; a verse never highlighted gets them too.
    cAction(cResultats *pResultatsVoulus, int32_t iBibleVoulue, int bEffaceSurbrillances, int32_t iPositionHVoulue,
            int32_t iPositionVVoulue);
    // Deletes the result set and the kept run lists; a verse still showing one of
    // them is left without runs rather than with a dangling list.
    ~cAction() override;

    int32_t iType() override { return TYPE_ACTION; }
    // Handed unchanged to the result set.
    int bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) override;

    // Gives every verse of the result the run list kept for it.
    void RestaureProprietes();

    cResultats *pResultats;
    int32_t iBible;
    // Run lists of the result's verses, in the result's order.
    cListeObjetsTypes *pProprietesSauvees;
    int32_t iPositionH;
    int32_t iPositionV;

private:
    cAction(const cAction &) = delete;
    cAction &operator=(const cAction &) = delete;
};
