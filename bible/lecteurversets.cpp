/*
 * Reads a text of one verse a line, "Book chapter:verse text", into a sBibleSource. bAnalyseVerset
 * finds the reference in a line; iLitVersetsParLigne maps the words before it to a book with
 * iLivreDuChamp and appends the verse through AjouteVersetLigne. Lines before the first verse may
 * give the title; after it, each non-blank line that isn't a '#' comment must be a verse.
 */
#include <cctype>
#include <cstdlib>

#include "bible/lignesbible.h"
#include "bible/sourcebible.h"

namespace {

bool bEspace(char c) { return c == ' ' || c == '\t'; }

// "Livre 3:16 texte": the position of the chapter, the verse and the text, or
// false when the line is not a verse.
bool bAnalyseVerset(const std::string &s, size_t &uChapitre, size_t &uVerset, size_t &uTexte) {
    // Takes the first digit run that follows a space or tab and is followed by ':' or '.' and a
    // second digit run. In "1 Jean 3:16 Car" the "1" at position 0 is never tested, "3" is the
    // chapter, "16" the verse, and the text starts at the space before "Car".
    for (size_t i = 1; i < s.size(); i++) {
        if (!bEspace(s[i - 1]) || !std::isdigit(static_cast<unsigned char>(s[i]))) continue;
        size_t k = i;
        while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) k++;
        if (k + 1 >= s.size() || (s[k] != ':' && s[k] != '.') || !std::isdigit(static_cast<unsigned char>(s[k + 1])))
            continue;
        size_t v = k + 1;
        while (v < s.size() && std::isdigit(static_cast<unsigned char>(s[v]))) v++;
        // The verse number must end at whitespace or the line's end: "3:16a" is not a verse.
        if (v < s.size() && !bEspace(s[v])) continue;
        uChapitre = i;
        uVerset = k + 1;
        uTexte = v;
        return true;
    }
    return false;
}

}  // namespace

int iLitVersetsParLigne(const std::string &sTexte, sBibleSource &bible, std::string &sErreur) {
    cLignes lignes(sTexte);
    std::string sLigne;
    bool bVersets = false;
    while (lignes.bSuivante(sLigne)) {
        // Progress is the line's byte offset in the whole text.
        if (!bible.bContinue(lignes.uDebut, sTexte.size())) return LECTURE_ANNULEE;
        std::string sNette = sEspacesNormalises(sLigne);
        // Blank lines and '#' comments are skipped anywhere in the text.
        if (sNette.empty() || sNette[0] == '#') continue;
        size_t uChapitre, uVerset, uTexte;
        if (!bAnalyseVerset(sLigne, uChapitre, uVerset, uTexte)) {
            // Before any verse, the first line that isn't a verse becomes the title when none is
            // set; later ones are dropped.
            if (!bVersets) {
                if (bible.sTitre.empty()) bible.sTitre = sNette;
                continue;
            }
            sErreur = "ligne " + std::to_string(lignes.iNumero) + " : pas un verset « Livre chapitre:verset texte » : " +
                      sPourMessage(sNette.substr(0, 60));
            return LECTURE_ERREUR;
        }
        bVersets = true;
        std::string sLivre = sEspacesNormalises(sLigne.substr(0, uChapitre));
        int iLivre = iLivreDuChamp(sLivre);
        if (iLivre == LIVRE_INCONNU) {
            sErreur = "ligne " + std::to_string(lignes.iNumero) + " : livre inconnu « " + sPourMessage(sLivre) + " »";
            return LECTURE_ERREUR;
        }
        // Books outside the 66 are counted under their written name and skipped.
        if (iLivre == LIVRE_HORS_CANON) {
            bible.aLivresIgnores[sLivre]++;
            continue;
        }
        std::string sVerset = sLigne.substr(uTexte);
        if (sEspacesNormalises(sVerset).empty()) continue;
        // atoi reads only the digits, stopping at the ':' or '.' and at the whitespace before the
        // text.
        AjouteVersetLigne(bible, iLivre, std::atoi(sLigne.c_str() + uChapitre), std::atoi(sLigne.c_str() + uVerset),
                          sVerset);
    }
    if (!bVersets) {
        sErreur = "aucune ligne « Livre chapitre:verset texte »";
        return LECTURE_ERREUR;
    }
    return LECTURE_REUSSIE;
}
