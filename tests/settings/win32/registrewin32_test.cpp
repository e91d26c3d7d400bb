/*
 * Tests the registry-backed settings store under HKEY_CURRENT_USER. The test key is erased before
 * and after every test, so each one starts as a first run. Values are checked by reading the
 * registry directly: their names, their types and their byte sizes. Full rebuilds through
 * cMoteurGraphique then check that every option reads back equal. Other tests cover values of the
 * wrong type or size, the renaming and clean-up of old names, erasing the preferences, and moving
 * between the registry and the INI file, which is looked for in a temporary folder.
 */
#include "settings/win32/registrewin32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/dossiertemporaire.h"
#include "settings/ihmlangue.h"
#include "settings/optionsmodele.h"
#include "settings/parametrelongint.h"
#include "shell/moteurgraphique.h"
#include "support/enregistreur.h"

namespace {

// The tests use the program's own key of the private prefix and remove it
// (and its parent) before and after.
void EffaceCles() {
    // Return codes are ignored, so clearing works the same whether or not the keys exist.
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tessaradon");
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Tessaradon");
}

bool bCleExiste(const char *pszChemin) {
    HKEY hCle = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, pszChemin, 0, KEY_READ, &hCle) != ERROR_SUCCESS) return false;
    RegCloseKey(hCle);
    return true;
}

struct sValeur {
    DWORD uType = 0;
    DWORD uTaille = 0;
    std::string sOctets;
    bool bPresente = false;
};

// Returns bPresente false when the key or the value is missing, or when the value does not fit the
// 512-byte buffer. uTaille goes in as the buffer size and comes back as the size of the stored
// data.
sValeur valeurRegistre(const char *pszNom) {
    sValeur valeur;
    HKEY hCle = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Tessaradon\\Dididororuv", 0, KEY_READ, &hCle) != ERROR_SUCCESS)
        return valeur;
    char aOctets[512];
    valeur.uTaille = sizeof aOctets;
    valeur.bPresente = RegQueryValueExA(hCle, pszNom, nullptr, &valeur.uType, reinterpret_cast<BYTE *>(aOctets),
                                        &valeur.uTaille) == ERROR_SUCCESS;
    if (valeur.bPresente) valeur.sOctets.assign(aOctets, valeur.uTaille);
    RegCloseKey(hCle);
    return valeur;
}

class cModeleEssai : public cSauvegardeModele {
public:
    // Saving the model writes all of its options. This is how SauveTout, once the model is
    // registered, puts the model's values into the registry.
    void Sauve() override { Options.EcritTout(); }
    cOptionsModele Options;
};

// Moves each parameter to its maximum, or to its minimum when the default already equals the
// maximum. Any parameter whose bounds differ therefore ends up off its default, so a read that
// silently fell back to the default would be caught. Every entry in the list must be a
// cParametreLongInt.
void ChangeTout(cListeParametres &liste) {
    for (int32_t i = 0; i < liste.iNombre(); i++) {
        auto *pParametre = static_cast<cParametreLongInt *>(liste.pParametre(i));
        pParametre->ChangeValeur(pParametre->liDefaut == pParametre->liMaximum ? pParametre->liMinimum
                                                                              : pParametre->liMaximum);
    }
}

class RegistreWindows : public testing::Test {
protected:
    void SetUp() override { EffaceCles(); }
    void TearDown() override { EffaceCles(); }

    // Any INI file the store creates is looked for in this temporary folder, so the tests never
    // touch the real settings file.
    cDossierTemporaire dossier;
    cDossierCourant courant{dossier.chemin};
    cEnregistreurMessages enregistreur;
};

