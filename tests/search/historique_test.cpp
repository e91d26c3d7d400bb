/*
 * Tests `cHistorique`, the list of past search expressions. New expressions go to the front
 * without duplicates, and the oldest drop off when the list is full. The history is written to and
 * read from a preferences store under indexed keys. When reading, older key names are used as a
 * fallback, damaged entries are skipped, and a gap stops the reading. `Entrees` flattens a history
 * into a vector so that each test can compare the whole list at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/historique.h"
#include "settings/magasinreglages.h"
#include "settings/parametrelongint.h"
#include "settings/registrefichiers.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"
#include "search/magasinjournal.h"

namespace {


// Reads entries from index 0 until `pszEntree` returns null, which also marks the end of the list.
std::vector<std::string> Entrees(cHistorique &historique) {
    std::vector<std::string> as;
    for (int32_t i = 0; historique.pszEntree(i); i++) as.push_back(historique.pszEntree(i));
    return as;
}

}  // namespace

TEST(Historique, ChaqueExpressionUneFoisLaPlusRecenteEnTete) {
    cHistorique historique(1000);
    EXPECT_EQ(historique.iType(), TYPE_HISTORIQUE);
    EXPECT_EQ(historique.pszEntree(0), nullptr);
    for (const char *psz : {"Dieu", "amour", "Dieu", "dieu", "", "amour"}) historique.AjouteExpression(psz);
    // Re-adding an expression moves it to the front. Matching is case-sensitive ("dieu" and "Dieu"
    // are both kept), and the empty string counts as an entry.
    EXPECT_EQ(Entrees(historique), (std::vector<std::string>{"amour", "", "dieu", "Dieu"}));
    EXPECT_EQ(historique.pszEntree(-1), nullptr);
    EXPECT_EQ(historique.pszEntree(4), nullptr);

    // `iAjouteEnFin` appends at the end, does not duplicate an expression already present, and
    // returns 0 in both cases.
    EXPECT_EQ(historique.iAjouteEnFin("Dieu"), 0);
    EXPECT_EQ(historique.iAjouteEnFin("paix"), 0);
    EXPECT_EQ(Entrees(historique), (std::vector<std::string>{"amour", "", "dieu", "Dieu", "paix"}));
}

TEST(Historique, LaPlusAncienneSortQuandCEstPlein) {
    cHistorique historique(2);
    for (const char *psz : {"a", "b", "c"}) historique.AjouteExpression(psz);
    EXPECT_EQ(Entrees(historique), (std::vector<std::string>{"c", "b"}));
    // Re-adding "b" moves it ahead of "c", so adding "d" pushes out "c", the oldest.
    historique.AjouteExpression("b");
    historique.AjouteExpression("d");
    EXPECT_EQ(Entrees(historique), (std::vector<std::string>{"d", "b"}));
    // Overflowing entries are dropped; no further list is chained on.
    EXPECT_EQ(historique.pSuite, nullptr);
}

TEST(Historique, EcritEtRelitAvecLesAnciensNoms) {
    cMagasinJournal magasin;
    {
        cHistorique historique(1000);
        for (const char *psz : {"trois", "deux", "un"}) historique.AjouteExpression(psz);
        // Keys are written with the length first, then numbered from 000 with the most recent
        // expression first, so "un" lands at 000.
        EXPECT_EQ(historique.EcritHistorique(), 0);
    }
    EXPECT_EQ(magasin.asEcritures,
              (std::vector<std::string>{"Historique - Longueur maximale", "Historique - Mot Clé 000",
                                        "Historique - Mot Clé 001", "Historique - Mot Clé 002"}));
    EXPECT_EQ(magasin.aChaines["Historique - Mot Clé 000"], "un");

    // Index 3 under an older name, 4 empty (skipped, index used), 5 under the
    // other older name, then a gap: reading stops there.
    magasin.aChaines["Mot Clé 03"] = "quatre";
    magasin.aChaines["Historique - Mot Clé 004"] = "";
    magasin.aChaines["Mot-Clé 05"] = "cinq";
    magasin.aChaines["Historique - Mot Clé 007"] = "perdu";
    magasin.aChaines["Historique - Mot Clé 001"] = "un";  // a duplicate is kept once
    cHistorique relu(1000);
    EXPECT_EQ(relu.LitHistorique(), 0);
    // Index 000 and the duplicate "un" at 001 give one entry, and 002 gives "trois". 003 and 005
    // come from the older names, 004 is empty and skipped, and 006 is missing, so 007 is never
    // read.
    EXPECT_EQ(Entrees(relu), (std::vector<std::string>{"un", "trois", "quatre", "cinq"}));

    // A shorter maximum length stops the reading.
    magasin.aEntiers["Historique - Longueur maximale"] = 2;
    cHistorique court(1000);
    court.LitHistorique();
    EXPECT_EQ(Entrees(court), (std::vector<std::string>{"un", "trois"}));
    EXPECT_EQ(court.pLongueurMax->Valeur(), 2);
    // The maximum read from the store also limits later additions: "neuf" pushes out "trois".
    court.AjouteExpression("neuf");
    EXPECT_EQ(Entrees(court), (std::vector<std::string>{"neuf", "un"}));
}

TEST(Historique, UneLongueurHorsPlageRedevientLaValeurParDefaut) {
    cMagasinMemoire magasin;
    // A stored maximum of 1 is out of range, so the length falls back to the 1000 passed to the
    // constructor.
    magasin.aEntiers["Historique - Longueur maximale"] = 1;
    magasin.aChaines["Historique - Mot Clé 000"] = std::string(3000, 'x');
    cHistorique historique(1000);
    historique.LitHistorique();
    EXPECT_EQ(historique.pLongueurMax->Valeur(), 1000);
    ASSERT_NE(historique.pszEntree(0), nullptr);
    EXPECT_EQ(std::string(historique.pszEntree(0)).size(), 2047u) << "coupée à la taille du tampon";
}

TEST(Historique, UneEntreeEndommageeNeFaitPasPerdreLaSuite) {
    // Registry mode: entry 001 stored as a number, entry 002 too long for the
    // buffer. Each shows its box and is skipped; the entries after them are read.
    cDossierTemporaire dossier;
    cRegistreFichiers registre(dossier.Chemin("registre"));
    cMagasinReglages magasin(&registre, dossier.Chemin("absent.ini").c_str());
    magasin.bRegistre = 1;
    cMagasinPreferences *pPrecedent = pInstalleMagasinPreferences(&magasin);
    cEnregistreurMessages enregistreur;
    magasin.EcritChaine("Historique - Mot Clé 000", "un");
    magasin.EcritEntier("Historique - Mot Clé 001", 7);
    // An older name at the same index is not used when the current key exists but is damaged.
    magasin.EcritChaine("Mot Clé 01", "ancien nom de la même place");
    // 2048 characters plus the terminator exceed the buffer; in registry mode the entry is skipped
    // rather than cut as in the test above.
    magasin.EcritChaine("Historique - Mot Clé 002", std::string(2048, 'x').c_str());
    magasin.EcritChaine("Historique - Mot Clé 003", "quatre");
    cHistorique historique(1000);
    historique.LitHistorique();
    // The previous store is put back right after reading, before any assertion can end the test
    // with the temporary store still installed.
    pInstalleMagasinPreferences(pPrecedent);
    EXPECT_EQ(Entrees(historique), (std::vector<std::string>{"un", "quatre"}));
    ASSERT_EQ(enregistreur.aMessages.size(), 2u);
    EXPECT_EQ(enregistreur.aMessages[0].sTitre, "ERREUR INTERNE - Lecture d'un type de clé différent de REG_SZ");
    EXPECT_EQ(enregistreur.aMessages[1].sTitre, "ERREUR INTERNE - Lecture d'un SZ, taille à lire");
}
