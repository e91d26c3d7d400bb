#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bible/chargebible.h"
#include "bible/dispositionconsultation.h"
#include "bible/listesconsultation.h"
#include "bible/petitebible.h"

namespace {

std::string sLignesVersets(cLaBible &bible, int16_t iLivre, int16_t iChapitre) {
    uint16_t ausVersets[NOMBRE_VERSETS_CHAPITRE_MAX];
    const int32_t iNombre = iVersetsChapitre(bible, iLivre, iChapitre, ausVersets, NOMBRE_VERSETS_CHAPITRE_MAX);
    std::string s;
    for (int32_t i = 0; i < iNombre; i++) {
        char szLigne[40];
        LibelleLigneVerset(ausVersets[i], szLigne, sizeof szLigne);
        s += (i ? "|" : "") + std::string(szLigne);
    }
    return s;
}

// The template's distances in pixels: lists from 17 to 140 over a client area
// of 370 x 285, buttons 24 pixels above the bottom.
const sMesuresConsultation mesures = {24, 14, 26, 10, 179, 111, 70, 10, 90};

}  // namespace

TEST(Consultation, ListesDUnePetiteBible) {
    sBibleChargee chargee = ChargeBible(PetiteBible().sFichier());
    cLaBible &bible = *chargee.pBible;
    // Books without lines are left out; each line keeps its book number.
    int32_t aiLivres[NOMBRE_LIVRES];
    ASSERT_EQ(iLivresPresents(bible, aiLivres), 3);
    EXPECT_EQ(aiLivres[0], 0);
    EXPECT_EQ(aiLivres[1], LIVRE_PSAUMES);
    EXPECT_EQ(aiLivres[2], 64);

    EXPECT_STREQ(pszTitreChapitres(LIVRE_PSAUMES), "Psaume");
    EXPECT_STREQ(pszTitreChapitres(0), "Chapitre");

    const struct {
        int16_t iLivre, iChapitre;
        const char *pszLignes;
    } aCas[] = {
        {0, 0, "1|2|3"},
        {0, 1, "1"},
        {LIVRE_PSAUMES, 2, "sous-titre|1|2"},  // the title comes first
        {64, 0, "1|2"},                        // a book without chapters is one chapter
        {0, 2, ""},                            // past the end of Genesis: not the Psalms
        {1, 0, ""},                            // a book the Bible lacks
        {LIVRE_PSAUMES, 3, ""},
    };
    for (const auto &cas : aCas)
        EXPECT_EQ(sLignesVersets(bible, cas.iLivre, cas.iChapitre), cas.pszLignes) << cas.iLivre << " " << cas.iChapitre;

    // The lines stop at the room given.
    uint16_t ausVersets[2];
    EXPECT_EQ(iVersetsChapitre(bible, LIVRE_PSAUMES, 2, ausVersets, 2), 2);
    EXPECT_EQ(ausVersets[1], 1);
}

TEST(Consultation, DispositionDepuisLesDistancesMesurees) {
    const cDispositionConsultation disposition(mesures);
    // At the template's size the controls stay where they are.
    sDispositionConsultation d = disposition.Dispose(370, 285);
    EXPECT_EQ(d.iHautBoutons, 261);
    EXPECT_EQ(d.iBasListes, 247);
    EXPECT_EQ(d.iDroiteLivres, 191);
    EXPECT_EQ(d.iGaucheChapitres, 189);
    EXPECT_EQ(d.iGaucheVersets, 270);
    // Larger: the book list takes the width, the other two keep theirs at the right.
    d = disposition.Dispose(500, 400);
    EXPECT_EQ(d.iHautBoutons, 376);
    EXPECT_EQ(d.iBasListes, 362);
    EXPECT_EQ(d.iDroiteLivres, 321);
    EXPECT_EQ(d.iGaucheChapitres, 319);
    EXPECT_EQ(d.iGaucheVersets, 400);
}

TEST(Consultation, TailleMinimaleSelonLeBordTire) {
    const cDispositionConsultation disposition(mesures);
    EXPECT_EQ(disposition.iHauteurMinimale(), 26 + 14 + 1 + 24);
    EXPECT_EQ(disposition.iLargeurMinimale(), 2 * 70 + 111);
    // A frame of 8 x 30 pixels around the client area: 259 x 95 at least.
    const struct {
        sRectangle rect;
        uint32_t uBords;
        sRectangle attendu;
    } aCas[] = {
        {{100, 100, 150, 150}, 0, {100, 100, 359, 195}},                       // right and bottom edges
        {{100, 100, 150, 150}, BORD_GAUCHE | BORD_HAUT, {-109, 55, 150, 150}},  // left and top edges
        {{100, 100, 150, 150}, BORD_GAUCHE, {-109, 100, 150, 195}},
        {{100, 100, 400, 150}, BORD_HAUT, {100, 55, 400, 150}},                // only the height is short
    };
    for (const auto &cas : aCas) {
        sRectangle rect = cas.rect;
        EXPECT_TRUE(disposition.bImposeTailleMinimale(rect, cas.uBords, 8, 30));
        EXPECT_EQ(rect.iGauche, cas.attendu.iGauche);
        EXPECT_EQ(rect.iHaut, cas.attendu.iHaut);
        EXPECT_EQ(rect.iDroite, cas.attendu.iDroite);
        EXPECT_EQ(rect.iBas, cas.attendu.iBas);
    }
    sRectangle rect = {0, 0, 259, 95};
    EXPECT_FALSE(disposition.bImposeTailleMinimale(rect, 0, 8, 30));

    // Narrow lists: 56 pixels still.
    sMesuresConsultation etroites = mesures;
    etroites.iLargeurChapitres = 10;
    etroites.iDroiteChapitres = 20;
    EXPECT_EQ(cDispositionConsultation(etroites).iLargeurMinimale(), 56);
}

TEST(Consultation, PlacementGardeDansLaZoneDeTravail) {
    const sRectangle zone = {0, 0, 1024, 738};
    const struct {
        sRectangle rect, attendu;
    } aCas[] = {
        {{100, 50, 400, 350}, {100, 50, 400, 350}},             // inside: unchanged
        {{-50, -20, 250, 280}, {0, 0, 300, 300}},               // before the left and top edges
        {{1020, 100, 1320, 400}, {1014, 100, 1314, 400}},       // 10 pixels left in view on the right
        {{100, 600, 400, 900}, {100, 438, 400, 738}},           // below: moved up
        {{100, 500, 400, 1300}, {100, 0, 400, 800}},            // taller than the area: the title in view
        {{INT32_MIN, 0, INT32_MIN + 300, 300}, {0, 0, 300, 300}},
    };
    for (const auto &cas : aCas) {
        const sRectangle r = PlaceDansZoneTravail(cas.rect, zone);
        EXPECT_EQ(r.iGauche, cas.attendu.iGauche);
        EXPECT_EQ(r.iHaut, cas.attendu.iHaut);
        EXPECT_EQ(r.iDroite, cas.attendu.iDroite);
        EXPECT_EQ(r.iBas, cas.attendu.iBas);
    }
    // A work area that does not start at 0 (a task bar at the top).
    const sRectangle r = PlaceDansZoneTravail({10, 5, 110, 105}, {0, 30, 1024, 768});
    EXPECT_EQ(r.iHaut, 30);
    EXPECT_EQ(r.iBas, 130);
}