// Every option written through the registry has the exact name and type
// there, and reads back equal after everything is rebuilt.
TEST_F(RegistreWindows, AllerRetourNomsEtTypes) {
    cModeleEssai modele;
    ChangeTout(modele.Options);
    ChangeTout(modele.Options.OptionsPressePapiers);
    {
        // With the keys erased, the engine starts in registry mode and as a first run. The program
        // key is not created until something is saved.
        cMoteurGraphique moteur(&RegistreWin32(), nullptr);
        EXPECT_EQ(1, moteur.Magasin.bRegistre);
        EXPECT_EQ(1, moteur.Magasin.bPremiereExecution);
        EXPECT_FALSE(bCleExiste("Software\\Tessaradon\\Dididororuv"));
        ChangeTout(*moteur.pOptionsMG);
        moteur.InscritModele(&modele);
        moteur.SauveTout();
    }
    cListeParametres *apListes[] = {&modele.Options, &modele.Options.OptionsPressePapiers};
    cOptionsMG optionsMG;
    // ChangeTout is deterministic, so a fresh cOptionsMG changed the same way holds the values the
    // engine's own options were saved with.
    ChangeTout(optionsMG);
    for (cListeParametres *pListe : {apListes[0], apListes[1], static_cast<cListeParametres *>(&optionsMG)}) {
        for (int32_t i = 0; i < pListe->iNombre(); i++) {
            auto *pParametre = static_cast<cParametreLongInt *>(pListe->pParametre(i));
            SCOPED_TRACE(pParametre->szNom);
            const sValeur valeur = valeurRegistre(pParametre->szNom);
            ASSERT_TRUE(valeur.bPresente);
            EXPECT_EQ(static_cast<DWORD>(REG_DWORD), valeur.uType);
            // Every integer option must be a REG_DWORD of exactly 4 bytes holding the parameter's
            // value.
            ASSERT_EQ(4u, valeur.uTaille);
            int32_t iStockee;
            memcpy(&iStockee, valeur.sOctets.data(), 4);
            EXPECT_EQ(pParametre->Valeur(), iStockee);
        }
    }
    const sValeur langue = valeurRegistre("Langue - Courante");
    ASSERT_TRUE(langue.bPresente);
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), langue.uType);
    const std::string sFichierLangue = IHMLangue().pFichierCourant ? IHMLangue().pFichierCourant->pszTexte() : "";
    // The language is stored as REG_SZ, and the stored bytes include the terminating NUL.
    EXPECT_EQ(sFichierLangue + std::string(1, '\0'), langue.sOctets);
    EXPECT_TRUE(bCleExiste("Software\\Tessaradon\\Dididororuv"));

    cMoteurGraphique moteur(&RegistreWin32(), nullptr);
    // The key now exists, so the second engine is not a first run. The fresh lists must read back
    // every changed value.
    EXPECT_EQ(0, moteur.Magasin.bPremiereExecution);
    cOptionsMG optionsLues;
    optionsLues.LitTout();
    cOptionsModele modeleLu;
    modeleLu.LitTout();
    for (int32_t i = 0; i < optionsMG.iNombre(); i++)
        EXPECT_EQ(static_cast<cParametreLongInt *>(optionsMG.pParametre(i))->Valeur(), optionsLues.liValeur(optionsMG.pParametre(i)->szNom));
    for (int32_t i = 0; i < modele.Options.iNombre(); i++)
        EXPECT_EQ(static_cast<cParametreLongInt *>(modele.Options.pParametre(i))->Valeur(),
                  modeleLu.liValeur(modele.Options.pParametre(i)->szNom));
    for (int32_t i = 0; i < modele.Options.OptionsPressePapiers.iNombre(); i++)
        EXPECT_EQ(static_cast<cParametreLongInt *>(modele.Options.OptionsPressePapiers.pParametre(i))->Valeur(),
                  modeleLu.OptionsPressePapiers.liValeur(modele.Options.OptionsPressePapiers.pParametre(i)->szNom));
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

TEST_F(RegistreWindows, ValeurDUnAutreTypeOuDUneAutreTaille) {
    cMagasinReglages magasin(&RegistreWin32());
    // Writing "Action Démarrage" as a string both creates the program key, opened next, and gives
    // that option a type other than REG_DWORD. "Court" is a REG_DWORD of only 2 bytes.
    EXPECT_EQ(0, magasin.EcritChaine("Action Démarrage", "2"));
    HKEY hCle = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Tessaradon\\Dididororuv", 0, KEY_WRITE, &hCle));
    const BYTE aucCourt[2] = {1, 0};
    RegSetValueExA(hCle, "Court", 0, REG_DWORD, aucCourt, 2);
    RegCloseKey(hCle);

    cOptionsMG options;
    // The store is installed only around LitTout, and the previous one is put back right after.
    cMagasinPreferences *pPrecedent = pInstalleMagasinPreferences(&magasin);
    options.LitTout();
    pInstalleMagasinPreferences(pPrecedent);
    // The wrongly typed value leaves the option at 1 and records one internal error whose text is
    // that value.
    EXPECT_EQ(1, options.liValeur("Action Démarrage"));
    ASSERT_EQ(1u, enregistreur.aMessages.size());
    EXPECT_EQ("1", enregistreur.aMessages[0].sTexte);
    EXPECT_EQ("ERREUR INTERNE - Lecture d'un type de clé différent de REG_DWORD", enregistreur.aMessages[0].sTitre);
    int32_t iValeur = 9;
    // The 2-byte DWORD makes LitEntier fail, leave the target untouched at 9 and record a size
    // error. A missing value only returns ERROR_FILE_NOT_FOUND and records nothing, so two
    // messages remain.
    EXPECT_NE(0, magasin.LitEntier("Court", &iValeur));
    EXPECT_EQ(9, iValeur);
    EXPECT_EQ("ERREUR INTERNE - Lecture d'un DWORD, taille à lire", enregistreur.aMessages.back().sTitre);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, magasin.LitEntier("Absente", &iValeur));
    EXPECT_EQ(2u, enregistreur.aMessages.size());
}

