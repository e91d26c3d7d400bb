// A whole search through the search model (pattern built, run, new history
// entry, layout) over the real French Bible, next to the engine's own run of
// the same pattern in the same binary; and a move in the navigation history
// over a result of 10,000 verses next to the layout of that result; painting
// a window over a small and a whole-Bible result, on one line per verse and
// wrapped; wrapping a whole-Bible result at a new width (and the first time),
// next to the search for « Éternel » (BM_RechercheModele/1); the heap that a
// history of many broad searches holds; the live count of the search dialog
// next to the engine's run of the same expression; the same search in every
// Bible of a folder of n copies, next to n live counts in one Bible.
// JSON: bench_modele --benchmark_format=json
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/tasutilise.h"
#include "bible/compilateurbible.h"
#include "bible/labible.h"
#include "bible/sourcebible.h"
#include "display/action.h"
#include "display/contextelargeurfixe.h"
#include "display/defilement.h"
#include "display/dessinresultat.h"
#include "display/miseenpage.h"
#include "display/reference.h"
#include "display/retourligne.h"
#include "display/texteenrichi.h"
#include "search/comptedirect.h"
#include "search/comptetoutesbibles.h"
#include "search/motcle.h"
#include "search/modele.h"
#include "search/motifrecherche.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/tables.h"

namespace {

// The French Bible compiled into a folder of its own, and a model on it.
struct sBanc {
    std::filesystem::path dossier;
    std::unique_ptr<cModele> pModele;
    std::string sErreur;

