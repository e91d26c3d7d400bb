// The same search in every Bible: each row gives what a search with that Bible
// current shows, a Bible that cannot be loaded says why, the rows copy as
// tab-separated text, and choosing a row shows that Bible's result.
#include "search/comptetoutesbibles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "bible/ecrivainbible.h"
#include "bible/fichierbible.h"
#include "bible/labible.h"
#include "bible/listebibles.h"
#include "display/action.h"
#include "display/reference.h"
#include "search/magasinjournal.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "settings/listeparametres.h"
#include "support/dossiertemporaire.h"
#include "support/lanceavecreglages.h"

namespace {

// A Bible of 40 chapters of 30 verses (enough for the engine to keep its
// folded texts), each verse made of words picked by its number and the
// Bible's seed, so that each Bible answers differently.
std::string sBibleSynthetique(const char *pszLangue, unsigned uGraine) {
    static const char *const apszMots[] = {"Dieu",   "dieu",  "lumière", "LUMIERE", "terre", "Terre",
                                           "cieux",  "Éternel", "eternel", "fils",   "père",  "parole"};
    const unsigned uMots = sizeof apszMots / sizeof apszMots[0];
    cEcrivainBible e;
    e.Cartouche.sLangue = pszLangue;
    unsigned k = uGraine;
    for (int c = 1; c <= 40; c++)
        for (int v = 1; v <= 30; v++) {
            std::string sTexte;
            for (int m = 0; m < 5; m++) {
                k = k * 1103515245u + 12345u;
                sTexte += (m ? (k >> 20) % 4 == 0 ? ", " : " " : "") + std::string(apszMots[(k >> 16) % uMots]);
            }
            e.iAjouteVerset(0, c, v, sTexte + ".");
        }
    return e.sFichier();
}

class ToutesBibles : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        dossier.Ecrit("a.kvx", sBibleSynthetique("Français (A)", 1));
        dossier.Ecrit("b.kvx", sBibleSynthetique("English (B)", 2));
        dossier.Ecrit("c.kvx", sBibleSynthetique("Deutsch (C)", 3));
        // A header that reads, a text that does not: refused only when loaded.
        // Last by language: the first is loaded at start.
        std::string sAbimee = sBibleSynthetique("Vulgate (abîmée)", 4);
        sAbimee[sAbimee.size() - 40] ^= 0x20;
        dossier.Ecrit("d.kvx", sAbimee);
    }
    // The catalogue as it is when each Bible is loaded on demand.
    cListeBibles *pCatalogueEntetes() {
        auto *pCatalogue = new cListeBibles();
        iChercheBibles(pCatalogue, dossier.chemin.string().c_str(), 1);
        return pCatalogue;
    }
    // The search dialog's OK with Bible i current: the model takes the settings, then Lance.
    static int iLanceCourante(cModele &modele, int32_t i, const char *pszExpression, const sReglagesRecherche &r) {
        modele.pBibles->pFichier(i)->iChargeBible();
        modele.bChoisitBible(i);
        return iLanceAvecReglages(modele, pszExpression, r);
    }

    cDossierTemporaire dossier;
    cMagasinJournal magasin;
};

struct sCas {
    const char *pszExpression;
    sReglagesRecherche reglages;
};

// source, folding, minus-except, word starts, word ends, punctuation, kind, AND, in order, range, width
const sCas aCas[] = {
    {"dieu", {0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 2}},
    {"dieu", {0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 2}},
    {"lumiere terre", {0, 3, 1, 1, 0, 1, 1, 1, 0, 0, 2}},
    {"eternel -fils", {0, 2, 1, 1, 0, 1, 1, 0, 0, 0, 2}},
    {"cieux père", {0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 2}},
    {"parole, dieu", {0, 1, 0, 0, 0, 0, 2, 1, 0, 0, 2}},
    {"fils parole", {0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 3}},
    // Searching the verses shown is a search of the current Bible only: every
    // Bible is searched whole.
    {"terre", {1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 2}},
};

}  // namespace

