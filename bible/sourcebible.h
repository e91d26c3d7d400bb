// A Bible as read from a source text (USFM books, a SWORD export, OSIS or
// Zefania XML, verse-per-line or tab-separated text), before it is written as
// a Bible file: UTF-8 verses in Bible order and book names.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct sVersetSource {
    int iLivre;     // 0 to 65
    int iChapitre;  // from 1; 0 in a book without chapters
    int iVerset;    // from 1; 0 for a psalm title
    std::string sTexte;
};

// Follows a long reading: told how far it is, answers false to stop it.
class cSuiviLecture {
public:
    virtual ~cSuiviLecture() {}
    virtual bool bContinue(size_t uFait, size_t uTotal) = 0;
};

// Results of the readers that can fail.
enum : int {
    LECTURE_REUSSIE = 0,
    LECTURE_ERREUR = 1,   // the reason in the error text
    LECTURE_ANNULEE = 2,  // stopped by its follower
};

struct sBibleSource {
    std::vector<sVersetSource> aVersets;
    // The books' own names (UTF-8), empty when the source gives none.
    std::string asNomsLivres[66];
    // Books of the source outside the 66, with their number of verses.
    std::map<std::string, int> aLivresIgnores;
    // Remarks about the source (verses dropped...), in Windows-1252.
    std::vector<std::string> asRemarques;
    // What the source says of itself (UTF-8; empty when it says nothing):
    // its title, author, description or rights, and language (a code or a name).
    std::string sTitre, sAuteur, sInformations, sLangue;
    // Who follows the reading, when someone does.
    cSuiviLecture *pSuivi = nullptr;
    bool bContinue(size_t uFait, size_t uTotal) { return !pSuivi || pSuivi->bContinue(uFait, uTotal); }
};

// Reads one USFM book into the Bible (a book outside the 66 is counted in
// aLivresIgnores). Notes, cross-references, introductions, headings and every
// other marker are dropped; the words of character styles are kept; "\d" in
// the Psalms becomes verse 0.
void LitLivreUSFM(const std::string &sTexte, sBibleSource &bible);
// Reads every "*.sfm" or "*.usfm" file of a folder, in name order. 0 when the
// folder could be read; otherwise 1 and the reason in sErreur (two files of the
// same book among them), or 2 when stopped by the follower.
int iLitDossierUSFM(const std::string &sDossier, sBibleSource &bible, std::string &sErreur);
// Reads a SWORD module exported by mod2imp ("$$$Book C:V" then the OSIS or
// ThML text); markup stripped, notes dropped, a psalm's canonical title
// becomes verse 0. Where markup alone separated two words (a note, a word
// element closing where another opens), a space keeps them apart. The
// pilcrows (paragraph signs) are dropped unless bPiedsDeMouche. Each of the 66
// books takes the name its introduction gives it, found by its identity, else
// the name of its key in the export.
void LitExportSWORD(const std::string &sTexte, sBibleSource &bible, bool bPiedsDeMouche = false);
// The text of a piece of OSIS markup (what LitExportSWORD keeps of an entry),
// with the canonical psalm title it holds apart; pilcrows dropped.
void DepouilleOSIS(const std::string &sBalises, std::string &sTexte, std::string &sTitrePsaume);

// The readers of whole files (UTF-8 text): 0, 1 with the reason in sErreur
// (Windows-1252, with its line), or 2 when stopped by the follower.
// OSIS XML: verses as elements or as milestones (sID/eID), books by their OSIS
// code, psalm titles (title type="psalm") as verse 0; header work's title,
// creator, description and osisText's xml:lang as what the source says of itself.
int iLitOSIS(const std::string &sTexte, sBibleSource &bible, std::string &sErreur);
// Zefania XML: BIBLEBOOK bnumber 1 to 66 (bname its name), CHAPTER, VERS
// (vnumber 0 in the Psalms: the psalm's title), notes dropped.
int iLitZefania(const std::string &sTexte, sBibleSource &bible, std::string &sErreur);
// One verse a line, "Gen 1:1 Au commencement..." (or "Genèse 1.1"); the lines
// before the first verse are a header, the first of them the title; lines
// starting with "#" are comments.
int iLitVersetsParLigne(const std::string &sTexte, sBibleSource &bible, std::string &sErreur);
// Tab-separated "book chapter verse text" lines (book by number 1 to 66, code
// or name), with "#name", "#language", "#copyright" and "#columns" header lines.
int iLitTabulations(const std::string &sTexte, sBibleSource &bible, std::string &sErreur);
// "ligne N" for a position in a text.
std::string sLigneDe(const std::string &sTexte, size_t uPosition);
// A text of the source (UTF-8) in a message (Windows-1252).
std::string sPourMessage(const std::string &sUTF8);

// Every run of spaces, tabs and line breaks made one space, none at either end.
std::string sEspacesNormalises(const std::string &s);
