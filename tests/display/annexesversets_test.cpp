#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "display/annexesversets.h"
#include "display/reference.h"
#include "foundation/listeobjets.h"

namespace {

// Verses given print lines in random order and destroyed in another: each
// verse keeps finding its own lines while entries around it come and go
// (entries moved back on removal, the table grown), and every entry goes with
// its verse.
TEST(AnnexesVersets, ChaqueVersetRetrouveSesLignesQuandLesAutresVontEtViennent) {
    const size_t uAvant = uNombreAnnexesVersets();
    std::mt19937 alea(21);
    for (int iTour = 0; iTour < 4; iTour++) {
        const int n = 50 + 400 * iTour;
        std::vector<std::unique_ptr<cReference>> aVersets;
        std::vector<cListeObjets *> apLignes(static_cast<size_t>(n), nullptr);
        for (int i = 0; i < n; i++)
            aVersets.push_back(std::make_unique<cReference>(0, 1, static_cast<uint16_t>(i + 1), "texte"));
        std::vector<int> aOrdre(static_cast<size_t>(n));
        for (int i = 0; i < n; i++) aOrdre[static_cast<size_t>(i)] = i;
        std::shuffle(aOrdre.begin(), aOrdre.end(), alea);
        // Two verses in three get lines.
        for (int i : aOrdre) {
            if (i % 3 == 0) continue;
            apLignes[static_cast<size_t>(i)] = new cListeObjets(0, 1);
            ASSERT_EQ(aVersets[static_cast<size_t>(i)]->iFixeLignes(apLignes[static_cast<size_t>(i)]), 0);
        }
        std::shuffle(aOrdre.begin(), aOrdre.end(), alea);
        for (size_t k = 0; k < aOrdre.size(); k++) {
            aVersets[static_cast<size_t>(aOrdre[k])].reset();
            for (size_t j = k + 1; j < aOrdre.size(); j++) {
                const size_t i = static_cast<size_t>(aOrdre[j]);
                ASSERT_EQ(aVersets[i]->pLignes(), apLignes[i]) << "tour " << iTour << ", verset " << i;
            }
        }
        EXPECT_EQ(uNombreAnnexesVersets(), uAvant);
    }
}

TEST(AnnexesVersets, TexteSansPonctuationEtLignesCoexistentEtRemplacees) {
    const size_t uAvant = uNombreAnnexesVersets();
    {
        cReference verset(0, 1, 3, "Dieu dit: Que la lumière soit!");
        EXPECT_EQ(verset.pLignes(), nullptr);
        cTexteEnrichi *pSans = verset.pTexteSansPonctuation();
        ASSERT_NE(pSans, nullptr);
        auto *pPremieres = new cListeObjets(0, 1);
        auto *pSecondes = new cListeObjets(0, 1);
        ASSERT_EQ(verset.iFixeLignes(pPremieres), 0);
        EXPECT_EQ(verset.pTexteSansPonctuation(), pSans);
        // The former lines are deleted (the sanitizers see a leak otherwise).
        ASSERT_EQ(verset.iFixeLignes(pSecondes), 0);
        EXPECT_EQ(verset.pLignes(), pSecondes);
        EXPECT_STREQ(verset.pTexte()->pszTexte(), "Dieu dit: Que la lumière soit!");
        EXPECT_EQ(uNombreAnnexesVersets(), uAvant + 1);
    }
    EXPECT_EQ(uNombreAnnexesVersets(), uAvant);
}

}  // namespace
