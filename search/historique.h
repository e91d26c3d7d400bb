// The expressions searched, most recent first, each kept once (exact bytes),
// at most "Historique - Longueur maximale" of them; the search dialog offers
// them in its drop-down list.
#pragma once
#include "foundation/listedechaines.h"

class cParametreLongInt;

// Size of the buffer an expression is read into.
enum : int32_t { TAILLE_EXPRESSION = 2048 };

class cHistorique : public cListeDeChaines {
public:
    // An empty history keeping at most iLongueurMaxVoulue expressions (2 to 1000).
    explicit cHistorique(int32_t iLongueurMaxVoulue);
    ~cHistorique() override;

    int32_t iType() override { return TYPE_HISTORIQUE; }

    // Appends a copy of the text unless an equal entry exists. 0 done or already
    // there; otherwise the list's refusal code.
    virtual int iAjouteEnFin(const char *pszTexte);
    // Puts the string at the top; the oldest entry goes when the history was full.
    virtual void InsereEnTete(cChaine *pChaineAjoutee);
    // Records an expression searched: moved to the top when already there.
    virtual void AjouteExpression(const char *pszTexte);
    // Text of the entry at a position, null when there is none.
    virtual const char *pszEntree(int32_t iPosition);
    // Writes the maximum length and every entry to the preference store.
    virtual int EcritHistorique();
    // Reads the maximum length, then the entries (older names too).
    virtual int LitHistorique();

    cParametreLongInt *pLongueurMax;
};
