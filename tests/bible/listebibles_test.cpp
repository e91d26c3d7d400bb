#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/dossiertemporaire.h"
#include "bible/dossierbibles.h"
#include "bible/labible.h"
#include "bible/listebibles.h"
#include "bible/petitebible.h"
#include "bible/refusbibles.h"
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
    // Only the damaged Bible is refused; nothing is shown while reading.
    EXPECT_TRUE(messages.aMessages.empty());
    ASSERT_EQ(bibles.Refus.iNombre(), 1);
    EXPECT_STREQ(bibles.Refus.pChaine(0)->pszTexte(),
                 "abime.kvx : le fichier est incomplet : sa fin manque.\nLe fichier est trop court. (10 < 12)");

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
    EXPECT_TRUE(messages.aMessages.empty());
    ASSERT_EQ(bibles.Refus.iNombre(), 1);
    EXPECT_STREQ(bibles.Refus.pChaine(0)->pszTexte(),
                 "recente.kvx : cette Bible demande une version plus récente du programme.\n"
                 "Cette Bible nécessite une version plus récente de la Dididororuv.\n"
                 "La dernière version est disponible sur le site " KVX_SITE_EDITEUR " (9.0.0 > 5.0.2)");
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
    ASSERT_EQ(bibles.Refus.iNombre(), 1);
    EXPECT_EQ(std::string(bibles.Refus.pChaine(0)->pszTexte()).rfind("court.kvx : le fichier est incomplet", 0), 0u);

    EXPECT_EQ(bibles.pFichier(0)->iChargeBible(), 1);
    EXPECT_EQ(bibles.pFichier(0)->pBible, nullptr);
    EXPECT_EQ(bibles.pFichier(0)->sMessageRefus().rfind("b.kvx : le fichier est abîmé", 0), 0u);
    EXPECT_TRUE(messages.aMessages.empty());
    ASSERT_EQ(bibles.pFichier(1)->iChargeBible(), 0);
    ASSERT_NE(bibles.pFichier(1)->pBible, nullptr);
    EXPECT_EQ(bibles.pFichier(1)->pBible->iNombre(), 11);
    EXPECT_EQ(bibles.pFichier(1)->iChargeBible(), 0);  // loaded once
}

