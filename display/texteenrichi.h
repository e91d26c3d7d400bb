// A text with highlight runs. The run list is shared, not owned: building runs
// always makes a fresh list, and the navigation history entry that records the
// list owns it and gives it back to the text when the user returns to it.
#pragma once
#include "foundation/chaine.h"
#include "foundation/listeobjets.h"

class cProprietesChaine;
class cProprieteTexte;

class cTexteEnrichi : public cChaine {
public:
    explicit cTexteEnrichi(const char *pszSource) : cChaine(pszSource), pProprietes(nullptr) {}
    // A text that lives in a block owned by someone else (a Bible's text
    // section): it is not copied, and its owner calls Lache before this object
    // dies so that it is not freed either.
    struct sEmprunt {};
    cTexteEnrichi(char *pszEmprunte, sEmprunt) : cChaine(pszEmprunte, cChaine::sEmprunt()), pProprietes(nullptr) {}
    void Lache() { pszValeur = nullptr; }

    int32_t iType() override { return TYPE_TEXTE_ENRICHI; }

    // Appends a run after the last one. 1 for a null object or one that is not a
    // cProprieteTexte; 2 when it starts before the end of the last run (overlap or
    // disorder); 3 when the list cannot take it. On refusal the caller keeps the
    // object. A text never highlighted gets a fresh list, which it does not own.
    virtual int iAjoutePropriete(cObjet *pPropriete);

    // Replaces the runs by a fresh list built from one value per character: one
    // run per maximal stretch of equal values, value 0 included, so that the runs
    // tile the text. 0 done; 1 for a null source (text unchanged); 3 when memory
    // runs out (the list then holds the runs built so far).
    int iConstruitProprietes(cProprietesChaine *pCellules);

    // Runs in increasing order of start, without overlap; null until highlighted.
    cListeObjets *pProprietes;
};
