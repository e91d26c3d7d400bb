// The highlight runs that a result makes when a verse is drawn, against the
// runs that the search engine used to build for every verse it kept: each
// verse tested with highlight cells, the cells of a kept verse turned into its
// runs, and the navigation history giving each entry's runs back to its verses
// on a move. That former computation lives on here as the reference, for
// random searches of every kind and random moves through the history.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "display/action.h"
#include "display/listeactions.h"
#include "display/proprietetexte.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/listeobjets.h"
#include "foundation/proprieteschaine.h"
#include "search/motcle.h"
#include "search/motifrecherche.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/tables.h"
#include "support/runsverset.h"

namespace {

const char *const aszMots[] = {"Dieu", "dieu", "DIEU", "l'Éternel", "éternel", "et", "Et", "lumière", "lumiere",
                               "fut", "ténèbres", "terre", "fils", "de", "David", "créa", "cœur", "amour", "paix",
                               "roi", "Moïse", "père", "nuit", "jour", "Israël", "a-t-il", "(selon", "tous"};
const char *const aszSeparateurs[] = {" ", " ", " ", ", ", ": ", "; ", ". ", "! ", " « ", " » ", "\xA0"};

struct sOptions {
    std::string sExpression;
    int32_t iMode;
    int bMoinsEgalSauf, bDebut, bFin, bIgnorePonctuation, iMotif, bET, bToutes, bOrdonne;
    int32_t iPlage;  // 0: plain run
};

class cAlea {
public:
    explicit cAlea(uint32_t uGraine) : alea(uGraine) {}
    int iEntre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); }
    const char *pszMot() { return aszMots[iEntre(0, sizeof aszMots / sizeof *aszMots - 1)]; }

    std::string sVerset() {
        std::string s = pszMot();
        for (int i = iEntre(0, 25); i > 0; i--)
            s += std::string(aszSeparateurs[iEntre(0, sizeof aszSeparateurs / sizeof *aszSeparateurs - 1)]) + pszMot();
        return s + ".";
    }

    sOptions Options() {
        sOptions o;
        for (int i = iEntre(1, 3); i > 0; i--)
            o.sExpression += std::string(o.sExpression.empty() ? "" : " ") + (iEntre(0, 5) == 0 ? "-" : "") + pszMot();
        o.iMode = iEntre(0, 3);
        o.bMoinsEgalSauf = iEntre(0, 1);
        o.bDebut = iEntre(0, 1);
        o.bFin = iEntre(0, 1);
        o.bIgnorePonctuation = iEntre(0, 1);
        o.iMotif = iEntre(1, 2);
        o.bET = iEntre(0, 1);
        o.bToutes = iEntre(0, 1);
        o.bOrdonne = iEntre(0, 1);
        // The range run comes with an AND pattern in any order, as the search dialog sets it.
        o.iPlage = 0;
        if (iEntre(0, 3) == 0) {
            o.bET = 1;
            o.bOrdonne = 0;
            o.iPlage = iEntre(1, 5);
        }
        return o;
    }

private:
    std::mt19937 alea;
};

cMotifRecherche *pNouveauMotif(const sOptions &o) {
    cMotifRecherche *p;
    if (o.bET)
        p = o.bOrdonne ? static_cast<cMotifRecherche *>(new cMotifRechercheETOrdonne()) : new cMotifRechercheETNonordonne();
    else
        p = o.bOrdonne ? static_cast<cMotifRecherche *>(new cMotifRechercheOUOrdonne()) : new cMotifRechercheOUNonordonne();
    if (p->iInitialise(o.sExpression.c_str(), o.iMode, o.bMoinsEgalSauf, o.bDebut, o.bFin, o.bIgnorePonctuation,
                       o.iMotif, o.bET, o.bToutes, o.bOrdonne) != 0) {
        delete p;
        return nullptr;
    }
    for (int32_t i = 0; i < p->iNombre(); i++) p->pMotCle(i)->iDepart = 0;
    return p;
}

std::string sRuns(cProprietesChaine &cellules) {
    cListeObjets runs(0, 1);
    iConstruitRuns(&cellules, &runs);
    std::string s;
    for (int32_t i = 0; i < runs.iNombre(); i++) {
        auto *p = static_cast<cProprieteTexte *>(runs.pObjet(i));
        s += "(" + std::to_string(p->iDebut) + "," + std::to_string(p->iLongueur) + "," + std::to_string(p->iValeur) + ")";
    }
    return s;
}

