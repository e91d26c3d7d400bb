/*
 * Reads an OSIS XML document into a sBibleSource in one pass over its tags. The header's title,
 * creator, description or rights, and language fill the bible's fields, and a book's main title
 * with a short name names that book. A verse's text is the markup between its start tag and its
 * end tag or the next verse's start. FinVerset strips that slice with DepouilleOSIS and stores it.
 * A psalm title found outside any verse waits in sTitreEnAttente until it can become verse 0 of
 * book 18's chapter. The root <osis> must come first and be closed at the end, or the read fails.
 */
#include <cstdlib>

#include "bible/lecteurxml.h"
#include "bible/nomslivres.h"
#include "bible/sourcebible.h"

namespace {

// A verse being read: where its markup starts and what it is.
struct sVersetOuvert {
    bool bOuvert = false;
    size_t uDebut = 0;
    std::string sLivre;
    int iLivre = -1, iChapitre = 0, iVerset = 0;
};

// "Gen.1.2" (the first of "Gen.1.2 Gen.1.3", a work prefix "KJV:" dropped).
bool bReferenceOSIS(std::string sID, sVersetOuvert &verset) {
    // Only the first reference of a list counts, and a work prefix is dropped: "KJV:Gen.1.2
    // Gen.1.3" becomes "Gen.1.2".
    sID = sID.substr(0, sID.find(' '));
    size_t uOeuvre = sID.find(':');
    if (uOeuvre != std::string::npos) sID.erase(0, uOeuvre + 1);
    size_t uPoint2 = sID.rfind('.');
    // The book part may hold dots itself, so chapter and verse are the last two dot-separated
    // fields. "Gen.1.2" gives uPoint2 = 5 and uPoint1 = 3, so the book is "Gen", chapter 1, verse
    // 2. Fewer than two dots, or a leading dot, refuses the reference.
    size_t uPoint1 = uPoint2 == std::string::npos || uPoint2 == 0 ? std::string::npos : sID.rfind('.', uPoint2 - 1);
    if (uPoint1 == std::string::npos || uPoint1 == 0) return false;
    verset.sLivre = sID.substr(0, uPoint1);
    // An unknown book still yields a reference with a negative iLivre; FinVerset then counts it in
    // aLivresIgnores.
    verset.iLivre = iLivreNomme(verset.sLivre);
    verset.iChapitre = std::atoi(sID.c_str() + uPoint1 + 1);
    verset.iVerset = std::atoi(sID.c_str() + uPoint2 + 1);
    return true;
}

class cLecteurOSIS {
public:
    // The text and the bible are held by reference and must outlive the reader.
    cLecteurOSIS(const std::string &sTexte, sBibleSource &bibleLue) : s(sTexte), bible(bibleLue), parcours(sTexte) {}

