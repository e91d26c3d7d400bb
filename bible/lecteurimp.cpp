#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "bible/conversioncp1252.h"
#include "bible/lecteurxml.h"
#include "bible/livresbible.h"
#include "bible/sourcebible.h"

namespace {

// Elements dropped with their content: notes, variant readings, cross-references,
// the speakers named above the lines of a dialogue.
bool bElementIgnore(const std::string &sNom) {
    return sNom == "note" || sNom == "rdg" || sNom == "scripref" || sNom == "rf" || sNom == "reference" ||
           sNom == "speaker";
}

// Elements that separate words (lines, paragraphs, breaks).
bool bSeparateur(const std::string &sNom) {
    return sNom == "l" || sNom == "lg" || sNom == "lb" || sNom == "p" || sNom == "div" || sNom == "br" ||
           sNom == "item" || sNom == "list" || sNom == "cl" || sNom == "cm";
}

// The end of a book, or the start of material outside the text (a glossary
// appended to the last verse, introductions): the verse's text stops there.
bool bFinDuTexte(const sBalise &b) {
    if (b.sNom != "div") return false;
    auto it = b.aAttributs.find("type");
    if (it == b.aAttributs.end()) return false;
    if (it->second == "book") return b.aAttributs.count("eID") > 0;
    return it->second == "glossary" || it->second == "introduction" || it->second == "front" ||
           it->second == "back" || it->second == "appendix";
}

// Elements that hold words or a quotation: where one closes and another opens
// with no space between, the printed text has a space ("God</w><w>created").
bool bElementDeMots(const std::string &sNom) {
    return sNom == "w" || sNom == "transchange" || sNom == "divinename" || sNom == "q";
}

bool bTermineePar(const std::string &s, const char *pszFin) {
    size_t u = std::strlen(pszFin);
    return s.size() >= u && s.compare(s.size() - u, u, pszFin) == 0;
}

// A space may stand between these characters and the next word: not after an
// opening sign or a dash, not before a closing sign or a dash.
bool bFinPermetEspace(const std::string &s) {
    if (s.empty() || s.back() == ' ') return false;
    for (const char *psz : {"(", "[", "{", "\xE2\x80\x9C", "\xE2\x80\x98", "\xC2\xBF", "\xC2\xA1", "\xC2\xAB",
                            "-", "\xE2\x80\x94", "\xE2\x80\x93"})
        if (bTermineePar(s, psz)) return false;
    return true;
}

bool bDebutPermetEspace(const char *psz) {
    if (*psz == 0 || std::isspace(static_cast<unsigned char>(*psz))) return false;
    for (const char *pszSigne : {".", ",", ";", ":", "!", "?", ")", "]", "}", "-", "\xE2\x80\x9D", "\xE2\x80\x99",
                                 "\xC2\xBB", "\xE2\x80\xA6", "\xE2\x80\x94", "\xE2\x80\x93"})
        if (std::strncmp(psz, pszSigne, std::strlen(pszSigne)) == 0) return false;
    return true;
}

// The pilcrow, a paragraph sign of some modules, is not text.
const char *const pszPiedDeMouche = "\xC2\xB6";

struct sTexteBalise {
    std::string sTexte;
    std::string sTitrePsaume;
    // Names given by the milestones of books' introductions, by book
    // identity (OSIS name of the enclosing book, "" outside any), then type.
    std::map<std::string, std::map<std::string, std::string>> aNoms;
    bool bDivisionLivre = false;  // the entry opens a book by its identity
};

// Strips the markup of one entry: the text, a canonical psalm title apart, and
// the names given by the milestones of the books introduced in it. A note, or
// a word element closing where another opens, between two characters is a
// word boundary.
sTexteBalise DepouilleBalises(const std::string &s, bool bPiedsDeMouche) {
    sTexteBalise r;
    int iIgnore = 0;
    int iTitre = 0;        // depth inside a title
    bool bTitrePsaume = false;
    bool bTexteFini = false;   // past the end of the text: names still read
    std::string sLivre;        // OSIS name of the book being read
    int iNomDivin = 0;         // depth inside a divine name, printed in capitals
    bool bMotFerme = false;    // a word element closed since the last character
    bool bFrontiere = false;   // the markup since the last character separates words
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        char c = s[i];
        if (c == '<') {
            size_t uFin = s.find('>', i);
            if (uFin == std::string::npos) break;
            sBalise b = AnalyseBalise(s.substr(i + 1, uFin - i - 1));
            i = uFin + 1;
            if (b.sNom == "div" && b.aAttributs["type"] == "book") {
                sLivre = b.aAttributs.count("eID") ? "" : b.aAttributs["osisID"];
                if (!sLivre.empty()) r.bDivisionLivre = true;
            }
            if (b.sNom == "milestone" && b.aAttributs.count("type") && b.aAttributs.count("n"))
                r.aNoms[sLivre][b.aAttributs["type"]] = b.aAttributs["n"];
            if (bFinDuTexte(b)) bTexteFini = true;
            if (bTexteFini) continue;
            std::string &sCible = bTitrePsaume ? r.sTitrePsaume : r.sTexte;
            if (b.bVide) {
                if (bSeparateur(b.sNom)) sCible += ' ';
                continue;
            }
            if (bElementIgnore(b.sNom)) {
                if (!b.bFermante && iIgnore == 0) bFrontiere = true;
                iIgnore += b.bFermante ? -1 : 1;
                if (iIgnore < 0) iIgnore = 0;
                continue;
            }
            if (iIgnore > 0) continue;
            if (b.sNom == "title") {
                if (!b.bFermante) {
                    if (iTitre == 0) bTitrePsaume = b.aAttributs["type"] == "psalm";
                    iTitre++;
                } else if (iTitre > 0 && --iTitre == 0) {
                    bTitrePsaume = false;
                }
                continue;
            }
            if (b.sNom == "divinename") iNomDivin = std::max(0, iNomDivin + (b.bFermante ? -1 : 1));
            if (bElementDeMots(b.sNom)) {
                if (b.bFermante)
                    bMotFerme = true;
                else if (bMotFerme)
                    bFrontiere = true;
            }
            if (bSeparateur(b.sNom)) sCible += ' ';
            continue;
        }
        size_t uLongueur = 1;
        std::string sMorceau(1, c);
        if (c == '&') {
            size_t uFin = s.find(';', i);
            if (uFin != std::string::npos && uFin - i < 12) {
                sMorceau = sEntite(s.substr(i + 1, uFin - i - 1));
                uLongueur = uFin - i + 1;
            }
        } else if (!bPiedsDeMouche && s.compare(i, 2, pszPiedDeMouche) == 0) {
            sMorceau = " ";
            uLongueur = 2;
        }
        const char *pszMorceau = uLongueur == 1 ? s.c_str() + i : sMorceau.c_str();
        i += uLongueur;
        if (bTexteFini || iIgnore > 0) continue;
        if (iTitre > 0 && !bTitrePsaume) continue;  // headings are dropped
        std::string &sCible = bTitrePsaume ? r.sTitrePsaume : r.sTexte;
        if (bFrontiere && bFinPermetEspace(sCible) && bDebutPermetEspace(pszMorceau)) sCible += ' ';
        bFrontiere = bMotFerme = false;
        if (iNomDivin > 0)
            for (char &cLettre : sMorceau) cLettre = static_cast<char>(std::toupper(static_cast<unsigned char>(cLettre)));
        sCible += sMorceau;
    }
    r.sTexte = sEspacesNormalises(r.sTexte);
    r.sTitrePsaume = sEspacesNormalises(r.sTitrePsaume);
    return r;
}

