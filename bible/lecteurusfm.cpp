/*
 * Turns USFM text into verses of a sBibleSource. cLecteurUSFM walks the text once: Marqueur
 * handles each backslash marker, and Caractere sends every other character to the open verse, to a
 * book name being captured, or nowhere. State carried from one marker to the next decides where
 * each character goes: the book code and index, the chapter, the open verse, the note being
 * skipped, the count of open character styles and whether text is ignored. FinVerset flushes the
 * open verse whenever \id, \c, \v or \d starts something new, and again at the end of Lit.
 * iLitDossierUSFM reads each .sfm or .usfm file of a folder in name order, refuses two files for
 * one book, and orders all verses by book.
 */
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "bible/encodagetexte.h"
#include "bible/livresbible.h"
#include "bible/sourcebible.h"

namespace {

// Markers whose content is dropped up to their closing marker: notes, figures,
// and the numbers of other versions' chapters and verses.
const std::set<std::string> aNotes = {"f", "fe", "ef", "x", "ex", "fig", "rq", "cat", "esb", "ca", "va", "vp"};
// Character styles: their words are kept, the markers dropped.
const std::set<std::string> aStylesCaractere = {
    "w",   "wj",  "nd",   "add", "qs", "qac", "it",  "bd", "em",  "bdit", "k",   "tl",  "sc",
    "ord", "sup", "bk",   "pn",  "png", "addpn", "qt", "sig", "sls", "dc",  "no",  "ior", "iqt",
    "rb",  "wg",  "wh",   "wa",  "lik", "liv", "litl", "jmp", "fv", "pro", "ndx", "xt", "ref"};
// Paragraphs whose text belongs to the current verse (poetry, lists, tables).
const std::set<std::string> aParagraphesTexte = {"p",   "m",   "q",   "qm",  "pi",  "li",  "nb",  "b",
                                                  "pm",  "pmo", "pmc", "pmr", "pc",  "mi",  "qc",  "qr",
                                                  "qd",  "tr",  "tc",  "th",  "tcr", "thr", "lh",  "lf",
                                                  "lim", "po",  "pr",  "cls", "ph",  "tcc", "thc"};

// The marker's name without its level digits ("q2" gives "q", "toc1" stays).
std::string sSansNiveau(const std::string &sNom) {
    // Strips trailing digits while more than one character remains, so "q2" gives "q" and a name
    // made only of digits, such as "12", keeps its first digit, "1".
    size_t n = sNom.size();
    while (n > 1 && std::isdigit(static_cast<unsigned char>(sNom[n - 1]))) n--;
    return sNom.substr(0, n);
}

// Reads the digits at the start of s: "16a" gives 16, "3-4" gives 3, and a word that doesn't start
// with a digit gives -1, so callers can tell it from 0. Reading stops once the value reaches
// 100000, which keeps i from overflowing on long digit runs.
int iNombreEnTete(const std::string &s) {
    int i = 0;
    size_t k = 0;
    while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])) && i < 100000) i = i * 10 + (s[k++] - '0');
    return k == 0 ? -1 : i;
}

// One reader per text. It holds references to the text and to the bible, so both must outlive it,
// and it appends verses to bible without owning them.
class cLecteurUSFM {
public:
    cLecteurUSFM(const std::string &sTexteSource, sBibleSource &bibleLue) : s(sTexteSource), bible(bibleLue) {}

