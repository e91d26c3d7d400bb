/*
 * Checks the text file that EcritResultat writes for a search result. The file holds the
 * expression, a count line, each verse reference, then the program's closing lines, all with CRLF
 * line ends. A fixture puts the small Bible in a temporary folder before each test, and
 * sEnregistre runs a search and returns the file it writes. A failing write must return nonzero,
 * leave either no file or the old one, and report the path.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bible/petitebible.h"
#include "display/action.h"
#include "search/magasinjournal.h"
#include "search/modele.h"
#include "search/tables.h"
#include "support/disqueplein.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"
#include "shell/ecritresultat.h"

namespace {

class EcritureResultat : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    // Runs before each test so that every cModele built on the folder finds the Bible file.
    void SetUp() override { dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier()); }
    std::string sEnregistre(cModele &modele, const char *pszExpression) {
        std::snprintf(modele.szExpression, sizeof modele.szExpression, "%s", pszExpression);
        // Set before every search so that each one runs with mode 1, whatever the model held
        // before.
        modele.iModePliage = 1;
        EXPECT_EQ(modele.Lance(), LANCE_FAIT);
        EcritResultat(modele.pActionCourante->pResultats, modele.pNomsBible(modele.pActionCourante->iBible),
                      dossier.Chemin("resultat.txt").c_str());
        return dossier.Lit("resultat.txt");
    }

    cDossierTemporaire dossier;
    cMagasinMemoire magasin;
};

}  // namespace

TEST_F(EcritureResultat, LeFichierTelQuEnregistre) {
    cModele modele(dossier.chemin.string().c_str());
    const std::string sFin = "\r\nVeveduzozaz Evozadev v5.0.2\r\nwww.tessaradon.fr\r\n";
    // Three hits give the plural lines. One hit, below, gives the singular forms, and no hit gives
    // "Aucun verset trouvé." with no reference list.
    EXPECT_EQ(sEnregistre(modele, "terre"),
              "terre \r\n3 versets trouvés (3 occurrences de mot clé)\r\n\r\nGenèse 1:1\r\nGenèse 1:2\r\nGenèse 2:1\r\n" +
                  sFin);
    modele.bETLogique = 0;
    EXPECT_EQ(sEnregistre(modele, "David serviteur"),
              "David serviteur \r\n2 versets trouvés (2 occurrences de mot clé)\r\n\r\nPsaume 3:(sous-titre)\r\n"
              "Jude 1\r\n" + sFin)
        << "un fichier existant est remplacé";
    modele.bETLogique = 1;
    EXPECT_EQ(sEnregistre(modele, "Jude -miséricorde"),
              "Jude -miséricorde \r\n1 verset trouvé (1 occurrence de mot clé)\r\n\r\nJude 1\r\n" + sFin);
    EXPECT_EQ(sEnregistre(modele, "zzz"), "zzz \r\nAucun verset trouvé.\r\n\r\n" + sFin);
}

TEST_F(EcritureResultat, UnFichierQuiNePeutPasEtreEcritEstSignale) {
    cModele modele(dossier.chemin.string().c_str());
    const std::string sAncien = sEnregistre(modele, "terre");
    cEnregistreurMessages enregistreur;
    EXPECT_NE(EcritResultat(modele.pActionCourante->pResultats, nullptr, dossier.Chemin("absent/resultat.txt").c_str()),
              0);
    EXPECT_FALSE(dossier.bExiste("absent/resultat.txt"));
#ifndef _WIN32
    // A full disk: the file saved before stays whole, not cut mid-verse.
    {
        // While this object lives, writes fail as they would on a full disk. The write must report
        // failure and leave the earlier file unchanged.
        cDisquePlein plein(40);
        EXPECT_NE(EcritResultat(modele.pActionCourante->pResultats, nullptr, dossier.Chemin("resultat.txt").c_str()),
                  0);
    }
    EXPECT_EQ(dossier.Lit("resultat.txt"), sAncien);
    EXPECT_EQ(enregistreur.aMessages.size(), 2u);
#endif
    ASSERT_FALSE(enregistreur.aMessages.empty());
    EXPECT_NE(enregistreur.aMessages[0].sTexte.find(dossier.Chemin("absent/resultat.txt")), std::string::npos)
        << enregistreur.aMessages[0].sTexte;
}