// The name a book's introduction gives it: the short table-of-contents name,
// else the running header, else the long name.
std::string sNomDesJalons(const std::map<std::string, std::string> &aJalons) {
    for (const char *pszType : {"x-usfm-toc2", "x-usfm-h", "x-usfm-toc1"}) {
        auto it = aJalons.find(pszType);
        if (it != aJalons.end() && !sEspacesNormalises(it->second).empty()) return sEspacesNormalises(it->second);
    }
    return "";
}

// Names the books introduced in an entry of book iLivre by their identity: a
// book of the 66 takes its first name; a book outside them, exported inside
// the introduction of a book of the 66 (one that the module's versification
// lacks), is counted as ignored. An entry without book divisions introduces
// its own book.
void NommeLivres(const sTexteBalise &texte, int iLivre, sBibleSource &bible) {
    for (const auto &livre : texte.aNoms) {
        std::string sNom = sNomDesJalons(livre.second);
        if (sNom.empty()) continue;
        int iIdentite = livre.first.empty() ? (texte.bDivisionLivre ? -1 : iLivre) : iLivreOSIS(livre.first);
        if (iIdentite >= 0) {
            if (bible.asNomsLivres[iIdentite].empty()) bible.asNomsLivres[iIdentite] = sNom;
        } else if (!livre.first.empty()) {
            bible.aLivresIgnores[sNom] += 0;
        }
    }
}

}  // namespace

