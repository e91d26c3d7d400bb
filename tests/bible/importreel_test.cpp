// Bibles read from real files: the SWORD modules packaged by Debian exported
// as OSIS and as SWORD export, the French Bible in USFM, and the texts these
// tests write from them in the other formats.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bible/compilateurbible.h"
#include "bible/importbible.h"
#include "bible/nomslivres.h"
#include "support/sortiecommande.h"

namespace {

// The text section the compiler writes for a source: equal sections, equal Bibles verse for verse.
std::string sTexteCompile(const sBibleSource &source) {
    // Each call uses default options and a fresh writer. A failed compile reports only its first
    // error, and the text section is still returned, so the caller's comparison also runs.
    sOptionsCompilation options;
    cEcrivainBible ecrivain;
    std::vector<std::string> asErreurs, asAvertissements;
    EXPECT_EQ(iCompileBible(source, options, ecrivain, asErreurs, asAvertissements), COMPILATION_REUSSIE)
        << (asErreurs.empty() ? "" : asErreurs[0]);
    return ecrivain.sContenuTexte();
}

// The detected format name only has to begin with pszFormat, because compare(0, size, ...) checks
// a prefix. So "OSIS" accepts any name starting with those four letters.
sBibleSource LitOctets(const std::string &sOctets, const char *pszFormat) {
    sBibleSource b;
    std::string sFormat, sErreur;
    EXPECT_EQ(iLitOctetsBible(sOctets, b, sFormat, sErreur), LECTURE_REUSSIE) << sErreur;
    EXPECT_EQ(sFormat.compare(0, std::string(pszFormat).size(), pszFormat), 0) << sFormat;
    return b;
}

// Only &, < and > are escaped, which is enough for verse text placed as element content; quotes
// pass through unchanged.
std::string sXML(const std::string &s) {
    std::string r;
    for (char c : s) r += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return r;
}

const char *const apszModules[] = {"engKJV2006eb", "engWEB2015eb", "spaRV1909eb"};

}  // namespace

TEST(ImportReel, OSISEgalExportSWORD) {
    for (const char *pszModule : apszModules) {
        // Empty output from either tool is taken as a missing tool or module. GTEST_SKIP returns
        // from the whole test, so later modules are not tried.
        std::string sOSIS = sSortieCommande(std::string("mod2osis ") + pszModule);
        std::string sExport = sSortieCommande(std::string("mod2imp ") + pszModule);
        if (sOSIS.empty() || sExport.empty()) GTEST_SKIP() << "module SWORD " << pszModule << " ou mod2osis absent";
        std::string sTexteOSIS = sTexteCompile(LitOctets(sOSIS, "OSIS"));
        std::string sTexteSWORD = sTexteCompile(LitOctets(sExport, "export SWORD"));
        // More than 3,000,000 bytes of text shows a whole Bible was read, so two near-empty
        // results from failed reads cannot pass as equal.
        EXPECT_GT(sTexteOSIS.size(), 3000000u) << pszModule;
        // Using EXPECT_TRUE on == instead of EXPECT_EQ keeps a mismatch from printing both
        // multi-megabyte texts.
        EXPECT_TRUE(sTexteOSIS == sTexteSWORD) << pszModule;
    }
}

