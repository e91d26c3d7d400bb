#include "display/annexesversets.h"

#include <cstdint>
#include <cstdlib>

#include "display/texteenrichi.h"
#include "foundation/listeobjets.h"

namespace {

// Open addressing with linear probing; removal shifts the entries that follow
// back, so that no tombstone is needed. The capacity is a power of two, at most
// half full.
struct sCase {
    const cReference *pVerset;
    sAnnexeVerset annexe;
};

struct sTable {
    sCase *aCases = nullptr;
    size_t uCapacite = 0;
    size_t uNombre = 0;
};

sTable &Table() {
    static sTable table;
    return table;
}

size_t uCase(const cReference *pVerset, size_t uCapacite) {
    uint64_t u = reinterpret_cast<uintptr_t>(pVerset);
    u ^= u >> 33;
    u *= 0xff51afd7ed558ccdULL;
    u ^= u >> 33;
    return static_cast<size_t>(u) & (uCapacite - 1);
}

sCase *pCherche(sTable &t, const cReference *pVerset) {
    if (t.uCapacite == 0) return nullptr;
    for (size_t i = uCase(pVerset, t.uCapacite);; i = (i + 1) & (t.uCapacite - 1)) {
        if (t.aCases[i].pVerset == pVerset) return &t.aCases[i];
        if (!t.aCases[i].pVerset) return nullptr;
    }
}

void Place(sCase *aCases, size_t uCapacite, const sCase &c) {
    size_t i = uCase(c.pVerset, uCapacite);
    while (aCases[i].pVerset) i = (i + 1) & (uCapacite - 1);
    aCases[i] = c;
}

int bAgrandit(sTable &t) {
    const size_t uNouvelle = t.uCapacite ? 2 * t.uCapacite : 64;
    sCase *aNouvelles = static_cast<sCase *>(std::calloc(uNouvelle, sizeof(sCase)));
    if (!aNouvelles) return 0;
    for (size_t i = 0; i < t.uCapacite; i++)
        if (t.aCases[i].pVerset) Place(aNouvelles, uNouvelle, t.aCases[i]);
    std::free(t.aCases);
    t.aCases = aNouvelles;
    t.uCapacite = uNouvelle;
    return 1;
}

}  // namespace

sAnnexeVerset *pAnnexeVerset(const cReference *pVerset, int bCree) {
    sTable &t = Table();
    if (sCase *pCase = pCherche(t, pVerset)) return &pCase->annexe;
    if (!bCree || !pVerset) return nullptr;
    if (2 * (t.uNombre + 1) > t.uCapacite && !bAgrandit(t)) return nullptr;
    Place(t.aCases, t.uCapacite, sCase{pVerset, sAnnexeVerset{nullptr, nullptr}});
    t.uNombre++;
    return &pCherche(t, pVerset)->annexe;
}

void SupprimeAnnexeVerset(const cReference *pVerset) {
    sTable &t = Table();
    sCase *pCase = pCherche(t, pVerset);
    if (!pCase) return;
    delete pCase->annexe.pSansPonctuation;
    delete pCase->annexe.pLignes;
    const size_t uMasque = t.uCapacite - 1;
    size_t i = static_cast<size_t>(pCase - t.aCases);
    // Each following entry of the run moves into the hole unless its own slot
    // lies cyclically after the hole (it would then be found no more).
    for (size_t j = (i + 1) & uMasque; t.aCases[j].pVerset; j = (j + 1) & uMasque) {
        const size_t uVoulue = uCase(t.aCases[j].pVerset, t.uCapacite);
        if (((j - uVoulue) & uMasque) >= ((j - i) & uMasque)) {
            t.aCases[i] = t.aCases[j];
            i = j;
        }
    }
    t.aCases[i].pVerset = nullptr;
    t.uNombre--;
}

size_t uNombreAnnexesVersets() { return Table().uNombre; }
