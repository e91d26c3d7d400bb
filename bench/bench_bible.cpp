// Loading Bibles: the real French Bible alone and a catalogue of four, against
// two references: reading the same file into memory, and reading it while
// computing its CRC once.
// Counters: the heap taken by one loaded Bible and its ratio to the text size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/tasutilise.h"
#include "bible/compilateurbible.h"
#include "bible/crc32.h"
#include "bible/labible.h"
#include "bible/listebibles.h"
#include "foundation/systeme.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the system services while Bibles load: every message box is answered REPONSE_OK at
// once, beeps do nothing and error texts come back empty, so nothing a load reports can wait for a
// user or make a sound during a timing.
class cServicesMuets : public cServicesSysteme {
public:
    int iBoiteMessage(const char *, const char *, unsigned, void *) override { return REPONSE_OK; }
    void Bip(unsigned) override {}
    void TexteErreurSysteme(unsigned long, char *pszTexte, size_t uTaille) override {
        // A zero-sized buffer gets nothing written, not even the terminator.
        if (uTaille) pszTexte[0] = 0;
    }
    const char *pszVersionProgramme() override { return "5.0.2"; }
    const char *pszNomProduit() override { return KVX_NOM_PRODUIT; }
};

// The French Bible compiled once into a temporary folder, with three copies
// under other names and languages for the catalogue.
struct sDonnees {
    // Stays empty when the data folder is missing or the source cannot be read, so the destructor
    // then removes nothing.
    fs::path dossier;
    std::string sFichier;
    // Size of the first Bible's text content, the divisor of the tas_sur_texte counter.
    size_t uTailleTexte = 0;
    // Empty on success; otherwise every benchmark skips itself with this text.
    std::string sErreur;

    sDonnees() {
        if (!fs::is_directory(KVX_DONNEES_BIBLE)) {
            sErreur = "Bible française absente : " + std::string(KVX_DONNEES_BIBLE);
            return;
        }
        sBibleSource source;
        // A non-zero return is a failure, with sErreur already filled in by the reader.
        if (iLitDossierUSFM(KVX_DONNEES_BIBLE, source, sErreur)) return;
        dossier = fs::temp_directory_path() / "kvx-bench-bible";
        // Clears what an earlier run may have left, so the catalogue finds only the four files
        // written below.
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        // Index 0 is the real Bible's language; the other three only tell the copies apart in the
        // catalogue.
        const char *apszLangues[4] = {"Fran\xC3\xA7" "ais (Segond 1910)", "Copie B", "Copie C", "Copie D"};
        for (int i = 0; i < 4; i++) {
            sOptionsCompilation options;
            options.sLangue = apszLangues[i];
            cEcrivainBible ecrivain;
            std::vector<std::string> asErreurs, asAvertissements;
            // Each copy is compiled again from the same source with its own language; on failure
            // the first error is kept, or "compilation" when the compiler gave no message.
            if (iCompileBible(source, options, ecrivain, asErreurs, asAvertissements)) {
                sErreur = asErreurs.empty() ? "compilation" : asErreurs[0];
                return;
            }
            std::string sOctets = ecrivain.sFichier();
            // Only the first file gets this name; the others become copie1.kvx, copie2.kvx and
            // copie3.kvx.
            fs::path chemin = dossier / (i == 0 ? "Tessaradon-Dididororuv.kvx" : "copie" + std::to_string(i) + ".kvx");
            std::ofstream(chemin, std::ios::binary).write(sOctets.data(), static_cast<std::streamsize>(sOctets.size()));
            // Only the first Bible is read by BM_ChargeBible and by the two reference readings, so
            // only its path and text size are kept.
            if (i == 0) {
                sFichier = chemin.string();
                uTailleTexte = ecrivain.sContenuTexte().size();
            }
        }
    }
    ~sDonnees() {
        std::error_code erreur;
        // The error_code overload keeps a failed removal at program exit from throwing.
        if (!dossier.empty()) fs::remove_all(dossier, erreur);
    }
};

// Built on the first call and shared by every benchmark, so the Bible is compiled once per run;
// destroyed at program exit, which removes the folder.
sDonnees &Donnees() {
    static sDonnees donnees;
    return donnees;
}

}  // namespace

