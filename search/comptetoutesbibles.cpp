/*
 * Runs one expression against each Bible of the catalogue in turn, then turns the rows into table
 * cells and clipboard text. iChercheToutesBibles loads each Bible through its file and times only
 * the model's count. It then asks the model to release any Bible that was not in memory before its
 * count. CellulesToutesBibles formats one row, and sTexteToutesBibles joins the headings and those
 * cells with tabs and CR LF.
 */
#include "search/comptetoutesbibles.h"

#include <chrono>
#include <cstdio>

#include "bible/fichierbible.h"
#include "bible/listebibles.h"
#include "search/modele.h"
#include "settings/ihmlangue.h"

namespace {

// A diagnosis message spans lines; a row shows it on one.
std::string sSurUneLigne(std::string s) {
    // Each CR and each LF becomes a space rather than being removed, so "a\r\nb" becomes "a  b"
    // with two spaces.
    for (char &c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

}  // namespace

int iChercheToutesBibles(cModele &modele, const char *pszExpression, const sReglagesRecherche &reglages,
                         std::vector<sLigneToutesBibles> &lignes) {
    lignes.clear();
    cListeBibles *pBibles = modele.pBibles;
    for (int32_t i = 0, n = pBibles ? pBibles->iNombre() : 0; i < n; i++) {
        sLigneToutesBibles ligne{i, pBibles->sNomAffiche(i), -1, -1, 0, std::string()};
        cFichierBible *pFichier = pBibles->pFichier(i);
        // Noted before loading, so that only a Bible this loop had to load is offered for release
        // after its count.
        const bool bDejaChargee = pFichier && pFichier->pBible;
        // A missing file or a failed load gives a row with counts of -1 and the refusal message as
        // its reason, and the loop goes on with the next Bible.
        if (!pFichier || pFichier->iChargeBible() != 0) {
            if (pFichier) ligne.sRaison = sSurUneLigne(pFichier->sMessageRefus());
            lignes.push_back(ligne);
            continue;
        }
        const auto debut = std::chrono::steady_clock::now();
        // iCompteBible forces the scope to the whole Bible and fills the two counts straight into
        // the row's fields.
        const int iCode = modele.iCompteBible(i, pszExpression, reglages, &ligne.iVersets, &ligne.iOccurrences);
        ligne.liMicrosecondes =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut).count();
        // The expression is the same for every Bible: nothing to search in one
        // is nothing to search in any.
        if (iCode == LANCE_MOTIF_VIDE) {
            lignes.clear();
            return iCode;
        }
        // Any other failure code is reported as lack of memory, and the counts go back to -1 so
        // that the cells stay empty.
        if (iCode != LANCE_FAIT) {
            ligne.iVersets = ligne.iOccurrences = -1;
            ligne.sRaison = IHMLangue().LibelleDefaut(5806, "la mémoire manque pour charger cette Bible.");
        }
        lignes.push_back(ligne);
        if (!bDejaChargee) modele.LibereBibleLue(i);
    }
    return LANCE_FAIT;
}

std::vector<std::string> TitresColonnesToutesBibles() {
    cIHMLangue &langue = IHMLangue();
    return {langue.LibelleDefaut(5852, "Bible"), langue.LibelleDefaut(5853, "Versets"),
            langue.LibelleDefaut(5854, "Occurrences"), langue.LibelleDefaut(5855, "Temps (ms)"),
            langue.LibelleDefaut(5856, "Remarque")};
}

std::vector<std::string> CellulesToutesBibles(const sLigneToutesBibles &ligne) {
    if (ligne.iVersets < 0) return {ligne.sNom, "", "", "", ligne.sRaison};
    char szTemps[32];  // 32 bytes
    // Milliseconds with one truncated decimal: 1234567 µs gives 1234, then 567 / 100 = 5, so the
    // cell reads "1234,5".
    std::snprintf(szTemps, sizeof szTemps, "%lld,%lld", static_cast<long long>(ligne.liMicrosecondes / 1000),
                  static_cast<long long>(ligne.liMicrosecondes % 1000 / 100));
    return {ligne.sNom, std::to_string(ligne.iVersets), std::to_string(ligne.iOccurrences), szTemps, ligne.sRaison};
}

std::string sTexteToutesBibles(const std::vector<sLigneToutesBibles> &lignes) {
    std::string sTexte;
    auto AjouteLigne = [&sTexte](const std::vector<std::string> &cellules) {
        // A tab goes before every cell but the first, so a row of five cells holds four tabs.
        for (size_t c = 0; c < cellules.size(); c++) sTexte += (c ? "\t" : "") + cellules[c];
        sTexte += "\r\n";
    };
    AjouteLigne(TitresColonnesToutesBibles());
    for (const sLigneToutesBibles &ligne : lignes) AjouteLigne(CellulesToutesBibles(ligne));
    return sTexte;
}
