// The pages of a print plan, in order; the list owns them.
#pragma once
#include "display/page.h"
#include "foundation/listeobjets.h"

class cListePages : public cListeObjets {
public:
    cListePages() : cListeObjets(0, 1) {}

    cPage *pPage(int32_t iPosition) { return static_cast<cPage *>(pObjet(iPosition)); }
};
