/*
 * Runs the search engine over small verse lists: plain searches with their highlight runs and
 * occurrence counts, unchecking verses before a search, messages on null arguments, searches over
 * windows of consecutive verses, kept texts that follow the list, the result header, settings kept
 * in the memory store, and the statistics line. Each fixture test fills its list through Versets,
 * passes it with a pattern from pMotif to the shared engine, and reads the kept verses back
 * through sVersets.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "display/clientfenetre.h"
#include "display/contextelargeurfixe.h"
#include "display/proprietetexte.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/listeobjets.h"
#include "foundation/proprieteschaine.h"
#include "search/motcle.h"
#include "search/motifrecherche.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "settings/listeparametres.h"
#include "settings/magasinmemoire.h"
#include "support/enregistreur.h"
#include "support/ecrit.h"
#include "support/runsverset.h"

namespace {
// Each test gets a fresh verse list and a fresh engine.
class Recherche : public testing::Test {
protected:
    // The character tables are built once for the whole suite, before any verse is searched.
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }

    // The third argument is the count of verses already in the list plus one, so sVersets printing
    // "1 3" names the first and third texts given.
    void Versets(std::initializer_list<const char *> aszTextes) {
        for (const char *psz : aszTextes)
            versets.iAjoute(new cReference(0, 1, static_cast<uint16_t>(versets.iNombre() + 1), psz));
    }
    // The cast holds because Versets only adds cReference objects.
    cReference *pVerset(int32_t i) { return static_cast<cReference *>(versets.pObjet(i)); }
    // An ET, unordered pattern, case ignored, whole words at their start.
    cMotifRecherche *pMotif(const char *pszExpression, int bET = 1) {
        cMotifRecherche *p = bET ? static_cast<cMotifRecherche *>(new cMotifRechercheETNonordonne())
                                 : new cMotifRechercheOUNonordonne();
        // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that
        // returns a value: a failed initialisation is recorded and the pattern is still returned.
        EXPECT_EQ(p->iInitialise(pszExpression, 1, 1, 1, 0, 1, MOTIF_MOTS_CLES, bET, 0, 0), 0);
        return p;
    }
    // The verse numbers of a result, e.g. "1 3".
    static std::string sVersets(cResultats *pResultats) {
        std::string s;
        for (int32_t i = 0; i < pResultats->iNombre(); i++)
            s += (i ? " " : "") + std::to_string(pResultats->pVerset(i)->iVerset);
        return s;
    }

    cListeObjets versets{0, 1};
    // One engine serves every search of a test, so the texts it keeps carry over from one search
    // to the next.
    cRecherche moteur;
};
}  // namespace

TEST_F(Recherche, SimpleGardeLesVersetsEtLeursSurbrillances) {
    Versets({"Dieu est amour.", "rien", "Dieu, Dieu"});
    std::unique_ptr<cResultats> pResultats(moteur.pCherche(&versets, pMotif("dieu"), 0));
    ASSERT_NE(pResultats, nullptr);
    EXPECT_EQ(sVersets(pResultats.get()), "1 3");
    EXPECT_EQ(pResultats->pStats->iNombreOccurrences, 3);
    // Read as start, length and value: "Dieu" takes bytes 0 to 3 with value 16, and the other 11
    // bytes of the 15-byte verse have 0.
    EXPECT_EQ(sRunsVerset(*pResultats, pVerset(0)), "(0,4,16)(4,11,0)");
    // The count of 3 is the one "Dieu" of verse 1 plus the two of verse 3. Each one here gets its
    // own run, split by the unhighlighted ", ".
    EXPECT_EQ(sRunsVerset(*pResultats, pVerset(2)), "(0,4,16)(4,2,0)(6,4,16)");
    EXPECT_EQ(pResultats->pMotif->iType(), TYPE_MOTIF_RECHERCHE_ET_NONORDONNE);
}

// An except-only pattern keeps the verses that lack the word and counts no occurrence. A word
// found nowhere gives an empty result that still carries its statistics.
TEST_F(Recherche, SimpleSeulementSaufEtRienTrouve) {
    Versets({"amour", "paix", "joie"});
    std::unique_ptr<cResultats> pSauf(moteur.pCherche(&versets, pMotif("-amour"), 0));
    EXPECT_EQ(sVersets(pSauf.get()), "2 3");
    EXPECT_EQ(pSauf->pStats->iNombreOccurrences, 0);
    EXPECT_EQ(sRunsVerset(*pSauf, pVerset(1)), "(0,4,0)");
    std::unique_ptr<cResultats> pRien(moteur.pCherche(&versets, pMotif("colère"), 0));
    EXPECT_EQ(pRien->iNombre(), 0);
    EXPECT_EQ(pRien->pStats->iNombreOccurrences, 0);
}

// With a last argument of 0 the check marks stay as they are. With 1 they are cleared on every
// verse of the list, the unmatched "rien" included, and the window search clears them the same
// way.
TEST_F(Recherche, DecocherAvantLaRecherche) {
    Versets({"Dieu", "rien", "Dieu"});
    for (int32_t i = 0; i < 3; i++) pVerset(i)->bCoche = 1;
    std::unique_ptr<cResultats> pSans(moteur.pCherche(&versets, pMotif("Dieu"), 0));
    for (int32_t i = 0; i < 3; i++) EXPECT_EQ(pVerset(i)->bCoche, 1);
    std::unique_ptr<cResultats> pAvec(moteur.pCherche(&versets, pMotif("Dieu"), 1));
    for (int32_t i = 0; i < 3; i++) EXPECT_EQ(pVerset(i)->bCoche, 0) << "retained or not";
    pVerset(1)->bCoche = 1;
    std::unique_ptr<cResultats> pPlage(moteur.pChercheSurPlage(&versets, pMotif("Dieu"), 1, 2));
    EXPECT_EQ(pVerset(1)->bCoche, 0);
}

// Both arguments null give two messages, the verse message first. One null argument gives one
// message. A width of 0 or below returns null and adds none.
TEST_F(Recherche, ArgumentsNulsMessageEtPasDeResultat) {
    cEnregistreurMessages messages;
    Versets({"Dieu"});
    EXPECT_EQ(moteur.pCherche(nullptr, nullptr, 0), nullptr);
    ASSERT_EQ(messages.aMessages.size(), 2u);
    EXPECT_EQ(messages.aMessages[0].sTexte, "Pas de verset.");
    EXPECT_EQ(messages.aMessages[0].sTitre, "ERREUR INTERNE RECHERCHE");
    EXPECT_EQ(messages.aMessages[0].uDrapeaux, static_cast<unsigned>(BOITE_OK));
    EXPECT_EQ(messages.aMessages[1].sTexte, "Pas de motif de recherche.");
    EXPECT_EQ(messages.aMessages[1].sTitre, "ERREUR INTERNE RECHERCHE");
    EXPECT_EQ(moteur.pCherche(&versets, nullptr, 0), nullptr);
    EXPECT_EQ(messages.aMessages.size(), 3u);
    std::unique_ptr<cMotifRecherche> pMotifGarde(pMotif("Dieu"));
    EXPECT_EQ(moteur.pCherche(nullptr, pMotifGarde.get(), 0), nullptr) << "the pattern stays the caller's";
    EXPECT_EQ(messages.aMessages.size(), 4u);
    EXPECT_EQ(moteur.pChercheSurPlage(&versets, pMotifGarde.get(), 0, 0), nullptr);
    EXPECT_EQ(moteur.pChercheSurPlage(&versets, pMotifGarde.get(), 0, -3), nullptr);
    EXPECT_EQ(messages.aMessages.size(), 4u) << "no run for a width of 0 or less, silently";
}

// The list reads A B C D E = Dieu, amour, Dieu, rien, amour. The window A B holds both words, so
// its two verses are kept and each adds 1 to the count of 2. "Dieu" is highlighted with 16 and
// "amour" with 8.
TEST_F(Recherche, PlageDeuxVersetsConsecutifs) {
    Versets({"Dieu", "amour", "Dieu", "rien", "amour"});
    std::unique_ptr<cResultats> pResultats(moteur.pChercheSurPlage(&versets, pMotif("Dieu amour"), 0, 2));
    EXPECT_EQ(sVersets(pResultats.get()), "1 2") << "A B kept; C D then D E fail";
    EXPECT_EQ(pResultats->pStats->iNombreOccurrences, 2);
    EXPECT_EQ(sRunsVerset(*pResultats, pVerset(0)), "(0,4,16)");
    EXPECT_EQ(sRunsVerset(*pResultats, pVerset(1)), "(0,5,8)");
}

// Verse 1 falls in a window that holds both words but has nothing of its own, so it is left out.
// The count of 4 is the two words of verse 2 and one word each in verses 3 and 4.
TEST_F(Recherche, PlageUnVersetSansRienNestPasGarde) {
    Versets({"rien", "Dieu amour", "Dieu", "amour"});
    std::unique_ptr<cResultats> pResultats(moteur.pChercheSurPlage(&versets, pMotif("Dieu amour"), 0, 3));
    EXPECT_EQ(sVersets(pResultats.get()), "2 3 4") << "windows never overlap once matched";
    EXPECT_EQ(pResultats->pStats->iNombreOccurrences, 4);
}

// A width of 50 over three verses still makes one window holding both words, where "rien" is not
// kept. With a width of 2, no pair of neighbours holds both words.
TEST_F(Recherche, PlagePlusLargeQueLaListe) {
    Versets({"Dieu", "rien", "amour"});
    std::unique_ptr<cResultats> pLarge(moteur.pChercheSurPlage(&versets, pMotif("Dieu amour"), 0, 50));
    EXPECT_EQ(sVersets(pLarge.get()), "1 3");
    std::unique_ptr<cResultats> pEtroite(moteur.pChercheSurPlage(&versets, pMotif("Dieu amour"), 0, 2));
    EXPECT_EQ(sVersets(pEtroite.get()), "");
    EXPECT_EQ(pEtroite->pStats->iNombreOccurrences, 0);
}

TEST_F(Recherche, PlageAvecSauf) {
    // An except keyword counts -1 in a verse that lacks the word: it is present
    // in the window as soon as one verse lacks the word, and it cancels one
    // occurrence in a verse's sum.
    Versets({"Dieu", "Dieu mal", "rien"});
    std::unique_ptr<cResultats> pSeul(moteur.pChercheSurPlage(&versets, pMotif("Dieu -mal"), 0, 1));
    EXPECT_EQ(sVersets(pSeul.get()), "") << "1: 1 - 1 = 0, not kept; 2: mal there; 3: no Dieu";
    EXPECT_EQ(pSeul->pStats->iNombreOccurrences, 0);
    std::unique_ptr<cResultats> pDeux(moteur.pChercheSurPlage(&versets, pMotif("Dieu -mal"), 0, 2));
    EXPECT_EQ(sVersets(pDeux.get()), "2 3") << "the window 2 3: rows (1, 0) and (0, -1)";
    // The kept verses sum to no occurrence: the -1 of verse 3 cancels the one "Dieu" of verse 2.
    EXPECT_EQ(pDeux->pStats->iNombreOccurrences, 0);
}

TEST_F(Recherche, TextesGardesSuiventLaListe) {
    std::vector<std::string> aTextes;
    // Only i = 7, 507 and 1007 get " Élu", which are verse numbers 8, 508 and 1008. Mode 3 matches
    // "élu" against "Élu" and "ÉLU", going by the expected results.
    for (int i = 0; i < 1500; i++) aTextes.push_back("verset " + std::to_string(i) + (i % 500 == 7 ? " Élu" : ""));
    for (const std::string &s : aTextes) versets.iAjoute(new cReference(0, 1, static_cast<uint16_t>(versets.iNombre() + 1), s.c_str()));
    cMotifRecherche *p = new cMotifRechercheETNonordonne();
    p->iInitialise("élu", 3, 1, 1, 1, 1, MOTIF_MOTS_CLES, 1, 0, 0);
    std::unique_ptr<cResultats> pPremier(moteur.pCherche(&versets, p, 0));
    EXPECT_EQ(sVersets(pPremier.get()), "8 508 1008");
    // After a search the engine holds memory for the texts of the list. OublieTextes brings it
    // back to 0.
    size_t uMemoire = moteur.uMemoireTextes();
    EXPECT_GT(uMemoire, 0u);

    // A verse added to the list is searched too: the kept texts are made again.
    versets.iAjoute(new cReference(0, 1, 1501, "ÉLU"));
    // A new pattern is made for the second search rather than reusing the first.
    p = new cMotifRechercheETNonordonne();
    p->iInitialise("élu", 3, 1, 1, 1, 1, MOTIF_MOTS_CLES, 1, 0, 0);
    std::unique_ptr<cResultats> pSecond(moteur.pCherche(&versets, p, 0));
    EXPECT_EQ(sVersets(pSecond.get()), "8 508 1008 1501");
    moteur.OublieTextes(&versets);
    EXPECT_EQ(moteur.uMemoireTextes(), 0u);
}

// A result made from a two-keyword pattern has a 2-item, 3-line header. Without a pattern the
// header has 1 item and 2 lines. The occurrence count is -1 until a search sets it. iAjouteVerset
// returns 1 for null or a non-verse object and 0 for a verse.
TEST_F(Recherche, ResultatsEtEntete) {
    std::unique_ptr<cResultats> pResultats(new cResultats(pMotif("Dieu amour")));
    EXPECT_EQ(pResultats->iType(), TYPE_RESULTATS);
    EXPECT_EQ(pResultats->iTailleBloc, 300);
    EXPECT_FALSE(pResultats->bProprietaire);
    EXPECT_EQ(pResultats->pEntete->iNombre(), 2);
    EXPECT_EQ(pResultats->pEntete->iNombreLignes(), 3);
    EXPECT_EQ(pResultats->pStats->iHauteur, 40);
    EXPECT_EQ(pResultats->pStats->iNombreOccurrences, -1);
    EXPECT_EQ(pResultats->iAjouteVerset(nullptr), 1);
    cChaine chaine("pas un verset");
    EXPECT_EQ(pResultats->iAjouteVerset(&chaine), 1);
    Versets({"Dieu"});
    EXPECT_EQ(pResultats->iAjouteVerset(pVerset(0)), 0);
    EXPECT_EQ(pResultats->iNombre(), 1);
    EXPECT_EQ(sEcrit(*pResultats->pEntete), "Dieu amour \n\n\n");

    std::unique_ptr<cResultats> pSansMotif(new cResultats(nullptr));
    EXPECT_EQ(pSansMotif->pEntete->iNombre(), 1);
    EXPECT_EQ(pSansMotif->pEntete->iNombreLignes(), 2);
    EXPECT_EQ(cRecherche().iType(), TYPE_RECHERCHE);
}

// Settings are read from the memory store when the engine is made and written back when it is
// destroyed. An empty store gives and stores the defaults 0 and 2, and 31227 read back falls to
// the default 2. The value set through Modifie, 31226, is what the destructor writes.
TEST(ReglagesRecherche, LusALaConstructionEcritsALaDestruction) {
    cMagasinMemoire magasin;
    {
        cRecherche sansRien;
        EXPECT_EQ(sansRien.pOptions->liValeur("Recherche - avec plage"), 0);
        EXPECT_EQ(sansRien.pOptions->liValeur("Recherche - étendue plage"), 2);
    }
    EXPECT_EQ(magasin.aEntiers["Recherche - avec plage"], 0);
    EXPECT_EQ(magasin.aEntiers["Recherche - étendue plage"], 2);

    magasin.aEntiers["Recherche - avec plage"] = 1;
    magasin.aEntiers["Recherche - étendue plage"] = 31227;  // out of range: the default
    {
        cRecherche moteur;
        EXPECT_EQ(moteur.pOptions->liValeur("Recherche - avec plage"), 1);
        EXPECT_EQ(moteur.pOptions->liValeur("Recherche - étendue plage"), 2);
        moteur.pOptions->Modifie("Recherche - étendue plage", 31226);
    }
    EXPECT_EQ(magasin.aEntiers["Recherche - étendue plage"], 31226);
    EXPECT_EQ(magasin.aEntiers["Recherche - avec plage"], 1);
}

TEST(Stats, LigneDeStatistiques) {
    // Each character is 8 units wide here, so a line's width is 8 times its length plus 1.
    cContexteLargeurFixe contexte(8);
    cStats stats;
    EXPECT_EQ(stats.iType(), TYPE_STATS);
    EXPECT_EQ(stats.iNombreLignes(), 2);
    EXPECT_STREQ(stats.szTexte, "");
    stats.iNombreOccurrences = 12;
    // Genre 1 names keywords and genres 2 and -1 name the expression. Counts of 0 and 1 take the
    // singular, and bOccurrences 0 drops the parentheses. A verse count of -1 keeps the previous
    // 7, and an occurrence count of -1 drops the count.
    struct {
        int32_t iVersets;
        int bOccurrences;
        int32_t iGenre;
        int32_t iOccurrences;
        const char *pszAttendu;
    } cas[] = {
        {0, 1, 1, 12, "Aucun verset trouvé."},
        {1, 0, 1, 12, "1 verset trouvé"},
        {1, 1, 1, 1, "1 verset trouvé (1 occurrence de mot clé)"},
        {7, 1, 2, 12, "7 versets trouvés (12 occurrences de l'expression)"},
        {7, 1, -1, 0, "7 versets trouvés (0 occurrence de l'expression)"},
        {-1, 1, 1, -1, "7 versets trouvés"},
    };
    for (auto c : cas) {
        stats.iNombreOccurrences = c.iOccurrences;
        EXPECT_TRUE(stats.bConstruitLigne(&contexte, c.iVersets, c.bOccurrences, c.iGenre));
        EXPECT_STREQ(stats.szTexte, c.pszAttendu);
        EXPECT_EQ(stats.iLargeur, 8 * static_cast<int32_t>(std::strlen(c.pszAttendu)) + 1);
        EXPECT_EQ(stats.iHauteur, 40);
    }
    EXPECT_EQ(stats.iNombreVersets, 7);
    // The last case set the genre to 1.
    EXPECT_EQ(stats.iGenreRecherche, 1);
    stats.iNombreOccurrences = 2000000000;
    stats.bConstruitLigne(&contexte, 2000000000, 1, 2);
    // Even with the largest counts the line stays within 84 bytes.
    EXPECT_LT(std::strlen(stats.szTexte), 84u);
    // Without a context, building fails and the width is set to 0.
    EXPECT_FALSE(stats.bConstruitLigne(nullptr, 1, 1, 1));
    EXPECT_EQ(stats.iLargeur, 0) << "measuring failed";
    EXPECT_EQ(sEcrit(stats), std::string(stats.szTexte) + "\n\n");
}
