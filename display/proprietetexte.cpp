#include "display/proprietetexte.h"

#include <cstdlib>

namespace {

// Slots are handed out from blocks that are kept for the whole run, each
// block's first slot linking to the block before; a freed slot goes on the
// list of free ones, which is served first.
union uCase {
    uCase *pSuivante;
    alignas(cProprieteTexte) unsigned char aucOctets[sizeof(cProprieteTexte)];
};

const std::size_t NOMBRE_CASES_BLOC = 4096;

uCase *pLibres = nullptr;
uCase *pBloc = nullptr;
std::size_t uUtiliseesBloc = NOMBRE_CASES_BLOC;

}  // namespace

void *cProprieteTexte::operator new(std::size_t uTaille) noexcept {
    // A derived class of another size is served by the heap.
    if (uTaille != sizeof(cProprieteTexte)) return std::malloc(uTaille);
    if (pLibres) {
        uCase *p = pLibres;
        pLibres = p->pSuivante;
        return p;
    }
    if (uUtiliseesBloc == NOMBRE_CASES_BLOC) {
        uCase *pNouveau = static_cast<uCase *>(std::malloc(sizeof(uCase) * NOMBRE_CASES_BLOC));
        if (!pNouveau) return nullptr;
        pNouveau[0].pSuivante = pBloc;
        pBloc = pNouveau;
        uUtiliseesBloc = 1;
    }
    return &pBloc[uUtiliseesBloc++];
}

void cProprieteTexte::operator delete(void *p, std::size_t uTaille) noexcept {
    if (!p) return;
    if (uTaille != sizeof(cProprieteTexte)) return std::free(p);
    uCase *pCase = static_cast<uCase *>(p);
    pCase->pSuivante = pLibres;
    pLibres = pCase;
}