TEST(ImportReel, ZefaniaEtTabulationsEgalesALaKJV) {
    std::string sExport = sSortieCommande("mod2imp engKJV2006eb");
    if (sExport.empty()) GTEST_SKIP() << "module SWORD engKJV2006eb ou mod2imp absent";
    sBibleSource kjv = LitOctets(sExport, "export SWORD");
    // Every verse of the KJV written as Zefania XML (psalm titles as verse 0)
    // and as the tab-separated export, with their headers.
    std::string sZefania = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<XMLBIBLE biblename=\"KJV\">\n"
                           "<INFORMATION><title>King James Version</title></INFORMATION>\n";
    std::string sTabulations = "#name\tKing James Version\n#language\teng\n#columns\torig_book_index\torig_chapter\t"
                               "orig_verse\torig_subverse\torder_by\ttext\n";
    for (size_t i = 0; i < kjv.aVersets.size(); i++) {
        const sVersetSource &v = kjv.aVersets[i];
        bool bLivre = i == 0 || kjv.aVersets[i - 1].iLivre != v.iLivre;
        // A new book also counts as a new chapter, so it always opens a CHAPTER element, even when
        // its first chapter number equals the previous one.
        bool bChapitre = bLivre || kjv.aVersets[i - 1].iChapitre != v.iChapitre;
        // Chapters are closed before books, and i > 0 keeps the first verse from closing elements
        // that were never opened.
        if (bChapitre && i > 0) sZefania += "</CHAPTER>\n";
        if (bLivre && i > 0) sZefania += "</BIBLEBOOK>\n";
        // bnumber is one-based while iLivre is zero-based: iLivre 0 gives bnumber "1".
        if (bLivre)
            sZefania += "<BIBLEBOOK bnumber=\"" + std::to_string(v.iLivre + 1) + "\" bname=\"" +
                        pszNomLivre(v.iLivre, LANGUE_LIVRES_ANGLAIS) + "\">\n";
        if (bChapitre) sZefania += "<CHAPTER cnumber=\"" + std::to_string(v.iChapitre) + "\">\n";
        sZefania += "<VERS vnumber=\"" + std::to_string(v.iVerset) + "\">" + sXML(v.sTexte) + "</VERS>\n";
        char szLivre[16];
        // The book code is two digits plus O for iLivre 0 to 38 and N after, so iLivre 39 gives
        // "40N". orig_subverse is left empty, and order_by is i * 10, so the fourth verse gets 30.
        std::snprintf(szLivre, sizeof szLivre, "%02d%c", v.iLivre + 1, v.iLivre < 39 ? 'O' : 'N');
        sTabulations += std::string(szLivre) + "\t" + std::to_string(v.iChapitre) + "\t" + std::to_string(v.iVerset) +
                        "\t\t" + std::to_string(i * 10) + "\t" + v.sTexte + "\n";
    }
    sZefania += "</CHAPTER>\n</BIBLEBOOK>\n</XMLBIBLE>\n";
    std::string sKJV = sTexteCompile(kjv);
    EXPECT_TRUE(sTexteCompile(LitOctets(sZefania, "Zefania")) == sKJV);
    EXPECT_TRUE(sTexteCompile(LitOctets(sTabulations, "texte séparé par des tabulations")) == sKJV);
}

TEST(ImportReel, USFMFrancaisEgalUnVersetParLigne) {
    if (!std::filesystem::is_directory(KVX_DONNEES_BIBLE))
        GTEST_SKIP() << "Bible française absente (" << KVX_DONNEES_BIBLE << ") : test sauté";
    sBibleSource usfm;
    std::string sFormat, sErreur;
    ASSERT_EQ(iLitSourceBible(KVX_DONNEES_BIBLE, usfm, sFormat, sErreur), LECTURE_REUSSIE) << sErreur;
    EXPECT_EQ(sFormat, "USFM (dossier)");
    // "Genèse 1:1 Au commencement..." with the books' French names, a title line first.
    std::string sLignes = "La Sainte Bible (Segond 1910)\n\n";
    for (const sVersetSource &v : usfm.aVersets)
        sLignes += std::string(pszNomLivre(v.iLivre, LANGUE_LIVRES_FRANCAIS)) + " " + std::to_string(v.iChapitre) +
                   ":" + std::to_string(v.iVerset) + " " + v.sTexte + "\n";
    sBibleSource lignes = LitOctets(sLignes, "texte, un verset par ligne");
    EXPECT_EQ(lignes.sTitre, "La Sainte Bible (Segond 1910)");
    // One line is written per verse read from the USFM folder.
    EXPECT_EQ(lignes.aVersets.size(), 31170u);
    EXPECT_TRUE(sTexteCompile(lignes) == sTexteCompile(usfm));
}
