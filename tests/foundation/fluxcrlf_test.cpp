#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/fluxcrlf.h"

TEST(FluxCRLF, ChaqueFinDeLigneDevientCRLF) {
    const std::string sChemin = (std::filesystem::temp_directory_path() / "kvx-essai-fluxcrlf.txt").string();
    const char *pszChemin = sChemin.c_str();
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