    // Only the verses appended by this call, from uDebutVersets on, get their spaces normalized,
    // so books read earlier into bible are left as they were.
    void Lit() {
        size_t uDebutVersets = bible.aVersets.size();
        while (i < s.size()) {
            if (s[i] == '\\')
                Marqueur();
            else
                Caractere(s[i++]);
        }
        // The last verse has no following marker to close it.
        FinVerset();
        // With no known book (no \id, or a code that iLivreUSFM rejects), FinVerset only counted
        // the verses. They are recorded under the code and no names are kept.
        if (iLivre < 0) {
            if (!sCode.empty() && iVersetsIgnores > 0) bible.aLivresIgnores[sCode] += iVersetsIgnores;
            return;
        }
        // The first usable name in the order toc2, h, toc1, toc3 is taken, and only when the book
        // has no name yet, so a name set earlier is kept. A name of just "~" is skipped, and
        // operator[] yields an empty name for a marker never seen.
        for (const char *pszMarqueur : {"toc2", "h", "toc1", "toc3"}) {
            std::string sNom = sEspacesNormalises(asNoms[pszMarqueur]);
            if (!sNom.empty() && sNom != "~" && bible.asNomsLivres[iLivre].empty()) bible.asNomsLivres[iLivre] = sNom;
        }
        for (size_t k = uDebutVersets; k < bible.aVersets.size(); k++)
            bible.aVersets[k].sTexte = sEspacesNormalises(bible.aVersets[k].sTexte);
    }

private:
    // Entered on a backslash. It reads the name from letters, digits and '+', and drops a leading
    // '+' of a nested style. Closing markers, milestones and markers inside a note return early;
    // any other marker either opens a note, opens a character style, or is a paragraph-level
    // marker that decides whether the following text is kept.
    void Marqueur() {
        size_t uDebut = ++i;
        while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '+')) i++;
        std::string sNom = s.substr(uDebut, i - uDebut);
        if (!sNom.empty() && sNom[0] == '+') sNom.erase(0, 1);
        // Milestones ("\ts\*", "\qt-s |who=\"...\"\*", "\qt-e\*") carry no text
        // and change nothing around them.
        if (s.compare(i, 2, "\\*") == 0) {
            i += 2;
            return;
        }
        // Example: in "\qt-s |who=\"x\"\*text", i stops on the backslash of "\*", which is
        // consumed too, so reading resumes at "text".
        if (i + 1 < s.size() && s[i] == '-' && (s[i + 1] == 's' || s[i + 1] == 'e')) {
            // Its attributes hold no backslash: an unclosed one ends at the next marker.
            size_t uFin = s.find('\\', i);
            i = uFin == std::string::npos ? s.size() : s.compare(uFin, 2, "\\*") == 0 ? uFin + 2 : uFin;
            return;
        }
        // A closing marker such as "\f*" or "\w*". Inside a note only the note's own closer
        // counts, so "\fr*" within "\f" changes nothing. Outside notes, closing a character style
        // ends its attributes and lowers the count, never below zero; other closers are ignored.
        bool bFermeture = i < s.size() && s[i] == '*';
        if (bFermeture) {
            i++;
            if (!sNote.empty()) {
                if (sNom == sNote) sNote.clear();
            } else if (aStylesCaractere.count(sNom)) {
                bAttributs = false;
                if (iStylesOuverts > 0) iStylesOuverts--;
            }
            return;
        }
        // The one whitespace after the name separates it from its text and is not text itself.
        if (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) i++;
        if (sNote == "esb" && sNom == "esbe") {
            // A sidebar ends with its own marker; a paragraph follows it.
            sNote.clear();
            bIgnore = true;
            return;
        }
        if (!sNote.empty() && (sNom == "v" || sNom == "c" || sNom == "id")) {
            // A note never spans verses: one left open ends here.
            bible.asRemarques.push_back("Note non fermée : " + sCode + " " + std::to_string(iChapitre) + ":" +
                                        std::to_string(sVerset.iVerset));
            sNote.clear();
        }
        if (!sNote.empty()) return;  // markers inside a note
        // A new marker ends the "|attribute" section of the style before it.
        bAttributs = false;
        // From here on, every character is dropped by Caractere until the note's closer or the
        // next \v, \c or \id.
        if (aNotes.count(sNom)) {
            sNote = sNom;
            return;
        }
        // Styles are counted, so a '|' inside any of several nested styles starts attributes.
        if (aStylesCaractere.count(sNom)) {
            iStylesOuverts++;
            return;
        }
        // The marker is paragraph-level from here on: it ends any capture of a book name and
        // closes every character style still open.
        pNom = nullptr;
        iStylesOuverts = 0;
        std::string sBase = sSansNiveau(sNom);
        // \id: the book code is its first word. The previous book's open verse is flushed before
        // iLivre changes.
        if (sNom == "id") {
            FinVerset();
            sCode = sMot();
            iLivre = iLivreUSFM(sCode);
            bIgnore = true;
        } else if (sNom == "c") {
            // \c: the chapter number. No verse is open after it, so text up to the next \v or \d
            // is dropped even when a paragraph marker follows.
            FinVerset();
            iChapitre = iNombreEnTete(sMot());
            bIgnore = true;
        } else if (sNom == "v") {
            // "\v 16" opens verse 16, and a range "16-17" opens 16. Without a number, or before
            // any \c, no verse opens and its text is dropped.
            FinVerset();
            int iVerset = iNombreEnTete(sMot());
            if (iVerset >= 0 && iChapitre >= 0) OuvreVerset(iVerset);
            bIgnore = false;
        } else if (sNom == "d") {
            FinVerset();
            // \d, a psalm title: in Psalms (book 18) it becomes verse 0 of the chapter; elsewhere
            // it is dropped like a heading.
            if (iLivre == 18 && iChapitre >= 0) {
                OuvreVerset(0);
                bIgnore = false;
            } else {
                bIgnore = true;
            }
        } else if (sNom == "h" || sNom == "toc1" || sNom == "toc2" || sNom == "toc3") {
            // Header name: the characters up to the next paragraph-level marker go through pNom
            // into asNoms[sNom], replacing any earlier value.
            pNom = &asNoms[sNom];
            pNom->clear();
            bIgnore = true;
        } else if (aParagraphesTexte.count(sBase)) {
            bIgnore = false;
            if (bVersetOuvert) sVerset.sTexte += ' ';
        } else {
            // Headings, introductions, references, comments: dropped.
            bIgnore = true;
        }
    }

    // The order of the tests sets the priority: a note or an attribute section drops the character
    // first; then a header name captures it even though bIgnore is set; only then does the open
    // verse take it.
    void Caractere(char c) {
        if (!sNote.empty() || bAttributs) return;
        // In "\w grace|lemma="x"\w*", the '|' starts attributes, so everything after it is dropped
        // until "\w*" or the next marker.
        if (c == '|' && iStylesOuverts > 0) {
            bAttributs = true;
            return;
        }
        if (pNom) {
            *pNom += c;
            return;
        }
        if (bIgnore || !bVersetOuvert) return;
        // "~" is the no-break space, a plain space in the Bible file.
        sVerset.sTexte += c == '~' ? ' ' : c;
    }

    // The word that follows a marker (book code, chapter or verse number).
    std::string sMot() {
        // Stops at whitespace or a backslash. One whitespace after the word is consumed; a
        // backslash is left for the main loop, so "\v 3\p" gives "3" with i on the backslash.
        size_t uDebut = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\n' && s[i] != '\r' && s[i] != '\t' && s[i] != '\\') i++;
        std::string sResultat = s.substr(uDebut, i - uDebut);
        if (i < s.size() && s[i] != '\\') i++;
        return sResultat;
    }

    // Starts a verse with empty text in the current book and chapter. Each caller has flushed the
    // previous verse with FinVerset first.
    void OuvreVerset(int iVerset) {
        sVerset = sVersetSource{iLivre, iChapitre, iVerset, ""};
        bVersetOuvert = true;
    }

    // Flushes the open verse once: it is appended when the book is known, even with empty text,
    // and otherwise only counted. Spaces are normalized later, in Lit.
    void FinVerset() {
        if (!bVersetOuvert) return;
        bVersetOuvert = false;
        if (iLivre >= 0)
            bible.aVersets.push_back(sVerset);
        else
            iVersetsIgnores++;
    }

    const std::string &s;
    sBibleSource &bible;
    // Read position in s.
    size_t i = 0;
    std::string sCode;
    int iLivre = -1;
    int iChapitre = -1;
    // Verses flushed while no known book was set.
    int iVersetsIgnores = 0;
    bool bVersetOuvert = false;
    // Starts true, so text before any marker is dropped; a verse or paragraph marker clears it.
    bool bIgnore = true;
    // Set by '|' inside a character style, until the style closes or another marker comes.
    bool bAttributs = false;
    int iStylesOuverts = 0;
    // Name of the note being skipped; empty when none.
    std::string sNote;
    sVersetSource sVerset{0, 0, 0, ""};
    std::map<std::string, std::string> asNoms;
    // Points into asNoms while a header name is read; null otherwise.
    std::string *pNom = nullptr;
};

}  // namespace