TEST_F(ToutesBibles, ChaqueLigneEgaleLaRechercheAvecCetteBibleCourante) {
    cModele modele(pCatalogueEntetes());
    ASSERT_EQ(modele.pBibles->iNombre(), 4);
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszExpression);
        // A result on screen, some of its verses checked: the scope of a
        // search "among the verses shown", and marks that counting keeps.
        ASSERT_EQ(iLanceCourante(modele, modele.pBibles->iChercheFichier("a.kvx", 1), "eternel", cas.reglages),
                  LANCE_FAIT);
        cResultats *pMontre = modele.pActionCourante->pResultats;
        ASSERT_GT(pMontre->iNombre(), 1);
        for (int32_t v = 0; v < pMontre->iNombre(); v += 2) pMontre->pVerset(v)->bCoche = 1;
        const int32_t iCochesAvant = (pMontre->iNombre() + 1) / 2;

        std::vector<sLigneToutesBibles> lignes;
        ASSERT_EQ(iChercheToutesBibles(modele, cas.pszExpression, cas.reglages, lignes), LANCE_FAIT);
        int32_t iCoches = 0;
        for (int32_t v = 0; v < pMontre->iNombre(); v++) iCoches += pMontre->pVerset(v)->bCoche;
        EXPECT_EQ(iCoches, iCochesAvant) << "coches changées";
        ASSERT_EQ(lignes.size(), 4u);

        std::vector<int32_t> aiVersets;
        for (const sLigneToutesBibles &ligne : lignes) {
            EXPECT_EQ(ligne.sNom, modele.pBibles->sNomAffiche(ligne.iBible));
            if (std::string(modele.pBibles->pFichier(ligne.iBible)->szFichier) == "d.kvx") {
                EXPECT_EQ(ligne.iVersets, -1);
                continue;
            }
            sReglagesRecherche toute = cas.reglages;
            toute.iSource = 0;
            ASSERT_EQ(iLanceCourante(modele, ligne.iBible, cas.pszExpression, toute), LANCE_FAIT);
            cResultats *pResultat = modele.pActionCourante->pResultats;
            EXPECT_EQ(ligne.iVersets, pResultat->iNombre()) << ligne.sNom;
            EXPECT_EQ(ligne.iOccurrences, pResultat->pStats->iNombreOccurrences) << ligne.sNom;
            EXPECT_TRUE(ligne.sRaison.empty());
            aiVersets.push_back(ligne.iVersets);
        }
        // The fixture is worth something only when the Bibles answer apart.
        EXPECT_TRUE(aiVersets[0] != aiVersets[1] || aiVersets[1] != aiVersets[2]) << "Bibles indistinctes";
    }
}

TEST_F(ToutesBibles, UneBibleQuiNeSeChargePasDitPourquoi) {
    cModele modele(pCatalogueEntetes());
    std::vector<sLigneToutesBibles> lignes;
    ASSERT_EQ(iChercheToutesBibles(modele, "dieu", aCas[0].reglages, lignes), LANCE_FAIT);
    int iAbimees = 0;
    for (const sLigneToutesBibles &ligne : lignes) {
        if (ligne.iVersets >= 0) continue;
        iAbimees++;
        const cFichierBible *pFichier = modele.pBibles->pFichier(ligne.iBible);
        EXPECT_STREQ(pFichier->szFichier, "d.kvx");
        EXPECT_EQ(pFichier->pBible, nullptr);
        EXPECT_EQ(ligne.sRaison.rfind("d.kvx : ", 0), 0u) << ligne.sRaison;
        EXPECT_EQ(ligne.sRaison.find('\n'), std::string::npos) << "sur une ligne";
        // Choosing it shows nothing and keeps the current Bible.
        const int32_t iCourante = modele.iBible;
        cAction *pAvant = modele.pActionCourante;
        EXPECT_EQ(modele.iLanceBible(ligne.iBible, "dieu", aCas[0].reglages), LANCE_SANS_BIBLE);
        EXPECT_EQ(modele.iBible, iCourante);
        EXPECT_EQ(modele.pActionCourante, pAvant);
    }
    EXPECT_EQ(iAbimees, 1);
}

