/*
 * Builds the date and time texts of a Bible's information dialog from its cCartoucheBible. Each
 * caller picks its pattern label and three letters with their values. ExpanseMotifDate then writes
 * the expansion into the caller's buffer, capped at TAILLE_TEXTE_DATE bytes.
 */
#include "bible/motifsdate.h"

#include <cstdio>
#include <cstring>

#include "settings/ihmlangue.h"

namespace {

// Size of the texts the dialog shows: 99 characters at most, whatever the buffer.
size_t uTailleTexte(size_t uTaille) { return uTaille < TAILLE_TEXTE_DATE ? uTaille : TAILLE_TEXTE_DATE; }

}  // namespace

void ExpanseMotifDate(const char *pszMotif, const char acLettres[3], const int32_t aiValeurs[3], char *pszTexte,
                      size_t uTaille) {
    // With a zero size there is no room even for the NUL, so the buffer is left untouched.
    if (uTaille == 0) return;
    size_t uLongueur = 0;
    auto Ajoute = [&](char c) {
        if (uLongueur + 1 < uTaille) pszTexte[uLongueur++] = c;
    };
    for (const char *p = pszMotif; *p;) {
        const char *pszLettre = static_cast<const char *>(std::memchr(acLettres, *p, 3));
        if (!pszLettre) {
            Ajoute(*p++);
            continue;
        }
        size_t uChiffres = 0;
        // Counts the run of this one letter, which sets the minimum number of digits; a different
        // listed letter right after starts a new field.
        for (const char c = *p; *p == c; p++) uChiffres++;
        char szNombre[16];
        const int iLongueur = std::snprintf(szNombre, sizeof szNombre, "%ld",
                                            static_cast<long>(aiValeurs[pszLettre - acLettres]));
        // Pads with zeros: with day 5, month 3 and year 2024, "jj.mm.aa" gives "05.03.2024", the
        // year keeping all its digits; the default time pattern with 9, 5 and 7 gives 9h5'7"
        // because single letters ask for one digit.
        for (size_t u = static_cast<size_t>(iLongueur); u < uChiffres && uLongueur + 1 < uTaille; u++) Ajoute('0');
        for (int i = 0; i < iLongueur; i++) Ajoute(szNombre[i]);
    }
    pszTexte[uLongueur] = '\0';
}

void TexteDateBible(const cCartoucheBible &cartouche, char *pszTexte, size_t uTaille) {
    uTaille = uTailleTexte(uTaille);
    if (uTaille == 0) return;
    // A zero in any one field counts as no date at all.
    if (cartouche.ucJour == 0 || cartouche.ucMois == 0 || cartouche.usAnnee == 0) {
        std::snprintf(pszTexte, uTaille, "%s", IHMLangue().LibelleDefaut(607, "inconnue"));
        return;
    }
    const char acLettres[3] = {'j', 'm', 'a'};
    const int32_t aiValeurs[3] = {cartouche.ucJour, cartouche.ucMois, cartouche.usAnnee};
    ExpanseMotifDate(IHMLangue().LibelleDefaut(608, "jj.mm.aa"), acLettres, aiValeurs, pszTexte, uTaille);
}

void TexteHeureBible(const cCartoucheBible &cartouche, char *pszTexte, size_t uTaille) {
    uTaille = uTailleTexte(uTaille);
    const char acLettres[3] = {'H', 'M', 'S'};
    const int32_t aiValeurs[3] = {cartouche.ucHeure, cartouche.ucMinute, cartouche.ucSeconde};
    ExpanseMotifDate(IHMLangue().LibelleDefaut(609, "HhM'S\""), acLettres, aiValeurs, pszTexte, uTaille);
}