    int iLit(std::string &sErreur) {
        sBalise b;
        bool bRacine = false, bFinRacine = false, bEnTete = false;
        int iLivre = -1;
        while (parcours.bSuivante(b)) {
            if (!bible.bContinue(parcours.uDebut, s.size())) return LECTURE_ANNULEE;
            if (!bRacine) {
                // Any first tag other than <osis> ends the loop with bRacine false, which is
                // reported below as a missing root.
                if (b.sNom != "osis") break;
                bRacine = true;
            }
            if (b.sNom == "osis" && b.bFermante) bFinRacine = true;
            if (b.sNom == "osistext" && !b.bFermante && bible.sLangue.empty()) bible.sLangue = b.sAttribut("xml:lang");
            if (b.sNom == "header") bEnTete = !b.bFermante && !b.bVide;
            if (bEnTete && !b.bFermante) {
                std::string *pChamp = b.sNom == "title"         ? &bible.sTitre
                                      : b.sNom == "creator"     ? &bible.sAuteur
                                      : b.sNom == "description" || b.sNom == "rights" ? &bible.sInformations
                                      : b.sNom == "language"    ? &bible.sLangue
                                                                : nullptr;
                // Only the first value of each field is kept; description and rights share
                // sInformations, so whichever comes first fills it.
                if (pChamp && pChamp->empty()) *pChamp = sTexteJusquaBalise();
                continue;
            }
            if (b.sNom == "div" && b.sAttribut("type") == "book" && !b.bFermante && !b.aAttributs.count("eID"))
                iLivre = iLivreNomme(b.sAttribut("osisID"));
            if (b.sNom == "title" && !b.bFermante && !b.bVide) {
                if (b.sAttribut("type") == "main" && iLivre >= 0 && !b.sAttribut("short").empty() &&
                    bible.asNomsLivres[iLivre].empty())
                    bible.asNomsLivres[iLivre] = sEspacesNormalises(b.sAttribut("short"));
                if (b.sAttribut("type") == "psalm" && !verset.bOuvert) TitreHorsVerset();
                continue;
            }
            if (b.sNom != "verse") continue;
            // A closing </verse> or a milestone carrying eID ends the open verse.
            if (b.bFermante || b.aAttributs.count("eID")) {
                FinVerset();
                continue;
            }
            std::string sID = b.sAttribut("osisID");
            if (sID.empty()) sID = b.sAttribut("sID");
            // A new verse start also closes the previous one, so verses without end markers are
            // still cut apart.
            FinVerset();
            if (!bReferenceOSIS(sID, verset)) continue;
            // A self-closing <verse/> opens a verse only when it is a milestone with sID; the
            // content starts right after this tag.
            verset.bOuvert = !b.bVide || b.aAttributs.count("sID");
            verset.uDebut = parcours.uFin;
        }
        if (!bRacine) {
            sErreur = "pas de document OSIS : l'élément racine <osis> manque";
            return LECTURE_ERREUR;
        }
        if (parcours.bTronque || !bFinRacine) {
            sErreur = "fichier OSIS tronqué (" + sLigneDe(s, parcours.bTronque ? parcours.uDebut : s.size()) +
                      ") : " + (parcours.bTronque ? "balise inachevée" : "</osis> manque");
            return LECTURE_ERREUR;
        }
        if (iVides > 0) bible.asRemarques.push_back(std::to_string(iVides) + " verset(s) vide(s) dans la source, omis");
        return LECTURE_REUSSIE;
    }

private:
    // The text that follows the tag just read, up to the next tag.
    std::string sTexteJusquaBalise() {
        size_t uFin = s.find('<', parcours.uFin);
        if (uFin == std::string::npos) uFin = s.size();
        return sEspacesNormalises(sSansEntites(s.substr(parcours.uFin, uFin - parcours.uFin)));
    }

    // A psalm title before the chapter's first verse: verse 0 of the next verse's chapter.
    void TitreHorsVerset() {
        // The 8 added to uFin is the length of "</title>", so the slice holds the whole title
        // element, tags included. DepouilleOSIS needs those tags to route the words into the psalm
        // title.
        size_t uFin = s.find("</title>", parcours.uFin);
        if (uFin == std::string::npos) return;
        std::string sTexte;
        DepouilleOSIS(s.substr(parcours.uDebut, uFin + 8 - parcours.uDebut), sTexte, sTitreEnAttente);
    }

    void FinVerset() {
        if (!verset.bOuvert) return;
        verset.bOuvert = false;
        std::string sTexte, sTitre;
        // The slice runs from just after the verse's start tag to the start of the tag that ends
        // it.
        DepouilleOSIS(s.substr(verset.uDebut, parcours.uDebut - verset.uDebut), sTexte, sTitre);
        if (verset.iLivre < 0) {
            bible.aLivresIgnores[verset.sLivre]++;
            return;
        }
        // A title inside the verse wins; the pending one is taken only by verse 1. The pending
        // title is cleared at every finished verse of a known book, so it never reaches a later
        // verse.
        if (sTitre.empty() && verset.iLivre == 18 && verset.iVerset == 1) sTitre = sTitreEnAttente;
        sTitreEnAttente.clear();
        if (verset.iLivre == 18 && !sTitre.empty())
            bible.aVersets.push_back(sVersetSource{18, verset.iChapitre, 0, sTitre});
        if (sTexte.empty()) {
            iVides++;
            return;
        }
        bible.aVersets.push_back(sVersetSource{verset.iLivre, verset.iChapitre, verset.iVerset, sTexte});
    }

    const std::string &s;
    sBibleSource &bible;
    cParcoursXML parcours;
    sVersetOuvert verset;
    std::string sTitreEnAttente;
    int iVides = 0;
};

}  // namespace

int iLitOSIS(const std::string &sTexte, sBibleSource &bible, std::string &sErreur) {
    return cLecteurOSIS(sTexte, bible).iLit(sErreur);
}
