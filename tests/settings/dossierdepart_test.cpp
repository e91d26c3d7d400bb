#include "settings/dossierdepart.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/ihmlangue.h"
#include "support/dossiertemporaire.h"

// Once the start folder is retained, the program's own files are found there
// however the current directory moves (a save dialog may move it).
TEST(DossierDepart, LesFichiersDuProgrammeNeSuiventPasLeDossierCourant) {
    cDossierTemporaire depart, ailleurs;
    depart.Ecrit("langue.lng", "[Tessaradon Dididororuv]\r\nNOM=Essai\r\n5020=Last error\r\n");
    char szChemin[1024];
    {
        // Other tests follow the current directory again, even after a failure here.
        struct sOubli {
            ~sOubli() { OublieDossierDepart(); }
        } oubli;
        cDossierCourant courant(depart.chemin);
        RetientDossierDepart();
        cDossierCourant autre(ailleurs.chemin);
        CheminDepart("langue.lng", szChemin, sizeof szChemin);
        EXPECT_EQ(std::string(szChemin), depart.Chemin("langue.lng"));
        cIHMLangue langue("langue.lng");
        EXPECT_STREQ(langue.Libelle(5020), "Last error");
        CheminDepart(ailleurs.Chemin("x.lng").c_str(), szChemin, sizeof szChemin);
        EXPECT_EQ(std::string(szChemin), ailleurs.Chemin("x.lng")) << "un chemin absolu reste tel quel";
        OublieDossierDepart();
        CheminDepart("langue.lng", szChemin, sizeof szChemin);
        EXPECT_EQ(std::string(szChemin), ailleurs.Chemin("langue.lng")) << "sans dossier retenu : le dossier courant";
    }
    char szCourt[8];
    CheminDepart("C:\\aide.htm", szCourt, sizeof szCourt);
    EXPECT_STREQ(szCourt, "C:\\aide");
}
