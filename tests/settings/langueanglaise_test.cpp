// The English language file as the program reads it: its name and version, its
// printf labels accepted (same conversions as the French defaults, otherwise
// the program would silently fall back to French), its escapes translated.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>

#include "settings/formatlibelle.h"
#include "settings/ihmlangue.h"

namespace {

class LangueAnglaise : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, IHMLangue().ChargeFichier(KVX_DOSSIER_LANGUES "/English.kvx.lng")); }
    void TearDown() override { IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT); }
};

TEST_F(LangueAnglaise, NomVersionEtTextes) {
    cIHMLangue &langue = IHMLangue();
    ASSERT_NE(nullptr, langue.pNomLangue);
    EXPECT_STREQ("English", langue.pNomLangue->pszTexte());
    EXPECT_STREQ("5.0.2", langue.szVersionRequise);
    EXPECT_STREQ("&Save...\tF2", langue.LibelleDefaut(1201, ""));
    EXPECT_STREQ("Official site: ", langue.LibelleDefaut(612, ""));
    EXPECT_STREQ("This Bible needs a more recent version of Dididororuv.\nThe latest version is available on the site ",
                 langue.LibelleDefaut(5208, ""));
    EXPECT_STREQ("Cancel", langue.LibelleDefaut(2, ""));
}

// Every label line of the file is read: none is dropped by the line parser
// (a stray quote, a bad escape), so the test of the numbers in use is enough.
TEST_F(LangueAnglaise, ChaqueLigneLue) {
    std::ifstream fichier(KVX_DOSSIER_LANGUES "/English.kvx.lng");
    int32_t iLignes = 0;
    for (std::string sLigne; std::getline(fichier, sLigne);)
        if (!sLigne.empty() && std::isdigit(static_cast<unsigned char>(sLigne[0]))) iLignes++;
    EXPECT_GT(iLignes, 150);
    EXPECT_EQ(iLignes, IHMLangue().iNombre());
}

TEST_F(LangueAnglaise, FormatsAcceptes) {
    char sz[200];
    iFormateLibelle(sz, sizeof sz, 5002, "%d versets trouvés", 12);
    EXPECT_STREQ("12 verses found", sz);
    iFormateLibelle(sz, sizeof sz, 5005, "%d occurrences de %s", 3, "keyword");
    EXPECT_STREQ("3 occurrences of keyword", sz);
    iFormateLibelle(sz, sizeof sz, 5004, "1 occurrence de %s", "the expression");
    EXPECT_STREQ("1 occurrence of the expression", sz);
    iFormateLibelle(sz, sizeof sz, 601, "Cette Bible est en %s.", "English");
    EXPECT_STREQ("This Bible is in English.", sz);
    iFormateLibelle(sz, sizeof sz, 602, "Elle a été générée le %s à %s.", "12/13/2026", "4:05:00");
    EXPECT_STREQ("It was generated on 12/13/2026 at 4:05:00.", sz);
    iFormateLibelle(sz, sizeof sz, 611, "Dididororuv Tessaradon version %s", "5.0.2");
    EXPECT_STREQ("Dididororuv Tessaradon version 5.0.2", sz);
    iFormateLibelle(sz, sizeof sz, 5031, "NT-Livre %d", 27);
    EXPECT_STREQ("NT-Book 27", sz);
}

}  // namespace
