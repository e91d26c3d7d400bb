/*
 * Builds, draws and writes the one-line statistics of a result. bConstruitLigne fills szTexte from
 * the stored counts, the passage and the Bible name, then sizes the zone to the measured text.
 * Dessine and Ecrit only output szTexte as it was last built, which is empty before the first
 * build.
 */
#include "search/stats.h"

#include <cstdio>
#include <cstring>

#include "display/texteaffiche.h"
#include "foundation/dessin.h"
#include "settings/formatlibelle.h"
#include "settings/ihmlangue.h"

cStats::cStats()
    : iNombreVersets(-1), iNombreOccurrences(-1), iGenreRecherche(-1), iNombreParmi(-1), szPassage{}, szBible{},
      szTexte{} {
    FixeZone(0, 0, 0, HAUTEUR_STATS);
}

void cStats::Dessine(cContexteDessin *pContexte, int32_t dx, int32_t dy) {
    if (pContexte) iEcritTexteAffiche(pContexte, iX + dx, iY + dy, szTexte, static_cast<int32_t>(std::strlen(szTexte)));
}

void cStats::Ecrit(std::FILE *pFichier) {
    if (pFichier) std::fprintf(pFichier, "%s\n\n", szTexte);
}

int cStats::bConstruitLigne(cContexteDessin *pContexte, int32_t iNombreVersetsVoulu, int bAfficheOccurrences,
                            int32_t iGenreVoulu) {
    if (iNombreVersetsVoulu != -1) iNombreVersets = iNombreVersetsVoulu;
    if (iGenreVoulu != -1) iGenreRecherche = iGenreVoulu;
    cIHMLangue &langue = IHMLangue();
    // There are three cases. A passage with verses reads "passage : n versets". No verse, with or
    // without a passage, gives a "none found" sentence. Otherwise the text is the count found,
    // then the limiting set and the occurrences. For example, 12 verses, iNombreParmi 50 and 15
    // keyword occurrences give "12 versets trouvés parmi les 50 versets affichés (15 occurrences
    // de mot clé)".
    if (szPassage[0] && iNombreVersets > 0) {
        if (iNombreVersets == 1)
            iFormateLibelle(szTexte, sizeof szTexte, 5702, "%s : 1 verset", szPassage);
        else
            iFormateLibelle(szTexte, sizeof szTexte, 5703, "%s : %d versets", szPassage, iNombreVersets);
    } else if (iNombreVersets <= 0) {
        // An iNombreParmi of -1 means a whole Bible was searched, so neither "among" sentence
        // applies and the plain label 5000 is used.
        if (iNombreParmi == 1)
            iFormateLibelle(szTexte, sizeof szTexte, 5706, "Aucun verset trouvé parmi le verset affiché.");
        else if (iNombreParmi >= 0)
            iFormateLibelle(szTexte, sizeof szTexte, 5701, "Aucun verset trouvé parmi les %d versets affichés.",
                            iNombreParmi);
        else
            std::snprintf(szTexte, sizeof szTexte, "%.40s", langue.LibelleDefaut(5000, "Aucun verset trouvé."));
    } else {
        if (iNombreVersets == 1)
            std::snprintf(szTexte, sizeof szTexte, "%.40s", langue.LibelleDefaut(5001, "1 verset trouvé"));
        else
            iFormateLibelle(szTexte, 30, 5002, "%d versets trouvés", iNombreVersets);
        // The suffix is appended at the current end of the text, limited to the room left in
        // szTexte.
        if (iNombreParmi >= 0) {
            size_t uLongueur = std::strlen(szTexte);
            if (iNombreParmi == 1)
                iFormateLibelle(szTexte + uLongueur, sizeof szTexte - uLongueur, 5704, " parmi le verset affiché");
            else
                iFormateLibelle(szTexte + uLongueur, sizeof szTexte - uLongueur, 5700, " parmi les %d versets affichés",
                                iNombreParmi);
        }
        if (bAfficheOccurrences && iNombreOccurrences >= 0) {
            // Any kind other than 1 is worded as an expression.
            const char *pszMot = iGenreRecherche == 1 ? langue.LibelleDefaut(5006, "mot clé")
                                                      : langue.LibelleDefaut(5007, "l'expression");
            char szPhrase[TAILLE_TEXTE_STATS];
            if (iNombreOccurrences == 0)
                iFormateLibelle(szPhrase, sizeof szPhrase, 5003, "0 occurrence de %s", pszMot);
            else if (iNombreOccurrences == 1)
                iFormateLibelle(szPhrase, sizeof szPhrase, 5004, "1 occurrence de %s", pszMot);
            else
                iFormateLibelle(szPhrase, sizeof szPhrase, 5005, "%d occurrences de %s", iNombreOccurrences, pszMot);
            size_t uLongueur = std::strlen(szTexte);
            std::snprintf(szTexte + uLongueur, sizeof szTexte - uLongueur, " (%s)", szPhrase);
        }
    }
    // The Bible's name ends every case, including the passage and "none found" ones.
    if (szBible[0]) {
        size_t uLongueur = std::strlen(szTexte);
        iFormateLibelle(szTexte + uLongueur, sizeof szTexte - uLongueur, 5705, " — %s", szBible);
    }
    // Without a drawing context the width is -1, so the zone becomes 0 wide and the call returns
    // 0; the text is built all the same.
    int32_t iLargeur = pContexte ? pContexte->iLargeurTexte(szTexte, static_cast<int32_t>(std::strlen(szTexte))) : -1;
    Dimensionne(iLargeur + 1, HAUTEUR_STATS);
    return iLargeur >= 0;
}
