// The navigation history: every result shown, in order, with the entry shown.
// Scroll positions are plain numbers here; the window reads and sets its bars.
// Only the entry shown has its verse list at hand: the others keep theirs
// packed (cResultats::Compacte), so that a long history costs little.
#pragma once
#include "foundation/listeobjets.h"

class cAction;
class cResultats;

struct sPositionsDefilement {
    int32_t iH;  // columns of 8 pixels
    int32_t iV;  // lines of 20 pixels
};

class cListeActions : public cListeObjetsTypes {
public:
    // Owns its entries and accepts only them.
    cListeActions();

    int32_t iType() override { return TYPE_LISTE_ACTIONS; }

    // Discards the entries ahead of the one shown, then appends a new entry for
    // the result and makes it the one shown. Null for a null result (or when
    // memory runs out: the result set is then deleted). bEffaceSurbrillances
    // shows the result without highlight.
    virtual cAction *pAjoute(cResultats *pResultats, int32_t iBible, int bEffaceSurbrillances, int32_t iPositionH,
                             int32_t iPositionV);
    // As pAjoute, first keeping the window's positions in the entry being left.
    // The new entry starts at those same positions.
    virtual cAction *pAjouteEnGardantPosition(cResultats *pResultats, int32_t iBible, int bEffaceSurbrillances,
                                              const sPositionsDefilement &positions);

    // Moves: the window's positions are kept in the entry left, and positions
    // receives the target's (its result draws its own highlights). Null and
    // nothing changed when the move is not possible (or the target's verse
    // list cannot be rebuilt for want of memory).
    cAction *pPremier(sPositionsDefilement &positions);
    cAction *pPrecedent(sPositionsDefilement &positions);
    cAction *pSuivant(sPositionsDefilement &positions);
    cAction *pDernier(sPositionsDefilement &positions);

    // The entry shown, null when the history is empty.
    cAction *pCourante();
    // Whether "Résultat précédent" and "Résultat suivant" can be used.
    int bPrecedentPossible() { return iCourant >= 1; }
    int bSuivantPossible() { return iCourant < iNombre() - 1; }

    int32_t iCourant;

private:
    cAction *pVa(int32_t iCible, sPositionsDefilement &positions);
    void GardePositions(const sPositionsDefilement &positions);
};
