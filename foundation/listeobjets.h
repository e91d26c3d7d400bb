// List of object pointers as a chain of fixed-capacity blocks. Each block is a
// cListeObjets that owns its continuation; every block but the last is full.
// An owner list deletes its objects when they are removed or when it dies.
#pragma once
#include "foundation/objet.h"

class cListeObjets : public cObjet {
public:
    cListeObjets(int bAccepteNULL, int bProprietaire);
    ~cListeObjets() override;

    int32_t iType() override { return TYPE_LISTE_OBJETS; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }

    // Appends. 0 done; 999 refused null; 1 capacity below 2; 2 damaged block;
    // 3 array allocation failed.
    virtual int iAjoute(cObjet *pObjetAjoute);
    // Inserts before the entry at iPosition (negative counts from the end; at or
    // past the end appends). 0 done; 999 refused null; -1 or -2 damaged chain.
    virtual int iInsere(int32_t iPosition, cObjet *pObjetInsere);

    // Removes an entry without deleting it. 0 done; 1 negative position before
    // the start; 2 position in the unused part of a block; 3 beyond the chain.
    int iRetire(int32_t iPosition);
    // As iRetire, deleting the object first when the list owns it.
    int iSupprime(int32_t iPosition);
    // Changes this block's capacity and returns the capacity reached (-1 below 2,
    // -2 when a continuation could not be created). Surplus entries move to the
    // continuation, or are deleted when bTronque is set.
    int iRedimensionne(int32_t iNouvelleTaille, int bTronque);
    // Makes this empty, unchained block hold iNombre entries (at least 2) and
    // returns its array, which the caller fills at once with non-null objects.
    // Null when the block is not empty or memory runs out.
    cObjet **ppReserveBloc(int32_t iNombre);
    // The object at a position (negative counts from the end), null outside.
    cObjet *pObjet(int32_t iPosition);
    int32_t iNombre();
    // Empties the list, deleting the objects of an owner list.
    void Vide();

    int32_t iTailleBloc;
    int bAccepteNULL;
    int bProprietaire;
    int32_t iNombreBloc;
    cObjet **ppListe;
    cListeObjets *pSuite;

private:
    int iAjouteDansBloc(cObjet *pObjetAjoute);
    void RemplitDepuisSuite();
    cListeObjets(const cListeObjets &) = delete;
    cListeObjets &operator=(const cListeObjets &) = delete;
};

// A list that accepts only the objects whose class identifier it was told to accept.
class cListeObjetsTypes : public cListeObjets {
public:
    cListeObjetsTypes(int bAccepteNULL, int bProprietaire);

    int32_t iType() override { return TYPE_LISTE_OBJETS_TYPES; }
    int iAjoute(cObjet *pObjetAjoute) override;
    // Accepts a class identifier from now on: 0, or 1 when outside 0 to 55.
    virtual int iAccepteType(int32_t iTypeAccepte);

    int abTypesAcceptes[NOMBRE_TYPES];
};