// Each kind of damage gives one message, naming the file, with its true
// reason; a folder named like a Bible is not one and says nothing. The check
// of the files' structure alone finds the same, but for a damaged text, which
// shows when that Bible is loaded.
TEST(ListeBibles, ChaqueFichierAbimeDonneUnMessageQuiLeNomme) {
    const cEcrivainBible e = PetiteBible();
    const std::string sBonne = e.sFichier();
    const size_t uNoms = cEcrivainBible::sSection(e.sContenuCartouche(), 2).size();
    const size_t uTexte = uNoms + cEcrivainBible::sSection(e.sContenuNoms(), 2).size();
    auto sInverse = [&](size_t uPosition, unsigned char ucMasque) {
        std::string s = sBonne;
        s[uPosition] = static_cast<char>(s[uPosition] ^ ucMasque);
        return s;
    };
    const std::string ABIMEE = " : le fichier est abîmé : son contenu a changé depuis sa création.\n";
    const std::string TRONQUEE = " : le fichier est incomplet : sa fin manque.\n";
    struct sCas {
        const char *pszFichier;
        std::string sOctets;
        std::string sDebut;  // the message's start after the file name
        int bTexte;          // found only when the text is read
    } aCas[] = {
        {"vide.kvx", "", TRONQUEE + "Le fichier est trop court. (0 < 12)", 0},
        {"zeros.kvx", std::string(100000, '\0'),
         " : ce fichier n'est pas une Bible.\nERREUR LECTURE BIBLE - ouverture cartouche (6)", 0},
        {"coupee-entete.kvx", sBonne.substr(0, 20), TRONQUEE + "Impossible de lire", 0},
        {"coupee-noms.kvx", sBonne.substr(0, uTexte - 3), TRONQUEE, 0},
        {"coupee-texte.kvx", sBonne.substr(0, uTexte + 40), TRONQUEE + "CRC non présent ou invalide.", 0},
        {"entete-langue.kvx", sInverse(22, 0x01), ABIMEE + "Erreur dans le CRC du cartouche. (CRC 0x", 0},
        // A version byte changed by damage: damaged, not "needs a newer version".
        {"entete-version.kvx", sInverse(4, 0x08), ABIMEE + "Erreur dans le CRC du cartouche. (CRC 0x", 0},
        {"noms.kvx", sInverse(uNoms + 5, 0x20), ABIMEE + "Erreur dans le CRC des noms. (CRC 0x", 0},
        {"texte.kvx", sInverse(sBonne.size() - 10, 0x20), ABIMEE + "CRC non présent ou invalide. (CRC 0x", 1},
    };
    cDossierTemporaire dossier;
    for (const sCas &cas : aCas) dossier.Ecrit(cas.pszFichier, cas.sOctets);
    dossier.Ecrit("bonne.kvx", sBonne);
    fs::create_directories(dossier.chemin / "dossier.kvx");
    // A link to itself cannot be opened: the file is there but unreadable.
    // Where links cannot be made (under Wine), that case is left out.
    std::error_code erreurLien;
    fs::create_symlink("illisible.kvx", dossier.chemin / "illisible.kvx", erreurLien);
    const size_t uIllisibles = erreurLien ? 0 : 1;

    for (int bEntetesSeuls : {0, 1}) {
        SCOPED_TRACE(bEntetesSeuls);
        cEnregistreurMessages messages;
        cListeBibles bibles;
        ASSERT_EQ(iChercheBibles(&bibles, dossier.chemin.string().c_str(), bEntetesSeuls), 0);
        EXPECT_TRUE(messages.aMessages.empty());
        size_t uAttendus = uIllisibles;
        for (const sCas &cas : aCas) {
            SCOPED_TRACE(cas.pszFichier);
            const bool bTrouve = !(bEntetesSeuls && cas.bTexte);
            uAttendus += bTrouve;
            const std::string sAttendu = cas.pszFichier + cas.sDebut;
            int iTrouves = 0;
            for (int32_t i = 0; i < bibles.Refus.iNombre(); i++)
                iTrouves += std::string(bibles.Refus.pChaine(i)->pszTexte()).rfind(sAttendu, 0) == 0;
            EXPECT_EQ(iTrouves, bTrouve ? 1 : 0);
            // Kept in the catalogue, it is refused with the same message once loaded.
            const int32_t iEntree = bibles.iChercheFichier(cas.pszFichier, 1);
            EXPECT_EQ(iEntree >= 0, !bTrouve);
            if (iEntree >= 0) {
                EXPECT_EQ(bibles.pFichier(iEntree)->iChargeBible(), 1);
                EXPECT_EQ(bibles.pFichier(iEntree)->sMessageRefus().rfind(sAttendu, 0), 0u);
            }
        }
        EXPECT_EQ(bibles.iNombre(), bEntetesSeuls ? 2 : 1);
        ASSERT_EQ(static_cast<size_t>(bibles.Refus.iNombre()), uAttendus);
        int iIllisibles = 0;
        for (int32_t i = 0; i < bibles.Refus.iNombre(); i++)
            iIllisibles += std::string(bibles.Refus.pChaine(i)->pszTexte())
                               .rfind("illisible.kvx : le fichier ne peut pas être lu. (", 0) == 0;
        EXPECT_EQ(static_cast<size_t>(iIllisibles), uIllisibles);
    }
}

