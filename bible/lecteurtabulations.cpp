/*
 * Reads a tab-separated Bible line by line. Lines starting with '#' choose the columns and fill
 * the title, language and information, each only while still empty. Every other line needs numeric
 * chapter and verse fields in the chosen columns and a book known to iLivreDuChamp. Books outside
 * the canon are counted as ignored, verses empty after normalizing are skipped, and the rest go to
 * AjouteVersetLigne. A malformed line or unknown book stops the read with an error naming the
 * line, and so does a file with no verse line.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "bible/lignesbible.h"
#include "bible/sourcebible.h"

namespace {

// Every tab splits and empty fields are kept: "a\t\tb" gives {"a", "", "b"}, and a line without a
// tab gives one field.
std::vector<std::string> asChamps(const std::string &s) {
    std::vector<std::string> as;
    size_t uDebut = 0;
    for (;;) {
        size_t uTab = s.find('\t', uDebut);
        as.push_back(s.substr(uDebut, uTab == std::string::npos ? std::string::npos : uTab - uDebut));
        if (uTab == std::string::npos) return as;
        uDebut = uTab + 1;
    }
}

bool bNombre(const std::string &s) {
    // Only plain digits count; an empty field or a sign is not a number.
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Columns of book, chapter, verse and text: by default the first four; a
// "#columns" line names them (orig_book_index, orig_chapter, orig_verse, text...).
struct sColonnes {
    size_t uLivre = 0, uChapitre = 1, uVerset = 2, uTexte = 3;
    void Lit(const std::vector<std::string> &asNoms) {
        for (size_t i = 1; i < asNoms.size(); i++) {
            const std::string &s = asNoms[i];
            size_t k = i - 1;  // the first field is "#columns"
            // "subverse" is tested first because it also contains "verse". "#columns
            // orig_book_index orig_chapter orig_verse text" gives columns 0, 1, 2, 3.
            if (s.find("subverse") != std::string::npos) continue;
            if (s.find("book") != std::string::npos) uLivre = k;
            else if (s.find("chapter") != std::string::npos) uChapitre = k;
            else if (s.find("verse") != std::string::npos) uVerset = k;
            else if (s.find("text") != std::string::npos) uTexte = k;
        }
    }
};

}  // namespace

int iLitTabulations(const std::string &sTexte, sBibleSource &bible, std::string &sErreur) {
    cLignes lignes(sTexte);
    std::string sLigne;
    sColonnes colonnes;
    bool bVersets = false;
    while (lignes.bSuivante(sLigne)) {
        if (!bible.bContinue(lignes.uDebut, sTexte.size())) return LECTURE_ANNULEE;
        std::vector<std::string> as = asChamps(sLigne);
        if (sLigne.empty()) continue;
        if (sLigne[0] == '#') {
            std::string sValeur = as.size() > 1 ? sEspacesNormalises(as[1]) : "";
            if (as[0] == "#columns") colonnes.Lit(as);
            else if (as[0] == "#name" && bible.sTitre.empty()) bible.sTitre = sValeur;
            else if (as[0] == "#language" && bible.sLangue.empty()) bible.sLangue = sValeur;
            else if (as[0] == "#copyright" && bible.sInformations.empty()) bible.sInformations = sValeur;
            continue;
        }
        std::string sPosition = "ligne " + std::to_string(lignes.iNumero);
        // A verse line must reach the highest chosen column, whatever the order of the columns.
        size_t uDernier = std::max({colonnes.uLivre, colonnes.uChapitre, colonnes.uVerset, colonnes.uTexte});
        if (as.size() <= uDernier || !bNombre(as[colonnes.uChapitre]) || !bNombre(as[colonnes.uVerset])) {
            sErreur = sPosition + " : pas un verset « livre<tab>chapitre<tab>verset<tab>texte »";
            return LECTURE_ERREUR;
        }
        bVersets = true;
        std::string sLivre = sEspacesNormalises(as[colonnes.uLivre]);
        int iLivre = iLivreDuChamp(sLivre);
        if (iLivre == LIVRE_INCONNU) {
            sErreur = sPosition + " : livre inconnu « " + sPourMessage(sLivre) + " »";
            return LECTURE_ERREUR;
        }
        if (iLivre == LIVRE_HORS_CANON) {
            bible.aLivresIgnores[sLivre]++;
            continue;
        }
        // Text columns after the last named one belong to the text (tabs inside it).
        std::string sVerset = as[colonnes.uTexte];
        // Extra fields are joined only when the text is the last column: fields "Gen 1 1 a b" give
        // the text "a b".
        for (size_t i = colonnes.uTexte + 1; i < as.size() && colonnes.uTexte == uDernier; i++) sVerset += " " + as[i];
        // A blank verse is skipped silently, neither counted nor reported.
        if (sEspacesNormalises(sVerset).empty()) continue;
        AjouteVersetLigne(bible, iLivre, std::atoi(as[colonnes.uChapitre].c_str()),
                          std::atoi(as[colonnes.uVerset].c_str()), sVerset);
    }
    if (!bVersets) {
        sErreur = "aucune ligne « livre<tab>chapitre<tab>verset<tab>texte »";
        return LECTURE_ERREUR;
    }
    return LECTURE_REUSSIE;
}
