#include "shell/moteurgraphique.h"

#include <gtest/gtest.h>

#include <string>

#include "support/dossiertemporaire.h"
#include "settings/ihmlangue.h"
#include "settings/optionsmodele.h"
#include "settings/parametrelongint.h"
#include "settings/registrefichiers.h"
#include "support/enregistreur.h"

namespace {

// The part of the search model that the application object sees.
class cModeleEssai : public cSauvegardeModele {
public:
    void Sauve() override {
        iAppels++;
        Options.EcritTout();
    }
    cOptionsModele Options;
    int iAppels = 0;
};

// Gives every parameter of the list a value other than its default.
void ChangeTout(cListeParametres &liste) {
    for (int32_t i = 0; i < liste.iNombre(); i++) {
        auto *pParametre = static_cast<cParametreLongInt *>(liste.pParametre(i));
        pParametre->ChangeValeur(pParametre->liDefaut == pParametre->liMaximum ? pParametre->liMinimum
                                                                              : pParametre->liMaximum);
    }
}

void VerifieEgales(cListeParametres &attendue, cListeParametres &lue) {
    ASSERT_EQ(attendue.iNombre(), lue.iNombre());
    for (int32_t i = 0; i < attendue.iNombre(); i++)
        EXPECT_EQ(static_cast<cParametreLongInt *>(attendue.pParametre(i))->Valeur(),
                  static_cast<cParametreLongInt *>(lue.pParametre(i))->Valeur())
            << attendue.pParametre(i)->szNom;
}

class MoteurGraphique : public testing::Test {
protected:
    // Writes every option, rebuilds everything and reads every option back.
    void AllerRetour() {
        cOptionsMG optionsMGAttendues;
        cModeleEssai modeleAttendu;
        ChangeTout(optionsMGAttendues);
        ChangeTout(modeleAttendu.Options);
        ChangeTout(modeleAttendu.Options.OptionsPressePapiers);
        {
            cMoteurGraphique moteur(&registre, nullptr);
            ChangeTout(*moteur.pOptionsMG);
            moteur.InscritModele(&modeleAttendu);
            moteur.SauveTout();
            EXPECT_EQ(1, modeleAttendu.iAppels);
        }
        cMoteurGraphique moteur(&registre, nullptr);
        EXPECT_EQ(0, moteur.Magasin.bPremiereExecution);
        moteur.pOptionsMG->LitTout();
        VerifieEgales(optionsMGAttendues, *moteur.pOptionsMG);
        cOptionsModele optionsLues;
        optionsLues.LitTout();
        VerifieEgales(modeleAttendu.Options, optionsLues);
        VerifieEgales(modeleAttendu.Options.OptionsPressePapiers, optionsLues.OptionsPressePapiers);
        EXPECT_TRUE(enregistreur.aMessages.empty());
    }

    cDossierTemporaire dossier;
    cDossierCourant courant{dossier.chemin};
    cRegistreFichiers registre{dossier.Chemin("registre")};
    cEnregistreurMessages enregistreur;
};

TEST_F(MoteurGraphique, AllerRetourDansLeRegistre) {
    AllerRetour();
    EXPECT_FALSE(dossier.bExiste(KVX_FICHIER_INI));
}

TEST_F(MoteurGraphique, AllerRetourDansLeFichierINI) {
    dossier.Ecrit(KVX_FICHIER_INI, "* Préférences écrites à la main\r\n\r\n[Dididororuv Tessaradon]\r\nSource=1\r\n");
    AllerRetour();
    const std::string sTexte = dossier.Lit(KVX_FICHIER_INI);
    EXPECT_EQ(0u, sTexte.find("* Préférences écrites à la main\r\n\r\n[Dididororuv Tessaradon]\r\nSource=1\r\n"
                              "Mémoriser l'emplacement des fenêtres=1\r\n"));
    EXPECT_NE(std::string::npos, sTexte.find("\r\nBD Options \x97 Onglet par défaut=4\r\n"));
    EXPECT_NE(std::string::npos, sTexte.find("\r\nPresse-Papiers Séparateur verset-référence=255\r\n"));
    EXPECT_FALSE(cMagasinReglages(&registre).bCleExiste());
}

TEST_F(MoteurGraphique, LangueChargeeEtSauvee) {
    dossier.Ecrit("Anglais.lng", "[Tessaradon Dididororuv]\r\n5020=Last error\r\n");
    {
        cMoteurGraphique premier(&registre, nullptr);
        // First run: nothing read, so the key is not created before the choice.
        EXPECT_EQ(1, premier.Magasin.bPremiereExecution);
        EXPECT_FALSE(premier.Magasin.bCleExiste());
        premier.EcritChaine("Langue - Courante", "Anglais.lng");
        IHMLangue().ChargeFichier("Anglais.lng");
    }
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
    {
        cMoteurGraphique moteur(&registre, nullptr);
        EXPECT_STREQ("Last error", IHMLangue().Libelle(5020));
        IHMLangue().ChargeFichier(nullptr);
    }
    cMoteurGraphique moteur(&registre, nullptr);
    char szNom[261] = "x";
    EXPECT_EQ(0, moteur.LitChaine("Langue - Courante", szNom, sizeof szNom));
    EXPECT_STREQ("", szNom);
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
}

TEST_F(MoteurGraphique, ChangementDeMagasin) {
    cModeleEssai modele;
    {
        cMoteurGraphique moteur(&registre, nullptr);
        moteur.InscritModele(&modele);
        moteur.EcritEntier("Source", 1);
        moteur.ChangeMagasin(0);
        EXPECT_EQ(0, moteur.Magasin.bRegistre);
        EXPECT_FALSE(moteur.Magasin.bCleExiste());
        EXPECT_TRUE(dossier.bExiste(KVX_FICHIER_INI));
        EXPECT_NE(std::string::npos, dossier.Lit(KVX_FICHIER_INI).find("Afficher les surbrillances=1\r\n"));
        EXPECT_EQ(1, modele.iAppels);
        moteur.ChangeMagasin(0);
        EXPECT_EQ(1, modele.iAppels);
    }
    {
        cMoteurGraphique moteur(&registre, nullptr);
        EXPECT_EQ(0, moteur.Magasin.bRegistre);
        moteur.InscritModele(&modele);
        moteur.EcritEntier("Livre", 5);
        moteur.ChangeMagasin(1);
        EXPECT_FALSE(dossier.bExiste(KVX_FICHIER_INI));
        EXPECT_TRUE(moteur.Magasin.bCleExiste());
        int32_t iValeur = 0;
        EXPECT_EQ(0, moteur.LitEntier("Afficher les surbrillances", &iValeur));
        EXPECT_EQ(1, iValeur);
    }
    // The INI text held before the change does not bring the file back.
    EXPECT_FALSE(dossier.bExiste(KVX_FICHIER_INI));
    EXPECT_TRUE(enregistreur.aMessages.empty());
}

}  // namespace
