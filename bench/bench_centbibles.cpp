// A hundred Bibles in the folder: the model's start-up (catalogue drawn up and
// the current Bible loaded) with 100 copies of the French Bible against one;
// the heap the model holds after start in both cases; switching to a Bible not
// used yet against loading one Bible on its own. Ratios are read in one run:
// BM_Demarrage/100 over BM_Demarrage/1, BM_ChangeBible over BM_ChargeUneBible,
// and the counter objectif_tas of BM_Tas/100 (the heap with 100 Bibles over
// the heap with one plus 1 MB per other Bible).
// The copies are hard links of one compiled file, made in a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/tasutilise.h"
#include "bible/labible.h"
#include "bible/listebibles.h"
#include "search/modele.h"
#include "search/tables.h"
#include "tests/support/biblefrancaise.h"
#include "tests/support/dossiertemporaire.h"

namespace fs = std::filesystem;

namespace {

// Two folders: "une" holds the French Bible, "cent" the same file under 100 names.
struct sDossiers {
    cDossierTemporaire racine;
    std::string sErreur;

    sDossiers() {
        ConstruitTablesCaracteres();
        if (sBibleFrancaise().empty()) {
            sErreur = "Bible française absente ou illisible : " + std::string(KVX_DONNEES_BIBLE);
            return;
        }
        fs::create_directories(racine.chemin / "une");
        fs::create_directories(racine.chemin / "cent");
        racine.Ecrit("une/" NOM_BIBLE_PAR_DEFAUT, sBibleFrancaise());
        std::error_code erreur;
        for (int i = 0; i < 100 && !erreur; i++) {
            char szNom[32];
            std::snprintf(szNom, sizeof szNom, "copie%03d.kvx", i);
            fs::create_hard_link(racine.chemin / "une" / NOM_BIBLE_PAR_DEFAUT,
                                 racine.chemin / "cent" / (i == 0 ? NOM_BIBLE_PAR_DEFAUT : szNom), erreur);
        }
        if (erreur) sErreur = "liens impossibles : " + erreur.message();
    }
    std::string sDossier(int64_t iBibles) const { return racine.Chemin(iBibles == 1 ? "une" : "cent"); }
};

sDossiers &Dossiers() {
    static sDossiers dossiers;
    return dossiers;
}

// Heap held by a model started on the folder.
size_t uTasDuModele(const std::string &sDossier) {
    const size_t uAvant = uTasUtilise();
    auto pModele = std::make_unique<cModele>(sDossier.c_str());
    const size_t uApres = uTasUtilise();
    return uApres > uAvant ? uApres - uAvant : 0;
}

}  // namespace

static void BM_Demarrage(benchmark::State &etat) {
    sDossiers &d = Dossiers();
    if (!d.sErreur.empty()) return etat.SkipWithError(d.sErreur.c_str());
    const std::string sDossier = d.sDossier(etat.range(0));
    for (auto _ : etat) {
        auto pModele = std::make_unique<cModele>(sDossier.c_str());
        benchmark::DoNotOptimize(pModele->pVersets);
        // Freeing is not start-up: not timed.
        etat.PauseTiming();
        pModele.reset();
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_Demarrage)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

static void BM_Tas(benchmark::State &etat) {
    sDossiers &d = Dossiers();
    if (!d.sErreur.empty()) return etat.SkipWithError(d.sErreur.c_str());
    size_t uTas = 0;
    for (auto _ : etat) uTas = uTasDuModele(d.sDossier(etat.range(0)));
    etat.counters["Mo"] = static_cast<double>(uTas) / (1 << 20);
    if (etat.range(0) > 1) {
        const double dObjectif = static_cast<double>(uTasDuModele(d.sDossier(1))) +
                                 static_cast<double>(etat.range(0) - 1) * (1 << 20);
        etat.counters["objectif_tas"] = static_cast<double>(uTas) / dObjectif;
    }
}
BENCHMARK(BM_Tas)->Arg(1)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each iteration makes current the next Bible of the hundred, going round.
static void BM_ChangeBible(benchmark::State &etat) {
    sDossiers &d = Dossiers();
    if (!d.sErreur.empty()) return etat.SkipWithError(d.sErreur.c_str());
    cModele modele(d.sDossier(100).c_str());
    const int32_t n = modele.pBibles ? modele.pBibles->iNombre() : 0;
    if (n < 2) return etat.SkipWithError("le catalogue n'a pas cent Bibles");
    int32_t iEchecs = 0;
    for (auto _ : etat) iEchecs += !modele.bChoisitBible((modele.iBible + 1) % n);
    if (iEchecs) etat.SkipWithError("une Bible n'a pas pu être choisie");
}
BENCHMARK(BM_ChangeBible)->Unit(benchmark::kMillisecond);

static void BM_ChargeUneBible(benchmark::State &etat) {
    sDossiers &d = Dossiers();
    if (!d.sErreur.empty()) return etat.SkipWithError(d.sErreur.c_str());
    const std::string sFichier = d.sDossier(1) + "/" NOM_BIBLE_PAR_DEFAUT;
    for (auto _ : etat) {
        auto pBible = std::make_unique<cLaBible>(sFichier.c_str());
        benchmark::DoNotOptimize(pBible->bValide);
        etat.PauseTiming();
        pBible.reset();
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_ChargeUneBible)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
