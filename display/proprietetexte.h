// A run of characters of a text with one set of highlight flags.
#pragma once
#include <cstddef>
#include <new>

#include "foundation/intervalle.h"

class cListeObjets;
class cProprietesChaine;

// Highlight flags read by the display, from the highest priority down.
enum : uint32_t {
    SURBRILLANCE_INVERSE = 4,
    SURBRILLANCE_JAUNE = 8,
    SURBRILLANCE_VERT = 16,
    SURBRILLANCE_BLEU = 32,
    SURBRILLANCE_ROSE = 64,
};

class cProprieteTexte : public cIntervalle {
public:
    cProprieteTexte(int32_t iDebutVoulu, int32_t iLongueurVoulue, uint32_t uValeur)
        : cIntervalle(iDebutVoulu, iLongueurVoulue), iValeur(uValeur) {}

    int32_t iType() override { return TYPE_PROPRIETE_TEXTE; }

    // Runs are made by the thousand at each search and freed with the results:
    // they come from a reserve of equal slots that freed runs go back to.
    // Single-threaded, as every use of the runs is.
    static void *operator new(std::size_t uTaille) noexcept;
    static void *operator new(std::size_t uTaille, const std::nothrow_t &) noexcept { return operator new(uTaille); }
    static void operator delete(void *p, std::size_t uTaille) noexcept;

    // Highlight flags of the run; 0 is plain text.
    uint32_t iValeur;
};

// Appends to a list the runs built from one value per character: one run per
// maximal stretch of equal values, value 0 included, so that the runs tile the
// text. 0 done; 1 for a null source or list; 3 when memory runs out (the list
// then holds the runs built so far).
int iConstruitRuns(cProprietesChaine *pCellules, cListeObjets *pRuns);
