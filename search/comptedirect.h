// The live count of the search dialog: what a search of the expression with
// the dialog's settings would find, as one short line under the expression.
#pragma once
#include <cstddef>

#include "search/reglagesrecherche.h"

class cModele;

// The line for the expression and settings, through the model's count (the
// search OK would run): "171 versets, 193 occurrences" (labels 5772 to 5776,
// the occurrences only when "Afficher le nombre d'occurrences" is on),
// "Aucun verset" (5771), a note when the expression holds nothing to search
// (5777), and nothing for an empty expression.
void LigneCompteDirect(cModele &modele, const char *pszExpression, const sReglagesRecherche &reglages,
                       char *pszLigne, size_t uTaille);
