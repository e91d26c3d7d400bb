/*
 * Checks the settings parameters: a bounded integer with a default, a current value and optional
 * change tracking, its 0..1 boolean form, and the named lists that group them and read or write
 * them together. A value outside the range is replaced by the default whether the parameter is
 * built, read from the store or written to it, as the tables below trace case by case. No store is
 * passed to a parameter; the cMagasinMemoire of a test is what LitParametre and EcritParametre
 * reach, since its aEntiers map changes with them. Failed lookups are seen through the boxes a
 * cEnregistreurMessages collects.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/magasinmemoire.h"
#include "settings/optionsmg.h"
#include "settings/optionsmodele.h"
#include "settings/parametrebool.h"
#include "support/enregistreur.h"

namespace {

TEST(ParametreLongInt, ConstructionEtValeurs) {
    // Each row holds the constructor's arguments (tracking flag, minimum, maximum, default,
    // initial value), then the bounds, default, value and change mark expected after construction.
    const struct {
        int32_t bSuivi, iMin, iMax, iDefaut, iInitiale;
        int32_t iMinAttendu, iMaxAttendu, iDefautAttendu, iValeurAttendue, bModifieAttendu;
    } aCas[] = {
        {1, 0, 10, 5, 5, 0, 10, 5, 5, 0},     {1, 0, 10, 5, 7, 0, 10, 5, 7, 1},
        {0, 0, 10, 5, 7, 0, 10, 5, 7, 0},     {1, 0, 10, 50, 50, 0, 10, 0, 0, 1},
        {1, 0, 10, 5, 11, 0, 10, 5, 5, 1},    {1, 8, 3, 8, 8, 8, 8, 8, 8, 0},
        {1, -1, 1, 1, -1, -1, 1, 1, -1, 1},
    };
    // An initial 7 that differs from default 5 is marked as changed only when tracked. A default
    // of 50 outside 0..10 falls to the minimum 0, and the value with it, while an initial 11 falls
    // back to default 5. Min 8 above max 3 collapses the range to 8..8, and -1..1 accepts an
    // initial -1.
    for (const auto &cas : aCas) {
        cParametreLongInt parametre("p", cas.bSuivi, cas.iMin, cas.iMax, cas.iDefaut, cas.iInitiale);
        SCOPED_TRACE(testing::Message() << cas.iMin << ".." << cas.iMax << " def " << cas.iDefaut << " init "
                                        << cas.iInitiale << " suivi " << cas.bSuivi);
        EXPECT_EQ(cas.iMinAttendu, parametre.liMinimum);
        EXPECT_EQ(cas.iMaxAttendu, parametre.liMaximum);
        EXPECT_EQ(cas.iDefautAttendu, parametre.liDefaut);
        EXPECT_EQ(cas.iValeurAttendue, parametre.Valeur());
        EXPECT_EQ(cas.bModifieAttendu, parametre.EstModifie());
    }
    // Built with all three arguments at 1, the boolean holds 1, is not marked as changed and
    // reports the boolean type.
    cParametreBOOL drapeau("b", 1, 1, 1);
    EXPECT_EQ(1, drapeau.Valeur());
    EXPECT_EQ(0, drapeau.EstModifie());
    EXPECT_EQ(TYPE_PARAMETRE_BOOL, drapeau.iType());
}

TEST(ParametreLongInt, ChangeValeurEtMarque) {
    cParametreBOOL suivi("b", 1, 0, 0);
    // 5 lies outside 0..1, so the value stays 0.
    suivi.ChangeValeur(5);
    EXPECT_EQ(0, suivi.Valeur());
    suivi.ChangeValeur(1);
    EXPECT_EQ(1, suivi.Valeur());
    EXPECT_EQ(1, suivi.EstModifie());
    // Setting the same value again clears the mark, so EstModifie reflects the last change only,
    // not a difference from the default 0.
    suivi.ChangeValeur(1);
    EXPECT_EQ(0, suivi.EstModifie());
    suivi.ChangeValeur(0);
    // OublieModification clears the mark left by the change to 0.
    suivi.OublieModification();
    EXPECT_EQ(0, suivi.EstModifie());
    cParametreBOOL nonSuivi("b", 0, 0, 0);
    nonSuivi.ChangeValeur(1);
    // Without tracking, no change is ever marked.
    EXPECT_EQ(0, nonSuivi.EstModifie());
    // Name matching is exact and case-sensitive, and a null name matches nothing.
    EXPECT_TRUE(nonSuivi.EstNomme("b"));
    EXPECT_FALSE(nonSuivi.EstNomme("B"));
    EXPECT_FALSE(nonSuivi.EstNomme(nullptr));
}

TEST(ParametreLongInt, LectureEtEcritureBornees) {
    cMagasinMemoire magasin;
    // Untracked, range 9..255, default and initial value 32, stored under OPTION_PP_SEPARATEUR.
    cParametreLongInt separateur(OPTION_PP_SEPARATEUR, 0, 9, 255, 32, 32);
    separateur.ChangeValeur(44);
    // With no stored entry, the read succeeds and keeps the value set just before.
    EXPECT_EQ(0, separateur.LitParametre());
    EXPECT_EQ(44, separateur.Valeur());  // nothing stored: the value stays
    // A stored 8 lies below the minimum 9, so the read gives the default 32; 9 itself is accepted
    // next.
    magasin.aEntiers[OPTION_PP_SEPARATEUR] = 8;
    separateur.LitParametre();
    EXPECT_EQ(32, separateur.Valeur());
    magasin.aEntiers[OPTION_PP_SEPARATEUR] = 9;
    separateur.LitParametre();
    EXPECT_EQ(9, separateur.Valeur());
    // Writing a value forced outside the range stores the default 32 and resets the parameter to
    // it.
    separateur.liValeurActuelle = 300;
    EXPECT_EQ(0, separateur.EcritParametre());
    EXPECT_EQ(32, magasin.aEntiers[OPTION_PP_SEPARATEUR]);
    EXPECT_EQ(32, separateur.Valeur());
}

TEST(ListeParametres, ValeurEtModifieParNom) {
    cEnregistreurMessages enregistreur;
    cOptionsModele options;
    EXPECT_EQ(1, options.liValeur(OPTION_AFFICHER_OCCURRENCES));
    options.Modifie(OPTION_AFFICHER_OCCURRENCES, 0);
    EXPECT_EQ(0, options.liValeur(OPTION_AFFICHER_OCCURRENCES));
    // Lookups by valid names show no box.
    EXPECT_TRUE(enregistreur.aMessages.empty());

    // The clipboard options are reached through the embedded list only.
    EXPECT_EQ(VALEUR_PARAMETRE_INCONNU, options.liValeur(OPTION_PP_SEPARATEUR));
    // Lookups on the outer list do not descend into the embedded one, which answers with its
    // default 32.
    EXPECT_EQ(32, options.OptionsPressePapiers.liValeur(OPTION_PP_SEPARATEUR));
    options.Modifie("inconnu", 1);
    // Each failed lookup shows one box, with the name as its text and the method in its title.
    ASSERT_EQ(2u, enregistreur.aMessages.size());
    EXPECT_EQ(OPTION_PP_SEPARATEUR, enregistreur.aMessages[0].sTexte);
    EXPECT_EQ("Erreur Interne dans cListeParametres::liValeur: paramètre non valide.",
              enregistreur.aMessages[0].sTitre);
    EXPECT_EQ("inconnu", enregistreur.aMessages[1].sTexte);
    EXPECT_EQ("Erreur Interne dans cListeParametres::Modifie: paramètre non valide.",
              enregistreur.aMessages[1].sTitre);
}

// A parameter of another class is refused with the list's box.
class cParametreAutre : public cParametre {
public:
    // Shares its name with the main window position parameter but reports a window-coordinates
    // type.
    cParametreAutre() : cParametre(OPTION_POSITION_FENETRE_PRINCIPALE, 0) {}
    int32_t iType() override { return TYPE_PARAMETRE_COORDONNEES_FENETRE; }
    int LitParametre() override { return 1; }
    int EcritParametre() override { return 1; }
};

TEST(ListeParametres, ClassesAcceptees) {
    cEnregistreurMessages enregistreur;
    cOptionsModele options;
    cParametreAutre refuse;
    // cOptionsModele refuses this class: it returns -1 and shows one box titled "Objet non inséré"
    // whose text is "47".
    EXPECT_EQ(-1, options.AjouteParametre(&refuse));
    ASSERT_EQ(1u, enregistreur.aMessages.size());
    EXPECT_EQ("47", enregistreur.aMessages[0].sTexte);
    EXPECT_EQ("Objet non inséré", enregistreur.aMessages[0].sTitre);

    cOptionsMG optionsMG;
    // cOptionsMG accepts it, but liValeur cannot give a value for it: it returns
    // VALEUR_PARAMETRE_INCONNU and adds a second box.
    EXPECT_EQ(0, optionsMG.AjouteParametre(new cParametreAutre));
    EXPECT_EQ(VALEUR_PARAMETRE_INCONNU, optionsMG.liValeur(OPTION_POSITION_FENETRE_PRINCIPALE));
    EXPECT_EQ(2u, enregistreur.aMessages.size());
}

TEST(ListeParametres, OublieModifications) {
    cOptionsModele options;
    options.Modifie(OPTION_AFFICHER_SURBRILLANCES, 0);
    // Index 1 is "Afficher les surbrillances", as the table below shows; changing it from its
    // default 1 marks it.
    EXPECT_EQ(1, options.pParametre(1)->EstModifie());
    options.OublieModifications();
    // OublieModifications clears the mark on every parameter of the list.
    for (int32_t i = 0; i < options.iNombre(); i++) EXPECT_EQ(0, options.pParametre(i)->EstModifie());
}

// Expected entry of a list: name, range, default, and whether changes are tracked.
struct sCle {
    const char *pszNom;
    int32_t iMin, iMax, iDefaut, bSuivi;
};

// Checks the count, the order and every entry of a freshly built list, where the current value
// still equals the default. The expected type follows from the range, 0..1 meaning boolean.
void VerifieTable(cListeParametres &liste, const std::vector<sCle> &aCles) {
    ASSERT_EQ(static_cast<int32_t>(aCles.size()), liste.iNombre());
    for (size_t i = 0; i < aCles.size(); i++) {
        SCOPED_TRACE(aCles[i].pszNom);
        // Every entry is read as a cParametreLongInt through a static_cast, booleans included.
        auto *pParametre = static_cast<cParametreLongInt *>(liste.pParametre(static_cast<int32_t>(i)));
        EXPECT_STREQ(aCles[i].pszNom, pParametre->szNom);
        EXPECT_EQ(aCles[i].iMin, pParametre->liMinimum);
        EXPECT_EQ(aCles[i].iMax, pParametre->liMaximum);
        EXPECT_EQ(aCles[i].iDefaut, pParametre->Valeur());
        EXPECT_EQ(aCles[i].bSuivi, pParametre->bSuivi);
        EXPECT_EQ(aCles[i].iMin == 0 && aCles[i].iMax == 1 ? TYPE_PARAMETRE_BOOL : TYPE_PARAMETRE_LONG_INT,
                  pParametre->iType());
    }
}

TEST(OptionsListes, ClesPlagesEtDefauts) {
    cOptionsMG optionsMG;
    VerifieTable(optionsMG, {{"Mémoriser l'emplacement des fenêtres", 0, 1, 0, 0},
                             {"Mémoriser les dimensions des fenêtres", 0, 1, 0, 0},
                             {"BD Options \x97 Onglet par défaut", 0, 4, 3, 0},
                             {"Action Démarrage", 0, 2, 1, 0},
                             {"Retour à la ligne", 0, 1, 0, 0}});
    cOptionsModele optionsModele;
    VerifieTable(optionsModele, {{"Afficher le nombre d'occurrences", 0, 1, 1, 1},
                                 {"Afficher les surbrillances", 0, 1, 1, 1},
                                 {"Décocher avant une recherche", 0, 1, 1, 0},
                                 {"Décocher avant une consultation", 0, 1, 0, 0},
                                 {"OU Chercher toutes les occurrences", 0, 1, 0, 0},
                                 {"Toujours Chercher dans toute la Bible", 0, 1, 0, 0}});
    VerifieTable(optionsModele.OptionsPressePapiers, {{"Presse-Papiers Position référence", -1, 1, 1, 0},
                                                      {"Presse-Papiers Séparateur verset-référence", 9, 255, 32, 0},
                                                      {"Presse-Papiers Référence entre parenthèses", 0, 1, 1, 0},
                                                      {"Presse-Papiers Verset entre Guillemets", 0, 1, 1, 0}});
    // "é" must compile to the single byte 0xE9, so the accented names above compare byte for byte
    // with the lists' names.
    EXPECT_EQ('\xE9', std::string("é")[0]);
    // Every parameter starts at its default, so none is marked as changed.
    for (int32_t i = 0; i < optionsModele.iNombre(); i++) EXPECT_EQ(0, optionsModele.pParametre(i)->EstModifie());
}

TEST(OptionsListes, LitToutEtEcritToutCouvrentLaListeEmbarquee) {
    cMagasinMemoire magasin;
    cOptionsModele options;
    // One value is changed on the outer list and one on the embedded list before writing.
    options.Modifie(OPTION_TOUTE_LA_BIBLE, 1);
    options.OptionsPressePapiers.Modifie(OPTION_PP_POSITION_REFERENCE, -1);
    // EcritTout also writes the embedded clipboard list: six model entries plus four clipboard
    // entries make 10.
    options.EcritTout();
    EXPECT_EQ(10u, magasin.aEntiers.size());
    EXPECT_EQ(1, magasin.aEntiers[OPTION_TOUTE_LA_BIBLE]);
    EXPECT_EQ(-1, magasin.aEntiers[OPTION_PP_POSITION_REFERENCE]);
    magasin.aEntiers[OPTION_PP_SEPARATEUR] = 9;
    magasin.aEntiers[OPTION_AFFICHER_OCCURRENCES] = 7;  // out of range: default
    cOptionsModele relues;
    // Changing a value on a fresh list shows that LitTout overwrites it from the store; the stored
    // 7 is outside 0..1 and reads as the default 1.
    relues.Modifie(OPTION_AFFICHER_OCCURRENCES, 0);
    relues.LitTout();
    EXPECT_EQ(1, relues.liValeur(OPTION_TOUTE_LA_BIBLE));
    EXPECT_EQ(1, relues.liValeur(OPTION_AFFICHER_OCCURRENCES));
    EXPECT_EQ(9, relues.OptionsPressePapiers.liValeur(OPTION_PP_SEPARATEUR));
    EXPECT_EQ(-1, relues.OptionsPressePapiers.liValeur(OPTION_PP_POSITION_REFERENCE));
}

}  // namespace
