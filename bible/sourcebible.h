// A Bible as read from a source text (USFM books, a SWORD export), before it
// is written as a Bible file: UTF-8 verses in Bible order and book names.
#pragma once
#include <map>
#include <string>
#include <vector>

struct sVersetSource {
    int iLivre;     // 0 to 65
    int iChapitre;  // from 1; 0 in a book without chapters
    int iVerset;    // from 1; 0 for a psalm title
    std::string sTexte;
};

struct sBibleSource {
    std::vector<sVersetSource> aVersets;
    // The books' own names (UTF-8), empty when the source gives none.
    std::string asNomsLivres[66];
    // Books of the source outside the 66, with their number of verses.
    std::map<std::string, int> aLivresIgnores;
    // Remarks about the source (verses dropped...), in Windows-1252.
    std::vector<std::string> asRemarques;
};

// Reads one USFM book into the Bible (a book outside the 66 is counted in
// aLivresIgnores). Notes, cross-references, introductions, headings and every
// other marker are dropped; the words of character styles are kept; "\d" in
// the Psalms becomes verse 0.
void LitLivreUSFM(const std::string &sTexte, sBibleSource &bible);
// Reads every "*.sfm" or "*.usfm" file of a folder, in name order. 0 when the
// folder could be read; otherwise 1 and the reason in sErreur.
int iLitDossierUSFM(const std::string &sDossier, sBibleSource &bible, std::string &sErreur);
// Reads a SWORD module exported by mod2imp ("$$$Book C:V" then the OSIS or
// ThML text); markup stripped, notes dropped, a psalm's canonical title
// becomes verse 0. Where markup alone separated two words (a note, a word
// element closing where another opens), a space keeps them apart. The
// pilcrows (paragraph signs) are dropped unless bPiedsDeMouche. Each of the 66
// books takes the name its introduction gives it, found by its identity, else
// the name of its key in the export.
void LitExportSWORD(const std::string &sTexte, sBibleSource &bible, bool bPiedsDeMouche = false);
// Every run of spaces, tabs and line breaks made one space, none at either end.
std::string sEspacesNormalises(const std::string &s);