TEST_F(RegistreWindows, AnciensNoms) {
    cMagasinReglages magasin(&RegistreWin32());
    for (const char *pszNom : {"Mot-Clé 00", "Mot Clé 01", "Mot Clé 05"}) magasin.EcritChaine(pszNom, "x");
    magasin.EcritEntier(KVX_ANCIEN_TOUTE_LA_BIBLE, 1);
    // The first-run choice is expected to move the old whole-Bible entry to its new name as a
    // REG_DWORD and remove the old name.
    magasin.AppliqueChoixPremiereExecution(BOUTON_VOTRE_PC);
    const sValeur reprise = valeurRegistre("Toujours Chercher dans toute la Bible");
    ASSERT_TRUE(reprise.bPresente);
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), reprise.uType);
    EXPECT_FALSE(valeurRegistre(KVX_ANCIEN_TOUTE_LA_BIBLE).bPresente);
    // With 3, the two old keyword names below 05 must be removed and "Mot Clé 05" kept.
    magasin.NettoieAnciensNoms(3);
    EXPECT_FALSE(valeurRegistre("Mot-Clé 00").bPresente);
    EXPECT_FALSE(valeurRegistre("Mot Clé 01").bPresente);
    EXPECT_TRUE(valeurRegistre("Mot Clé 05").bPresente);
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

TEST_F(RegistreWindows, EffacementEtChangementDeMagasin) {
    {
        cMoteurGraphique moteur(&RegistreWin32(), nullptr);
        moteur.SauveTout();
        EXPECT_TRUE(moteur.Magasin.bCleExiste());
        // A sibling key under the parent shows that erasing the preferences removes only the
        // program's own key, not the shared parent.
        HKEY hAutre = nullptr;
        RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Tessaradon\\Autre", 0, nullptr, 0, KEY_WRITE, nullptr, &hAutre,
                        nullptr);
        RegCloseKey(hAutre);
        EXPECT_EQ(0, moteur.Magasin.EffacePreferences());
        EXPECT_FALSE(bCleExiste("Software\\Tessaradon\\Dididororuv"));
        EXPECT_TRUE(bCleExiste("Software\\Tessaradon"));
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Tessaradon\\Autre");

        moteur.SauveTout();
        // With the sibling gone, switching to INI mode must remove the parent key as well and
        // write the INI file.
        moteur.ChangeMagasin(0);
        EXPECT_FALSE(bCleExiste("Software\\Tessaradon"));
        EXPECT_TRUE(dossier.bExiste(KVX_FICHIER_INI));
    }
    // The INI file now chooses the INI mode; the registry stays untouched.
    {
        cMoteurGraphique moteur(&RegistreWin32(), nullptr);
        EXPECT_EQ(0, moteur.Magasin.bRegistre);
        // The INI file alone makes the next engine start in INI mode. Switching back to the
        // registry deletes the file and writes "Action Démarrage" but not "Afficher les
        // surbrillances".
        moteur.ChangeMagasin(1);
        EXPECT_FALSE(dossier.bExiste(KVX_FICHIER_INI));
        EXPECT_TRUE(valeurRegistre("Afficher les surbrillances").bPresente == false);
        EXPECT_TRUE(valeurRegistre("Action Démarrage").bPresente);
    }
    EXPECT_FALSE(dossier.bExiste(KVX_FICHIER_INI));
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

}  // namespace
