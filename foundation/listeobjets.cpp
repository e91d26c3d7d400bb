/*
 * Keeps a list of pointers as a chain of blocks. Each cListeObjets holds up to iTailleBloc
 * pointers in a malloc'd ppListe, and pSuite links the next block, which is created with the same
 * capacity when a full block receives an append. Positions count across the whole chain; pObjet
 * and iRetire move from block to block by subtracting each block's capacity, which equals its
 * count because every block but the last is kept full. iInsere pushes a block's displaced last
 * entry into the next block, iRetire pulls each next block's first entry back, and
 * RemplitDepuisSuite refills a block after it grows.
 */
#include "foundation/listeobjets.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "foundation/systeme.h"

namespace {
// Capacity of every new block until iRedimensionne changes it.
const int32_t TAILLE_BLOC_INITIALE = 20;
const char *const TITRE_ERREUR_INTERNE = "ERREUR INTERNE";
}  // namespace

cListeObjets::cListeObjets(int bAccepte, int bProprio)
    : iTailleBloc(TAILLE_BLOC_INITIALE),
      bAccepteNULL(bAccepte),
      bProprietaire(bProprio),
      iNombreBloc(0),
      ppListe(nullptr),
      pSuite(nullptr) {}

cListeObjets::~cListeObjets() { Vide(); }

void cListeObjets::Vide() {
    // Blocks are unlinked and deleted one at a time, so that a long chain never
    // recurses deeply.
    cListeObjets *pBloc = this;
    // The loop empties this block but deletes only its continuations, never this object.
    while (pBloc) {
        if (pBloc->bProprietaire)
            for (int32_t i = 0; i < pBloc->iNombreBloc; i++) delete pBloc->ppListe[i];
        pBloc->iNombreBloc = 0;
        std::free(pBloc->ppListe);
        pBloc->ppListe = nullptr;
        cListeObjets *pSuivant = pBloc->pSuite;
        pBloc->pSuite = nullptr;
        // A continuation's pSuite and array are cleared before it is deleted, so the Vide run by
        // its destructor finds nothing left to free.
        if (pBloc != this) delete pBloc;
        pBloc = pSuivant;
    }
}

int32_t cListeObjets::iNombre() {
    int32_t iTotal = 0;
    for (cListeObjets *pBloc = this; pBloc; pBloc = pBloc->pSuite) iTotal += pBloc->iNombreBloc;
    return iTotal;
}

cObjet *cListeObjets::pObjet(int32_t iPosition) {
    if (iPosition < 0) {
        // Negative positions count from the end: -1 in a list of 5 becomes 4.
        iPosition += iNombre();
        if (iPosition < 0) return nullptr;
    }
    for (cListeObjets *pBloc = this; pBloc; pBloc = pBloc->pSuite) {
        if (iPosition < pBloc->iNombreBloc) return pBloc->ppListe[iPosition];
        // A position inside a block's unused slots yields null.
        if (iPosition < pBloc->iTailleBloc) return nullptr;
        // With capacity 20, position 25 becomes position 5 of the second block.
        iPosition -= pBloc->iTailleBloc;
    }
    return nullptr;
}

cObjet **cListeObjets::ppReserveBloc(int32_t iNombre) {
    // Only an empty block without a continuation can be reserved.
    if (iNombreBloc != 0 || pSuite || iNombre < 0) return nullptr;
    const int32_t iTaille = iNombre < 2 ? 2 : iNombre;
    cObjet **ppNouvelle =
        static_cast<cObjet **>(std::realloc(ppListe, sizeof(cObjet *) * static_cast<size_t>(iTaille)));
    if (!ppNouvelle) return nullptr;
    ppListe = ppNouvelle;
    iTailleBloc = iTaille;
    iNombreBloc = iNombre;
    return ppListe;
}

int cListeObjets::iAjoute(cObjet *pObjetAjoute) {
    // A refused null is reported before any block is walked.
    if (!pObjetAjoute && !bAccepteNULL) {
        iBoiteMessage("Ajout d'un NULL dans une liste d'objets", TITRE_ERREUR_INTERNE);
        return 999;
    }
    // Full blocks pass the object on to their continuation.
    cListeObjets *pBloc = this;
    for (;;) {
        if (pBloc->iTailleBloc < 2) return 1;
        if (pBloc->iNombreBloc > pBloc->iTailleBloc) return 2;
        if (pBloc->iNombreBloc < pBloc->iTailleBloc) return pBloc->iAjouteDansBloc(pObjetAjoute);
        if (!pBloc->pSuite) {
            // The new block copies the flags, so an owner chain deletes objects in every block.
            cListeObjets *pNouveau = new (std::nothrow) cListeObjets(pBloc->bAccepteNULL, pBloc->bProprietaire);
            if (!pNouveau) return 3;
            // The new block has no array and no entries yet, so this only sets its capacity;
            // iAjouteDansBloc allocates the array on the first append.
            pNouveau->iRedimensionne(pBloc->iTailleBloc, 0);
            pBloc->pSuite = pNouveau;
        }
        pBloc = pBloc->pSuite;
    }
}

