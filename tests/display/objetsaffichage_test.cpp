/*
 * Unit tests for the display building blocks. They cover hit tests on zones, a verse's check box
 * and its double-click copy, reference text built from a test table of book names, runs built from
 * per-character values, a header client that stacks child objects, and the choice of highlight
 * colours. cNomsEssai gives names for only a few books. cObjetEntete logs every draw and command
 * it receives into a shared journal, so tests can check the order and offsets the header uses when
 * it passes calls down.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "display/clientfenetre.h"
#include "display/couleurssurbrillance.h"
#include "display/nomslivres.h"
#include "display/objetaffichable.h"
#include "display/proprietetexte.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/dessin.h"
#include "foundation/proprieteschaine.h"
#include "foundation/tablescaracteres.h"
#include "support/dossiertemporaire.h"
#include "settings/ihmlangue.h"
#include "support/enregistreur.h"
#include "support/pressepapiersmemoire.h"
#include "settings/optionspressepapiers.h"

namespace {

class cNomsEssai : public cNomsLivres {
public:
    const char *pszNomLivre(int32_t iLivre) override {
        static const char *const apszNoms[] = {"Genèse", "Exode"};
        // Books 18 and 64 are named outside the array. Any other index beyond 0 and 1 yields null,
        // which a reference shows as an empty name (the " 2:1" case below).
        if (iLivre == 18) return "Psaumes";
        if (iLivre == 64) return "Jude";
        return iLivre >= 0 && iLivre < 2 ? apszNoms[iLivre] : nullptr;
    }
    // The singular form used when a reference points inside a psalm.
    const char *pszNomPsaume() override { return "Psaume"; }
};

// A header object of a chosen class with a chosen height, which records what it is asked.
class cObjetEntete : public cObjetAffichable {
public:
    cObjetEntete(int32_t iTypeVoulu, int32_t iHauteurVoulue, int32_t iLignes, std::string sNomVoulu,
                 std::vector<std::string> *pJournalVoulu, uint32_t uCommandeTraitee = 0)
        : iTypeObjet(iTypeVoulu), iLignesObjet(iLignes), sNom(std::move(sNomVoulu)), pJournal(pJournalVoulu),
          uCommande(uCommandeTraitee) {
        // Every test object is 100 wide, with the height chosen by the caller.
        Dimensionne(100, iHauteurVoulue);
    }
    int32_t iType() override { return iTypeObjet; }
    int bTraiteCommande(uint32_t u, int32_t, int32_t, sRectangle *) override {
        pJournal->push_back("commande " + sNom);
        // Reports the command as handled only when it is the one this object was built for.
        return u == uCommande;
    }
    void Dessine(cContexteDessin *, int32_t dx, int32_t dy) override {
        // Logs the position the object is drawn at, its own position plus the offset passed in.
        pJournal->push_back("dessine " + sNom + " " + std::to_string(iX + dx) + "," + std::to_string(iY + dy));
    }
    int32_t iNombreLignes() override { return iLignesObjet; }
    void Ecrit(std::FILE *pFichier) override { std::fprintf(pFichier, "%s\n", sNom.c_str()); }

    int32_t iTypeObjet, iLignesObjet;
    std::string sNom;
    std::vector<std::string> *pJournal;
    uint32_t uCommande;
};

std::string sRuns(cListeObjets &runs) {
    std::string s;
    for (int32_t i = 0; i < runs.iNombre(); i++) {
        auto *p = static_cast<cProprieteTexte *>(runs.pObjet(i));
        // Every run is listed, those of value 0 included.
        s += "(" + std::to_string(p->iDebut) + "," + std::to_string(p->iLongueur) + "," + std::to_string(p->iValeur) + ")";
    }
    return s;
}

}  // namespace

TEST(Zone, BordsGaucheEtHautDedansDroitEtBasDehors) {
    cZone zone;
    // Left 10, top 20, 5 wide and 3 high: x 10 to 14 and y 20 to 22 are inside, and the right and
    // bottom edges are outside.
    zone.FixeZone(10, 20, 5, 3);
    struct {
        int32_t x, y;
        int bDedans;
    } cas[] = {{10, 20, 1}, {14, 22, 1}, {15, 20, 0}, {10, 23, 0}, {9, 21, 0}, {12, 19, 0}};
    // !! turns any nonzero answer into 1 before comparing.
    for (auto c : cas) EXPECT_EQ(!!zone.bContient(c.x, c.y), c.bDedans) << c.x << "," << c.y;

    cZone vide;
    // A zone with zero width and height contains no point, not even its own corner.
    vide.FixeZone(0, 0, 0, 0);
    EXPECT_FALSE(vide.bContient(0, 0));
    cZone extreme;
    extreme.FixeZone(INT32_MAX - 1, 0, 10, 10);
    // Here x plus the width would overflow int32_t, yet the point at INT32_MAX is still found
    // inside.
    EXPECT_TRUE(extreme.bContient(INT32_MAX, 5)) << "pas de débordement près des limites";
}

TEST(Reference, ClicSurLaCaseInverseLaCocheEtRestreintLeRectangle) {
    cEnregistreurMessages enregistreur;
    cPressePapiersMemoire pressePapiers;
    cOptionsPressePapiers options;
    cNomsEssai noms;
    // The clipboard, options and book names serve the double-click copy further down.
    cSourceCopieEssai source(&options, &noms);
    cReference verset(0, 1, 1, "Au commencement");
    EXPECT_EQ(verset.bCoche, 0);
    sRectangle rect = {0, 0, 800, 600};
    // (19, 107) lies in the box, so the mark flips to 1 and the rectangle is narrowed to x 0 to 19
    // and y 100 to 116.
    EXPECT_TRUE(verset.bTraiteCommande(COMMANDE_CLIC, 19, 107, &rect));
    EXPECT_EQ(verset.bCoche, 1);
    EXPECT_EQ(rect.iGauche, 0);
    EXPECT_EQ(rect.iDroite, 19);
    EXPECT_EQ(rect.iHaut, 100);
    EXPECT_EQ(rect.iBas, 116);

    sRectangle intact = {1, 2, 3, 4};
    // x 20 is one pixel past the box, so the mark and the rectangle are left untouched.
    EXPECT_FALSE(verset.bTraiteCommande(COMMANDE_CLIC, 20, 107, &intact)) << "hors de la case";
    EXPECT_EQ(verset.bCoche, 1);
    EXPECT_EQ(intact.iDroite, 3);

    // A double click on the box inverts again; beyond it the verse is copied
    // and the mark is unchanged.
    EXPECT_TRUE(verset.bTraiteCommande(COMMANDE_DOUBLE_CLIC, 0, 0, &rect));
    EXPECT_EQ(verset.bCoche, 0);
    // Flipping the mark by double click does not touch the clipboard.
    EXPECT_EQ(pressePapiers.iAppels, 0);
    EXPECT_TRUE(verset.bTraiteCommande(COMMANDE_DOUBLE_CLIC, 25, 0, &rect));
    EXPECT_EQ(verset.bCoche, 0);
    // The copied text wraps the verse and adds its reference, built from cNomsEssai's "Genèse".
    EXPECT_EQ(pressePapiers.sTexte, "\xAB\xA0" "Au commencement\xA0\xBB (Genèse 1:1)");
    EXPECT_EQ(enregistreur.iBips, 1) << "le son de la copie";

    // A command the verse does not handle returns false, beeps once more and leaves the mark as it
    // was.
    EXPECT_FALSE(verset.bTraiteCommande(1601, 5, 5, &rect));
    EXPECT_EQ(enregistreur.iBips, 2) << "une commande inconnue sonne";
    EXPECT_EQ(verset.bCoche, 0);
}

TEST(Reference, TexteDeLaReference) {
    cNomsEssai noms;
    struct {
        uint16_t usLivre, usChapitre, usVerset;
        int32_t iLongueurLibelle;
        const char *pszAttendu;
    } cas[] = {
        {0, 1, 1, LONGUEUR_LIBELLE_SOUS_TITRE, "Genèse 1:1"},
        {1, 20, 17, LONGUEUR_LIBELLE_SOUS_TITRE, "Exode 20:17"},
        {64, 0, 3, LONGUEUR_LIBELLE_SOUS_TITRE, "Jude 3"},
        {18, 23, 1, LONGUEUR_LIBELLE_SOUS_TITRE, "Psaume 23:1"},
        {18, 3, 0, LONGUEUR_LIBELLE_SOUS_TITRE, "Psaume 3:(sous-titre)"},
        {18, 3, 0, 4, "Psaume 3:(sous)"},
        {30, 2, 1, LONGUEUR_LIBELLE_SOUS_TITRE, " 2:1"},
    };
    for (auto c : cas) {
        cReference verset(c.usLivre, c.usChapitre, c.usVerset, "texte");
        char szTexte[128];
        EXPECT_STREQ(verset.pszTexteReference(noms, szTexte, sizeof szTexte, c.iLongueurLibelle), c.pszAttendu);
    }
    cReference verset(18, 119, 176, "");
    char szCourt[8];
    // An 8-byte buffer holds 7 characters and the terminator, so the reference is cut right after
    // the book name.
    EXPECT_STREQ(verset.pszTexteReference(noms, szCourt, sizeof szCourt), "Psaume ");
}

TEST(Reference, LeLibelleDuSousTitreVientDeLaLangueEtEstCoupe) {
    cDossierTemporaire dossier;
    std::string sLong(60, 'x');
    // The language file replaces the title label with a 60-character one.
    dossier.Ecrit("essai.lng", "[Tessaradon Dididororuv]\r\n5032=" + sLong + "\r\n");
    IHMLangue().ChargeFichier(dossier.Chemin("essai.lng").c_str());
    cNomsEssai noms;
    cReference titre(18, 3, 0, "");
    char szTexte[128];
    titre.pszTexteReference(noms, szTexte, sizeof szTexte);
    // The default language is restored before the check, so a failure cannot leave later tests
    // with the test file's text.
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
    // With the default label length, the 60-character label is cut to 51 characters.
    EXPECT_EQ(std::string(szTexte), "Psaume 3:(" + std::string(51, 'x') + ")");
}

TEST(Reference, LeSecondTexteEstSansPonctuation) {
    int32_t aiSauvegarde[256];
    std::memcpy(aiSauvegarde, aiPonctuation, sizeof aiPonctuation);
    std::memset(aiPonctuation, 0, sizeof aiPonctuation);
    // Only ',' and '.' count as punctuation here, so ':' and '!' survive and only the final '.' is
    // removed.
    aiPonctuation[static_cast<unsigned char>(',')] = 1;
    aiPonctuation[static_cast<unsigned char>('.')] = 1;
    cReference verset(0, 1, 3, "Dieu dit: Que la lumière soit! Et la lumière fut.");
    // Made when first asked for, with the tables of the moment.
    const std::string sSansPonctuation = verset.pTexteSansPonctuation()->pszTexte();
    std::memcpy(aiPonctuation, aiSauvegarde, sizeof aiPonctuation);
    EXPECT_STREQ(verset.pTexte()->pszTexte(), "Dieu dit: Que la lumière soit! Et la lumière fut.");
    EXPECT_EQ(sSansPonctuation, "Dieu dit: Que la lumière soit! Et la lumière fut");
    // Later calls return the same object, so the text is built only once.
    EXPECT_EQ(verset.pTexteSansPonctuation(), verset.pTexteSansPonctuation());
    // No lines exist until the verse is laid out.
    EXPECT_EQ(verset.pLignes(), nullptr);
}

TEST(ProprieteTexte, RunsConstruitsDesValeursParCaractere) {
    struct {
        std::vector<uint32_t> auValeurs;
        const char *pszAttendu;
    } cas[] = {
        {{0, 0, 8, 8, 8, 0}, "(0,2,0)(2,3,8)(5,1,0)"},
        {{16, 16, 16}, "(0,3,16)"},
        {{0}, "(0,1,0)"},
        {{8, 16, 8, 24}, "(0,1,8)(1,1,16)(2,1,8)(3,1,24)"},
        {{}, ""},
        // Longer than the eight cells compared at a time, ending inside a group.
        {{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 0, 0}, "(0,11,8)(11,2,0)"},
    };
    for (auto &c : cas) {
        cListeObjets runs(0, 1);
        cProprietesChaine cellules(static_cast<int32_t>(c.auValeurs.size()), 0);
        // Each value fills one character cell of the string.
        for (size_t i = 0; i < c.auValeurs.size(); i++) cellules.auCellules[i] = c.auValeurs[i];
        EXPECT_EQ(iConstruitRuns(&cellules, &runs), 0);
        EXPECT_EQ(sRuns(runs), c.pszAttendu);
    }
    cListeObjets runs(0, 1);
    // A null cell string returns 1 and adds no run; a null run list also returns 1.
    EXPECT_EQ(iConstruitRuns(nullptr, &runs), 1);
    EXPECT_EQ(runs.iNombre(), 0);
    cProprietesChaine cellules(3, 8);
    EXPECT_EQ(iConstruitRuns(&cellules, nullptr), 1);
}

TEST(ClientFenetre, EmpileSesObjetsEtLesRecalcule) {
    std::vector<std::string> journal;
    cClientFenetre entete;
    // A new header client starts with a block size of 14.
    EXPECT_EQ(entete.iTailleBloc, 14);
    EXPECT_EQ(entete.iAjouteEtPlace(nullptr), 1);
    ASSERT_EQ(entete.iAjouteEtPlace(new cObjetEntete(TYPE_MOTIF_RECHERCHE_OU_ORDONNE, 20, 1, "motif", &journal)), 0);
    ASSERT_EQ(entete.iAjouteEtPlace(new cObjetEntete(TYPE_STATS, 40, 2, "stats", &journal, 1020)), 0);
    // The header sums its children: 1 + 2 lines and 20 + 40 pixels high, with stats placed just
    // below the pattern at y 20.
    EXPECT_EQ(entete.iNombreLignes(), 3);
    EXPECT_EQ(entete.iHauteur, 60);
    auto *pStats = static_cast<cObjetEntete *>(entete.pObjet(1));
    EXPECT_EQ(pStats->iY, 20);

    // Moved, resized: Recalcule restarts from (0, 0) and sums the heights again.
    entete.FixeZone(5, 7, 3, 99);
    // The cast through cZone reaches Dimensionne; the pattern becomes 30 pixels high.
    static_cast<cZone *>(static_cast<cObjetEntete *>(entete.pObjet(0)))->Dimensionne(50, 30);
    // Recalcule puts the header back at (0, 0) and stacks the children again: 30 + 40 = 70, and
    // stats now starts at y 30.
    entete.Recalcule();
    EXPECT_EQ(entete.iX, 0);
    EXPECT_EQ(entete.iY, 0);
    EXPECT_EQ(entete.iHauteur, 70);
    EXPECT_EQ(pStats->iX, 0);
    EXPECT_EQ(pStats->iY, 30);

    // Seen as a zone, the header answers for its whole list.
    cZone &zone = entete;
    // Drawing through the base reference reaches each child in turn with the offset applied: stats
    // at 30 - 20 = 10.
    zone.Dessine(nullptr, -8, -20);
    sRectangle rect = {};
    // Both commands are passed to every child in list order, as the journal shows. Only 1020
    // matches a child, the stats object.
    EXPECT_TRUE(zone.bTraiteCommande(1020, 0, 0, &rect));
    EXPECT_FALSE(zone.bTraiteCommande(1021, 0, 0, &rect));
    EXPECT_EQ(journal, (std::vector<std::string>{"dessine motif -8,-20", "dessine stats -8,10", "commande motif",
                                                 "commande stats", "commande motif", "commande stats"}));

    char szTampon[64] = {};
    std::FILE *pFichier = std::tmpfile();
    ASSERT_NE(pFichier, nullptr);
    // Writing the header writes each child in order.
    zone.Ecrit(pFichier);
    std::rewind(pFichier);
    size_t n = std::fread(szTampon, 1, sizeof szTampon - 1, pFichier);
    std::fclose(pFichier);
    EXPECT_EQ(std::string(szTampon, n), "motif\nstats\n");
}

TEST(ClientFenetre, RefuseLesAutresClassesEtResteVideARecalcul) {
    cEnregistreurMessages enregistreur;
    std::vector<std::string> journal;
    cClientFenetre entete;
    entete.Recalcule();
    // An empty header stays at zero position and size after Recalcule.
    EXPECT_EQ(entete.iX + entete.iY + entete.iLargeur + entete.iHauteur, 0);
    EXPECT_EQ(entete.iNombreLignes(), 0);

    cObjetEntete verset(TYPE_REFERENCE, 20, 1, "verset", &journal);
    // A reference is not accepted into a header. The object lives on the stack, and a refused one
    // is neither owned nor placed.
    EXPECT_NE(entete.iAjouteEtPlace(&verset), 0);
    ASSERT_EQ(enregistreur.aMessages.size(), 1u);
    EXPECT_EQ(enregistreur.aMessages[0].sTexte, "29");
    EXPECT_EQ(enregistreur.aMessages[0].sTitre, "Objet non inséré");
    EXPECT_EQ(entete.iNombre(), 0);
    EXPECT_EQ(entete.iHauteur, 0) << "un objet refusé n'est pas placé";
}

TEST(Couleurs, LeDrapeauLePlusFortGagneEtToutEstNoirSurBlancSansSurbrillance) {
    const uint32_t JAUNE = uCouleurRGB(255, 255, 0), VERT = uCouleurRGB(0, 255, 0);
    const uint32_t BLEU = uCouleurRGB(192, 192, 255), ROSE = uCouleurRGB(255, 127, 255);
    struct {
        uint32_t uDrapeaux, uTexte, uFond;
    } cas[] = {
        {0, COULEUR_NOIR, COULEUR_BLANC},      {4 | 8, COULEUR_BLANC, COULEUR_NOIR}, {8 | 16, COULEUR_NOIR, JAUNE},
        {16 | 64, COULEUR_NOIR, VERT},         {32 | 64, COULEUR_NOIR, BLEU},        {64, COULEUR_NOIR, ROSE},
        {1 | 2 | 128, COULEUR_NOIR, COULEUR_BLANC},
    };
    for (auto c : cas) {
        sCouleurs couleurs = CouleursSurbrillance(c.uDrapeaux);
        EXPECT_EQ(couleurs.uTexte, c.uTexte) << c.uDrapeaux;
        EXPECT_EQ(couleurs.uFond, c.uFond) << c.uDrapeaux;
    }
    AfficheSurbrillances(0);
    for (auto c : cas) {
        sCouleurs couleurs = CouleursSurbrillance(c.uDrapeaux);
        EXPECT_EQ(couleurs.uTexte, COULEUR_NOIR) << c.uDrapeaux;
        EXPECT_EQ(couleurs.uFond, COULEUR_BLANC) << c.uDrapeaux;
    }
    AfficheSurbrillances(1);
}