void LitExportSWORD(const std::string &sTexte, sBibleSource &bible, bool bPiedsDeMouche) {
    size_t i = 0;
    const size_t n = sTexte.size();
    int iVidesIgnores = 0;
    std::string asNomsCles[66];  // names of the export's keys, for books the module leaves unnamed
    while (i < n) {
        size_t uFinLigne = sTexte.find('\n', i);
        if (uFinLigne == std::string::npos) uFinLigne = n;
        std::string sLigne = sTexte.substr(i, uFinLigne - i);
        // A last line without its line end leaves i at the end, never past it.
        i = uFinLigne < n ? uFinLigne + 1 : n;
        if (sLigne.compare(0, 3, "$$$") != 0) continue;
        // The entry's text runs to the next "$$$" line.
        size_t uFinEntree = i;
        while (uFinEntree < n && sTexte.compare(uFinEntree, 3, "$$$") != 0) {
            size_t u = sTexte.find('\n', uFinEntree);
            uFinEntree = u == std::string::npos ? n : u + 1;
        }
        std::string sEntree = sTexte.substr(i, uFinEntree - i);
        i = uFinEntree;
        std::string sCle = sLigne.substr(3);
        while (!sCle.empty() && (sCle.back() == '\r' || sCle.back() == ' ')) sCle.pop_back();
        size_t uEspace = sCle.rfind(' ');
        size_t uDeuxPoints = sCle.rfind(':');
        if (uEspace == std::string::npos || uDeuxPoints == std::string::npos || uDeuxPoints < uEspace) continue;
        std::string sLivre = sCle.substr(0, uEspace);
        int iChapitre = std::atoi(sCle.c_str() + uEspace + 1);
        int iVerset = std::atoi(sCle.c_str() + uDeuxPoints + 1);
        int iLivre = iLivreSWORD(sLivre);
        if (iLivre < 0) {
            if (iVerset > 0) bible.aLivresIgnores[sLivre]++;
            continue;
        }
        sTexteBalise texte = DepouilleBalises(sEntree, bPiedsDeMouche);
        NommeLivres(texte, iChapitre == 0 && iVerset == 0 ? iLivre : -1, bible);
        if (iVerset == 0) continue;  // introductions and chapter headings
        // Only the title above a psalm is its verse 0; the titles inside one
        // (the letters of Psalm 119) are headings.
        if (iLivre == 18 && iVerset == 1 && !texte.sTitrePsaume.empty())
            bible.aVersets.push_back(sVersetSource{iLivre, iChapitre, 0, texte.sTitrePsaume});
        if (texte.sTexte.empty()) {
            iVidesIgnores++;
            continue;
        }
        bible.aVersets.push_back(sVersetSource{iLivre, iChapitre, iVerset, texte.sTexte});
        asNomsCles[iLivre] = sLivre;
    }
    std::string sSansNom;
    for (int iLivre = 0; iLivre < 66; iLivre++) {
        if (!bible.asNomsLivres[iLivre].empty() || asNomsCles[iLivre].empty()) continue;
        bible.asNomsLivres[iLivre] = asNomsCles[iLivre];
        sSansNom += (sSansNom.empty() ? "" : ", ") + asNomsCles[iLivre];
    }
    if (!sSansNom.empty())
        bible.asRemarques.push_back("Livres sans nom dans le module, nommés par leur clé SWORD : " + sSansNom);
    if (iVidesIgnores > 0)
        bible.asRemarques.push_back(std::to_string(iVidesIgnores) + " verset(s) vide(s) dans la source, omis");
}

void DepouilleOSIS(const std::string &sBalises, std::string &sTexte, std::string &sTitrePsaume) {
    sTexteBalise texte = DepouilleBalises(sBalises, false);
    sTexte = std::move(texte.sTexte);
    sTitrePsaume = std::move(texte.sTitrePsaume);
}
