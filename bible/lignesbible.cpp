/*
 * Helpers shared by the line readers: a book looked up from a field, verses appended with
 * continuation lines joined, and cLignes, which yields lines one at a time and tells where the
 * next one starts, for progress.
 */
#include "bible/lignesbible.h"

#include <cctype>
#include <cstdlib>

#include "bible/nomslivres.h"

int iLivreDuChamp(const std::string &sChamp) {
    size_t k = 0;
    while (k < sChamp.size() && std::isdigit(static_cast<unsigned char>(sChamp[k]))) k++;
    // A number alone or with one trailing letter: "01O" gives book 0 and "67" is outside the
    // canon. Anything else is looked up as a name, then checked against the books outside the
    // canon.
    if (k > 0 && (k == sChamp.size() || (k + 1 == sChamp.size() && std::isalpha(static_cast<unsigned char>(sChamp[k]))))) {
        int iNumero = std::atoi(sChamp.c_str());
        return iNumero >= 1 && iNumero <= 66 ? iNumero - 1 : LIVRE_HORS_CANON;
    }
    int iLivre = iLivreNomme(sChamp);
    if (iLivre >= 0) return iLivre;
    return bLivreHorsCanon(sChamp) ? LIVRE_HORS_CANON : LIVRE_INCONNU;
}

void AjouteVersetLigne(sBibleSource &bible, int iLivre, int iChapitre, int iVerset, const std::string &sTexte) {
    if (!bible.aVersets.empty()) {
        sVersetSource &precedent = bible.aVersets.back();
        // Only the last verse is compared: the same reference coming back after another verse
        // makes a new entry.
        if (precedent.iLivre == iLivre && precedent.iChapitre == iChapitre && precedent.iVerset == iVerset) {
            precedent.sTexte = sEspacesNormalises(precedent.sTexte + " " + sTexte);
            return;
        }
    }
    bible.aVersets.push_back(sVersetSource{iLivre, iChapitre, iVerset, sEspacesNormalises(sTexte)});
}

bool cLignes::bSuivante(std::string &sLigne) {
    if (uDebut >= s.size()) return false;
    size_t uFin = s.find('\n', uDebut);
    if (uFin == std::string::npos) uFin = s.size();
    sLigne.assign(s, uDebut, uFin - uDebut);
    if (!sLigne.empty() && sLigne.back() == '\r') sLigne.pop_back();
    // uDebut moves past the '\n'. A final line without one is still returned, and a text ending in
    // '\n' yields no extra empty line.
    uDebut = uFin + 1;
    iNumero++;
    return true;
}