TEST_F(ToutesBibles, RienAChercherNeDonneAucuneLigne) {
    cModele modele(pCatalogueEntetes());
    std::vector<sLigneToutesBibles> lignes(1);
    for (const char *pszExpression : {"", "  ", "- ,"}) {
        EXPECT_EQ(iChercheToutesBibles(modele, pszExpression, aCas[0].reglages, lignes), LANCE_MOTIF_VIDE)
            << pszExpression;
        EXPECT_TRUE(lignes.empty());
    }
}

TEST_F(ToutesBibles, ChoisirUneLigneMontreSonResultatCommeUneRecherche) {
    cModele modele(pCatalogueEntetes());
    std::vector<sLigneToutesBibles> lignes;
    ASSERT_EQ(iChercheToutesBibles(modele, "lumiere terre", aCas[2].reglages, lignes), LANCE_FAIT);
    for (const sLigneToutesBibles &ligne : lignes) {
        if (ligne.iVersets < 0) continue;
        SCOPED_TRACE(ligne.sNom);
        const int32_t iEntrees = modele.pNavigation->iNombre();
        ASSERT_EQ(modele.iLanceBible(ligne.iBible, "lumiere terre", aCas[2].reglages), LANCE_FAIT);
        EXPECT_EQ(modele.iBible, ligne.iBible);
        EXPECT_EQ(modele.pVersets, modele.pBibles->pFichier(ligne.iBible)->pBible);
        EXPECT_EQ(modele.pNavigation->iNombre(), iEntrees + 1);
        ASSERT_EQ(modele.pActionCourante, modele.pNavigation->pCourante());
        EXPECT_EQ(modele.pActionCourante->iBible, ligne.iBible);
        cResultats *pResultat = modele.pActionCourante->pResultats;
        EXPECT_EQ(pResultat->iNombre(), ligne.iVersets);
        EXPECT_EQ(pResultat->pStats->iNombreOccurrences, ligne.iOccurrences);
        EXPECT_STREQ(pResultat->pStats->szBible, modele.pBibles->pFichier(ligne.iBible)->pszTexte());
        EXPECT_STREQ(modele.szExpression, "lumiere terre");
        std::set<cReference *> versetsBible;
        for (int32_t v = 0; v < modele.pVersets->iNombre(); v++) versetsBible.insert(modele.pVersets->pVerset(v));
        for (int32_t v = 0; v < pResultat->iNombre(); v++)
            EXPECT_EQ(versetsBible.count(pResultat->pVerset(v)), 1u) << "verset d'une autre Bible";
    }
}

TEST(TexteToutesBibles, EnTetesPuisUneLigneParBibleSepareesParDesTabulations) {
    const std::vector<sLigneToutesBibles> lignes = {
        {0, "English (KJV)", 3904, 4472, 12345, ""},
        {1, "Français (Segond 1910)", 4000, 4501, 999, ""},
        {2, "Vide", 0, 0, 7, ""},
        {3, "Abîmée", -1, -1, 0, "abimee.kvx : le fichier est abîmé. (CRC)"},
    };
    EXPECT_EQ(sTexteToutesBibles(lignes),
              "Bible\tVersets\tOccurrences\tTemps (ms)\tRemarque\r\n"
              "English (KJV)\t3904\t4472\t12,3\t\r\n"
              "Français (Segond 1910)\t4000\t4501\t0,9\t\r\n"
              "Vide\t0\t0\t0,0\t\r\n"
              "Abîmée\t\t\t\tabimee.kvx : le fichier est abîmé. (CRC)\r\n");
    EXPECT_EQ(sTexteToutesBibles({}), "Bible\tVersets\tOccurrences\tTemps (ms)\tRemarque\r\n");
}
