/*
 * Checks ConstruitTitreFenetre, which writes the window title from the product name and version
 * that the message recorder supplies as system services.
 */
#include "shell/titrefenetre.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/enregistreur.h"

namespace {

struct sCasTitre {
    const char *pszNom;
    const char *pszVersion;
    const char *pszAttendu;
};

TEST(TitreFenetre, NomVersionEtSiteOuNomSeulSansInformationsDeVersion) {
    // A name and a version give the name, "v" with the version, a dash byte and the site. An empty
    // version gives the name alone, and an empty name gives the default name whatever the version.
    const sCasTitre aCas[] = {
        {"Dididororuv Tessaradon", "5.0.2", "Dididororuv Tessaradon v5.0.2 \x97 www.tessaradon.fr"},
        {"Autre Nom", "12.0.7", "Autre Nom v12.0.7 \x97 www.tessaradon.fr"},
        {"Dididororuv Tessaradon", "", "Dididororuv Tessaradon"},
        {"", "5.0.2", "Dididororuv Tessaradon"},
        {"", "", "Dididororuv Tessaradon"},
    };
    cEnregistreurMessages services;
    for (const sCasTitre &cas : aCas) {
        services.sNomProduit = cas.pszNom;
        services.sVersion = cas.pszVersion;
        char szTitre[256];  // 256 bytes
        ConstruitTitreFenetre(szTitre, sizeof(szTitre));
        EXPECT_STREQ(cas.pszAttendu, szTitre) << "nom '" << cas.pszNom << "', version '" << cas.pszVersion << "'";
    }
}

TEST(TitreFenetre, LeTiretEstLOctet97DeWindows1252) {
    cEnregistreurMessages services;
    char szTitre[256];  // 256 bytes
    ConstruitTitreFenetre(szTitre, sizeof(szTitre));
    const char *pszTiret = std::strstr(szTitre, " v5.0.2 ");
    ASSERT_NE(nullptr, pszTiret);
    // " v5.0.2 " is 8 bytes long, so index 8 is the dash that comes right after it.
    EXPECT_EQ(0x97, static_cast<unsigned char>(pszTiret[8]));
}

TEST(TitreFenetre, TamponTropPetitTronqueSansDeborder) {
    cEnregistreurMessages services;
    char szTitre[12];  // 12 bytes
    std::memset(szTitre, 'x', sizeof(szTitre));
    // A size of 8 leaves room for 7 characters and the terminator. Byte 8 keeps its 'x', showing
    // that nothing is written past the size given.
    ConstruitTitreFenetre(szTitre, 8);
    EXPECT_STREQ("Dididor", szTitre);
    EXPECT_EQ('x', szTitre[8]);
}

}  // namespace
