// The verses of a result book by book, on the real French Bible: the counts
// add up to the result's statistics, for plain and range searches, and the
// text copied names every book.
#include "display/repartitionlivres.h"

#include <gtest/gtest.h>

#include <string>

#include "bible/labible.h"
#include "display/action.h"
#include "display/reference.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "settings/listeparametres.h"
#include "settings/magasinmemoire.h"
#include "support/biblefrancaise.h"
#include "support/dossiertemporaire.h"

namespace {

// Searches the French Bible, written into a temporary folder before each test; the character
// tables are built once for the suite.
class RepartitionLivres : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        KVX_SAUTE_SANS_BIBLE_FRANCAISE();
        dossier.Ecrit("Tessaradon-Dididororuv.kvx", sBibleFrancaise());
    }
    // Runs one search and returns the current action's results, or null when Lance does not end
    // with LANCE_FAIT. The expression is copied, truncated to the model's buffer, with iModePliage
    // 1 and the range option taken from bPlage at an extent of 3.
    cResultats *pCherche(cModele &modele, const char *pszExpression, int bET, int bPlage) {
        std::snprintf(modele.szExpression, sizeof modele.szExpression, "%s", pszExpression);
        modele.iModePliage = 1;
        modele.bETLogique = bET;
        modele.Moteur.pOptions->Modifie(KVX_CLE_AVEC_PLAGE, bPlage);
        modele.Moteur.pOptions->Modifie(KVX_CLE_ETENDUE_PLAGE, 3);
        if (modele.Lance() != LANCE_FAIT) return nullptr;
        return modele.pActionCourante->pResultats;
    }

    cDossierTemporaire dossier;
    cMagasinMemoire magasin;
};

}  // namespace

TEST_F(RepartitionLivres, LesLivresFontLeTotal) {
    cModele modele(dossier.chemin.string().c_str());
    const struct {
        const char *pszExpression;
        int bET, bPlage;
    } aCas[] = {{"lumière", 1, 0}, {"Dieu amour", 1, 0}, {"Sem Cham Japhet", 0, 0}, {"Goliath Saül", 1, 1},
                {"Éternel", 1, 0}, {"agneau trône", 1, 1}};
    for (const auto &cas : aCas) {
        SCOPED_TRACE(cas.pszExpression);
        cResultats *pResultats = pCherche(modele, cas.pszExpression, cas.bET, cas.bPlage);
        ASSERT_NE(pResultats, nullptr);
        ASSERT_GT(pResultats->iNombre(), 0);
        const sRepartitionLivres r = ::RepartitionLivres(pResultats);
        // The per-book counts must sum to the result's verse count and occurrence total, and
        // iVersetsMax must be the largest book count.
        int32_t iVersets = 0, iOccurrences = 0, iMax = 0;
        for (int32_t b = 0; b < NOMBRE_LIVRES_REPARTITION; b++) {
            iVersets += r.aiVersets[b];
            iOccurrences += r.aiOccurrences[b];
            if (r.aiVersets[b] > iMax) iMax = r.aiVersets[b];
            // The first verse of each book found is the book's first in the result.
            if (r.aiPremier[b] < 0) {
                EXPECT_EQ(r.aiVersets[b], 0);
                continue;
            }
            // aiPremier indexes the result list, so the verse there belongs to book b and no
            // earlier verse may.
            EXPECT_EQ(pResultats->pVerset(r.aiPremier[b])->iLivre, b);
            for (int32_t i = 0; i < r.aiPremier[b]; i++) EXPECT_NE(pResultats->pVerset(i)->iLivre, b);
        }
        EXPECT_EQ(iVersets, pResultats->iNombre());
        EXPECT_EQ(iOccurrences, pResultats->pStats->iNombreOccurrences);
        EXPECT_EQ(r.iVersetsMax, iMax);
    }
}

TEST_F(RepartitionLivres, TexteCopie) {
    cModele modele(dossier.chemin.string().c_str());
    cResultats *pResultats = pCherche(modele, "lumière", 1, 0);
    ASSERT_NE(pResultats, nullptr);
    // Each line is the book name, its verse count and its occurrence count, tab-separated:
    // "lumière" gives Genèse 4 verses and 6 occurrences.
    const std::string s = sTexteRepartition(::RepartitionLivres(pResultats), modele.pVersets);
    EXPECT_EQ(s.substr(0, s.find('\n') + 1), "Genèse\t4\t6\n");
    EXPECT_NE(s.find("\nJean\t"), std::string::npos);
    // rfind from size() - 2 skips the final newline and lands on the one before the last line.
    EXPECT_EQ(s.substr(s.rfind('\n', s.size() - 2) + 1), "Apocalypse\t3\t3\n");
    size_t uLignes = 0;
    for (char c : s) uLignes += c == '\n';
    EXPECT_EQ(uLignes, 66u);
    // A result without pattern: verses, no occurrences.
    modele.iLivre = 42;
    modele.iChapitre = 2;
    modele.iVerset = -1;
    ASSERT_NE(modele.pAffichePassage(), nullptr);
    const sRepartitionLivres r = ::RepartitionLivres(modele.pActionCourante->pResultats);
    // Showing book 42, chapter 2, whole (verse -1) gives 36 verses starting at result index 0, and
    // no occurrences since no pattern was searched.
    EXPECT_EQ(r.aiVersets[42], 36);
    EXPECT_EQ(r.aiOccurrences[42], 0);
    EXPECT_EQ(r.aiPremier[42], 0);
}
