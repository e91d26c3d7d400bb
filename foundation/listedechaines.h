// Lists of strings (class identifier 5 only, unless told otherwise): a plain one
// searched in order, and a sorted one searched by halving.
#pragma once
#include "foundation/chaine.h"
#include "foundation/listeobjets.h"

// ASCII case-insensitive comparison, as the C runtime's _stricmp.
int iCompareSansCasse(const char *pszA, const char *pszB);

class cListeDeChaines : public cListeObjetsTypes {
public:
    cListeDeChaines(int bAccepteNULL, int bProprietaire);

    int32_t iType() override { return TYPE_LISTE_DE_CHAINES; }
    // Position of the first entry whose key equals the text (strcmp when
    // bSensibleCasse, else _stricmp); -1 for an empty list, -2 when not found.
    virtual int32_t iCherche(const char *pszTexte, int bSensibleCasse);

    cChaine *pChaine(int32_t iPosition) { return static_cast<cChaine *>(pObjet(iPosition)); }
};

class cListeTrieeDeChaines : public cListeDeChaines {
public:
    cListeTrieeDeChaines(int bAccepteNULL, int bProprietaire);

    int32_t iType() override { return TYPE_LISTE_TRIEE_DE_CHAINES; }
    // Inserts in strcmp order of the keys; an equal key goes after its equal.
    int iAjoute(cObjet *pObjetAjoute) override;
    // Binary search: the position of an equal entry, -1 when empty, -2 when absent.
    int32_t iCherche(const char *pszTexte, int bSensibleCasse) override;

    int bInsertionEnCours;
};
