// The items every context menu ends with, as the menu tests write an item:
// its text, its command in brackets, " gris" when greyed (here with no result
// to go back or forward to), "---" for a separator.
#pragma once
#include <string>
#include <vector>

inline const std::vector<std::string> asGeneraux = {
    "Copier tous les versets affichés dans le presse-papiers\tCtrl+A (1010)",
    "Copier tous les versets cochés dans le presse-papiers (1011)",
    "---",
    "Afficher les versets cochés (1604)",
    "Répartition par livre\tF6 (2150)",
    "---",
    "Résultat précédent\tCtrl+PagePrécédente (1802) gris",
    "Résultat suivant\tCtrl+PageSuivante (1803) gris",
};
