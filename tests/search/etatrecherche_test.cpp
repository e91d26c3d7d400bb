/*
 * Tests how the search dialog's state (`cEtatRecherche`) moves settings between a `cModele` and
 * the dialog's controls. `Initialise` fills the controls from the model. `Clique` sets one
 * control's check and calls `Clic`, which applies the dialog's rules to the other controls.
 * `Valide` writes the controls, the typed expression and the range width back into the model, its
 * history and the engine options, and saves the settings; the saved values show up in the
 * fixture's `magasin`. Each test builds a fresh model on a small Bible written into a temporary
 * folder.
 */
#include "search/etatrecherche.h"

#include <gtest/gtest.h>

#include <string>

#include "bible/petitebible.h"
#include "display/action.h"
#include "search/magasinjournal.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "settings/listeparametres.h"
#include "settings/optionsmodele.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"

namespace {

class EtatRecherche : public testing::Test {
protected:
    // The character tables are built once for the whole suite, before any model searches text.
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    // Each test starts with a fresh copy of the small Bible's file, so every `cModele` opened on
    // `sDossier()` finds the same text.
    void SetUp() override { dossier.Ecrit("Tessaradon-Dididororuv.kvx", PetiteBible().sFichier()); }
    std::string sDossier() { return dossier.chemin.string(); }
    // A click as the window reports it: the control's own new check, then its effects.
    static void Clique(cEtatRecherche &etat, int32_t iControle, int bCoche) {
        etat.Controle(iControle).bCoche = bCoche;
        // `Clic` then adjusts the other controls; for example, checking OU unchecks ET and greys
        // ORDRE, as the next test checks.
        etat.Clic(iControle);
    }
    // The range settings are read from the engine options, because that is where `Valide` stores
    // them rather than in fields of `cModele`.
    static int32_t iEtendue(cModele &modele) { return modele.Moteur.pOptions->liValeur(KVX_CLE_ETENDUE_PLAGE); }
    static int32_t bPlage(cModele &modele) { return modele.Moteur.pOptions->liValeur(KVX_CLE_AVEC_PLAGE); }