// Several files refused at start: one box lists them all; the text saying that
// the program cannot start comes only when no Bible is left.
TEST(ListeBibles, UneSeuleBoitePourTousLesRefus) {
    cDossierTemporaire dossier;
    for (int i = 1; i <= 5; i++) dossier.Ecrit("abimee" + std::to_string(i) + ".kvx", "court");
    cListeBibles bibles;
    ASSERT_EQ(iChercheBibles(&bibles, dossier.chemin.string().c_str()), 0);
    ASSERT_EQ(bibles.Refus.iNombre(), 5);
    for (int bAucune : {0, 1}) {
        SCOPED_TRACE(bAucune);
        cEnregistreurMessages messages;
        AfficheRefusBibles(&bibles.Refus, bAucune);
        ASSERT_EQ(messages.aMessages.size(), 1u);
        const std::string &sTexte = messages.aMessages[0].sTexte;
        EXPECT_EQ(messages.aMessages[0].sTitre, "ERREUR LECTURE BIBLE");
        EXPECT_EQ(sTexte.rfind("Ces fichiers ne sont pas chargés :\n\n", 0), 0u);
        for (int i = 1; i <= 5; i++)
            EXPECT_NE(sTexte.find("abimee" + std::to_string(i) + ".kvx : le fichier est incomplet"), std::string::npos);
        EXPECT_EQ(sTexte.find("ne peut donc démarrer") != std::string::npos, bAucune != 0);
    }
    // One file alone: its message, without a list's heading.
    cListeDeChaines seul(0, 1);
    seul.iAjoute(new cChaine("a.kvx : le fichier est incomplet"));
    EXPECT_EQ(sTexteRefusBibles(&seul, 0), "a.kvx : le fichier est incomplet");
    cEnregistreurMessages messages;
    cListeDeChaines vide(0, 1);
    AfficheRefusBibles(&vide, 1);
    EXPECT_TRUE(messages.aMessages.empty());
}

// Two Bibles that declare the same name are told apart by their files; a
// name's language is what comes before its bracket.
TEST(ListeBibles, NomsAffichesEtLangues) {
    cDossierTemporaire dossier;
    dossier.Ecrit("a.kvx", sBible("Français (Segond 1910)"));
    dossier.Ecrit("copie.kvx", sBible("Français (Segond 1910)"));
    dossier.Ecrit("kjv.kvx", sBible("English"));
    cListeBibles bibles;
    ASSERT_EQ(iChercheBibles(&bibles, dossier.chemin.string().c_str()), 0);
    ASSERT_EQ(bibles.iNombre(), 3);
    EXPECT_EQ(bibles.sNomAffiche(0), "English");
    std::string sAutre = bibles.sNomAffiche(1) == "Français (Segond 1910) (a.kvx)" ? bibles.sNomAffiche(2)
                                                                                    : bibles.sNomAffiche(1);
    EXPECT_EQ(sAutre, "Français (Segond 1910) (copie.kvx)");
    EXPECT_EQ(bibles.sNomAffiche(-1), "");
    EXPECT_EQ(bibles.sNomAffiche(3), "");
    EXPECT_EQ(sLangueDuNom("Français (Segond 1910)"), "Français");
    EXPECT_EQ(sLangueDuNom("English"), "English");
    EXPECT_EQ(sLangueDuNom(nullptr), "");
}

// The working folder serves when it holds a Bible; otherwise the program's,
// when that one does (a shortcut without a working folder).
TEST(ListeBibles, DossierDesBiblesEtFenetreVide) {
    cDossierTemporaire avec, vide, abimee;
    avec.Ecrit("a.kvx", sBible("Français"));
    abimee.Ecrit("a.kvx", "trop court");
    const std::string sAvec = avec.chemin.string(), sVide = vide.chemin.string(), sAbimee = abimee.chemin.string();
    cEnregistreurMessages messages;
    EXPECT_EQ(sDossierDesBibles(sAvec.c_str(), sVide.c_str()), sAvec);
    EXPECT_EQ(sDossierDesBibles(sVide.c_str(), sAvec.c_str()), sAvec);
    EXPECT_EQ(sDossierDesBibles(sAbimee.c_str(), sAvec.c_str()), sAvec);
    EXPECT_EQ(sDossierDesBibles(sVide.c_str(), sAbimee.c_str()), sVide);
    EXPECT_EQ(sDossierDesBibles(sVide.c_str(), nullptr), sVide);
    EXPECT_TRUE(messages.aMessages.empty());
    EXPECT_EQ(sTexteSansBible("C:\\Programmes"), "Aucune Bible dans C:\\Programmes : copiez-y des fichiers .kvx");
}
