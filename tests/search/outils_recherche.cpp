/*
 * Helpers that fold a verse text, strip its punctuation, and draw highlight cells as brackets, so
 * that tests can compare search output with plain strings.
 */
#include "search/outils_recherche.h"

#include "foundation/tablescaracteres.h"
#include "search/tables.h"

std::string sPlie(const std::string &sTexte, int iModePliage) {
    const unsigned char *pucTable = pucTablePliage(iModePliage);
    std::string s = sTexte;
    if (pucTable)
        for (char &c : s) c = static_cast<char>(pucTable[static_cast<unsigned char>(c)]);
    return s;
}

std::string sSansPonctuation(const std::string &sTexte) {
    std::string s;
    for (char c : sTexte)
        if (!aiPonctuation[static_cast<unsigned char>(c)]) s += c;
    return s;
}

std::string sSurligne(const std::string &sAffiche, const cProprietesChaine &cellules, bool bAvecValeur) {
    std::string s;
    uint32_t uCourante = 0;
    // The loop runs one step past the end with a cell of 0, which closes a run still open at the
    // end. Cells past iTaille also count as 0. For example, "abc" with cells 0,5,5 gives "a[bc]",
    // or "a[bc]5" with bAvecValeur.
    for (size_t i = 0; i <= sAffiche.size(); i++) {
        uint32_t u = i < sAffiche.size() && static_cast<int32_t>(i) < cellules.iTaille ? cellules.auCellules[i] : 0;
        if (u != uCourante) {
            if (uCourante) s += "]" + (bAvecValeur ? std::to_string(uCourante) : "");
            if (u) s += "[";
            uCourante = u;
        }
        if (i < sAffiche.size()) s += sAffiche[i];
    }
    return s;
}
