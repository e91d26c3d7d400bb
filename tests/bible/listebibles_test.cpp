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

TEST(ListeBibles, BibleParDefautChercheeDansLOrdreDesLangues) {
    // The search halves the catalogue in its language order while comparing
    // file names: here the default file sorts before "z.kvx" by name but after
    // it by language, so it is missed and entry 0 becomes current.
    cDossierTemporaire dossier;
    dossier.Ecrit("z.kvx", sBible("English"));
    dossier.Ecrit("Tessaradon-Dididororuv.kvx", sBible("Français"));
    cListeBibles bibles;
    std::string sDossier = dossier.chemin.string();
    ASSERT_EQ(iChercheBibles(&bibles, sDossier.c_str()), 0);
    ASSERT_EQ(bibles.iNombre(), 2);
    EXPECT_STREQ(bibles.pFichier(1)->szFichier, "Tessaradon-Dididororuv.kvx");
    EXPECT_EQ(bibles.iChercheFichier("Tessaradon-Dididororuv.kvx", 0), -2);
    EXPECT_EQ(iBibleInitiale(&bibles), 0);
}
