/*
 * Checks that a history of results packs the verse lists of the entries it is not showing, and
 * unpacks the shown one back to exactly the same verse pointers. Each of nine index lists becomes
 * one entry, so apEntrees[k] always pairs with aCas[k]. The test then moves to the first entry,
 * forward one at a time, back three and to the last. After each move it checks that only the
 * current entry is unpacked, and that every other entry is packed exactly when its case says so. A
 * result added after going back drops the later entries.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "display/action.h"
#include "display/listeactions.h"
#include "display/reference.h"
#include "search/resultats.h"

namespace {

// Verses in one array, as a Bible holds them.
class cVersetsEnTableau {
public:
    // Raw storage and placement new put every cReference in one contiguous block, so verse
    // pointers follow array order. The third argument is i % 60000, which keeps it inside
    // uint16_t; with 45000 verses no value wraps.
    explicit cVersetsEnTableau(int32_t n) : iNombre(n) {
        aVersets = static_cast<cReference *>(std::malloc(sizeof(cReference) * static_cast<size_t>(n)));
        for (int32_t i = 0; i < n; i++) new (&aVersets[i]) cReference(0, 1, static_cast<uint16_t>(i % 60000), "texte");
    }
    // free runs no destructors, so each element is destroyed by hand first. versets is declared
    // before historique in the test, so it outlives the history that points into it.
    ~cVersetsEnTableau() {
        for (int32_t i = 0; i < iNombre; i++) aVersets[i].~cReference();
        std::free(aVersets);
    }
    cReference *p(int32_t i) { return &aVersets[i]; }

private:
    int32_t iNombre;
    cReference *aVersets;
};

// An arithmetic run of n values: Indices(7, 3, 4) gives 7, 10, 13, 16, and n = 0 gives an empty
// vector.
std::vector<int32_t> Indices(int32_t iPremier, int32_t iPas, int32_t n) {
    std::vector<int32_t> a;
    for (int32_t i = 0; i < n; i++) a.push_back(iPremier + i * iPas);
    return a;
}

// Every entry of a history shows again exactly the verses it was made with,
// whichever way the user moves; the entries not shown keep the lists that can
// be packed (long, in array order) packed.
TEST(VersetsCompacts, ChaqueEntreeRetrouveSesVersetsEtLesAutresRestentCompactes) {
    cVersetsEnTableau versets(45000);
    // 303 ascending entries: 0 to 300, then jumps of 19700 and 24999.
    std::vector<int32_t> aSautsLongs = Indices(0, 1, 301);
    aSautsLongs.push_back(20000);  // a distance written on 3 bytes
    aSautsLongs.push_back(44999);
    std::vector<int32_t> aMelanges = Indices(5, 1, 400);
    // Swapping two neighbours breaks ascending order but keeps 400 distinct verses, so order alone
    // must stop packing.
    std::swap(aMelanges[10], aMelanges[11]);
    std::vector<int32_t> aRepete = Indices(0, 1, 400);
    // Verse 199 appears twice and verse 200 is missing, still 400 entries long.
    aRepete[200] = aRepete[199];
    struct sCas {
        const char *pszNom;
        std::vector<int32_t> aIndices;
        bool bCompactable;
    } aCas[] = {
        {"toute la Bible", Indices(0, 1, 45000), true},
        {"un verset sur trois", Indices(7, 3, 5000), true},
        {"distances de 2 octets", Indices(1, 131, 340), true},
        {"distances de 3 octets", aSautsLongs, true},
        {"300 versets : trop court", Indices(0, 1, 300), false},
        {"un verset", Indices(44999, 1, 1), false},
        {"vide", {}, false},
        {"hors de l'ordre", aMelanges, false},
        {"un verset deux fois", aRepete, false},
    };
    cListeActions historique;
    sPositionsDefilement positions = {0, 0};
    std::vector<cAction *> apEntrees;
    for (const sCas &c : aCas) {
        auto *pResultats = new cResultats(nullptr);
        // Every add must return 0; the ASSERT stops the test at the first refusal.
        for (int32_t i : c.aIndices) ASSERT_EQ(pResultats->iAjouteVerset(versets.p(i)), 0);
        apEntrees.push_back(historique.pAjouteEnGardantPosition(pResultats, 0, 0, positions));
        ASSERT_NE(apEntrees.back(), nullptr);
    }
    auto Verifie = [&](const std::string &sMouvement) {
        for (size_t k = 0; k < apEntrees.size(); k++) {
            cResultats &resultats = *apEntrees[k]->pResultats;
            // Only the entry the history shows must be unpacked.
            if (apEntrees[k] != historique.pCourante()) {
                EXPECT_EQ(resultats.bCompacte(), aCas[k].bCompactable) << aCas[k].pszNom << ", " << sMouvement;
                continue;
            }
            EXPECT_FALSE(resultats.bCompacte());
            // Same count and same pointers in the same order, so duplicates and out-of-order
            // verses survive the round trip.
            ASSERT_EQ(resultats.iNombre(), static_cast<int32_t>(aCas[k].aIndices.size())) << aCas[k].pszNom;
            for (size_t i = 0; i < aCas[k].aIndices.size(); i++)
                ASSERT_EQ(resultats.pVerset(static_cast<int32_t>(i)), versets.p(aCas[k].aIndices[i]))
                    << aCas[k].pszNom << ", verset " << i << ", " << sMouvement;
        }
    };
    Verifie("dernière ajoutée");
    ASSERT_NE(historique.pPremier(positions), nullptr);
    Verifie("première");
    for (size_t k = 1; k < apEntrees.size(); k++) {
        ASSERT_NE(historique.pSuivant(positions), nullptr);
        Verifie("suivante " + std::to_string(k));
    }
    // From the ninth entry, three steps back land on the sixth, "un verset".
    for (int k = 0; k < 3; k++) ASSERT_NE(historique.pPrecedent(positions), nullptr);
    Verifie("trois en arrière");
    ASSERT_NE(historique.pDernier(positions), nullptr);
    Verifie("dernière");
    // A new result after going back drops the entries ahead and packs the one left.
    ASSERT_NE(historique.pPremier(positions), nullptr);
    // Back at the first entry, this add drops the eight entries after it and leaves 2.
    auto *pNouveau = new cResultats(nullptr);
    for (int32_t i : Indices(100, 2, 1000)) pNouveau->iAjouteVerset(versets.p(i));
    ASSERT_NE(historique.pAjouteEnGardantPosition(pNouveau, 0, 0, positions), nullptr);
    EXPECT_EQ(historique.iNombre(), 2);
    EXPECT_TRUE(apEntrees[0]->pResultats->bCompacte());
    // Showing the first entry again unpacks its 45000 verses, and the new 1000-verse ascending
    // list is packed in turn.
    ASSERT_NE(historique.pPremier(positions), nullptr);
    EXPECT_EQ(apEntrees[0]->pResultats->iNombre(), 45000);
    EXPECT_TRUE(pNouveau->bCompacte());
}

}  // namespace
