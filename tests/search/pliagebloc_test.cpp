#include "search/pliagebloc.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {
struct sPliage {
    std::vector<unsigned char> aTexte;
    std::vector<uint32_t> aCoupes;
};

// The folded text and the places left by the bytes removed, the obvious way.
sPliage PliageAttendu(const unsigned char *pucTable, const std::vector<unsigned char> &aSource, uint32_t uDebut) {
    sPliage attendu;
    for (unsigned char c : aSource) {
        if (pucTable[c])
            attendu.aTexte.push_back(pucTable[c]);
        else
            attendu.aCoupes.push_back(uDebut + static_cast<uint32_t>(attendu.aTexte.size()));
    }
    return attendu;
}
}  // namespace

// Every implementation built in and usable here folds random texts through
// random tables as the obvious loop does: the bytes kept, the NUL after them,
// the places of those removed appended after the places already there, across
// the edges of 64-byte groups and in groups that lose most of their bytes,
// without writing past the text or the places (exact heap buffers).
TEST(PliageBloc, ChaqueImplementationPlieCommeLaBoucleSimple) {
    std::mt19937 alea(20261213);
    auto iEntre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    for (int iImplementation : {PLIAGE_OCTETS, PLIAGE_AVX512}) {
        tPlieSansPonctuation pPlie = pImplementationPliage(iImplementation);
        if (!pPlie) continue;
        for (int iEssai = 0; iEssai < 5000 && !HasFailure(); iEssai++) {
            // About one byte in iRares removed; none when iRares is 40.
            const int iRares = iEntre(1, 40);
            unsigned char aucTable[256];
            for (int c = 0; c < 256; c++)
                aucTable[c] = iEntre(1, iRares) == 1 && iRares < 40 ? 0 : static_cast<unsigned char>(iEntre(1, 255));
            const size_t n = static_cast<size_t>(iEntre(0, 300));
            std::vector<unsigned char> aSource(n);
            for (unsigned char &c : aSource) c = static_cast<unsigned char>(iEntre(1, 255));
            const uint32_t uDebut = static_cast<uint32_t>(iEntre(0, 1 << 20));
            const size_t uDejaLa = static_cast<size_t>(iEntre(0, 3));

            std::unique_ptr<unsigned char[]> pSource(new unsigned char[n ? n : 1]);
            std::copy(aSource.begin(), aSource.end(), pSource.get());
            std::unique_ptr<unsigned char[]> pTexte(new unsigned char[n + 1]);
            std::unique_ptr<uint32_t[]> pCoupes(new uint32_t[uDejaLa + n + 1]);
            for (size_t i = 0; i < uDejaLa; i++) pCoupes[i] = 7;
            size_t uCoupes = uDejaLa;
            const size_t k = pPlie(aucTable, pTexte.get(), pSource.get(), n, uDebut, pCoupes.get(), uCoupes);

            const sPliage attendu = PliageAttendu(aucTable, aSource, uDebut);
            ASSERT_EQ(std::vector<unsigned char>(pTexte.get(), pTexte.get() + k), attendu.aTexte)
                << "implementation " << iImplementation << ", " << n << " bytes";
            EXPECT_EQ(pTexte[k], 0);
            ASSERT_EQ(uCoupes, uDejaLa + attendu.aCoupes.size());
            EXPECT_EQ(std::vector<uint32_t>(pCoupes.get() + uDejaLa, pCoupes.get() + uCoupes), attendu.aCoupes);
            EXPECT_EQ(std::vector<uint32_t>(pCoupes.get(), pCoupes.get() + uDejaLa), std::vector<uint32_t>(uDejaLa, 7));
        }
    }
}