int cListeObjets::iAjouteDansBloc(cObjet *pObjetAjoute) {
    if (!ppListe) {
        // The array is allocated lazily, at the current capacity.
        ppListe = static_cast<cObjet **>(std::malloc(sizeof(cObjet *) * static_cast<size_t>(iTailleBloc)));
        if (!ppListe) {
            iBoiteMessage("Impossible d'allouer pour ppListe", TITRE_ERREUR_INTERNE);
            return 3;
        }
    }
    // Callers reach this only when the count is below the capacity.
    ppListe[iNombreBloc++] = pObjetAjoute;
    return 0;
}

int cListeObjets::iInsere(int32_t iPosition, cObjet *pObjetInsere) {
    const int32_t iTotal = iNombre();
    if (iPosition < 0) {
        // Unlike pObjet, a position before the start is clamped to 0 rather than refused.
        iPosition += iTotal;
        if (iPosition < 0) iPosition = 0;
    }
    if (iPosition >= iTotal) return iAjoute(pObjetInsere);
    if (!pObjetInsere && !bAccepteNULL) {
        iBoiteMessage("Insertion d'un NULL dans une liste d'objets", TITRE_ERREUR_INTERNE);
        return 999;
    }
    cListeObjets *pBloc = this;
    while (iPosition >= pBloc->iNombreBloc) {
        // Only the last block may be partly filled; a short block earlier in the chain means the
        // chain is damaged.
        if (pBloc->iNombreBloc < pBloc->iTailleBloc) return -2;
        if (!pBloc->pSuite) return -1;
        iPosition -= pBloc->iNombreBloc;
        pBloc = pBloc->pSuite;
    }
    // The block's last entry makes room and moves on to the next block.
    cObjet *pDernier = pBloc->ppListe[pBloc->iNombreBloc - 1];
    for (int32_t i = pBloc->iNombreBloc - 1; i > iPosition; i--) pBloc->ppListe[i] = pBloc->ppListe[i - 1];
    pBloc->ppListe[iPosition] = pObjetInsere;
    // Each full block passes exactly one entry on, so an insertion touches every later block once.
    if (pBloc->pSuite) return pBloc->pSuite->iInsere(0, pDernier);
    // For the first block this is the list's own virtual iAjoute, so a typed list checks the type
    // of pDernier again.
    return pBloc->iAjoute(pDernier);
}

int cListeObjets::iRetire(int32_t iPosition) {
    if (iPosition < 0) {
        iPosition += iNombre();
        if (iPosition < 0) return 1;
    }
    cListeObjets *pPrecedent = nullptr;
    cListeObjets *pBloc = this;
    while (iPosition >= pBloc->iNombreBloc) {
        // The position lies in the unused part of the last block.
        if (iPosition < pBloc->iTailleBloc) return 2;
        if (!pBloc->pSuite) return 3;
        iPosition -= pBloc->iTailleBloc;
        pPrecedent = pBloc;
        pBloc = pBloc->pSuite;
    }
    // Later entries move down; each full block takes the first entry of its
    // continuation, and a continuation left empty is deleted.
    for (;;) {
        // Later entries in this block move down by one.
        for (int32_t i = iPosition; i < pBloc->iNombreBloc - 1; i++) pBloc->ppListe[i] = pBloc->ppListe[i + 1];
        cListeObjets *pSuivant = pBloc->pSuite;
        if (!pSuivant) {
            pBloc->iNombreBloc--;
            // An emptied continuation is unlinked from its predecessor and deleted; the first
            // block stays even when empty.
            if (pBloc->iNombreBloc == 0 && pPrecedent) {
                pPrecedent->pSuite = nullptr;
                delete pBloc;
            }
            return 0;
        }
        // The vacated last slot takes the next block's first entry, and the loop then removes that
        // entry from position 0 of the next block.
        pBloc->ppListe[pBloc->iNombreBloc - 1] = pSuivant->ppListe[0];
        pPrecedent = pBloc;
        pBloc = pSuivant;
        iPosition = 0;
    }
}

