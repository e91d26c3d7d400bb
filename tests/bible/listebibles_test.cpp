#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/dossiertemporaire.h"
#include "bible/labible.h"
#include "bible/listebibles.h"
#include "bible/petitebible.h"
#include "support/enregistreur.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder in the temporary directory, removed at the end.
std::string sBible(const char *pszLangue) {
    cEcrivainBible e = PetiteBible();
    e.Cartouche.sLangue = pszLangue;
    return e.sFichier();
}

}  // namespace

TEST(ListeBibles, CatalogueTrieParLangueEtNomsFiltres) {
    cDossierTemporaire dossier;
    dossier.Ecrit("a.kvx", sBible("Français"));
    dossier.Ecrit("B.KVX", sBible("English"));
    dossier.Ecrit("X.Kvx", sBible("Íslenska"));
    dossier.Ecrit("notes.txt", "rien");
    // Names that are not tried: a load would show messages.
    dossier.Ecrit(".kvx", "abîmé");
    dossier.Ecrit(".cache.kvx", "abîmé");
    dossier.Ecrit("x.kv", "abîmé");
    fs::create_directories(dossier.chemin / "Old.kvx");
    dossier.Ecrit("abime.kvx", "trop court");

    cEnregistreurMessages messages;
    cListeBibles bibles;
    std::string sDossier = dossier.chemin.string();
    EXPECT_EQ(iChercheBibles(&bibles, sDossier.c_str()), 0);
    ASSERT_EQ(bibles.iNombre(), 3);
    EXPECT_STREQ(bibles.pFichier(0)->pszTexte(), "English");
    EXPECT_STREQ(bibles.pFichier(0)->szFichier, "B.KVX");
    EXPECT_STREQ(bibles.pFichier(1)->pszTexte(), "Français");
    EXPECT_STREQ(bibles.pFichier(1)->szFichier, "a.kvx");
    EXPECT_STREQ(bibles.pFichier(2)->szFichier, "X.Kvx");
    EXPECT_EQ(bibles.pFichier(1)->pBible->bValide, 1);
    // Only the damaged Bible spoke.
    ASSERT_EQ(messages.aMessages.size(), 1u);
    EXPECT_EQ(messages.aMessages[0].sTexte, "Le fichier est trop court.");

    EXPECT_EQ(bibles.iChercheFichier("a.kvx", 1), 1);
    EXPECT_EQ(bibles.iChercheFichier("A.KVX", 1), -2);
    EXPECT_EQ(bibles.iChercheFichier("A.KVX", 0), 1);
    // Without the default file, entry 0 is current.
    EXPECT_EQ(iBibleInitiale(&bibles), 0);

    cListeBibles vide;
    EXPECT_EQ(vide.iChercheFichier("a.kvx", 0), -1);
    EXPECT_EQ(iBibleInitiale(&vide), -1);
    EXPECT_EQ(iBibleInitiale(nullptr), -1);
    EXPECT_EQ(iChercheBibles(&vide, (sDossier + "/absent").c_str()), 1);
    EXPECT_EQ(vide.iNombre(), 0);
}

TEST(ListeBibles, BibleParDefautEtVersionRequise) {
    cDossierTemporaire dossier;
    dossier.Ecrit("Tessaradon-Dididororuv.kvx", sBible("Français"));
    dossier.Ecrit("autre.kvx", sBible("Deutsch"));
    cEcrivainBible recente = PetiteBible();
    recente.Cartouche.aucVersionRequise[0] = 9;
    dossier.Ecrit("recente.kvx", recente.sFichier());

    cEnregistreurMessages messages;
    cListeBibles bibles;
    std::string sDossier = dossier.chemin.string();
    EXPECT_EQ(iChercheBibles(&bibles, sDossier.c_str()), 0);
    ASSERT_EQ(bibles.iNombre(), 2);
    EXPECT_EQ(iBibleInitiale(&bibles), 1);
    EXPECT_STREQ(bibles.pFichier(1)->szFichier, "Tessaradon-Dididororuv.kvx");
    ASSERT_EQ(messages.aMessages.size(), 1u);
    // Messages name the file as the loader was given it: the folder, "/", the name.
    EXPECT_EQ(messages.aMessages[0].sTitre, "ERREUR dans la lecture de la Bible: " + sDossier + "/recente.kvx");
}

// The default file is chosen wherever its language puts it in the catalogue,
// even where the order of languages breaks the order of file names.
TEST(ListeBibles, BibleParDefautHorsDeLOrdreDesNoms) {
    cDossierTemporaire dossier;
    dossier.Ecrit("KJV.kvx", sBible("English (King James Version)"));
    dossier.Ecrit("WEB.kvx", sBible("English (World English Bible)"));
    dossier.Ecrit("RV1909.kvx", sBible("Español (Reina-Valera 1909)"));
    dossier.Ecrit("Tessaradon-Dididororuv.kvx", sBible("Français (Segond 1910)"));

    cListeBibles bibles;
    std::string sDossier = dossier.chemin.string();
    ASSERT_EQ(iChercheBibles(&bibles, sDossier.c_str()), 0);
    ASSERT_EQ(bibles.iNombre(), 4);
    EXPECT_EQ(iBibleInitiale(&bibles), 3);
    EXPECT_EQ(bibles.iChercheFichier("tessaradon-dididororuv.KVX", 0), 3);
    EXPECT_EQ(bibles.iChercheFichier("tessaradon-dididororuv.KVX", 1), -2);
    EXPECT_EQ(bibles.iChercheFichier("WEB.kvx", 1), 1);
}

// A catalogue drawn from the headers alone: languages and order as when every
// Bible is loaded, each Bible loaded only when asked for; a text damaged behind
// a sound header is found then, and leaves the entry without a Bible.
TEST(ListeBibles, EntetesSeulsPuisChargementALaDemande) {
    cDossierTemporaire dossier;
    dossier.Ecrit("a.kvx", sBible("Français"));
    std::string sAbimee = sBible("English");
    sAbimee.back() ^= 0x01;  // the text section's CRC
    dossier.Ecrit("b.kvx", sAbimee);
    dossier.Ecrit("court.kvx", "trop court");

    cEnregistreurMessages messages;
    cListeBibles bibles;
    std::string sDossier = dossier.chemin.string();
    ASSERT_EQ(iChercheBibles(&bibles, sDossier.c_str(), 1), 0);
    ASSERT_EQ(bibles.iNombre(), 2);
    EXPECT_STREQ(bibles.pFichier(0)->pszTexte(), "English");
    EXPECT_STREQ(bibles.pFichier(1)->pszTexte(), "Français");
    EXPECT_EQ(bibles.pFichier(0)->pBible, nullptr);
    EXPECT_EQ(bibles.pFichier(1)->pBible, nullptr);
    ASSERT_EQ(messages.aMessages.size(), 1u);
    EXPECT_EQ(messages.aMessages[0].sTexte, "Le fichier est trop court.");

    EXPECT_EQ(bibles.pFichier(0)->iChargeBible(), 1);
    EXPECT_EQ(bibles.pFichier(0)->pBible, nullptr);
    EXPECT_EQ(messages.aMessages.back().sTexte.rfind("Le texte de la Bible est erroné", 0), 0u);
    ASSERT_EQ(bibles.pFichier(1)->iChargeBible(), 0);
    ASSERT_NE(bibles.pFichier(1)->pBible, nullptr);
    EXPECT_EQ(bibles.pFichier(1)->pBible->iNombre(), 11);
    EXPECT_EQ(bibles.pFichier(1)->iChargeBible(), 0);  // loaded once
}
