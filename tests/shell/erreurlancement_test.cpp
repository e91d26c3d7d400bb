#include "shell/erreurlancement.h"

#include <gtest/gtest.h>

#include "support/enregistreur.h"

TEST(ErreurLancement, LegendeAvecLaCibleEtTexteSelonLeCode) {
    struct {
        long iCode;
        const char *pszTexte;
    } cas[] = {{2, "Fichier non trouvé."},
               {3, "Chemin non trouvé."},
               {31, "Il n'y a aucune application associée à cette extension de nom de fichier."},
               {32, "La librairie dynamique spécifiée n'a pas été trouvée."},
               {4, "4"},
               {33, "33"}};
    for (const auto &c : cas) {
        cEnregistreurMessages enregistreur;
        AfficheErreurLancement("Tessaradon-Dididororuv-Aide.htm", c.iCode);
        ASSERT_EQ(enregistreur.aMessages.size(), 1u) << c.iCode;
        EXPECT_EQ(enregistreur.aMessages[0].sTexte, c.pszTexte);
        EXPECT_EQ(enregistreur.aMessages[0].sTitre, "Erreur lancement Tessaradon-Dididororuv-Aide.htm");
        EXPECT_EQ(enregistreur.aMessages[0].uDrapeaux, static_cast<unsigned>(BOITE_OK));
    }
    for (long iCode : {2, 3, 5, 8, 11, 26, 27, 28, 29, 30, 31, 32}) EXPECT_NE(pszTexteErreurLancement(iCode), nullptr);
}
