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
// random tables as the obvious loop does: the bytes kept, the places of those
// removed appended after the places already there (or none recorded), across
// the edges of 64-byte groups, in groups that lose most of their bytes, and in
// parts when little room is given, without writing past the room given (exact
// heap buffers) or reading past the NUL.
TEST(PliageBloc, ChaqueImplementationPlieCommeLaBoucleSimple) {
    std::mt19937 alea(20261213);
    auto iEntre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    for (int iImplementation : {PLIAGE_OCTETS, PLIAGE_AVX512}) {
        tPlieJusquAuNul pPlie = pImplementationPliage(iImplementation);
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
            const int bPlaces = iEntre(0, 3) != 0;
            // Room for the whole text, or for a part of it each time.
            const size_t uPlace = iEntre(0, 1) ? n + 64 : static_cast<size_t>(iEntre(64, 100));
            const size_t uPlaceCoupes = iEntre(0, 1) ? uDejaLa + n + 64 : uDejaLa + static_cast<size_t>(iEntre(64, 100));

            // The text starts anywhere in a group of 64 bytes, after NULs that
            // are not its end.
            const size_t uAvant = static_cast<size_t>(iEntre(0, 63));
            std::unique_ptr<unsigned char[]> pTampon(new unsigned char[uAvant + n + 1]());
            const unsigned char *pucSource = pTampon.get() + uAvant;
            std::copy(aSource.begin(), aSource.end(), pTampon.get() + uAvant);
            std::unique_ptr<uint32_t[]> pCoupes(new uint32_t[uPlaceCoupes]);
            for (size_t i = 0; i < uDejaLa; i++) pCoupes[i] = 7;
            sPliage obtenu;
            size_t uLusEnTout = 0, uCoupes = uDejaLa;
            for (int iParties = 0; iParties <= 300; iParties++) {
                std::unique_ptr<unsigned char[]> pTexte(new unsigned char[uPlace]);
                size_t uLus = 0;
                const size_t uCoupesAvant = uCoupes;
                const size_t k = pPlie(aucTable, pTexte.get(), uPlace, pucSource + uLusEnTout, uLus,
                                       uDebut + static_cast<uint32_t>(obtenu.aTexte.size()),
                                       bPlaces ? pCoupes.get() : nullptr, uPlaceCoupes, uCoupes);
                ASSERT_LE(k, uPlace);
                obtenu.aTexte.insert(obtenu.aTexte.end(), pTexte.get(), pTexte.get() + k);
                obtenu.aCoupes.insert(obtenu.aCoupes.end(), pCoupes.get() + uCoupesAvant, pCoupes.get() + uCoupes);
                // The next part goes on with emptied places.
                if (uCoupes + 64 > uPlaceCoupes) uCoupes = uDejaLa;
                uLusEnTout += uLus;
                ASSERT_LE(uLusEnTout, n);
                if (uLusEnTout == n) break;
                ASSERT_GT(uLus, 0u) << "no progress";
            }
            sPliage attendu = PliageAttendu(aucTable, aSource, uDebut);
            if (!bPlaces) attendu.aCoupes.clear();
            ASSERT_EQ(obtenu.aTexte, attendu.aTexte) << "implementation " << iImplementation << ", " << n << " bytes";
            EXPECT_EQ(obtenu.aCoupes, attendu.aCoupes);
            EXPECT_EQ(std::vector<uint32_t>(pCoupes.get(), pCoupes.get() + uDejaLa), std::vector<uint32_t>(uDejaLa, 7));
        }
    }
}
