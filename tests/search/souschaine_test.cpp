#include "search/souschaine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {
// The first occurrence, the obvious way.
const char *pszAttendu(const char *pszTexte, size_t n, const char *pszMot, size_t m) {
    if (m > n) return nullptr;
    const char *f = std::search(pszTexte, pszTexte + n, pszMot, pszMot + m);
    return f == pszTexte + n && m > 0 ? nullptr : f;
}

// A heap copy of exactly the bytes given, with nothing after them, so that the
// sanitizer sees any read past the text or the word.
std::unique_ptr<char[]> pCopieExacte(const std::string &s) {
    std::unique_ptr<char[]> p(new char[s.size() ? s.size() : 1]);
    std::memcpy(p.get(), s.data(), s.size());
    return p;
}
}  // namespace

// Every implementation built in and usable here (the wide ones chosen at run
// time are also checked on processors that would pick another) must find the
// first occurrence, including across the edges of its 16- or 32-byte blocks
// and at the very end of the text, and never read past either buffer.
TEST(SousChaine, ChaqueImplementationTrouveLaPremiereOccurrence) {
    std::mt19937 alea(20261213);
    auto iEntre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    // Few distinct bytes, accented ones among them: many near-misses.
    const char acOctets[] = {'a', 'b', '\xE9', '\x9C', ' '};
    auto sAuHasard = [&](size_t n, int iAlphabet) {
        std::string s;
        for (size_t i = 0; i < n; i++) s += acOctets[iEntre(0, iAlphabet - 1)];
        return s;
    };
    int iImplementations = 0;
    for (int iImplementation : {SOUS_CHAINE_OCTETS, SOUS_CHAINE_SSE2, SOUS_CHAINE_AVX2}) {
        tTrouveSousChaine pTrouve = pImplementationSousChaine(iImplementation);
        if (!pTrouve) continue;
        iImplementations++;
        for (int iEssai = 0; iEssai < 20000 && !HasFailure(); iEssai++) {
            const size_t n = static_cast<size_t>(iEntre(2, 200));
            const size_t m = static_cast<size_t>(iEntre(2, std::min(40, static_cast<int>(n))));
            const int iAlphabet = iEntre(2, 5);
            const std::string sTexte = sAuHasard(n, iAlphabet);
            std::string sMot;
            switch (iEntre(0, 2)) {
            case 0: sMot = sAuHasard(m, iAlphabet); break;
            case 1: sMot = sTexte.substr(static_cast<size_t>(iEntre(0, static_cast<int>(n - m))), m); break;
            default: sMot = sTexte.substr(n - m); break;  // at the very end
            }
            std::unique_ptr<char[]> pTexte = pCopieExacte(sTexte), pMot = pCopieExacte(sMot);
            const char *pszObtenu = pTrouve(pTexte.get(), n, pMot.get(), m);
            const char *pszVoulu = pszAttendu(pTexte.get(), n, pMot.get(), m);
            EXPECT_EQ(pszObtenu, pszVoulu) << "implementation " << iImplementation << ", [" << sMot << "] in ["
                                           << sTexte << "]";
        }
    }
    EXPECT_GE(iImplementations, 1);
}

TEST(SousChaine, MotsVidesCourtsOuPlusLongsQueLeTexte) {
    const std::string sTexte = std::string(100, 'a') + "bc" + std::string(100, 'a');
    std::unique_ptr<char[]> pTexte = pCopieExacte(sTexte);
    struct {
        const char *pszMot;
        size_t n;
        long iAttendu;  // position, or -1 for none
    } cas[] = {
        {"", 0, 0},  {"", 202, 0},       {"b", 202, 100}, {"c", 101, -1},
        {"bc", 102, 100}, {"bc", 101, -1}, {"abca", 202, 99}, {"aaa", 2, -1},
    };
    for (auto c : cas) {
        const char *f = pszTrouveSousChaine(pTexte.get(), c.n, c.pszMot, std::strlen(c.pszMot));
        EXPECT_EQ(f ? f - pTexte.get() : -1, c.iAttendu) << c.pszMot << " in " << c.n << " bytes";
    }
}