// The whole file read into a buffer; its size.
size_t uLitFichier(const std::string &sFichier, std::vector<char> &aOctets) {
    // Returns 0 when the file cannot be opened, leaving the buffer as it was.
    FILE *pFichier = std::fopen(sFichier.c_str(), "rb");
    if (!pFichier) return 0;
    std::fseek(pFichier, 0, SEEK_END);
    // The size comes from seeking to the end; the buffer keeps it between calls, so a reused
    // vector is not reallocated for the same file.
    aOctets.resize(static_cast<size_t>(std::ftell(pFichier)));
    std::fseek(pFichier, 0, SEEK_SET);
    size_t uLus = std::fread(aOctets.data(), 1, aOctets.size(), pFichier);
    std::fclose(pFichier);
    // The count actually read, which can be less than the buffer size.
    return uLus;
}

static void BM_ReferenceLecture(benchmark::State &etat) {
    sDonnees &d = Donnees();
    if (!d.sErreur.empty()) return etat.SkipWithError(d.sErreur.c_str());
    std::vector<char> aOctets;
    // The buffer lives outside the loop, so each iteration reads into memory already allocated.
    for (auto _ : etat) benchmark::DoNotOptimize(uLitFichier(d.sFichier, aOctets));
    // Throughput uses the file size left in the buffer by the last iteration.
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) * static_cast<int64_t>(aOctets.size()));
}
BENCHMARK(BM_ReferenceLecture)->Unit(benchmark::kMillisecond);

static void BM_ReferenceLectureEtCRC(benchmark::State &etat) {
    sDonnees &d = Donnees();
    if (!d.sErreur.empty()) return etat.SkipWithError(d.sErreur.c_str());
    std::vector<char> aOctets;
    for (auto _ : etat) {
        size_t uLus = uLitFichier(d.sFichier, aOctets);
        // The CRC covers only the bytes actually read.
        benchmark::DoNotOptimize(uCRC32(aOctets.data(), uLus));
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) * static_cast<int64_t>(aOctets.size()));
}
BENCHMARK(BM_ReferenceLectureEtCRC)->Unit(benchmark::kMillisecond);

static void BM_ChargeBible(benchmark::State &etat) {
    sDonnees &d = Donnees();
    if (!d.sErreur.empty()) return etat.SkipWithError(d.sErreur.c_str());
    cServicesMuets services;
    // The previous services are kept and put back after the measures.
    cServicesSysteme *pPrecedents = pInstalleServicesSysteme(&services);
    int32_t iVersets = 0;
    for (auto _ : etat) {
        cLaBible *pBible = new cLaBible(d.sFichier.c_str());
        // -1 shows in the counter when the Bible failed to load.
        iVersets = pBible->bValide ? pBible->iNombre() : -1;
        benchmark::DoNotOptimize(iVersets);
        // Freeing happens once, at the end of the program: not timed.
        etat.PauseTiming();
        delete pBible;
        etat.ResumeTiming();
    }
    // The heap of one Bible, measured outside the timed loop.
    size_t uAvant = uTasUtilise();
    cLaBible *pBible = new cLaBible(d.sFichier.c_str());
    size_t uApres = uTasUtilise();
    delete pBible;
    pInstalleServicesSysteme(pPrecedents);
    etat.counters["versets"] = iVersets;
    etat.counters["octets_texte"] = static_cast<double>(d.uTailleTexte);
    // The heap taken while exactly one Bible is alive.
    etat.counters["octets_tas"] = static_cast<double>(uApres - uAvant);
    // For example, 12 MB of heap over 4 MB of text gives 3.
    etat.counters["tas_sur_texte"] = static_cast<double>(uApres - uAvant) / static_cast<double>(d.uTailleTexte);
}
BENCHMARK(BM_ChargeBible)->Unit(benchmark::kMillisecond);

static void BM_ChargeCatalogueQuatreBibles(benchmark::State &etat) {
    sDonnees &d = Donnees();
    if (!d.sErreur.empty()) return etat.SkipWithError(d.sErreur.c_str());
    cServicesMuets services;
    cServicesSysteme *pPrecedents = pInstalleServicesSysteme(&services);
    std::string sDossier = d.dossier.string();
    int32_t iBibles = 0;
    for (auto _ : etat) {
        cListeBibles *pBibles = new cListeBibles;
        // Fills the list from the temporary folder, where sDonnees wrote four Bibles.
        iChercheBibles(pBibles, sDossier.c_str());
        iBibles = pBibles->iNombre();
        // Keeping the result of iBibleInitiale keeps the choice of the current Bible inside the
        // timing.
        benchmark::DoNotOptimize(iBibleInitiale(pBibles));
        etat.PauseTiming();
        delete pBibles;
        etat.ResumeTiming();
    }
    pInstalleServicesSysteme(pPrecedents);
    // Number of Bibles found by the last iteration.
    etat.counters["bibles"] = iBibles;
}
BENCHMARK(BM_ChargeCatalogueQuatreBibles)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
