/*
 * Exercises the settings store, which keeps integers and strings either in a registry key or in an
 * INI file, depending on its bRegistre flag. Each test builds a temporary folder, makes it the
 * current directory, roots a file-backed registry in it and attaches a recorder that collects the
 * boxes the store would show, so error paths are checked by their title, text and flags.
 * ChoisitMagasin sets bRegistre and bPremiereExecution from what it finds at startup. Tests that
 * skip it either write through the registry mode the store starts in or set bRegistre to 0 by hand
 * to use the INI file. Two helpers plant or probe values straight in the key, bypassing the store.
 */
#include "settings/magasinreglages.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "support/dossiertemporaire.h"
#include "settings/registrefichiers.h"
#include "support/enregistreur.h"

namespace {

// A registry whose key cannot be opened or created.
class cRegistreInaccessible : public cRegistreFichiers {
public:
    using cRegistreFichiers::cRegistreFichiers;
    // Refusing both creation and opening makes every store operation that needs the program's key
    // fail at its first step. The tests below see this as -1 or as a first run, each with one box
    // carrying the registry's error.
    int32_t iCreeCle(tCle, const char *, tCle *) override { return REGISTRE_ACCES_REFUSE; }
    int32_t iOuvreCle(tCle, const char *, tCle *) override { return REGISTRE_ACCES_REFUSE; }
};

// Members are built in declaration order, so the temporary folder exists before it becomes
// current. Any INI path the store derives from the current directory therefore falls inside it,
// and the file-backed registry under "registre" is isolated from every other test.
class Magasin : public testing::Test {
protected:
    cDossierTemporaire dossier;
    cDossierCourant courant{dossier.chemin};
    cRegistreFichiers registre{dossier.Chemin("registre")};
    // Collects the boxes the code under test would display, with their title, text and flags, in
    // aMessages.
    cEnregistreurMessages enregistreur;

