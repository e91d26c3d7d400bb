// One entry of the navigation history: a result shown, the Bible it was made
// from, and the scroll positions at which it was last left. The result draws
// its highlights from its pattern, so an entry keeps no run per verse.
#pragma once
#include "foundation/objet.h"

class cResultats;

class cAction : public cObjet {
public:
    // Takes the result set; with bEffaceSurbrillances it shows without highlight.
    cAction(cResultats *pResultatsVoulus, int32_t iBibleVoulue, int bEffaceSurbrillances, int32_t iPositionHVoulue,
            int32_t iPositionVVoulue);
    // Deletes the result set.
    ~cAction() override;

    int32_t iType() override { return TYPE_ACTION; }
    // Handed unchanged to the result set.
    int bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) override;

    cResultats *pResultats;
    int32_t iBible;
    int32_t iPositionH;
    int32_t iPositionV;

private:
    cAction(const cAction &) = delete;
    cAction &operator=(const cAction &) = delete;
};