// ---- The former computation ---------------------------------------------------

// Runs of the verses kept, in the order the former engine kept them.
using tRunsAttendus = std::vector<std::pair<cReference *, std::string>>;

// Tests a verse with fresh cells, as the former engine did.
int iTesteAvecCellules(cMotifRecherche &motif, cReference *pVerset, cProprietesChaine &cellules, int32_t *aiLigne) {
    const char *pszAffiche = pVerset->pTexte()->pszTexte();
    const char *pszCherche = motif.bIgnorePonctuation ? pVerset->pTexteSansPonctuation()->pszTexte() : pszAffiche;
    if (aiLigne) return motif.iCompteParMot(pszCherche, pszAffiche, &cellules, aiLigne);
    return motif.iCompteOccurrences(pszCherche, pszAffiche, &cellules);
}

tRunsAttendus RunsSimples(cMotifRecherche &motif, cListeObjets &versets) {
    tRunsAttendus a;
    for (int32_t i = 0; i < versets.iNombre(); i++) {
        auto *pVerset = static_cast<cReference *>(versets.pObjet(i));
        cProprietesChaine cellules(static_cast<int32_t>(std::strlen(pVerset->pTexte()->pszTexte())), 0);
        if (iTesteAvecCellules(motif, pVerset, cellules, nullptr) != 0) a.push_back({pVerset, sRuns(cellules)});
    }
    return a;
}

tRunsAttendus RunsPlage(cMotifRecherche &motif, cListeObjets &versets, int32_t n) {
    tRunsAttendus a;
    n = std::min(n, versets.iNombre());
    const size_t K = static_cast<size_t>(motif.iNombre());
    struct sPlace {
        cReference *pVerset;
        std::unique_ptr<cProprietesChaine> pCellules;
        std::vector<int32_t> aiLigne;
    };
    std::deque<sPlace> fenetre;
    for (int32_t i = 0; i < versets.iNombre(); i++) {
        auto *pVerset = static_cast<cReference *>(versets.pObjet(i));
        sPlace place{pVerset,
                     std::make_unique<cProprietesChaine>(static_cast<int32_t>(std::strlen(pVerset->pTexte()->pszTexte())), 0),
                     std::vector<int32_t>(K + 1, 0)};
        iTesteAvecCellules(motif, pVerset, *place.pCellules, place.aiLigne.data());
        fenetre.push_back(std::move(place));
        bool bManquant = false;
        for (size_t k = 0; k < K; k++) {
            int64_t liSomme = 0;
            for (const sPlace &p : fenetre) liSomme += p.aiLigne[k];
            if (liSomme == 0) bManquant = true;
        }
        if (bManquant) {
            if (static_cast<int32_t>(fenetre.size()) == n) fenetre.pop_front();
            continue;
        }
        for (sPlace &p : fenetre) {
            int32_t s = 0;
            for (size_t k = 0; k < K; k++) s += p.aiLigne[k];
            if (s != 0) a.push_back({p.pVerset, sRuns(*p.pCellules)});
        }
        fenetre.clear();
    }
    return a;
}

// ---- The test ---------------------------------------------------------------------

class RunsADemande : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        // More verses than the engine needs to keep folded texts for the list,
        // and a short list that it folds verse by verse.
        grande.iRedimensionne(1500, 0);
        for (int i = 0; i < 1200; i++) {
            auto *pVerset = new cReference(1, 1, static_cast<uint16_t>(i + 1), alea.sVerset().c_str());
            grande.iAjoute(pVerset);
            if (i < 60) petite.iAjoute(pVerset);
        }
    }

    // A random search as the history receives it, with the runs that the
    // former design gave its verses; null when the expression holds no keyword.
    cResultats *pCherche(tRunsAttendus &attendus) {
        const sOptions o = alea.Options();
        cListeObjets &versets = alea.iEntre(0, 1) ? grande : petite;
        std::unique_ptr<cMotifRecherche> pReference(pNouveauMotif(o));
        cMotifRecherche *pMotif = pNouveauMotif(o);
        if (!pMotif) return nullptr;
        attendus = o.iPlage ? RunsPlage(*pReference, versets, o.iPlage) : RunsSimples(*pReference, versets);
        sDescription = o.sExpression + " mode " + std::to_string(o.iMode) + " plage " + std::to_string(o.iPlage);
        return o.iPlage ? moteur.pChercheSurPlage(&versets, pMotif, 0, o.iPlage) : moteur.pCherche(&versets, pMotif, 0);
    }

    // Every verse of the result drawn with the runs the former design gave it.
    void Compare(cResultats &resultats, const tRunsAttendus &attendus, const std::string &sCas) {
        ASSERT_EQ(resultats.iNombre(), static_cast<int32_t>(attendus.size())) << sCas;
        for (int32_t i = 0; i < resultats.iNombre(); i++) {
            ASSERT_EQ(resultats.pVerset(i), attendus[i].first) << sCas;
            EXPECT_EQ(sRunsVerset(resultats, resultats.pVerset(i)), attendus[i].second)
                << sCas << " : " << resultats.pVerset(i)->pTexte()->pszTexte();
        }
    }

    cAlea alea{1910};
    cListeObjets grande{0, 1};
    cListeObjets petite{0, 0};
    cRecherche moteur;
    std::string sDescription;
};

}  // namespace

