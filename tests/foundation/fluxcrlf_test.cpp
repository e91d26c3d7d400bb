/*
 * Checks that pOuvreFichierCRLF returns a stream in which every "\n" written by fprintf or fputs
 * reaches the file as CRLF. A path inside a missing folder gives nullptr.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/fluxcrlf.h"
#include "support/dossiertemporaire.h"

TEST(FluxCRLF, ChaqueFinDeLigneDevientCRLF) {
    cDossierTemporaire dossier;
    const std::string sChemin = dossier.Chemin("essai.txt");
    const char *pszChemin = sChemin.c_str();
    std::FILE *pFichier = pOuvreFichierCRLF(pszChemin);
    ASSERT_NE(pFichier, nullptr);
    std::fprintf(pFichier, "Dieu \n%s\n\n", "1 verset trouvé");
    std::fputs("fin", pFichier);
    std::fclose(pFichier);
    // Read in binary so no translation hides the bytes actually written.
    std::ifstream lu(pszChemin, std::ios::binary);
    std::stringstream contenu;
    contenu << lu.rdbuf();
    EXPECT_EQ(contenu.str(), "Dieu \r\n1 verset trouvé\r\n\r\nfin");

    EXPECT_EQ(pOuvreFichierCRLF("dossier-absent/x.txt"), nullptr);
}
