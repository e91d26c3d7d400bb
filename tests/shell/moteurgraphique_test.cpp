#include "shell/moteurgraphique.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bible/petitebible.h"
#include "display/action.h"
#include "display/reference.h"
#include "display/vueresultats.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/tables.h"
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

TEST_F(MoteurGraphique, FichierINIImpossibleAEcrireLesPreferencesRestentDansLeRegistre) {
    // The INI file is written through a temporary file beside it: a folder of
    // that name makes the write fail.
    std::filesystem::create_directory(dossier.chemin / (std::string(KVX_FICHIER_INI) + ".tmp"));
    cMoteurGraphique moteur(&registre, nullptr);
    moteur.EcritEntier("Livre", 5);
    moteur.ChangeMagasin(0);
    EXPECT_EQ(1, moteur.Magasin.bRegistre);
    EXPECT_TRUE(moteur.Magasin.bCleExiste());
    int32_t iLivre = 0;
    EXPECT_EQ(0, moteur.LitEntier("Livre", &iLivre));
    EXPECT_EQ(5, iLivre);
    ASSERT_EQ(1u, enregistreur.aMessages.size());
    EXPECT_NE(std::string::npos, enregistreur.aMessages[0].sTexte.find("restent dans la base des registres"));
    EXPECT_FALSE(dossier.bExiste(KVX_FICHIER_INI));
    enregistreur.aMessages.clear();
}

// The window as the application object sees it: scrolled, and recording what
// it is asked to repaint.
class cVueEssai : public cVueResultats {
public:
    sPositionsDefilement PositionsDefilement() override { return positions; }
    cContexteDessin *pPrendContexte() override { return nullptr; }
    void RendContexte(cContexteDessin *) override {}
    void Invalide(const sRectangle &rectangle) override { aInvalides.push_back(rectangle); }

    sPositionsDefilement positions = {0, 0};
    std::vector<sRectangle> aInvalides;
};

// Records the cursor changes of the busy sections.
class cMoteurEssai : public cMoteurGraphique {
public:
    explicit cMoteurEssai(cRegistre *pRegistre) : cMoteurGraphique(pRegistre, nullptr) {}
    std::string sCurseurs;

protected:
    void AfficheCurseur(int bAttente) override { sCurseurs += bAttente ? "A" : "N"; }
};

// A read-only folder or a full disk: the old file stays whole and the user is
// told once, with the file and the reason, however often the store is saved.
TEST_F(MoteurGraphique, PreferencesImpossiblesAEcrireSignaleesUneFois) {
    const std::string sIni = "[Dididororuv Tessaradon]\r\nSource=1\r\n";
    dossier.Ecrit(KVX_FICHIER_INI, sIni);
    // The temporary file beside it cannot be created.
    std::filesystem::create_directory(dossier.chemin / KVX_FICHIER_INI ".tmp");
    std::string sChemin;
    {
        cMoteurGraphique moteur(&registre, nullptr);
        ASSERT_EQ(0, moteur.Magasin.bRegistre);
        sChemin = moteur.Magasin.szCheminINI;
        moteur.EcritEntier("Source", 0);
        EXPECT_EQ(INI_CREATION_IMPOSSIBLE, moteur.SauveTout());
        moteur.EcritEntier("Ignorer la casse", 1);
        EXPECT_EQ(INI_CREATION_IMPOSSIBLE, moteur.SauveTout());
    }
    ASSERT_EQ(1u, enregistreur.aMessages.size());
    const std::string &sTexte = enregistreur.aMessages[0].sTexte;
    EXPECT_NE(std::string::npos, sTexte.find("« " + sChemin + " »")) << sTexte;
    EXPECT_NE('\n', sTexte.back()) << "la raison du système suit : " << sTexte;
    EXPECT_EQ(sIni, dossier.Lit(KVX_FICHIER_INI));
}

TEST_F(MoteurGraphique, SectionsAttenteImbriquees) {
    cMoteurEssai moteur(&registre);
    EXPECT_EQ(1, moteur.iAttente) << "occupé jusqu'à la fin du démarrage";
    moteur.SortAttente();
    moteur.SortAttente();  // never below 0
    EXPECT_EQ(0, moteur.iAttente);
    {
        cSectionAttente externe;
        cSectionAttente interne;
        EXPECT_EQ(2, moteur.iAttente);
    }
    EXPECT_EQ("NAN", moteur.sCurseurs);
}

TEST_F(MoteurGraphique, CommandeAuPointDuContenuEtRectangleRamene) {
    ConstruitTablesCaracteres();
    dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier());
    cMoteurEssai moteur(&registre);
    moteur.SortAttente();
    cModele modele(dossier.chemin.string().c_str());
    cVueEssai vue;
    sRectangle inutile = {};
    EXPECT_EQ(0, moteur.bTraiteCommande(COMMANDE_CLIC, 5, 5, &inutile)) << "sans modèle ni fenêtre";
    moteur.AttacheAffichage(&modele, &vue);
    std::snprintf(modele.szExpression, sizeof modele.szExpression, "terre");
    ASSERT_EQ(LANCE_FAIT, modele.Lance());  // 3 verses under a 3-line header
    cResultats *pResultats = modele.pActionCourante->pResultats;

    // Scrolled by 2 lines and 3 columns, the client point (5, 25) is the
    // content point (29, 65): beyond the first verse's box, not handled,
    // nothing repainted.
    vue.positions = {3, 2};
    EXPECT_EQ(0, moteur.bTraiteCommande(COMMANDE_CLIC, 5, 25, nullptr));
    EXPECT_TRUE(vue.aInvalides.empty());
    // Unscrolled horizontally, the same point checks the first verse; its box,
    // from content line 60, is repainted at client line 20.
    vue.positions = {0, 2};
    EXPECT_EQ(1, moteur.bTraiteCommande(COMMANDE_CLIC, 5, 25, nullptr));
    EXPECT_TRUE(pResultats->pVerset(0)->bCoche);
    ASSERT_EQ(1u, vue.aInvalides.size());
    EXPECT_EQ(20, vue.aInvalides[0].iHaut);
    EXPECT_EQ(36, vue.aInvalides[0].iBas);
    EXPECT_EQ(19, vue.aInvalides[0].iDroite);
    // Checking every verse repaints the box column over the whole content.
    EXPECT_EQ(1, moteur.bTraiteCommande(COMMANDE_COCHER_AFFICHES, 0, 0, nullptr));
    ASSERT_EQ(2u, vue.aInvalides.size());
    EXPECT_EQ(-40, vue.aInvalides[1].iHaut);
    EXPECT_EQ(20 * 6 - 40, vue.aInvalides[1].iBas);
    EXPECT_EQ(19, vue.aInvalides[1].iDroite);
    EXPECT_EQ("AN", moteur.sCurseurs.substr(moteur.sCurseurs.size() - 2));
    moteur.AttacheAffichage(nullptr, nullptr);
}

}  // namespace