    // A value written straight into the key, bypassing the store.
    void EcritBrut(const char *pszNom, uint32_t uType, const void *pDonnees, uint32_t uTaille) {
        cRegistre::tCle pCle = nullptr;
        // The helper is called several times in one test, so iCreeCle must also open an existing
        // key. A failing ASSERT here only returns from this void helper, and the calling test goes
        // on.
        ASSERT_EQ(0, registre.iCreeCle(nullptr, KVX_CLE_REGISTRE, &pCle));
        ASSERT_EQ(0, registre.iEcritValeur(pCle, pszNom, uType, pDonnees, uTaille));
        registre.FermeCle(pCle);
    }
    bool bValeurExiste(const char *pszNom) {
        cRegistre::tCle pCle = nullptr;
        // A key that cannot be opened counts as the value being absent, not as an error.
        if (registre.iOuvreCle(nullptr, KVX_CLE_REGISTRE, &pCle) != 0) return false;
        uint32_t uType = 0, uTaille = 0;
        // With a null data buffer only the type and size are asked for; a return of 0 is taken as
        // presence, whatever the value holds.
        const bool bExiste = registre.iLitValeur(pCle, pszNom, &uType, nullptr, &uTaille) == 0;
        registre.FermeCle(pCle);
        return bExiste;
    }
};

// Three starts in the same folder: with nothing yet, then with the key written by the first run,
// then with an empty INI file added beside it.
TEST_F(Magasin, ChoixAuDemarrage) {
    {
        cMagasinReglages magasin(&registre);
        // With neither key nor INI file, the registry is chosen and the run is flagged as the
        // first. The INI path is filled anyway, built from the current directory.
        magasin.ChoisitMagasin();
        EXPECT_EQ(1, magasin.bRegistre);
        EXPECT_EQ(1, magasin.bPremiereExecution);
        EXPECT_EQ((std::filesystem::current_path() / KVX_FICHIER_INI).string(), magasin.szCheminINI);
        // This write creates the program's key, which is what the second start finds.
        EXPECT_EQ(0, magasin.EcritEntier("Source", 1));
        EXPECT_TRUE(magasin.bCleExiste());
    }
    {
        cMagasinReglages magasin(&registre);
        magasin.ChoisitMagasin();
        EXPECT_EQ(1, magasin.bRegistre);
        // The key now exists, so this start is not a first run.
        EXPECT_EQ(0, magasin.bPremiereExecution);
    }
    // The INI file wins; the key stays untouched.
    dossier.Ecrit(KVX_FICHIER_INI, "");
    cMagasinReglages magasin(&registre);
    magasin.ChoisitMagasin();
    // An empty INI file is enough to select the file store and clear the first-run flag, even
    // though the key exists too.
    EXPECT_EQ(0, magasin.bRegistre);
    EXPECT_EQ(0, magasin.bPremiereExecution);
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

TEST_F(Magasin, CleTesteeComposantParComposant) {
    cMagasinReglages magasin(&registre);
    cRegistre::tCle pCle = nullptr;
    ASSERT_EQ(0, registre.iCreeCle(nullptr, "Software\\Tessaradon\\Autre", &pCle));
    registre.FermeCle(pCle);
    // A sibling under the same parent does not count: the path must exist down to the program's
    // own component.
    EXPECT_FALSE(magasin.bCleExiste());
    // Creating the program's own subkey, with nothing written in it, is enough for bCleExiste.
    ASSERT_EQ(0, registre.iCreeCle(nullptr, "Software\\Tessaradon\\Dididororuv", &pCle));
    registre.FermeCle(pCle);
    EXPECT_TRUE(magasin.bCleExiste());

    cRegistreInaccessible inaccessible(dossier.Chemin("autre"));
    cMagasinReglages sansLogiciel(&inaccessible);
    // When the key cannot be opened, ChoisitMagasin treats the run as a first one. It reports the
    // failure once, as an information box whose title carries the registry's error code.
    sansLogiciel.ChoisitMagasin();
    EXPECT_EQ(1, sansLogiciel.bPremiereExecution);
    ASSERT_EQ(1u, enregistreur.aMessages.size());
    EXPECT_EQ("Dernière erreur=5", enregistreur.aMessages[0].sTitre);
    EXPECT_EQ("Erreur systeme 5", enregistreur.aMessages[0].sTexte);
    EXPECT_EQ(static_cast<unsigned>(BOITE_ICONE_INFORMATION), enregistreur.aMessages[0].uDrapeaux);
}

TEST_F(Magasin, ValeursDuRegistre) {
    cMagasinReglages magasin(&registre);
    EXPECT_EQ(0, magasin.EcritEntier("Livre", -1));
    EXPECT_EQ(0, magasin.EcritChaine("Historique - Mot Clé 000", "Dieu amour"));
    // The sentinel 7 shows that a successful read overwrites the caller's variable.
    int32_t iValeur = 7;
    EXPECT_EQ(0, magasin.LitEntier("Livre", &iValeur));
    EXPECT_EQ(-1, iValeur);
    // 16 bytes hold the 10 characters of the value plus its terminator.
    char szTexte[16] = "";
    EXPECT_EQ(0, magasin.LitChaine("Historique - Mot Clé 000", szTexte, sizeof szTexte));
    EXPECT_STREQ("Dieu amour", szTexte);
    // Absent: silent, nothing read.
    iValeur = 7;
    // Unlike a value of the wrong type, a missing one returns REGISTRE_ABSENT silently and leaves
    // the caller's variable at 7.
    EXPECT_EQ(REGISTRE_ABSENT, magasin.LitEntier("Absent", &iValeur));
    EXPECT_EQ(7, iValeur);
    EXPECT_TRUE(enregistreur.aMessages.empty());

    // Stored with their NUL, as the registry holds strings.
    cRegistre::tCle pCle = nullptr;
    ASSERT_EQ(0, registre.iOuvreCle(nullptr, KVX_CLE_REGISTRE, &pCle));
    uint32_t uType = 0, uTaille = 0;
    EXPECT_EQ(0, registre.iLitValeur(pCle, "Historique - Mot Clé 000", &uType, nullptr, &uTaille));
    EXPECT_EQ(REGISTRE_TYPE_SZ, uType);
    // 11 bytes: the 10 characters of "Dieu amour" and the terminating NUL.
    EXPECT_EQ(11u, uTaille);
    EXPECT_EQ(0, registre.iLitValeur(pCle, "Livre", &uType, nullptr, &uTaille));
    EXPECT_EQ(REGISTRE_TYPE_DWORD, uType);
    // An integer is stored as a 4-byte DWORD, the negative -1 included.
    EXPECT_EQ(4u, uTaille);
    registre.FermeCle(pCle);
}

// A read that finds the wrong type or size shows its box and fails: the
// caller keeps its value.
TEST_F(Magasin, MauvaisTypeOuMauvaiseTaille) {
    cMagasinReglages magasin(&registre);
    // Each value is planted with a type or a size the store's readers reject. Given sizes include
    // the terminator where there is one, so "12" takes 3 bytes.
    EcritBrut("Entier en texte", REGISTRE_TYPE_SZ, "12", 3);
    EcritBrut("Entier court", REGISTRE_TYPE_DWORD, "\x01\x02", 2);
    EcritBrut("Texte en entier", REGISTRE_TYPE_DWORD, "\x01\x00\x00\x00", 4);
    // Ten digits plus NUL need 11 bytes, more than the 8-byte buffer the loop passes.
    EcritBrut("Texte long", REGISTRE_TYPE_SZ, "0123456789", 11);
    // Four bytes with no terminator; this one is read separately at the end.
    EcritBrut("Texte sans NUL", REGISTRE_TYPE_SZ, "abcd", 4);
    // pszTexte is the exact text the box must show for each case; for the two size cases it is the
    // stored byte count, 2 and 11.
    const struct {
        const char *pszNom;
        bool bEntier;
        const char *pszTexte, *pszTitre;
    } aCas[] = {
        {"Entier en texte", true, "1", "ERREUR INTERNE - Lecture d'un type de clé différent de REG_DWORD"},
        {"Entier court", true, "2", "ERREUR INTERNE - Lecture d'un DWORD, taille à lire"},
        {"Texte en entier", false, "4", "ERREUR INTERNE - Lecture d'un type de clé différent de REG_SZ"},
        {"Texte long", false, "11", "ERREUR INTERNE - Lecture d'un SZ, taille à lire"},
    };
    for (const auto &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        enregistreur.aMessages.clear();
        int32_t iValeur = 99;
        // The 8-byte buffer is filled with a 7-letter sentinel, so any partial write by a failed
        // string read would show.
        char szTexte[8] = "inchang";
        const int iResultat = cas.bEntier ? magasin.LitEntier(cas.pszNom, &iValeur)
                                          : magasin.LitChaine(cas.pszNom, szTexte, sizeof szTexte);
        EXPECT_NE(0, iResultat);
        EXPECT_EQ(99, iValeur);
        // Integer cases never pass the buffer, so this check only bites on the string cases, as
        // iValeur only does on the integer ones.
        EXPECT_STREQ("inchang", szTexte);
        ASSERT_EQ(1u, enregistreur.aMessages.size());
        EXPECT_EQ(cas.pszTexte, enregistreur.aMessages[0].sTexte);
        EXPECT_EQ(cas.pszTitre, enregistreur.aMessages[0].sTitre);
        // These internal errors use plain OK flags, unlike the information icon of a registry
        // access failure.
        EXPECT_EQ(static_cast<unsigned>(BOITE_OK), enregistreur.aMessages[0].uDrapeaux);
    }
    // A 4-byte string stored without NUL still reads back terminated into a 5-byte buffer, and the
    // read reports success.
    char szCourt[5] = "";
    EXPECT_EQ(0, magasin.LitChaine("Texte sans NUL", szCourt, sizeof szCourt));
    EXPECT_STREQ("abcd", szCourt);
}

TEST_F(Magasin, CleInaccessible) {
    cRegistreInaccessible inaccessible(dossier.Chemin("autre"));
    cMagasinReglages magasin(&inaccessible);
    int32_t iValeur = 3;
    char szTexte[4] = "abc";
    // Each of the four calls returns -1 and leaves the caller's data as it was. Each shows its own
    // box, whose title carries the registry's error.
    EXPECT_EQ(-1, magasin.LitEntier("Livre", &iValeur));
    EXPECT_EQ(-1, magasin.LitChaine("Langue - Courante", szTexte, sizeof szTexte));
    EXPECT_EQ(-1, magasin.EcritEntier("Livre", 1));
    EXPECT_EQ(-1, magasin.EcritChaine("Langue - Courante", "x"));
    EXPECT_EQ(3, iValeur);
    EXPECT_STREQ("abc", szTexte);
    // One box per call, four in all.
    ASSERT_EQ(4u, enregistreur.aMessages.size());
    for (const sMessage &message : enregistreur.aMessages) EXPECT_EQ("Dernière erreur=5", message.sTitre);
}

TEST_F(Magasin, ValeursDuFichierINI) {
    cMagasinReglages magasin(&registre);
    // Setting the flag by hand selects the INI file without going through ChoisitMagasin; writes
    // land in the in-memory content of pFichierINI.
    magasin.bRegistre = 0;
    EXPECT_EQ(0, magasin.EcritEntier("Livre", -1));
    EXPECT_EQ(0, magasin.EcritEntier("Grand", 2147483647));
    EXPECT_EQ(0, magasin.EcritChaine("Langue - Courante", "Anglais.lng"));
    // The content starts with the section header and lists keys in the order written, each line
    // ended by CRLF, with -1 and 2147483647 in decimal.
    EXPECT_EQ("[Dididororuv Tessaradon]\r\nLivre=-1\r\nGrand=2147483647\r\nLangue - Courante=Anglais.lng\r\n",
              std::string(magasin.pFichierINI->pszContenu));
    // Values planted straight in the file content, bypassing EcritEntier, to see how LitEntier
    // parses text.
    magasin.pFichierINI->EcritCle(KVX_SECTION_INI, "Trop grand", "99999999999999");
    magasin.pFichierINI->EcritCle(KVX_SECTION_INI, "Texte", " 12abc");
    // A number too large for 32 bits saturates at 2147483647, and " 12abc" yields its leading
    // digits, 12, after the space. A missing key returns 11 and keeps the caller's 55.
    const struct {
        const char *pszNom;
        int iResultat;
        int32_t iValeur;
    } aCas[] = {{"Livre", 0, -1}, {"Grand", 0, 2147483647}, {"Trop grand", 0, 2147483647},
                {"Texte", 0, 12}, {"Absent", 11, 55}};
    for (const auto &cas : aCas) {
        int32_t iValeur = 55;
        EXPECT_EQ(cas.iResultat, magasin.LitEntier(cas.pszNom, &iValeur)) << cas.pszNom;
        EXPECT_EQ(cas.iValeur, iValeur) << cas.pszNom;
    }
    // Marks the in-memory content as unchanged before the store is destroyed.
    magasin.pFichierINI->bContenuModifie = 0;
    // INI mode never wrote to the registry, so the key is still missing.
    EXPECT_FALSE(magasin.bCleExiste());
}

// The INI file stays the one of the directory the program started in, even
// when a dialog (the save-as dialog) has since moved the current directory.
TEST_F(Magasin, FichierINIEcritDansLeDossierDeDepart) {
    // An existing INI file holding Source=1 makes ChoisitMagasin pick the file store.
    dossier.Ecrit(KVX_FICHIER_INI, "[Dididororuv Tessaradon]\r\nSource=1\r\n");
    cMagasinReglages magasin(&registre);
    magasin.ChoisitMagasin();
    ASSERT_EQ(0, magasin.bRegistre);
    int32_t iSource = 0;
    EXPECT_EQ(0, magasin.LitEntier("Source", &iSource));
    EXPECT_EQ(1, iSource);
    EXPECT_EQ(0, magasin.EcritEntier("Source", 0));
    // Computed while the temporary folder is still current, as it was when the store made its
    // choice.
    const std::string sCheminDeDepart = (std::filesystem::current_path() / KVX_FICHIER_INI).string();
    std::filesystem::create_directory(dossier.chemin / "ailleurs");
    // Moves the current directory into a subfolder for the rest of the test, as the save-as dialog
    // would.
    cDossierCourant ailleurs(dossier.chemin / "ailleurs");
    // The save goes to the path fixed at choice time: nothing appears in "ailleurs", and the
    // starting folder's file now holds Source=0.
    EXPECT_EQ(0, magasin.pFichierINI->SauveSiCharge());
    EXPECT_FALSE(dossier.bExiste("ailleurs/" KVX_FICHIER_INI));
    EXPECT_EQ("[Dididororuv Tessaradon]\r\nSource=0\r\n", dossier.Lit(KVX_FICHIER_INI));
    EXPECT_EQ(sCheminDeDepart, magasin.szCheminINI);
}

TEST_F(Magasin, NettoyageEtReprise) {
    cMagasinReglages magasin(&registre);
    // Old-style names planted in the registry: two "Mot-Clé", two "Mot Clé" and one current
    // history name that must survive.
    for (const char *pszNom : {"Mot-Clé 00", "Mot-Clé 01", "Mot Clé 00", "Mot Clé 02", "Historique - Mot Clé 000"})
        magasin.EcritChaine(pszNom, "x");
    magasin.EcritEntier(KVX_ANCIEN_TOUTE_LA_BIBLE, 1);
    // In registry mode the value under the old name is copied to "Toujours Chercher dans toute la
    // Bible", and the old value is removed.
    magasin.ReprendAncienNom();
    int32_t iValeur = -1;
    EXPECT_EQ(0, magasin.LitEntier("Toujours Chercher dans toute la Bible", &iValeur));
    EXPECT_EQ(1, iValeur);
    EXPECT_FALSE(bValeurExiste(KVX_ANCIEN_TOUTE_LA_BIBLE));

    magasin.EcritEntier(KVX_ANCIEN_TOUTE_LA_BIBLE, 0);
    // With 2 as argument, both "Mot-Clé" values and "Mot Clé 00" go, while "Mot Clé 02" and the
    // history entry stay. The old Bible name, planted again just above, is removed too.
    magasin.NettoieAnciensNoms(2);
    EXPECT_FALSE(bValeurExiste("Mot-Clé 00"));
    EXPECT_FALSE(bValeurExiste("Mot-Clé 01"));
    EXPECT_FALSE(bValeurExiste("Mot Clé 00"));
    EXPECT_TRUE(bValeurExiste("Mot Clé 02"));
    EXPECT_TRUE(bValeurExiste("Historique - Mot Clé 000"));
    EXPECT_FALSE(bValeurExiste(KVX_ANCIEN_TOUTE_LA_BIBLE));
    EXPECT_TRUE(enregistreur.aMessages.empty());
    // A negative argument produces a single box titled "Erreur".
    magasin.NettoieAnciensNoms(-1);
    ASSERT_EQ(1u, enregistreur.aMessages.size());
    EXPECT_EQ("pHistorique est NULL", enregistreur.aMessages[0].sTexte);
    EXPECT_EQ("Erreur", enregistreur.aMessages[0].sTitre);

    // In INI mode the older value is carried over and left in place.
    cMagasinReglages ini(&registre);
    ini.bRegistre = 0;
    ini.EcritEntier(KVX_ANCIEN_TOUTE_LA_BIBLE, 0);
    ini.ReprendAncienNom();
    iValeur = -1;
    EXPECT_EQ(0, ini.LitEntier("Toujours Chercher dans toute la Bible", &iValeur));
    EXPECT_EQ(0, iValeur);
    ini.pFichierINI->bContenuModifie = 0;
}

TEST_F(Magasin, ChoixDeLaPremiereExecution) {
    cMagasinReglages magasin(&registre);
    magasin.ChoisitMagasin();
    ASSERT_EQ(1, magasin.bPremiereExecution);
    // BOUTON_PC_D_AUTRUI selects the INI file, and this choice alone writes nothing to the
    // registry.
    magasin.AppliqueChoixPremiereExecution(BOUTON_PC_D_AUTRUI);
    EXPECT_EQ(0, magasin.bRegistre);
    // Choosing the INI file leaves the registry untouched.
    EXPECT_FALSE(magasin.bCleExiste());
    // A code that behaves as neither button keeps the current choice and reports an internal error
    // box.
    magasin.AppliqueChoixPremiereExecution(2);
    EXPECT_EQ(0, magasin.bRegistre);
    ASSERT_EQ(1u, enregistreur.aMessages.size());
    EXPECT_EQ("Erreur de récupération du code de sortie", enregistreur.aMessages[0].sTexte);
    EXPECT_EQ("ERREUR INTERNE", enregistreur.aMessages[0].sTitre);
    // BOUTON_VOTRE_PC switches back to the registry.
    magasin.AppliqueChoixPremiereExecution(BOUTON_VOTRE_PC);
    EXPECT_EQ(1, magasin.bRegistre);
}

TEST_F(Magasin, EffacementDesPreferences) {
    cMagasinReglages magasin(&registre);
    magasin.EcritEntier("Source", 1);
    // Erasing removes the program's key and, once it is empty, its parent KVX_CLE_EDITEUR as well.
    EXPECT_EQ(0, magasin.EffacePreferences());
    EXPECT_FALSE(magasin.bCleExiste());
    cRegistre::tCle pCle = nullptr;
    EXPECT_EQ(REGISTRE_ABSENT, registre.iOuvreCle(nullptr, KVX_CLE_EDITEUR, &pCle));
    // A second erase fails with the standard box.
    EXPECT_EQ(REGISTRE_ABSENT, magasin.EffacePreferences());
    ASSERT_EQ(1u, enregistreur.aMessages.size());
    EXPECT_EQ("Dernière erreur=2", enregistreur.aMessages[0].sTitre);

    // "Software\Tessaradon" holding another key stays.
    magasin.EcritEntier("Source", 1);
    ASSERT_EQ(0, registre.iCreeCle(nullptr, "Software\\Tessaradon\\Autre", &pCle));
    registre.FermeCle(pCle);
    // The parent survives here because it still holds "Autre".
    EXPECT_EQ(0, magasin.EffacePreferences());
    EXPECT_EQ(0, registre.iOuvreCle(nullptr, KVX_CLE_EDITEUR, &pCle));
    registre.FermeCle(pCle);
}

}  // namespace
