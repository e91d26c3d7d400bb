// Helpers of the search tests: folding a verse text as a search does, and
// showing highlight cells as brackets around the highlighted bytes.
#pragma once
#include <string>

#include "foundation/proprieteschaine.h"

// The text through the folding table of a mode (unchanged for mode 0).
std::string sPlie(const std::string &sTexte, int iModePliage);
// The text without its punctuation bytes.
std::string sSansPonctuation(const std::string &sTexte);
// The displayed text with every maximal run of equal non-zero cells shown as
// "[...]" (or "[...]n" when bAvecValeur is set, n the cell value).
std::string sSurligne(const std::string &sAffiche, const cProprietesChaine &cellules, bool bAvecValeur = false);