    cDossierTemporaire dossier;
    // Keeps the keys written (`asEcritures`) and the values stored (`aEntiers`, `aChaines`), which
    // tests read after `Valide`.
    cMagasinJournal magasin;
    cEnregistreurMessages enregistreur;
};

TEST_F(EtatRecherche, OuvertureSurLesReglagesParDefautEtUnHistoriqueVide) {
    cModele modele(sDossier().c_str());
    // A preset expression shows that `Initialise` empties the model's expression rather than
    // keeping it.
    std::snprintf(modele.szExpression, sizeof modele.szExpression, "ancienne");
    cEtatRecherche etat;
    etat.Initialise(modele);
    EXPECT_STREQ(modele.szExpression, "");
    EXPECT_TRUE(etat.bCoche(ID_RECH_TOUTE_BIBLE));
    // No result is shown yet, so "displayed verses" is unchecked and greyed.
    EXPECT_FALSE(etat.bCoche(ID_RECH_AFFICHES));
    EXPECT_FALSE(etat.Controle(ID_RECH_AFFICHES).bActif);
    EXPECT_TRUE(etat.bCoche(ID_RECH_MOTS_CLES));
    EXPECT_TRUE(etat.bCoche(ID_RECH_CASSE));
    EXPECT_FALSE(etat.bCoche(ID_RECH_ACCENTS));
    EXPECT_TRUE(etat.bCoche(ID_RECH_DEBUTS));
    EXPECT_FALSE(etat.bCoche(ID_RECH_FINS));
    EXPECT_FALSE(etat.bCoche(ID_RECH_MOTS_ENTIERS));
    EXPECT_TRUE(etat.bCoche(ID_RECH_SAUF));
    EXPECT_TRUE(etat.bCoche(ID_RECH_PONCTUATION));
    EXPECT_TRUE(etat.bCoche(ID_RECH_ET));
    EXPECT_TRUE(etat.Controle(ID_RECH_ORDRE).bActif);
    EXPECT_FALSE(etat.bCoche(ID_RECH_PLAGE));
    EXPECT_FALSE(etat.Controle(ID_RECH_ETENDUE).bActif);
    EXPECT_STREQ(etat.szEtendue, "2");
    EXPECT_STREQ(etat.pszLegende(ID_RECH_LEGENDE), "Mots c&lés :");
    EXPECT_STREQ(etat.pszLegende(ID_RECH_DEBUTS), "Les mots clés sont des &débuts de mots");

    // OK with the field left empty: the empty expression heads the history
    // and finds nothing to search.
    etat.Valide(modele, "", "2");
    // The history started empty, so the single OK leaves exactly one entry.
    EXPECT_EQ(modele.pHistorique->iNombre(), 1);
    EXPECT_STREQ(modele.pHistorique->pszEntree(0), "");
    EXPECT_EQ(modele.Lance(), LANCE_MOTIF_VIDE);
}

TEST_F(EtatRecherche, LesClicsSuiventLesReglesDuDialogue) {
    cModele modele(sDossier().c_str());
    cEtatRecherche etat;
    etat.Initialise(modele);

    // OR forbids the order; the range forces AND and drops the order again.
    Clique(etat, ID_RECH_OU, 1);
    EXPECT_FALSE(etat.bCoche(ID_RECH_ET));
    EXPECT_FALSE(etat.Controle(ID_RECH_ORDRE).bActif);
    // ET and ORDRE are checked first, so the following OU click shows that OU also unchecks an
    // order that was already set.
    Clique(etat, ID_RECH_ET, 1);
    Clique(etat, ID_RECH_ORDRE, 1);
    Clique(etat, ID_RECH_OU, 1);
    EXPECT_FALSE(etat.bCoche(ID_RECH_ORDRE));
    // The range makes ORDRE available again but leaves it unchecked.
    Clique(etat, ID_RECH_PLAGE, 1);
    EXPECT_TRUE(etat.bCoche(ID_RECH_ET));
    EXPECT_FALSE(etat.bCoche(ID_RECH_OU));
    EXPECT_TRUE(etat.Controle(ID_RECH_ORDRE).bActif);
    EXPECT_FALSE(etat.bCoche(ID_RECH_ORDRE));
    for (int32_t i : {ID_RECH_PLAGE_TEXTE, ID_RECH_ETENDUE, ID_RECH_VERSETS_TEXTE})
        EXPECT_TRUE(etat.Controle(i).bActif) << i;
    // Keywords in order drop the range.
    Clique(etat, ID_RECH_ORDRE, 1);
    EXPECT_FALSE(etat.bCoche(ID_RECH_PLAGE));
    EXPECT_FALSE(etat.Controle(ID_RECH_ETENDUE).bActif);

    // Both alignments make whole words; dropping one drops whole words.
    Clique(etat, ID_RECH_FINS, 1);
    EXPECT_TRUE(etat.bCoche(ID_RECH_MOTS_ENTIERS));
    Clique(etat, ID_RECH_DEBUTS, 0);
    EXPECT_FALSE(etat.bCoche(ID_RECH_MOTS_ENTIERS));
    // Checking whole words sets both alignments at once.
    Clique(etat, ID_RECH_MOTS_ENTIERS, 1);
    EXPECT_TRUE(etat.bCoche(ID_RECH_DEBUTS));
    EXPECT_TRUE(etat.bCoche(ID_RECH_FINS));

    // An exact expression: no "except", no whole words, no logic or range.
    Clique(etat, ID_RECH_EXACTE, 1);
    EXPECT_FALSE(etat.bCoche(ID_RECH_MOTS_CLES));
    EXPECT_FALSE(etat.bCoche(ID_RECH_SAUF));
    EXPECT_FALSE(etat.Controle(ID_RECH_SAUF).bActif);
    EXPECT_EQ(etat.Controle(ID_RECH_MOTS_ENTIERS).bVisible, 0);
    EXPECT_FALSE(etat.bCoche(ID_RECH_MOTS_ENTIERS));
    // This loop relies on the control IDs from `ID_RECH_GROUPE_LOGIQUE` to `ID_RECH_VERSETS_TEXTE`
    // being consecutive.
    for (int32_t i = ID_RECH_GROUPE_LOGIQUE; i <= ID_RECH_VERSETS_TEXTE; i++)
        EXPECT_FALSE(etat.Controle(i).bVisible) << i;
    EXPECT_STREQ(etat.pszLegende(ID_RECH_LEGENDE), "E&xpression :");
    EXPECT_STREQ(etat.pszLegende(ID_RECH_FINS), "L'expression doit finir à une &fin de mot");
    // Back to keywords: "except" checked again, whole words shown again and
    // following both alignments.
    Clique(etat, ID_RECH_MOTS_CLES, 1);
    EXPECT_TRUE(etat.bCoche(ID_RECH_SAUF));
    EXPECT_TRUE(etat.Controle(ID_RECH_SAUF).bActif);
    EXPECT_TRUE(etat.Controle(ID_RECH_MOTS_ENTIERS).bVisible);
    // Whole words is checked again because DEBUTS and FINS both stayed checked while the exact
    // mode was on.
    EXPECT_TRUE(etat.bCoche(ID_RECH_MOTS_ENTIERS));
    EXPECT_TRUE(etat.Controle(ID_RECH_GROUPE_LOGIQUE).bVisible);
}

TEST_F(EtatRecherche, OKEcritLeModeleEtLesLargeursRefuseesGardentLaPrecedente) {
    cModele modele(sDossier().c_str());
    cEtatRecherche etat;
    etat.Initialise(modele);
    // Each click maps to one model field after OK: casse off gives `iIgnoreCasse` 0, accents on
    // gives `iIgnoreAccents` and `iModePliage` 2, whole words sets both alignment flags, and
    // punctuation off gives `bIgnoreCaracteresSpeciaux` 0.
    Clique(etat, ID_RECH_CASSE, 0);
    Clique(etat, ID_RECH_ACCENTS, 1);
    Clique(etat, ID_RECH_MOTS_ENTIERS, 1);
    Clique(etat, ID_RECH_PONCTUATION, 0);
    Clique(etat, ID_RECH_PLAGE, 1);
    magasin.asEcritures.clear();
    etat.Valide(modele, "Dieu terre", "5");
    EXPECT_STREQ(modele.szExpression, "Dieu terre");
    EXPECT_STREQ(modele.pHistorique->pszEntree(0), "Dieu terre");
    EXPECT_EQ(modele.iIgnoreCasse, 0);
    EXPECT_EQ(modele.iIgnoreAccents, 2);
    EXPECT_EQ(modele.iModePliage, 2);
    EXPECT_EQ(modele.bDebutsDeMots, 1);
    EXPECT_EQ(modele.bFinsDeMots, 1);
    EXPECT_EQ(modele.bIgnoreCaracteresSpeciaux, 0);
    // Because the range is checked, the expected values are AND set and order cleared;
    // `iMotifComme` 1 is keyword mode and 2 is an exact expression.
    EXPECT_EQ(modele.bETLogique, 1);
    EXPECT_EQ(modele.bDansLOrdre, 0);
    EXPECT_EQ(modele.iMotifComme, 1);
    EXPECT_EQ(bPlage(modele), 1);
    EXPECT_EQ(iEtendue(modele), 5);
    // The settings were saved.
    EXPECT_EQ(magasin.aEntiers["Ignorer les accents"], 2);
    EXPECT_EQ(magasin.aEntiers["ET Logique"], 1);

    // Each refused width leaves the 5 stored by the OK above. "31227" is one past the largest
    // accepted value, "4294967296" is 2^32 (beyond any 32-bit value), and "0", "-3", the empty
    // text and letters are refused as well.
    for (const char *pszRefusee : {"0", "31227", "abc", "", "4294967296", "-3"}) {
        cEtatRecherche encore;
        encore.Initialise(modele);
        encore.Valide(modele, "Dieu", pszRefusee);
        EXPECT_EQ(iEtendue(modele), 5) << pszRefusee;
    }
    cEtatRecherche derniere;
    derniere.Initialise(modele);
    // `Initialise` shows the stored width as text, so the next dialog opens on "5".
    EXPECT_STREQ(derniere.szEtendue, "5");
    // 31226 is accepted, which makes it the upper bound of the allowed widths.
    derniere.Valide(modele, "Dieu", "31226");
    EXPECT_EQ(iEtendue(modele), 31226);

    // An exact expression is saved without "except".
    cEtatRecherche exacte;
    exacte.Initialise(modele);
    Clique(exacte, ID_RECH_EXACTE, 1);
    exacte.Valide(modele, "la terre", "2");
    EXPECT_EQ(modele.iMotifComme, 2);
    EXPECT_EQ(modele.bMoinsEgalSauf, 0);
    EXPECT_EQ(magasin.aEntiers["MoinsÉgalSauf"], 0);
}

// The advanced search lacks the logic and range controls: its OK leaves the
// AND/OR, order and range settings as they were.
TEST_F(EtatRecherche, LesControlesAbsentsNeChangentPasLeModele) {
    // The model starts with AND, order, the range and a width of 7. These presets differ from the
    // dialog's defaults, so any write through an absent control would show.
    cModele modele(sDossier().c_str());
    modele.bETLogique = 1;
    modele.bDansLOrdre = 1;
    modele.Moteur.pOptions->Modifie(KVX_CLE_AVEC_PLAGE, 1);
    modele.Moteur.pOptions->Modifie(KVX_CLE_ETENDUE_PLAGE, 7);
    cEtatRecherche etat;
    // The controls are marked absent before `Initialise`, so the state is built without them.
    for (int32_t i : {ID_RECH_GROUPE_COMME, ID_RECH_GROUPE_LOGIQUE, ID_RECH_ET, ID_RECH_ET_TEXTE, ID_RECH_OU,
                      ID_RECH_OU_TEXTE, ID_RECH_ORDRE, ID_RECH_PLAGE, ID_RECH_PLAGE_TEXTE, ID_RECH_ETENDUE,
                      ID_RECH_VERSETS_TEXTE, ID_RECH_GROUPE_ETENDUE})
        etat.MarqueAbsent(i);
    etat.Initialise(modele);
    // With the range control absent, the empty width leaves 7, and the range flag stays on.
    etat.Valide(modele, "terre", "");
    EXPECT_EQ(modele.bETLogique, 1);
    EXPECT_EQ(modele.bDansLOrdre, 1);
    EXPECT_EQ(bPlage(modele), 1);
    EXPECT_EQ(iEtendue(modele), 7);

    modele.bETLogique = 0;
    modele.bDansLOrdre = 0;
    // Only ET and ORDRE are absent here; OU is still present, and its OK leaves AND and order
    // cleared as the model had them.
    cEtatRecherche ou;
    ou.MarqueAbsent(ID_RECH_ET);
    ou.MarqueAbsent(ID_RECH_ORDRE);
    ou.Initialise(modele);
    ou.Valide(modele, "terre", "");
    EXPECT_EQ(modele.bETLogique, 0);
    EXPECT_EQ(modele.bDansLOrdre, 0);
}

TEST_F(EtatRecherche, LaPorteeDesVersetsAffichesSeulementQuandUnResultatNonVideEstAffiche) {
    cModele modele(sDossier().c_str());
    // `iSource` 1 means the displayed verses and 0 means the whole Bible, going by the checks that
    // `Initialise` sets.
    modele.iSource = 1;
    cEtatRecherche sansResultat;
    sansResultat.Initialise(modele);
    // No search has run yet, so `Initialise` resets the scope to the whole Bible.
    EXPECT_EQ(modele.iSource, 0);
    EXPECT_TRUE(sansResultat.bCoche(ID_RECH_TOUTE_BIBLE));

    std::snprintf(modele.szExpression, sizeof modele.szExpression, "terre");
    ASSERT_EQ(modele.Lance(), LANCE_FAIT);
    modele.iSource = 1;
    cEtatRecherche avecResultat;
    avecResultat.Initialise(modele);
    EXPECT_EQ(modele.iSource, 1);
    EXPECT_TRUE(avecResultat.bCoche(ID_RECH_AFFICHES));
    EXPECT_TRUE(avecResultat.Controle(ID_RECH_AFFICHES).bActif);
    // OK with the displayed-verses choice still checked keeps scope 1.
    avecResultat.Valide(modele, "Dieu", "2");
    EXPECT_EQ(modele.iSource, 1);

    // "Toujours Chercher dans toute la Bible" greys the choice.
    modele.pOptions->Modifie(OPTION_TOUTE_LA_BIBLE, 1);
    cEtatRecherche touteLaBible;
    touteLaBible.Initialise(modele);
    EXPECT_EQ(modele.iSource, 0);
    EXPECT_FALSE(touteLaBible.Controle(ID_RECH_AFFICHES).bActif);
    EXPECT_TRUE(touteLaBible.bCoche(ID_RECH_TOUTE_BIBLE));

    // An empty result shown: the whole Bible again.
    modele.pOptions->Modifie(OPTION_TOUTE_LA_BIBLE, 0);
    std::snprintf(modele.szExpression, sizeof modele.szExpression, "zzz");
    // The scope is set to 0 before `Lance`, so the search covers the whole Bible rather than the
    // "terre" verses; "zzz" then finds nothing.
    modele.iSource = 0;
    ASSERT_EQ(modele.Lance(), LANCE_FAIT);
    modele.iSource = 1;
    cEtatRecherche resultatVide;
    resultatVide.Initialise(modele);
    EXPECT_EQ(modele.iSource, 0);
    EXPECT_FALSE(resultatVide.Controle(ID_RECH_AFFICHES).bActif);
}

}  // namespace
