#include <gtest/gtest.h>

#include <cstdio>

#include "bible/motifsdate.h"
#include "bible/petitebible.h"
#include "bible/chargebible.h"

TEST(MotifsDate, ExpansionDesSuitesDeLettres) {
    const char acLettres[3] = {'j', 'm', 'a'};
    const int32_t aiValeurs[3] = {5, 3, 2005};
    const struct {
        const char *pszMotif, *pszAttendu;
    } aCas[] = {
        {"jj.mm.aa", "05.03.2005"},  // the year is written whole
        {"j/m/a", "5/3/2005"},
        {"aaaaaa-mmm-jjjj", "002005-003-0005"},
        {"le j du m", "le 5 du 3"},  // letters of no pattern are copied
        {"J.M.A", "J.M.A"},          // letters are told apart by case
        {"", ""},
    };
    for (const auto &cas : aCas) {
        char szTexte[TAILLE_TEXTE_DATE];
        ExpanseMotifDate(cas.pszMotif, acLettres, aiValeurs, szTexte, sizeof szTexte);
        EXPECT_STREQ(szTexte, cas.pszAttendu) << cas.pszMotif;
    }
    // Cut to the room given, even in a long run of digits.
    char szCourt[5];
    ExpanseMotifDate("jjjjjjjjjj", acLettres, aiValeurs, szCourt, sizeof szCourt);
    EXPECT_STREQ(szCourt, "0000");
}

TEST(MotifsDate, DateEtHeureDUneBible) {
    cEcrivainBible e = PetiteBible();
    e.Cartouche.ucJour = 5;
    e.Cartouche.ucMois = 3;
    e.Cartouche.usAnnee = 2005;
    e.Cartouche.ucHeure = 14;
    e.Cartouche.ucMinute = 7;
    e.Cartouche.ucSeconde = 9;
    sBibleChargee chargee = ChargeBible(e.sFichier());
    ASSERT_TRUE(chargee.pBible->bValide);
    char szTexte[TAILLE_TEXTE_DATE];
    TexteDateBible(*chargee.pBible->pCartouche, szTexte, sizeof szTexte);
    EXPECT_STREQ(szTexte, "05.03.2005");
    TexteHeureBible(*chargee.pBible->pCartouche, szTexte, sizeof szTexte);
    EXPECT_STREQ(szTexte, "14h7'9\"");

    // Day, month or year unknown: the date says so, the time is still given.
    cCartoucheBible &cartouche = *chargee.pBible->pCartouche;
    const struct {
        unsigned char ucJour, ucMois;
        uint16_t usAnnee;
    } aCas[] = {{0, 3, 2005}, {5, 0, 2005}, {5, 3, 0}};
    for (const auto &cas : aCas) {
        cartouche.ucJour = cas.ucJour;
        cartouche.ucMois = cas.ucMois;
        cartouche.usAnnee = cas.usAnnee;
        TexteDateBible(cartouche, szTexte, sizeof szTexte);
        EXPECT_STREQ(szTexte, "inconnue");
        TexteHeureBible(cartouche, szTexte, sizeof szTexte);
        EXPECT_STREQ(szTexte, "14h7'9\"");
    }
}
