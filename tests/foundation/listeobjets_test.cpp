/*
 * Tests cListeObjets, which stores objects in a chain of fixed-size blocks linked through pSuite.
 * It also tests the type-filtered and sorted string lists built on it. In the constructor's second
 * flag, 1 makes the list delete its objects and 0 leaves them alone. A first flag of 1 lets
 * nullptr in. cTemoin counts live instances so ownership can be checked. A long random run
 * compares every operation with a std::vector.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "foundation/intervalle.h"
#include "foundation/listedechaines.h"
#include "foundation/listeobjets.h"
#include "support/enregistreur.h"

namespace {

// An object that counts its live instances, to check ownership.
struct cTemoin : cObjet {
    // Counts constructions minus destructions across all tests, so each test's expected count
    // assumes earlier lists released their own objects.
    static int iVivants;
    int iValeur;
    explicit cTemoin(int i) : iValeur(i) { iVivants++; }
    ~cTemoin() override { iVivants--; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }
};
int cTemoin::iVivants = 0;

// Returns -1 for a missing entry, which no stored value (all zero or more) can be.
int iValeur(cListeObjets &liste, int32_t i) {
    cObjet *p = liste.pObjet(i);
    return p ? static_cast<cTemoin *>(p)->iValeur : -1;
}

// Every block but the last is full, and no continuation is empty.
void VerifieInvariants(cListeObjets &liste) {
    for (cListeObjets *pBloc = &liste; pBloc; pBloc = pBloc->pSuite) {
        ASSERT_LE(pBloc->iNombreBloc, pBloc->iTailleBloc);
        if (pBloc->pSuite) {
            ASSERT_EQ(pBloc->iNombreBloc, pBloc->iTailleBloc);
            ASSERT_GT(pBloc->pSuite->iNombreBloc, 0);
        }
    }
}

}  // namespace

TEST(ListeObjets, QuaranteCinqObjetsFontTroisBlocs) {
    // With 20 entries per block, 45 objects fill two blocks and leave 5 in a third.
    cListeObjets liste(0, 1);
    for (int i = 0; i < 45; i++) ASSERT_EQ(liste.iAjoute(new cTemoin(i)), 0);
    ASSERT_NE(liste.pSuite, nullptr);
    ASSERT_NE(liste.pSuite->pSuite, nullptr);
    EXPECT_EQ(liste.pSuite->pSuite->iNombreBloc, 5);
    EXPECT_EQ(liste.pSuite->pSuite->pSuite, nullptr);
    EXPECT_EQ(iValeur(liste, 44), 44);
    // Negative indexes count from the end: -1 is entry 44 and -45 is entry 0. Index 45 and -46
    // fall outside and give nullptr.
    EXPECT_EQ(iValeur(liste, -1), 44);
    EXPECT_EQ(liste.pObjet(45), nullptr);
    EXPECT_EQ(liste.pObjet(-46), nullptr);
    EXPECT_EQ(iValeur(liste, -45), 0);

    // Removing entry 0 shifts every later entry down across the blocks.
    ASSERT_EQ(liste.iSupprime(0), 0);
    EXPECT_EQ(liste.iNombre(), 44);
    for (int i = 0; i < 44; i++) EXPECT_EQ(iValeur(liste, i), i + 1);
    EXPECT_EQ(cTemoin::iVivants, 44);
    VerifieInvariants(liste);
}

TEST(ListeObjets, RetirerLeSeulObjetDuDernierBlocLeSupprime) {
    cListeObjets liste(0, 0);
    // The list only holds addresses. reserve stops the vector from reallocating and moving objects
    // the list points to.
    std::vector<cTemoin> objets;
    objets.reserve(41);
    for (int i = 0; i < 41; i++) objets.emplace_back(i);
    for (auto &o : objets) liste.iAjoute(&o);
    ASSERT_NE(liste.pSuite->pSuite, nullptr);
    // Entry 40 is alone in the third block, so removing it unlinks that block.
    EXPECT_EQ(liste.iRetire(40), 0);
    EXPECT_EQ(liste.pSuite->pSuite, nullptr);
    EXPECT_EQ(cTemoin::iVivants, 41) << "a list that does not own its objects never deletes them";
}

TEST(ListeObjets, InsertionsEtPositions) {
    cListeObjets liste(0, 1);
    EXPECT_EQ(liste.iInsere(-1, new cTemoin(7)), 0) << "on an empty list -1 appends";
    liste.Vide();
    for (int i = 0; i < 25; i++) liste.iAjoute(new cTemoin(i));
    // Position 20 is the start of the second block. Entries 20 to 24 move to 21 to 25.
    ASSERT_EQ(liste.iInsere(20, new cTemoin(100)), 0);
    ASSERT_EQ(liste.iNombre(), 26);
    for (int i = 0; i < 26; i++) EXPECT_EQ(iValeur(liste, i), i < 20 ? i : i == 20 ? 100 : i - 1);

    // On a non-empty list -1 inserts before the last entry, so 24 stays last and 200 sits just
    // before it.
    ASSERT_EQ(liste.iInsere(-1, new cTemoin(200)), 0);
    EXPECT_EQ(iValeur(liste, -2), 200);
    EXPECT_EQ(iValeur(liste, -1), 24);
    VerifieInvariants(liste);
}

TEST(ListeObjets, CodesDeRetraitEtRefusDuNul) {
    cEnregistreurMessages messages;
    cListeObjets liste(0, 1);
    for (int i = 0; i < 5; i++) liste.iAjoute(new cTemoin(i));
    // With five entries in a 20-entry block: -6 goes past the start (1), 5 is inside the block but
    // unused (2) and 25 is beyond the block (3).
    EXPECT_EQ(liste.iRetire(-6), 1);
    EXPECT_EQ(liste.iRetire(5), 2) << "unused part of the block";
    EXPECT_EQ(liste.iRetire(25), 3);

    // A list built without the first flag refuses nullptr with 999 and reports it under "ERREUR
    // INTERNE", and its count does not change.
    EXPECT_EQ(liste.iAjoute(nullptr), 999);
    EXPECT_EQ(liste.iInsere(0, nullptr), 999);
    ASSERT_EQ(messages.aMessages.size(), 2u);
    EXPECT_EQ(messages.aMessages[0].sTexte, "Ajout d'un NULL dans une liste d'objets");
    EXPECT_EQ(messages.aMessages[1].sTexte, "Insertion d'un NULL dans une liste d'objets");
    EXPECT_EQ(messages.aMessages[1].sTitre, "ERREUR INTERNE");
    EXPECT_EQ(liste.iNombre(), 5);

    cListeObjets accepteNul(1, 1);
    EXPECT_EQ(accepteNul.iAjoute(nullptr), 0);
    EXPECT_EQ(accepteNul.iNombre(), 1);
}

TEST(ListeObjets, RedimensionnementAvecEtSansTroncature) {
    cListeObjets liste(0, 1);
    // A block size of 1 is refused with -1. Other sizes return the new size.
    EXPECT_EQ(liste.iRedimensionne(1, 0), -1);
    EXPECT_EQ(liste.iRedimensionne(20, 0), 20);
    for (int i = 0; i < 10; i++) liste.iAjoute(new cTemoin(i));

    // Without truncation the ten entries are spread into blocks of 4 and stay in order.
    EXPECT_EQ(liste.iRedimensionne(4, 0), 4);
    EXPECT_EQ(liste.iNombre(), 10);
    for (int i = 0; i < 10; i++) EXPECT_EQ(iValeur(liste, i), i);
    VerifieInvariants(liste);

    // With truncation only three entries remain, and the owner list deletes the other seven.
    EXPECT_EQ(liste.iRedimensionne(3, 1), 3);
    EXPECT_EQ(liste.iNombre(), 3);
    EXPECT_EQ(cTemoin::iVivants, 3) << "truncation deletes the surplus of an owner list";
    EXPECT_EQ(iValeur(liste, 2), 2);
}

TEST(ListeObjets, AgrandirUnBlocSuiviLeRemplitDepuisSaSuite) {
    cListeObjets liste(0, 1);
    for (int i = 0; i < 30; i++) liste.iAjoute(new cTemoin(i));
    // Blocks of 20 and 10 become 25 and 5, the first taking five entries from its continuation so
    // that it stays full.
    EXPECT_EQ(liste.iRedimensionne(25, 0), 25);
    VerifieInvariants(liste);
    for (int i = 0; i < 30; i++) EXPECT_EQ(iValeur(liste, i), i);
}

TEST(ListeObjets, SuiteAleatoireComparéeAUnVecteur) {
    // A fixed seed makes any failure repeat with the same sequence.
    std::mt19937 alea(20261213);
    cListeObjets liste(0, 1);
    std::vector<int> modele;
    int iProchain = 0;
    for (int iPas = 0; iPas < 20000; iPas++) {
        const int iTotal = static_cast<int>(modele.size());
        // Out of ten draws: four append, two insert, three delete and one changes the block size.
        switch (alea() % 10) {
        case 0: case 1: case 2: case 3:
            ASSERT_EQ(liste.iAjoute(new cTemoin(iProchain)), 0);
            modele.push_back(iProchain++);
            break;
        case 4: case 5: {
            // Positions run from -1 to iTotal + 1. iReelle follows the list's rule: with iTotal 5,
            // -1 becomes 4 (before the last entry) and 6 becomes 5 (append). On an empty list -1
            // becomes 0.
            int iPosition = static_cast<int>(alea() % (iTotal + 3)) - 1;
            ASSERT_EQ(liste.iInsere(iPosition, new cTemoin(iProchain)), 0);
            int iReelle = iPosition < 0 ? std::max(0, iPosition + iTotal) : std::min(iPosition, iTotal);
            modele.insert(modele.begin() + iReelle, iProchain++);
            break;
        }
        case 6: case 7: case 8:
            if (iTotal > 0) {
                int iPosition = static_cast<int>(alea() % iTotal);
                // Half of the deletions use the negative form of the same position.
                if (alea() % 2) iPosition -= iTotal;
                ASSERT_EQ(liste.iSupprime(iPosition), 0);
                modele.erase(modele.begin() + (iPosition < 0 ? iPosition + iTotal : iPosition));
            }
            break;
        default: {
            // Block sizes from 2 to 41 without truncation must keep every entry.
            int iTaille = 2 + static_cast<int>(alea() % 40);
            ASSERT_EQ(liste.iRedimensionne(iTaille, 0), iTaille);
            break;
        }
        }
        ASSERT_EQ(liste.iNombre(), static_cast<int32_t>(modele.size()));
        ASSERT_EQ(cTemoin::iVivants, static_cast<int>(modele.size()));
        // Counts are checked at every step, while contents and block invariants are checked only
        // every 97 steps.
        if (iPas % 97 == 0) {
            VerifieInvariants(liste);
            for (size_t i = 0; i < modele.size(); i++) ASSERT_EQ(iValeur(liste, static_cast<int32_t>(i)), modele[i]);
        }
    }
    liste.Vide();
    EXPECT_EQ(cTemoin::iVivants, 0);
    EXPECT_EQ(liste.iNombre(), 0);
}

TEST(ListeObjetsTypes, AccepteSeulementLesTypesDemandes) {
    cEnregistreurMessages messages;
    cListeDeChaines chaines(0, 1);
    cIntervalle intervalle(0, 1);
    // A cIntervalle is not a type this list takes: -1, one message titled "Objet non inséré", and
    // nothing added.
    EXPECT_EQ(chaines.iAjoute(&intervalle), -1);
    ASSERT_EQ(messages.aMessages.size(), 1u);
    EXPECT_EQ(messages.aMessages[0].sTexte, "20");
    EXPECT_EQ(messages.aMessages[0].sTitre, "Objet non inséré");
    EXPECT_EQ(chaines.iNombre(), 0);

    EXPECT_EQ(chaines.iAccepteType(56), 1);
    EXPECT_EQ(chaines.iAccepteType(-1), 1);
    EXPECT_EQ(chaines.iAccepteType(55), 0);
}

TEST(ListeDeChaines, ChercheAvecEtSansCasse) {
    cListeDeChaines chaines(0, 1);
    // An empty list gives -1 and a missing key in a non-empty list gives -2. A second argument of
    // 1 makes the search case-sensitive, so "A" matches "a" only with 0.
    EXPECT_EQ(chaines.iCherche("a", 1), -1);
    chaines.iAjoute(new cChaine("b"));
    chaines.iAjoute(new cChaine("a"));
    EXPECT_EQ(chaines.iCherche("A", 0), 1);
    EXPECT_EQ(chaines.iCherche("A", 1), -2);
    EXPECT_EQ(chaines.iCherche("z", 0), -2);
}

TEST(ListeTrieeDeChaines, InsertionTrieeEtRechercheDichotomique) {
    cListeTrieeDeChaines triee(0, 1);
    EXPECT_EQ(triee.iCherche("a", 1), -1);
    // Insertion keeps byte order, which puts "B" before lowercase keys, and duplicates are kept.
    for (const char *psz : {"b", "a", "B", "a"}) ASSERT_EQ(triee.iAjoute(new cChaine(psz)), 0);
    const char *attendu[] = {"B", "a", "a", "b"};
    for (int i = 0; i < 4; i++) EXPECT_STREQ(triee.pChaine(i)->pszTexte(), attendu[i]);
    EXPECT_EQ(triee.iCherche("b", 1), 3);
    EXPECT_EQ(triee.iCherche("c", 1), -2);

    // Many keys across several blocks stay ordered and are all found.
    cListeTrieeDeChaines grande(0, 1);
    std::mt19937 alea(7);
    for (int i = 0; i < 500; i++) {
        char sz[16];
        // 500 random keys over several blocks, duplicates possible. The next lines check byte
        // order and find every 37th key with a case-sensitive search.
        std::snprintf(sz, sizeof sz, "k%05u", static_cast<unsigned>(alea() % 100000));
        grande.iAjoute(new cChaine(sz));
    }
    for (int i = 1; i < 500; i++) ASSERT_LE(std::strcmp(grande.pChaine(i - 1)->pszTexte(), grande.pChaine(i)->pszTexte()), 0);
    for (int i = 0; i < 500; i += 37) EXPECT_GE(grande.iCherche(grande.pChaine(i)->pszTexte(), 1), 0);
}
