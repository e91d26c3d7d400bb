// Marks the objects that can be shown in the results window.
#pragma once
#include "display/zone.h"

class cObjetAffichable : public cZone {
public:
    int32_t iType() override { return TYPE_OBJET_AFFICHABLE; }
};