TEST_F(RunsADemande, RecherchesAuHasard) {
    int iComparees = 0;
    for (int i = 0; i < 300; i++) {
        tRunsAttendus attendus;
        std::unique_ptr<cResultats> pResultats(pCherche(attendus));
        if (!pResultats) continue;
        Compare(*pResultats, attendus, sDescription);
        iComparees++;
    }
    EXPECT_GT(iComparees, 250);
}

TEST_F(RunsADemande, DeplacementsDansLHistorique) {
    // Searches, passages and checked verses shown without highlight, each with
    // the runs its verses had when its entry was made; then random moves and
    // new results that drop the entries ahead.
    cListeActions historique;
    std::map<cAction *, tRunsAttendus> attendusParEntree;
    std::map<cAction *, std::string> descriptions;
    sPositionsDefilement positions = {0, 0};
    auto Affiche = [&]() {
        tRunsAttendus attendus;
        cResultats *pResultats = nullptr;
        int bEfface = 0;
        if (alea.iEntre(0, 4) == 0) {
            // A passage or the checked verses: no pattern, plain text.
            pResultats = new cResultats(nullptr);
            for (int32_t k = alea.iEntre(0, 1100), n = k + alea.iEntre(1, 30); k < n; k++) {
                auto *pVerset = static_cast<cReference *>(grande.pObjet(k));
                pResultats->iAjouteVerset(pVerset);
                const std::string sLongueur = std::to_string(std::strlen(pVerset->pTexte()->pszTexte()));
                attendus.push_back({pVerset, "(0," + sLongueur + ",0)"});
            }
            sDescription = "passage";
        } else {
            pResultats = pCherche(attendus);
            if (!pResultats) return;
            // The checked verses of a result are shown without highlight.
            if (alea.iEntre(0, 6) == 0) {
                bEfface = 1;
                for (auto &a : attendus)
                    a.second = "(0," + std::to_string(std::strlen(a.first->pTexte()->pszTexte())) + ",0)";
                sDescription += " sans surbrillance";
            }
        }
        for (int32_t i = historique.iNombre() - 1; i > historique.iCourant; i--) {
            attendusParEntree.erase(static_cast<cAction *>(historique.pObjet(i)));
        }
        cAction *pAction = historique.pAjouteEnGardantPosition(pResultats, 0, bEfface, positions);
        ASSERT_NE(pAction, nullptr);
        attendusParEntree[pAction] = attendus;
        descriptions[pAction] = sDescription;
    };
    int iDeplacements = 0;
    for (int i = 0; i < 400; i++) {
        cAction *pCible = nullptr;
        switch (alea.iEntre(0, 5)) {
        case 0: pCible = historique.pPremier(positions); break;
        case 1: pCible = historique.pDernier(positions); break;
        case 2:
        case 3: pCible = historique.pPrecedent(positions); break;
        case 4: pCible = historique.pSuivant(positions); break;
        default: Affiche(); break;
        }
        if (pCible) iDeplacements++;
        cAction *pCourante = historique.pCourante();
        if (!pCourante) continue;
        ASSERT_EQ(attendusParEntree.count(pCourante), 1u);
        Compare(*pCourante->pResultats, attendusParEntree[pCourante],
                "pas " + std::to_string(i) + ", entrée " + std::to_string(historique.iCourant) + " : " +
                    descriptions[pCourante]);
    }
    EXPECT_GT(iDeplacements, 100);
}
