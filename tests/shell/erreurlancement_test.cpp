/*
 * Checks the message box shown when a document cannot be launched. It has a fixed caption, a text
 * chosen by the error code followed by a blank line and the target, and an OK button, and the
 * current language applies to both caption and text.
 */
#include "shell/erreurlancement.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/ihmlangue.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"

// A short caption that is never cut; the reason, then the target whole, so that
// the user can open a help page by hand.
TEST(ErreurLancement, LegendeCourteTexteSelonLeCodePuisLaCible) {
    struct {
        long iCode;
        const char *pszTexte;
    } cas[] = {{2, "Fichier non trouvé."},
               {3, "Chemin non trouvé."},
               {31, "Il n'y a aucune application associée à cette extension de nom de fichier."},
               {32, "La librairie dynamique spécifiée n'a pas été trouvée."},
               {4, "4"},
               {33, "33"}};
    const char *pszPage = "C:\\Program Files\\Tessaradon\\Tessaradon-Dididororuv-Aide.htm";
    for (const auto &c : cas) {
        cEnregistreurMessages enregistreur;
        // Codes with no text of their own, such as 4 and 33, show the number itself.
        AfficheErreurLancement(pszPage, c.iCode);
        ASSERT_EQ(enregistreur.aMessages.size(), 1u) << c.iCode;
        EXPECT_EQ(enregistreur.aMessages[0].sTexte, std::string(c.pszTexte) + "\n\n" + pszPage);
        EXPECT_EQ(enregistreur.aMessages[0].sTitre, "Erreur lancement");
        EXPECT_EQ(enregistreur.aMessages[0].uDrapeaux, static_cast<unsigned>(BOITE_OK));
    }
    // Each code in this list must have a text of its own.
    for (long iCode : {2, 3, 5, 8, 11, 26, 27, 28, 29, 30, 31, 32}) EXPECT_NE(pszTexteErreurLancement(iCode), nullptr);
}

TEST(ErreurLancement, DansLaLangueCourante) {
    cDossierTemporaire dossier;
    dossier.Ecrit("essai.lng", "[Tessaradon Dididororuv]\r\n5600=Launch error\r\n5601=File not found.\r\n");
    IHMLangue().ChargeFichier(dossier.Chemin("essai.lng").c_str());
    cEnregistreurMessages enregistreur;
    AfficheErreurLancement("page.htm", 2);
    // The default language is reloaded before the assertions, so a failure cannot leave the test
    // language loaded for later tests.
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
    ASSERT_EQ(enregistreur.aMessages.size(), 1u);
    EXPECT_EQ(enregistreur.aMessages[0].sTitre, "Launch error");
    EXPECT_EQ(enregistreur.aMessages[0].sTexte, "File not found.\n\npage.htm");
}