int cListeObjets::iSupprime(int32_t iPosition) {
    if (bProprietaire) {
        // The object is fetched first because iRetire only unlinks it.
        cObjet *pVictime = pObjet(iPosition);
        if (pVictime) {
            int iResultat = iRetire(iPosition);
            // The object is deleted only when the removal succeeded.
            if (iResultat == 0) delete pVictime;
            return iResultat;
        }
    }
    return iRetire(iPosition);
}

int cListeObjets::iRedimensionne(int32_t iNouvelleTaille, int bTronque) {
    if (iNouvelleTaille < 2) return -1;
    // An unchanged capacity returns at once, without a refill.
    if (iNouvelleTaille == iTailleBloc) return iTailleBloc;
    if (iNombreBloc > iNouvelleTaille) {
        if (!bTronque) {
            if (!pSuite) {
                pSuite = new (std::nothrow) cListeObjets(bAccepteNULL, bProprietaire);
                if (!pSuite) return -2;
                pSuite->iRedimensionne(iNouvelleTaille, 0);
            }
            // Surplus entries go from the last one down, each inserted at position 0, so order is
            // kept. For capacity 5 to 3 with [a,b,c,d,e], e goes in and then d before it.
            for (int32_t i = iNombreBloc - 1; i >= iNouvelleTaille; i--) pSuite->iInsere(0, ppListe[i]);
        } else {
            // Deleting the continuation also deletes its objects when the list owns them, because
            // its flags were copied.
            delete pSuite;
            pSuite = nullptr;
            // Removing from the end keeps lower positions valid. With no continuation left, each
            // iSupprime lowers the count itself.
            for (int32_t i = iNombreBloc - 1; i >= iNouvelleTaille; i--) iSupprime(i);
        }
        // In the move branch the count still includes the moved entries, so it is cut here.
        iNombreBloc = iNouvelleTaille;
    }
    if (ppListe) {
        cObjet **ppNouvelle =
            static_cast<cObjet **>(std::realloc(ppListe, sizeof(cObjet *) * static_cast<size_t>(iNouvelleTaille)));
        // On failure the old array and capacity are kept, and the old capacity is returned.
        if (!ppNouvelle) return iTailleBloc;
        ppListe = ppNouvelle;
    }
    iTailleBloc = iNouvelleTaille;
    // After growth, the block takes entries back from its continuation until it is full again.
    RemplitDepuisSuite();
    return iTailleBloc;
}

// A block that grew while it had a continuation takes entries from it until it
// is full again, so that every block but the last stays full.
void cListeObjets::RemplitDepuisSuite() {
    while (pSuite && iNombreBloc < iTailleBloc) {
        cObjet *pPremier = pSuite->pObjet(0);
        // Stops if the entry cannot be stored.
        if (iAjouteDansBloc(pPremier) != 0) return;
        // The entry now lives in this block, so it is unlinked from the continuation without being
        // deleted.
        pSuite->iRetire(0);
        if (pSuite->iNombreBloc == 0) {
            delete pSuite;
            pSuite = nullptr;
        }
    }
}

cListeObjetsTypes::cListeObjetsTypes(int bAccepte, int bProprio) : cListeObjets(bAccepte, bProprio) {
    // Every type is refused until iAccepteType accepts it.
    for (int &bAccepteType : abTypesAcceptes) bAccepteType = 0;
}

int cListeObjetsTypes::iAjoute(cObjet *pObjetAjoute) {
    if (pObjetAjoute) {
        const int32_t iTypeObjet = pObjetAjoute->iType();
        // Cast to unsigned, a negative identifier also fails the bound: -1 becomes 4294967295.
        if (static_cast<uint32_t>(iTypeObjet) >= NOMBRE_TYPES || !abTypesAcceptes[iTypeObjet]) {
            char szTexte[24];
            // The message text is the refused identifier.
            std::snprintf(szTexte, sizeof szTexte, "%li", static_cast<long>(iTypeObjet));
            iBoiteMessage(szTexte, "Objet non inséré");
            return -1;
        }
    }
    return cListeObjets::iAjoute(pObjetAjoute);
}

int cListeObjetsTypes::iAccepteType(int32_t iTypeAccepte) {
    if (static_cast<uint32_t>(iTypeAccepte) >= NOMBRE_TYPES) return 1;
    abTypesAcceptes[iTypeAccepte] = 1;
    return 0;
}