// Collapses each run of spaces, tabs, CR or LF to one space and drops runs at both ends: " a\t\n b
// " gives "a b".
std::string sEspacesNormalises(const std::string &s) {
    std::string r;
    bool bEspace = false;
    for (char c : s) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            bEspace = true;
            continue;
        }
        if (bEspace && !r.empty()) r += ' ';
        bEspace = false;
        r += c;
    }
    return r;
}

// A fresh reader for each text, so no state passes from one book to the next.
void LitLivreUSFM(const std::string &sTexte, sBibleSource &bible) { cLecteurUSFM(sTexte, bible).Lit(); }

int iLitDossierUSFM(const std::string &sDossier, sBibleSource &bible, std::string &sErreur) {
    namespace fs = std::filesystem;
    std::error_code erreur;
    std::vector<fs::path> aFichiers;
    // A listing error ends the loop. Extensions are compared in lower case, so "GEN.SFM" counts.
    for (fs::directory_iterator it(sDossier, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        std::string sExtension = it->path().extension().string();
        std::transform(sExtension.begin(), sExtension.end(), sExtension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if ((sExtension == ".sfm" || sExtension == ".usfm") && it->is_regular_file()) aFichiers.push_back(it->path());
    }
    if (erreur) {
        sErreur = "dossier illisible : " + sPourMessage(sDossier) + " (" + erreur.message() + ")";
        return 1;
    }
    if (aFichiers.empty()) {
        sErreur = "aucun fichier .sfm ou .usfm dans " + sPourMessage(sDossier);
        return 1;
    }
    // Files are read in path order, so the verse order within each book and the file named in an
    // error do not depend on the listing order.
    std::sort(aFichiers.begin(), aFichiers.end());
    std::map<int, std::string> aFichierDuLivre;
    for (size_t k = 0; k < aFichiers.size(); k++) {
        // Progress is the number of files done out of all files; a false answer cancels the
        // reading.
        if (!bible.bContinue(k, aFichiers.size())) return LECTURE_ANNULEE;
        std::ifstream fichier(aFichiers[k], std::ios::binary);
        // The whole file is read as bytes, then converted to UTF-8 before parsing.
        std::string sOctets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>()), sTexte;
        pszTexteEnUTF8(sOctets, sTexte);
        size_t uAvant = bible.aVersets.size();
        LitLivreUSFM(sTexte, bible);
        // A file that added no verse, because its book is unknown or it has no verses, is not tied
        // to any book.
        if (bible.aVersets.size() == uAvant) continue;
        std::string sNom = aFichiers[k].filename().string();
        // A file's book is the book of its first new verse. A second file starting with the same
        // book is an error.
        auto livre = aFichierDuLivre.emplace(bible.aVersets[uAvant].iLivre, sNom);
        if (!livre.second) {
            sErreur = "deux fichiers pour le même livre " + std::string(pszCodeLivre(livre.first->first)) + " : " +
                      sPourMessage(livre.first->second + " et " + sNom);
            return LECTURE_ERREUR;
        }
    }
    // Sorts by book only; because the sort is stable, chapters and verses keep the order they had
    // in their file.
    std::stable_sort(bible.aVersets.begin(), bible.aVersets.end(),
                     [](const sVersetSource &a, const sVersetSource &b) { return a.iLivre < b.iLivre; });
    return 0;
}
