#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/fluxcrlf.h"

TEST(FluxCRLF, ChaqueFinDeLigneDevientCRLF) {
    const char *pszChemin = "essai_fluxcrlf.txt";
    std::FILE *pFichier = pOuvreFichierCRLF(pszChemin);
    ASSERT_NE(pFichier, nullptr);
    std::fprintf(pFichier, "Dieu \n%s\n\n", "1 verset trouvé");
    std::fputs("fin", pFichier);
    std::fclose(pFichier);
    std::ifstream lu(pszChemin, std::ios::binary);
    std::stringstream contenu;
    contenu << lu.rdbuf();
    EXPECT_EQ(contenu.str(), "Dieu \r\n1 verset trouvé\r\n\r\nfin");
    std::remove(pszChemin);

    EXPECT_EQ(pOuvreFichierCRLF("dossier-absent/x.txt"), nullptr);
}
