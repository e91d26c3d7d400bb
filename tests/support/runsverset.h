// The highlight runs with which a result shows a verse, as the screen asks for
// them, written "(start,length,value)" run after run.
#pragma once
#include <string>

#include "display/proprietetexte.h"
#include "foundation/listeobjets.h"
#include "search/resultats.h"

inline std::string sRunsVerset(cResultats &resultats, cReference *pVerset) {
    cListeObjets runs(0, 1);
    if (resultats.iRunsVerset(pVerset, &runs) != 0) return "erreur";
    std::string s;
    for (int32_t i = 0; i < runs.iNombre(); i++) {
        auto *p = static_cast<cProprieteTexte *>(runs.pObjet(i));
        s += "(" + std::to_string(p->iDebut) + "," + std::to_string(p->iLongueur) + "," + std::to_string(p->iValeur) + ")";
    }
    return s;
}