    sBanc() {
        ConstruitTablesCaracteres();
        sBibleSource source;
        if (iLitDossierUSFM(KVX_DONNEES_BIBLE, source, sErreur) != 0) {
            sErreur = "Bible française illisible (" + std::string(KVX_DONNEES_BIBLE) + ") : " + sErreur;
            return;
        }
        cEcrivainBible ecrivain;
        std::vector<std::string> asErreurs, asAvertissements;
        sOptionsCompilation options;
        // UTF-8, as the compiler reads its header texts.
        options.sLangue = "Fran\xC3\xA7" "ais";
        if (iCompileBible(source, options, ecrivain, asErreurs, asAvertissements) != 0) {
            sErreur = "la Bible française ne se compile pas";
            return;
        }
        dossier = std::filesystem::temp_directory_path() / "kvx-bench-modele";
        std::filesystem::create_directories(dossier);
        std::string sOctets = ecrivain.sFichier();
        std::ofstream((dossier / "Tessaradon-Dididororuv.kvx").string(), std::ios::binary)
            .write(sOctets.data(), static_cast<std::streamsize>(sOctets.size()));
        pModele.reset(new cModele(dossier.string().c_str()));
        if (!pModele->pVersets) sErreur = "la Bible compilée ne se charge pas";
    }
    ~sBanc() {
        pModele.reset();
        std::error_code erreur;
        std::filesystem::remove_all(dossier, erreur);
    }
};

sBanc &Banc() {
    static sBanc banc;
    return banc;
}

struct sCas {
    const char *pszExpression;
    int bET;
    int iMotifComme;
    const char *pszNom;  // ASCII, for the report
};
const sCas aCas[] = {{"Dieu amour", 1, 1, "ET Dieu amour"},
                     {"Éternel", 1, 1, "ET Eternel (6041 versets)"},
                     {"Sem Cham Japhet", 0, 1, "OU Sem Cham Japhet"},
                     {"au commencement", 1, 2, "expression au commencement"}};

void Regle(cModele &modele, const sCas &cas) {
    std::snprintf(modele.szExpression, sizeof modele.szExpression, "%s", cas.pszExpression);
    modele.bETLogique = cas.bET;
    modele.bDansLOrdre = 0;
    modele.iMotifComme = cas.iMotifComme;
    modele.iModePliage = modele.iIgnoreCasse + modele.iIgnoreAccents;
    modele.iSource = 0;
}

// The engine alone: the pattern built and run, as the model does it.
void BM_RechercheMoteur(benchmark::State &state) {
    sBanc &banc = Banc();
    if (!banc.sErreur.empty()) return state.SkipWithError(banc.sErreur.c_str());
    cModele &modele = *banc.pModele;
    const sCas &cas = aCas[state.range(0)];
    Regle(modele, cas);
    int32_t iVersets = 0;
    for (auto _ : state) {
        cMotifRecherche *pMotif = cas.bET ? static_cast<cMotifRecherche *>(new cMotifRechercheETNonordonne())
                                          : new cMotifRechercheOUNonordonne();
        pMotif->iInitialise(modele.szExpression, modele.iModePliage, modele.bMoinsEgalSauf, modele.bDebutsDeMots,
                            modele.bFinsDeMots, modele.bIgnoreCaracteresSpeciaux, modele.iMotifComme, cas.bET, 0, 0);
        for (int32_t i = 0, n = pMotif->iNombre(); i < n; i++) pMotif->pMotCle(i)->iDepart = 0;
        cResultats *pResultats = modele.Moteur.pCherche(modele.pVersets, pMotif, 1);
        state.PauseTiming();
        iVersets = pResultats->iNombre();
        delete pResultats;
        state.ResumeTiming();
    }
    state.SetLabel(cas.pszNom);
    state.counters["versets"] = iVersets;
}

// The same search through the model: Lance builds the pattern, runs it, adds
// the history entry and lays the result out. The entry is dropped afterwards,
// out of the timing, so that the history does not grow.
void BM_RechercheModele(benchmark::State &state) {
    sBanc &banc = Banc();
    if (!banc.sErreur.empty()) return state.SkipWithError(banc.sErreur.c_str());
    cModele &modele = *banc.pModele;
    const sCas &cas = aCas[state.range(0)];
    Regle(modele, cas);
    modele.Lance();  // an entry to come back to
    int32_t iVersets = 0;
    for (auto _ : state) {
        modele.Lance();
        state.PauseTiming();
        iVersets = modele.pActionCourante->pResultats->iNombre();
        sPositionsDefilement positions = {0, 0};
        modele.pDeplace(DEPLACEMENT_PRECEDENT, positions);
        modele.pNavigation->iSupprime(-1);
        state.ResumeTiming();
    }
    state.SetLabel(cas.pszNom);
    state.counters["versets"] = iVersets;
}

// A result of the Bible's first n verses.
cResultats *pPremiersVersets(cLaBible *pBible, int32_t n) {
    auto *pResultats = new cResultats(nullptr);
    for (int32_t i = 0; i < n; i++) pResultats->iAjouteVerset(pBible->pVerset(i));
    return pResultats;
}
// Two entries showing the same 10,000 verses.
cResultats *pDixMilleVersets(cLaBible *pBible) { return pPremiersVersets(pBible, 10000); }

void BM_DeplacementHistorique(benchmark::State &state) {
    sBanc &banc = Banc();
    if (!banc.sErreur.empty()) return state.SkipWithError(banc.sErreur.c_str());
    cModele &modele = *banc.pModele;
    modele.pAffiche(pDixMilleVersets(modele.pVersets), 1, 0);
    modele.pAffiche(pDixMilleVersets(modele.pVersets), 1, 0);
    sPositionsDefilement positions = {0, 0};
    bool bArriere = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            modele.pDeplace(bArriere ? DEPLACEMENT_PRECEDENT : DEPLACEMENT_SUIVANT, positions));
        bArriere = !bArriere;
    }
    state.counters["versets"] = modele.pActionCourante->pResultats->iNombre();
}

void BM_MiseEnPageDixMille(benchmark::State &state) {
    sBanc &banc = Banc();
    if (!banc.sErreur.empty()) return state.SkipWithError(banc.sErreur.c_str());
    cModele &modele = *banc.pModele;
    modele.pAffiche(pDixMilleVersets(modele.pVersets), 1, 0);
    cResultats *pResultats = modele.pActionCourante->pResultats;
    cContexteLargeurFixe contexte;
    for (auto _ : state) MiseEnPage(pResultats, &contexte, 1, 1);
    state.counters["versets"] = pResultats->iNombre();
}

// Shows n verses taken from the middle of the Bible as the current result.
cResultats *pAfficheVersetsDuMilieu(cModele &modele, int32_t n) {
    auto *pResultats = new cResultats(nullptr);
    for (int32_t i = 0, iPremier = (modele.pVersets->iNombre() - n) / 2; i < n; i++)
        pResultats->iAjouteVerset(modele.pVersets->pVerset(iPremier + i));
    modele.pAffiche(pResultats, 1, 1);
    return pResultats;
}

