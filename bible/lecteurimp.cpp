#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "bible/conversioncp1252.h"
#include "bible/lecteurxml.h"
#include "bible/livresbible.h"
#include "bible/sourcebible.h"

namespace {

// Elements dropped with their content: notes, variant readings, cross-references.
bool bElementIgnore(const std::string &sNom) {
    return sNom == "note" || sNom == "rdg" || sNom == "scripref" || sNom == "rf" || sNom == "reference";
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

struct sTexteBalise {
    std::string sTexte;
    std::string sTitrePsaume;
    std::map<std::string, std::string> aMilestones;  // type -> n
};

// Strips the markup of one entry: the text, a canonical psalm title apart, and
// the names given by the milestones of a book's introduction.
sTexteBalise DepouilleBalises(const std::string &s) {
    sTexteBalise r;
    int iIgnore = 0;
    int iTitre = 0;        // depth inside a title
    bool bTitrePsaume = false;
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        char c = s[i];
        if (c == '<') {
            size_t uFin = s.find('>', i);
            if (uFin == std::string::npos) break;
            sBalise b = AnalyseBalise(s.substr(i + 1, uFin - i - 1));
            i = uFin + 1;
            if (b.sNom == "milestone" && b.aAttributs.count("type") && b.aAttributs.count("n"))
                r.aMilestones[b.aAttributs["type"]] = b.aAttributs["n"];
            if (bFinDuTexte(b)) break;
            if (b.bVide) {
                if (bSeparateur(b.sNom)) (bTitrePsaume ? r.sTitrePsaume : r.sTexte) += ' ';
                continue;
            }
            if (bElementIgnore(b.sNom)) {
                iIgnore += b.bFermante ? -1 : 1;
                if (iIgnore < 0) iIgnore = 0;
                continue;
            }
            if (b.sNom == "title") {
                if (!b.bFermante) {
                    if (iTitre == 0) bTitrePsaume = b.aAttributs["type"] == "psalm";
                    iTitre++;
                } else if (iTitre > 0 && --iTitre == 0) {
                    bTitrePsaume = false;
                }
                continue;
            }
            if (bSeparateur(b.sNom) && iIgnore == 0) (bTitrePsaume ? r.sTitrePsaume : r.sTexte) += ' ';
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
        }
        i += uLongueur;
        if (iIgnore > 0) continue;
        if (iTitre > 0) {
            if (bTitrePsaume) r.sTitrePsaume += sMorceau;
            continue;  // headings are dropped
        }
        r.sTexte += sMorceau;
    }
    r.sTexte = sEspacesNormalises(r.sTexte);
    r.sTitrePsaume = sEspacesNormalises(r.sTitrePsaume);
    return r;
}

}  // namespace

void LitExportSWORD(const std::string &sTexte, sBibleSource &bible) {
    size_t i = 0;
    const size_t n = sTexte.size();
    int iVidesIgnores = 0;
    while (i < n) {
        size_t uFinLigne = sTexte.find('\n', i);
        if (uFinLigne == std::string::npos) uFinLigne = n;
        std::string sLigne = sTexte.substr(i, uFinLigne - i);
        i = uFinLigne + 1;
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
        sTexteBalise texte = DepouilleBalises(sEntree);
        if (iChapitre == 0 && iVerset == 0) {
            for (const char *pszType : {"x-usfm-toc2", "x-usfm-h", "x-usfm-toc1"}) {
                auto it = texte.aMilestones.find(pszType);
                if (it != texte.aMilestones.end() && !it->second.empty() && bible.asNomsLivres[iLivre].empty())
                    bible.asNomsLivres[iLivre] = sEspacesNormalises(it->second);
            }
            continue;
        }
        if (iVerset == 0) continue;  // chapter headings
        if (iLivre == 18 && !texte.sTitrePsaume.empty())
            bible.aVersets.push_back(sVersetSource{iLivre, iChapitre, 0, texte.sTitrePsaume});
        if (texte.sTexte.empty()) {
            iVidesIgnores++;
            continue;
        }
        bible.aVersets.push_back(sVersetSource{iLivre, iChapitre, iVerset, texte.sTexte});
    }
    if (iVidesIgnores > 0)
        bible.asRemarques.push_back(std::to_string(iVidesIgnores) + " verset(s) vide(s) dans la source, omis");
}

void DepouilleOSIS(const std::string &sBalises, std::string &sTexte, std::string &sTitrePsaume) {
    sTexteBalise texte = DepouilleBalises(sBalises);
    sTexte = std::move(texte.sTexte);
    sTitrePsaume = std::move(texte.sTitrePsaume);
}
