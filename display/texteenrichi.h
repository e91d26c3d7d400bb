// A verse text. Its highlight runs are not kept with it: the result set that
// shows the verse makes them from its pattern when they are needed
// (cResultats::iRunsVerset), so that a verse shows the highlights of whichever
// result is current.
#pragma once
#include "foundation/chaine.h"

class cTexteEnrichi : public cChaine {
public:
    explicit cTexteEnrichi(const char *pszSource) : cChaine(pszSource) {}
    // A text that lives in a block owned by someone else (a Bible's text
    // section): it is not copied, and its owner calls Lache before this object
    // dies so that it is not freed either.
    struct sEmprunt {};
    cTexteEnrichi(char *pszEmprunte, sEmprunt) : cChaine(pszEmprunte, cChaine::sEmprunt()) {}
    void Lache() { pszValeur = nullptr; }

    int32_t iType() override { return TYPE_TEXTE_ENRICHI; }
};