// Painting a window of 40 lines (800 pixels) over a result of 30 verses (all
// of it shown) or of 31,000 verses scrolled to its middle, both taken from the
// middle of the Bible: the cost per line drawn must not grow with the result.
void BM_DessineResultat(benchmark::State &state) {
    sBanc &banc = Banc();
    if (!banc.sErreur.empty()) return state.SkipWithError(banc.sErreur.c_str());
    cModele &modele = *banc.pModele;
    const int32_t n = static_cast<int32_t>(state.range(0));
    cResultats *pResultats = pAfficheVersetsDuMilieu(modele, n);
    const int32_t iLignesFenetre = 40, iLignes = iLignesContenu(pResultats);
    const int32_t v = iLignes > iLignesFenetre ? iLignes / 2 : 0;
    cContexteLargeurFixe contexte;
    for (auto _ : state)
        DessineResultat(*pResultats, modele.pVersets, contexte, 0, v, 1000, iLignesFenetre * PIXELS_LIGNE);
    const int32_t iDessinees = std::min(iLignes - v, iLignesFenetre + 1);
    state.counters["versets"] = pResultats->iNombre();
    state.counters["lignes"] = iDessinees;
    state.counters["par_ligne"] =
        benchmark::Counter(static_cast<double>(iDessinees) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The live count, from the dialog's settings to its line: the search OK would
// run, counted and dropped, the verses' highlights given back. Read against
// BM_RechercheMoteur of the same expression; a result is shown meanwhile.
void BM_CompteDirect(benchmark::State &state) {
    sBanc &banc = Banc();
    if (!banc.sErreur.empty()) return state.SkipWithError(banc.sErreur.c_str());
    cModele &modele = *banc.pModele;
    const sCas &cas = aCas[state.range(0)];
    Regle(modele, cas);
    modele.Lance();
    const sReglagesRecherche reglages = modele.Reglages();
    char szLigne[128];
    for (auto _ : state) LigneCompteDirect(modele, cas.pszExpression, reglages, szLigne, sizeof szLigne);
    state.SetLabel(std::string(cas.pszNom) + " : " + szLigne);
}

// « Éternel » in every Bible of a folder holding n copies of the French
// Bible: read per Bible (the "par Bible" counter) against BM_CompteDirect/1,
// the same count in one Bible whose folded texts the engine keeps. The engine
// keeps the folded texts of a few verse lists only: past them, each Bible is
// folded again at every search.
void BM_ToutesBibles(benchmark::State &state) {
    sBanc &banc = Banc();
    if (!banc.sErreur.empty()) return state.SkipWithError(banc.sErreur.c_str());
    const int32_t n = static_cast<int32_t>(state.range(0));
    const std::filesystem::path copies = banc.dossier / "copies";
    std::filesystem::create_directories(copies);
    for (int32_t i = 0; i < n; i++)
        std::filesystem::copy_file(banc.dossier / "Tessaradon-Dididororuv.kvx",
                                   copies / ("copie" + std::to_string(i) + ".kvx"),
                                   std::filesystem::copy_options::overwrite_existing);
    {
        cModele modele(copies.string().c_str());
        Regle(modele, aCas[1]);
        const sReglagesRecherche reglages = modele.Reglages();
        std::vector<sLigneToutesBibles> lignes;
        // Each run loads again every Bible but the current one, which the search
        // drops once read, as the program does.
        iChercheToutesBibles(modele, aCas[1].pszExpression, reglages, lignes);
        for (auto _ : state) iChercheToutesBibles(modele, aCas[1].pszExpression, reglages, lignes);
        state.counters["par Bible"] =
            benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
        state.SetLabel(std::string(aCas[1].pszNom) + ", " + std::to_string(lignes.size()) + " lignes");
    }
    std::error_code erreur;
    std::filesystem::remove_all(copies, erreur);
}

// Every verse of the Bible shown as one result, without highlight.
cResultats *pAfficheBibleEntiere(cModele &modele) {
    modele.pAffiche(pPremiersVersets(modele.pVersets, modele.pVersets->iNombre()), 1, 0);
    return modele.pActionCourante->pResultats;
}

// Whole verses: the advances of the fixed-width context, as the window
// measures its font's once.
sAvances AvancesMesurees() {
    cContexteLargeurFixe contexte;
    sAvances avances;
    bMesureAvances(contexte, avances);
    return avances;
}

// Every verse of the Bible wrapped at a new column width each time (the
// window being resized by a pixel), 640 pixels wide as in a window of 900.
void BM_RetourBibleEntiere(benchmark::State &state) {
    sBanc &banc = Banc();
    if (!banc.sErreur.empty()) return state.SkipWithError(banc.sErreur.c_str());
    cResultats *pResultats = pAfficheBibleEntiere(*banc.pModele);
    const sAvances avances = AvancesMesurees();
    cRetourLignes retour;
    int32_t iLargeur = 640;
    for (auto _ : state) {
        retour.bCalcule(*pResultats, avances, iLargeur);
        iLargeur = iLargeur == 640 ? 641 : 640;
    }
    state.counters["versets"] = pResultats->iNombre();
    state.counters["lignes"] = retour.iNombreLignes();
}

// The first wrapping of a whole-Bible result, its words measured.
void BM_RetourPremierCalcul(benchmark::State &state) {
    sBanc &banc = Banc();
    if (!banc.sErreur.empty()) return state.SkipWithError(banc.sErreur.c_str());
    cResultats *pResultats = pAfficheBibleEntiere(*banc.pModele);
    const sAvances avances = AvancesMesurees();
    for (auto _ : state) {
        cRetourLignes retour;
        benchmark::DoNotOptimize(retour.bCalcule(*pResultats, avances, 640));
    }
    state.counters["versets"] = pResultats->iNombre();
}

// Painting the same window as BM_DessineResultat with the verses wrapped at
// 640 pixels: the small result from its top (its 40 first lines), the whole
// Bible scrolled to the middle of its lines.
void BM_DessineResultatRetour(benchmark::State &state) {
    sBanc &banc = Banc();
    if (!banc.sErreur.empty()) return state.SkipWithError(banc.sErreur.c_str());
    cModele &modele = *banc.pModele;
    const int32_t n = static_cast<int32_t>(state.range(0));
    cResultats *pResultats = pAfficheVersetsDuMilieu(modele, n);
    const sAvances avances = AvancesMesurees();
    cRetourLignes lignes;
    lignes.bCalcule(*pResultats, avances, 640);
    const sRetourAffiche retour = {&lignes, &avances};
    const int32_t iLignesFenetre = 40, iLignes = iLignesContenu(pResultats, &lignes);
    const int32_t v = n > 1000 ? iLignes / 2 : 0;
    cContexteLargeurFixe contexte;
    for (auto _ : state)
        DessineResultat(*pResultats, modele.pVersets, contexte, 0, v, 900, iLignesFenetre * PIXELS_LIGNE, &retour);
    state.counters["versets"] = pResultats->iNombre();
    state.counters["lignes"] = iLignes;
}

// n searches of « et » (23,625 verses) through the model, each kept by the
// history: the heap held by the n - 1 searches after the first, in MB, and per
// search. A model of its own, so that the other measures keep a short history.
void BM_HistoriqueRecherchesET(benchmark::State &state) {
    sBanc &banc = Banc();
    if (!banc.sErreur.empty()) return state.SkipWithError(banc.sErreur.c_str());
    const int64_t n = state.range(0);
    double dOctets = 0;
    for (auto _ : state) {
        std::unique_ptr<cModele> pModele(new cModele(banc.dossier.string().c_str()));
        Regle(*pModele, {"et", 1, 1, "ET et"});
        pModele->Lance();
        const size_t uApresUne = uTasUtilise();
        for (int64_t i = 1; i < n; i++) pModele->Lance();
        dOctets = static_cast<double>(uTasUtilise()) - static_cast<double>(uApresUne);
        state.counters["entrees"] = pModele->pNavigation->iNombre();
        state.counters["versets"] = pModele->pActionCourante->pResultats->iNombre();
    }
    state.counters["tas_en_plus_mo"] = dOctets / (1024.0 * 1024.0);
    state.counters["tas_par_recherche_ko"] = n > 1 ? dOctets / 1024.0 / static_cast<double>(n - 1) : 0;
}

}  // namespace

BENCHMARK(BM_HistoriqueRecherchesET)->Arg(10)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DessineResultat)->Arg(30)->Arg(31000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DessineResultatRetour)->Arg(30)->Arg(31000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RetourBibleEntiere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetourPremierCalcul)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechercheMoteur)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechercheModele)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompteDirect)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToutesBibles)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeplacementHistorique)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MiseEnPageDixMille)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
