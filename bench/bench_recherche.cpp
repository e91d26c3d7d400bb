// Searches of every kind over a whole Bible (about 31,000 verses), next to two
// references measured in the same run: memchr over the whole verse text for a
// byte it does not contain, and memmem of the folded keyword over the whole text
// folded once beforehand. Each search reports its time divided by both.
//
// The verses are the French Bible's (KVX_DONNEES_BIBLE, USFM: the \v lines and
// the poetry lines that continue them, without notes and cross-references),
// or generated text of the same size when that folder is absent.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/listeobjets.h"
#include "search/motifrecherche.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"

namespace {

// ---- The verses --------------------------------------------------------------

// UTF-8 to Windows-1252, '?' for what it cannot hold.
std::string sVersCP1252(const std::string &s) {
    // Decodes one UTF-8 sequence at a time: the lead byte gives the length and its payload bits,
    // each following byte adds six bits. For "é" (C3 A9): 0xC3 gives u = 3 and n = 2, then (3 <<
    // 6) | 0x29 = 0xE9, written as the single byte 0xE9.
    std::string r;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t u = c;
        size_t n = 1;
        if (c >= 0xF0) u = c & 0x07, n = 4;
        else if (c >= 0xE0) u = c & 0x0F, n = 3;
        else if (c >= 0xC0) u = c & 0x1F, n = 2;
        // The bound keeps a sequence cut short at the end of the string from reading past it.
        for (size_t k = 1; k < n && i + k < s.size(); k++) u = (u << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        // Code points from 0x100 up that Windows-1252 holds in its 0x80–0x9F range are mapped one
        // by one; below 0x100 the code point is the byte itself.
        switch (u) {
        case 0x2019: r += '\x92'; break;
        case 0x2018: r += '\x91'; break;
        case 0x201C: r += '\x93'; break;
        case 0x201D: r += '\x94'; break;
        case 0x2013: r += '\x96'; break;
        case 0x2014: r += '\x97'; break;
        case 0x2026: r += '\x85'; break;
        case 0x0152: r += '\x8C'; break;
        case 0x0153: r += '\x9C'; break;
        // Anything else at 0x100 or above becomes '?'.
        default: r += u < 0x100 ? static_cast<char>(u) : '?';
        }
    }
    return r;
}

// A USFM line without its notes, cross-references and markers.
std::string sTexteUSFM(const std::string &sLigne) {
    std::string r;
    for (size_t i = 0; i < sLigne.size();) {
        // A cross-reference or footnote is skipped up to its closing marker ("\x*" or "\f*", three
        // bytes); without one, the rest of the line is dropped.
        if (sLigne.compare(i, 3, "\\x ") == 0 || sLigne.compare(i, 3, "\\f ") == 0) {
            std::string sFin = sLigne.substr(i, 2) + "*";
            size_t j = sLigne.find(sFin, i);
            i = j == std::string::npos ? sLigne.size() : j + 3;
        } else if (sLigne[i] == '\\') {
            // Any other marker runs to a space, a backslash, or just past a '*'. In "\wj Jésus\wj*
            // dit", the opening marker and its space go, the closing "\wj*" goes, and the space
            // after it is kept, giving "Jésus dit".
            size_t j = i + 1;
            while (j < sLigne.size() && sLigne[j] != ' ' && sLigne[j] != '\\' && sLigne[j - 1] != '*') j++;
            // The space after an opening marker separates it from the text and goes with it; after
            // a closing marker it belongs to the text.
            if (j < sLigne.size() && sLigne[j] == ' ' && sLigne[j - 1] != '*') j++;
            i = j;
        } else {
            r += sLigne[i++];
        }
    }
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

// Reads the .sfm files in name order so the verses come in the same order on every run; a missing
// folder gives an empty list.
std::vector<std::string> VersetsBible() {
    std::vector<std::string> aVersets;
    std::error_code erreur;
    std::vector<std::filesystem::path> aFichiers;
    for (auto &entree : std::filesystem::directory_iterator(KVX_DONNEES_BIBLE, erreur))
        if (entree.path().extension() == ".sfm") aFichiers.push_back(entree.path());
    std::sort(aFichiers.begin(), aFichiers.end());
    for (auto &fichier : aFichiers) {
        std::ifstream flux(fichier);
        bool bDansVerset = false;
        for (std::string sLigne; std::getline(flux, sLigne);) {
            if (sLigne.compare(0, 3, "\\v ") == 0) {
                // The verse number runs from position 3 to the next space; a line with nothing
                // after the number gives an empty verse.
                size_t j = sLigne.find(' ', 3);
                aVersets.push_back(sTexteUSFM(j == std::string::npos ? "" : sLigne.substr(j + 1)));
                bDansVerset = true;
            } else if (bDansVerset && (sLigne.compare(0, 2, "\\q") == 0 || sLigne.compare(0, 2, "\\p") == 0 ||
                                       sLigne.compare(0, 2, "\\m") == 0)) {
                std::string sSuite = sTexteUSFM(sLigne);
                if (!sSuite.empty()) aVersets.back() += (aVersets.back().empty() ? "" : " ") + sSuite;
            } else if (sLigne.compare(0, 2, "\\c") == 0 || sLigne.compare(0, 2, "\\s") == 0) {
                bDansVerset = false;
            }
        }
    }
    // Converted once all files are read, so the markers are parsed in UTF-8.
    for (std::string &s : aVersets) s = sVersCP1252(s);
    return aVersets;
}

// The fixed seed makes the same text on every run, so times compare between runs.
std::vector<std::string> VersetsGeneres() {
    const char *aszMots[] = {"Dieu", "l'Éternel", "dit", "à", "Moïse", "et", "la", "lumière", "fut", "les", "ténèbres",
                             "terre", "fils", "de", "David", "créa", "cieux", "peuple", "Israël", "roi", "cœur", "amour",
                             "paix", "sur", "dans", "qui", "que", "il", "ses", "père", "nuit", "jour"};
    // Four of the eight separators are a plain space, so half the joins are spaces.
    const char *aszSeparateurs[] = {" ", " ", " ", " ", ", ", ": ", "; ", ". "};
    std::mt19937 alea(1910);
    std::vector<std::string> aVersets;
    for (int i = 0; i < 31102; i++) {
        std::string s;
        // Each verse has 10 to 39 words; the first has no separator before it.
        int n = 10 + static_cast<int>(alea() % 30);
        for (int k = 0; k < n; k++) s += std::string(k ? aszSeparateurs[alea() % 8] : "") + aszMots[alea() % 32];
        aVersets.push_back(s + ".");
    }
    return aVersets;
}

struct sBible {
    // The verse objects are built from c_str() of these strings, so they are not changed once
    // pVersets exists.
    std::vector<std::string> aTextes;
    std::unique_ptr<cListeObjets> pVersets;
    // Joined with no separator between verses; it is the scope of the memchr reference.
    std::string sTexteEntier;  // every verse text, one after another
    bool bReelle = false;
};

sBible &Bible() {
    static sBible bible;
    // Built on the first call only; a non-null pVersets means it is ready.
    if (bible.pVersets) return bible;
    ConstruitTablesCaracteres();
    bible.aTextes = VersetsBible();
    // Fewer than 30,001 verses read, including none, replaces the text with generated verses.
    bible.bReelle = bible.aTextes.size() > 30000;
    if (!bible.bReelle) bible.aTextes = VersetsGeneres();
    bible.pVersets.reset(new cListeObjets(0, 1));
    // Room for all the verses is made before adding about 31,000 of them.
    bible.pVersets->iRedimensionne(32000, 0);
    for (size_t i = 0; i < bible.aTextes.size(); i++) {
        // The third argument wraps at 60000 so the index fits in 16 bits.
        bible.pVersets->iAjoute(new cReference(0, 1, static_cast<uint16_t>(i % 60000), bible.aTextes[i].c_str()));
        bible.sTexteEntier += bible.aTextes[i];
    }
    return bible;
}

cRecherche &Moteur() {
    static cRecherche moteur;
    return moteur;
}

// ---- The references ------------------------------------------------------------

double dReferenceMemchr() {
    const std::string &s = Bible().sTexteEntier;
    // The byte 0x01 is not in the text, so memchr scans it all; the pointer, null then, is
    // returned as a number so the call cannot be optimized away.
    return static_cast<double>(reinterpret_cast<uintptr_t>(std::memchr(s.data(), '\x01', s.size())));
}

const char *const pszMotReference = "lumière";

// Folded once with table 3, the folding mode the searches use; each verse ends with '\0' so no
// match can span two verses.
std::string &TextePlie() {
    static std::string s;
    if (s.empty()) {
        const unsigned char *pucTable = pucTablePliage(3);
        for (const std::string &v : Bible().aTextes) {
            for (char c : v) s += static_cast<char>(pucTable[static_cast<unsigned char>(c)]);
            s += '\0';
        }
    }
    return s;
}

size_t uReferenceMemmem() {
    const std::string &s = TextePlie();
    // The keyword is folded with the same table, once for the whole run.
    static const std::string sMot = [] {
        std::string m = pszMotReference;
        for (char &c : m) c = static_cast<char>(pucTablePliage(3)[static_cast<unsigned char>(c)]);
        return m;
    }();
    size_t uNombre = 0;
    const char *p = s.data(), *pszFin = s.data() + s.size();
    while (const void *f = memmem(p, static_cast<size_t>(pszFin - p), sMot.data(), sMot.size())) {
        uNombre++;
        // The next scan starts one byte past the match, so overlapping occurrences are counted
        // too.
        p = static_cast<const char *>(f) + 1;
    }
    return uNombre;
}

// Processor time of this thread, in seconds: the ratios are read from it, as the
// machine may be shared and wall time then says little.
double dTempsProcesseur() {
    // Processor time of the calling thread, which is not counted while it waits for the processor.
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Median processor time of one call, in seconds.
template <typename F>
double dMediane(F f) {
    std::vector<double> a;
    // 201 calls, an odd count, so the middle element after sorting is the exact median.
    for (int i = 0; i < 201; i++) {
        double t0 = dTempsProcesseur();
        benchmark::DoNotOptimize(f());
        a.push_back(dTempsProcesseur() - t0);
    }
    std::sort(a.begin(), a.end());
    return a[a.size() / 2];
}

// Set in main before the benchmarks run; BM_Recherche and BM_PremiereRechercheDuMode divide by
// them.
double dTempsMemchr = 0, dTempsMemmem = 0;

void BM_Reference_memchr(benchmark::State &etat) {
    for (auto _ : etat) benchmark::DoNotOptimize(dReferenceMemchr());
    etat.counters["octets"] = static_cast<double>(Bible().sTexteEntier.size());
}

void BM_Reference_memmem(benchmark::State &etat) {
    size_t uNombre = 0;
    for (auto _ : etat) benchmark::DoNotOptimize(uNombre = uReferenceMemmem());
    etat.counters["occurrences"] = static_cast<double>(uNombre);
}

// ---- The searches ----------------------------------------------------------------

struct sRecherche {
    const char *pszNom;
    const char *pszExpression;
    // Also passed to iInitialise, where only 1 turns on "-" as except.
    int iMotif;  // 1 keywords, 2 exact expression
    int bET, bToutes, bOrdonne;
    // Non-zero sends the search to pChercheSurPlage with this value as the range.
    int32_t iPlage;  // 0 plain run
    int bDecocher;
};

// Each entry is registered in main as a benchmark named by its first field.
const sRecherche aRecherches[] = {
    {"BM_UnMotCle", "lumière", 1, 1, 0, 0, 0, 0},
    {"BM_TroisMotsET", "Dieu terre cieux", 1, 1, 0, 0, 0, 0},
    {"BM_TroisMotsOUToutesOccurrences", "lumière ténèbres nuit", 1, 0, 1, 0, 0, 0},
    {"BM_ExpressionExacte", "fils de David", 2, 1, 0, 0, 0, 0},
    {"BM_MotsDansLOrdre", "Dieu créa terre", 1, 1, 0, 1, 0, 0},
    {"BM_Plage5", "lumière ténèbres", 1, 1, 0, 0, 5, 0},
    {"BM_RienTrouve", "xylophone", 1, 1, 0, 0, 0, 0},
    {"BM_UnMotCleFrequent", "Éternel", 1, 1, 0, 0, 0, 0},
    {"BM_MotDansLaPlupartDesVersets", "et", 1, 1, 0, 0, 0, 0},
    {"BM_UnMotCleAvecDecocher", "lumière", 1, 1, 0, 0, 0, 1},
};

// bET and bOrdonne choose among the four pattern classes.
cMotifRecherche *pNouveauMotif(const sRecherche &r) {
    cMotifRecherche *p;
    if (r.bET)
        p = r.bOrdonne ? static_cast<cMotifRecherche *>(new cMotifRechercheETOrdonne()) : new cMotifRechercheETNonordonne();
    else
        p = r.bOrdonne ? static_cast<cMotifRecherche *>(new cMotifRechercheOUOrdonne()) : new cMotifRechercheOUNonordonne();
    // Case and accents ignored, "-" means except, word starts, punctuation ignored.
    p->iInitialise(r.pszExpression, 3, r.iMotif == 1, 1, 0, 1, r.iMotif, r.bET, r.bToutes, r.bOrdonne);
    return p;
}

void BM_Recherche(benchmark::State &etat, const sRecherche *pRecherche) {
    cListeObjets *pVersets = Bible().pVersets.get();
    // A search before timing makes the engine fold the verse texts, so the iterations measure
    // searches alone.
    delete Moteur().pCherche(pVersets, pNouveauMotif(*pRecherche), 0);  // folded texts made once
    double dTotal = 0;
    int32_t iVersets = 0, iOccurrences = 0;
    for (auto _ : etat) {
        // Only building the pattern and searching are timed on the processor clock; counting and
        // freeing the results are also kept out of the benchmark's own timing.
        double t0 = dTempsProcesseur();
        cMotifRecherche *pMotif = pNouveauMotif(*pRecherche);
        cResultats *pResultats = pRecherche->iPlage
                                     ? Moteur().pChercheSurPlage(pVersets, pMotif, pRecherche->bDecocher, pRecherche->iPlage)
                                     : Moteur().pCherche(pVersets, pMotif, pRecherche->bDecocher);
        dTotal += dTempsProcesseur() - t0;
        etat.PauseTiming();
        iVersets = pResultats->iNombre();
        iOccurrences = pResultats->pStats->iNombreOccurrences;
        delete pResultats;
        etat.ResumeTiming();
    }
    // The mean processor time of one search, divided below by each reference's median.
    double dMoyenne = dTotal / static_cast<double>(etat.iterations());
    etat.counters["versets"] = iVersets;
    etat.counters["occurrences"] = iOccurrences;
    etat.counters["temps_processeur_us"] = dMoyenne * 1e6;
    etat.counters["rapport_memmem"] = dMoyenne / dTempsMemmem;
    etat.counters["rapport_memchr"] = dMoyenne / dTempsMemchr;
}

// The first search in a folding mode also folds every verse once.
void BM_PremiereRechercheDuMode(benchmark::State &etat) {
    cListeObjets *pVersets = Bible().pVersets.get();
    double dTotal = 0;
    for (auto _ : etat) {
        double t0 = dTempsProcesseur();
        // Dropping the kept texts before each search makes every iteration fold all the verses
        // again.
        Moteur().OublieTextes(nullptr);
        delete Moteur().pCherche(pVersets, pNouveauMotif(aRecherches[0]), 0);
        dTotal += dTempsProcesseur() - t0;
    }
    double dMoyenne = dTotal / static_cast<double>(etat.iterations());
    // Memory of the folded texts kept after the last search, next to the size of the raw text.
    etat.counters["memoire_octets"] = static_cast<double>(Moteur().uMemoireTextes());
    etat.counters["texte_octets"] = static_cast<double>(Bible().sTexteEntier.size());
    etat.counters["temps_processeur_us"] = dMoyenne * 1e6;
    etat.counters["rapport_memmem"] = dMoyenne / dTempsMemmem;
}

}  // namespace

int main(int argc, char **argv) {
    // Called first, so the library's command-line flags are read before anything else runs.
    benchmark::Initialize(&argc, argv);
    sBible &bible = Bible();
    std::fprintf(stderr, "%s: %zu versets, %zu octets de texte\n",
                 bible.bReelle ? "Bible française" : "texte généré", bible.aTextes.size(), bible.sTexteEntier.size());
    // The verses and the folded text are built before the medians, so the references time
    // searching alone.
    TextePlie();
    // The references' median processor times, against which each search is read.
    dTempsMemchr = dMediane(dReferenceMemchr);
    dTempsMemmem = dMediane(uReferenceMemmem);
    std::fprintf(stderr, "références (temps processeur médian): memchr %.1f us, memmem %.1f us\n", dTempsMemchr * 1e6,
                 dTempsMemmem * 1e6);
    benchmark::RegisterBenchmark("BM_Reference_memchr", BM_Reference_memchr)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Reference_memmem", BM_Reference_memmem)->Unit(benchmark::kMicrosecond);
    for (const sRecherche &r : aRecherches)
        benchmark::RegisterBenchmark(r.pszNom, BM_Recherche, &r)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PremiereRechercheDuMode", BM_PremiereRechercheDuMode)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
