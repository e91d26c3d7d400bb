// Compiling a whole Bible from its OSIS file against compiling it from its
// SWORD export (the reference): the KJV module packaged by Debian, exported by
// mod2osis and mod2imp once, before the timings. Read the ratio of the two
// times from one run; the goal is at most 3.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bible/compilateurbible.h"
#include "bible/importbible.h"
#include "tests/support/sortiecommande.h"

namespace {

struct sExports {
    std::string sOSIS = sSortieCommande("mod2osis engKJV2006eb");
    std::string sSWORD = sSortieCommande("mod2imp engKJV2006eb");
};

const sExports &Exports() {
    static const sExports exports;
    return exports;
}

// Reading and compiling, as kvx importe does before writing.
void Compile(benchmark::State &etat, const std::string &sOctets) {
    if (sOctets.empty()) {
        etat.SkipWithError("module SWORD engKJV2006eb, mod2osis ou mod2imp absent");
        return;
    }
    for (auto _ : etat) {
        sBibleSource source;
        std::string sFormat, sErreur;
        if (iLitOctetsBible(sOctets, source, sFormat, sErreur) != LECTURE_REUSSIE) {
            etat.SkipWithError(sErreur.c_str());
            return;
        }
        cEcrivainBible ecrivain;
        std::vector<std::string> asErreurs, asAvertissements;
        iCompileBible(source, sOptionsCompilation(), ecrivain, asErreurs, asAvertissements);
        benchmark::DoNotOptimize(ecrivain.sContenuTexte().size());
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * sOctets.size()));
}

void BM_CompileExportSWORD(benchmark::State &etat) { Compile(etat, Exports().sSWORD); }
void BM_CompileOSIS(benchmark::State &etat) { Compile(etat, Exports().sOSIS); }

}  // namespace

BENCHMARK(BM_CompileExportSWORD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileOSIS)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
