/*
 * Tests the foundation string types. It checks that the compiler stores source literals as single
 * Windows-1252 bytes, which the other checks rely on. It covers cChaine building from a count,
 * concatenation and punctuation removal driven by the program-wide aiPonctuation table. It also
 * checks the return codes of cProprietesChaine::iFixePlage and the eleven position codes of
 * cIntervalle::iCompare.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/chaine.h"
#include "foundation/intervalle.h"
#include "foundation/proprieteschaine.h"
#include "foundation/tablescaracteres.h"

TEST(Encodage, LesLitterauxSontCompilesEnWindows1252) {
    const char *pszTexte = "é—«";
    ASSERT_EQ(std::strlen(pszTexte), 3u);
    // Each accented character is one byte: 0xE9, 0x97 and 0xAB.
    EXPECT_EQ(static_cast<unsigned char>(pszTexte[0]), 0xE9);
    EXPECT_EQ(static_cast<unsigned char>(pszTexte[1]), 0x97);
    EXPECT_EQ(static_cast<unsigned char>(pszTexte[2]), 0xAB);
}

TEST(Chaine, ConstructionCompteeCompleteParDesNUL) {
    cChaine chaine("abc", 6);
    const char attendu[7] = {'a', 'b', 'c', 0, 0, 0, 0};
    // A count larger than the text pads with NUL up to the count. Comparing seven bytes also
    // checks the terminator after the six counted ones.
    EXPECT_EQ(std::memcmp(chaine.pszTexte(), attendu, 7), 0);

    cChaine tronquee("abcdef", 2);
    EXPECT_STREQ(tronquee.pszTexte(), "ab");
    // A count shorter than the text truncates it, and this string's key is the same pointer as its
    // text.
    EXPECT_EQ(tronquee.pszTexte(), tronquee.pszCle());
}

TEST(Chaine, ConcateneA) {
    cChaine chaine("monde");
    char szDestination[16] = "bonjour ";
    EXPECT_STREQ(chaine.pszConcateneA(szDestination), "bonjour monde");
}

TEST(Chaine, SupprimePonctuationSuitLaTable) {
    // The table is program-wide: set it for the test and put it back after.
    int32_t aiSauvegarde[256];
    // Saves the global table and clears it; it is copied back at the end so later tests see the
    // original.
    std::memcpy(aiSauvegarde, aiPonctuation, sizeof aiPonctuation);
    std::memset(aiPonctuation, 0, sizeof aiPonctuation);

    cChaine intacte("a,b");
    EXPECT_STREQ(intacte.SupprimePonctuation(), "a,b") << "an empty table removes nothing";

    // Bytes marked 1 are removed while spaces stay: "L'homme, dit-il." becomes "Lhomme ditil".
    for (unsigned char c : {',', '.', '\'', '-'}) aiPonctuation[c] = 1;
    cChaine phrase("L'homme, dit-il.");
    EXPECT_STREQ(phrase.SupprimePonctuation(), "Lhomme ditil");
    cChaine seulementPonctuation(",.-'");
    EXPECT_STREQ(seulementPonctuation.SupprimePonctuation(), "");

    std::memcpy(aiPonctuation, aiSauvegarde, sizeof aiPonctuation);
}

TEST(ProprietesChaine, FixePlageEtSesRefus) {
    cProprietesChaine cellules(10, 7);
    struct {
        int32_t iDebut, iLongueur;
        int iResultat;
    } cas[] = {{0, 10, 0}, {10, 0, 1}, {-1, 1, 1}, {0, 11, 2}, {0, -1, 2}, {1, 10, 3}};
    for (auto c : cas) EXPECT_EQ(cellules.iFixePlage(c.iDebut, c.iLongueur, 3), c.iResultat) << c.iDebut << "," << c.iLongueur;
    for (int i = 0; i < 10; i++) EXPECT_EQ(cellules.auCellules[i], 3u);
    EXPECT_EQ(cellules.iFin, 10);

    // A zero-length range at 4 succeeds, moves iFin back to 4 and leaves cell 4 as it was.
    EXPECT_EQ(cellules.iFixePlage(4, 0, 9), 0);
    EXPECT_EQ(cellules.iFin, 4);
    EXPECT_EQ(cellules.auCellules[4], 3u);

    cProprietesChaine vide(0, 1);
    EXPECT_EQ(vide.auCellules, nullptr);
    EXPECT_EQ(vide.iFixePlage(0, 0, 1), 1);
}

TEST(Intervalle, LesOnzeCodes) {
    // Each case sets another interval against 10..19. Entirely before gives 1, even (9,1) that
    // ends just before 10. Identical gives 6, and starting at 20 or later gives 11.
    cIntervalle a(10, 10);  // 10 .. 19
    struct {
        int32_t iDebut, iLongueur;
        int iCode;
    } cas[] = {{2, 5, 1},   {5, 10, 2},  {5, 15, 3},  {5, 20, 4},  {10, 5, 5},  {10, 10, 6},
               {10, 12, 7}, {12, 3, 8},  {12, 8, 9},  {12, 10, 10}, {20, 3, 11}, {9, 1, 1}};
    for (auto c : cas) EXPECT_EQ(a.iCompare(cIntervalle(c.iDebut, c.iLongueur)), c.iCode) << c.iDebut << "+" << c.iLongueur;

    cIntervalle avant(0, 10), apres(10, 5);
    // Touching intervals, 0..9 and 10..14, give 11 one way and 1 the other, so neither counts as
    // overlapping.
    EXPECT_EQ(avant.iCompare(apres), 11);
    EXPECT_EQ(apres.iCompare(avant), 1);
}
