// Every setting a search is made with, apart from the expression: what the
// search dialog's controls say, and what the model holds once they are
// confirmed. The live count of the dialog and the search run on OK both take
// their settings from here, so that they find the same verses.
#pragma once
#include <cstdint>

struct sReglagesRecherche {
    int32_t iSource;  // 0 the whole current Bible, 1 the verses shown
    int32_t iModePliage;
    int32_t bMoinsEgalSauf;
    int32_t bDebutsDeMots;
    int32_t bFinsDeMots;
    int32_t bIgnoreCaracteresSpeciaux;
    int32_t iMotifComme;
    int32_t bETLogique;
    int32_t bDansLOrdre;
    int32_t bAvecPlage;
    int32_t iEtenduePlage;
};
