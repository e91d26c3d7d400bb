// Small Bible files for the tests, made with the project's own writer.
#pragma once
#include <string>

#include "bible/ecrivainbible.h"

// Genesis 1:1-3, 2:1; Psalms 1:1, 2:1, and 3 with its title and two verses; Jude 1 and 2 (a
// book without chapters); with a names section naming Genesis, Psalms, the
// single psalm and Jude.
inline cEcrivainBible PetiteBible() {
    cEcrivainBible e;
    e.Cartouche.sLangue = "Français";
    e.Cartouche.sInformations = "Texte de test";
    e.Cartouche.sAuteur = "Tessaradon";
    e.Cartouche.ucJour = 13;
    e.Cartouche.ucMois = 12;
    e.Cartouche.usAnnee = 2026;
    e.Cartouche.ucHeure = 1;
    e.Cartouche.ucMinute = 2;
    e.Cartouche.ucSeconde = 3;
    e.bSectionNoms = 1;
    e.aNoms = {{0, "Genèse"}, {18, "Psaumes"}, {-18, "Psaume"}, {64, "Jude"}};
    e.iAjouteVerset(0, 1, 1, "Au commencement, Dieu créa les cieux et la terre.");
    e.iAjouteVerset(0, 1, 2, "La terre était informe et vide.");
    e.iAjouteVerset(0, 1, 3, "Dieu dit: Que la lumière soit!");
    e.iAjouteVerset(0, 2, 1, "Ainsi furent achevés les cieux et la terre.");
    e.iAjouteVerset(18, 1, 1, "Heureux l'homme qui ne marche pas selon le conseil des méchants.");
    e.iAjouteVerset(18, 2, 1, "Pourquoi ce tumulte parmi les nations?");
    e.iAjouteVerset(18, 3, 0, "Psaume de David.");
    e.iAjouteVerset(18, 3, 1, "Ô Éternel, que mes ennemis sont nombreux!");
    e.iAjouteVerset(18, 3, 2, "Combien qui disent à mon sujet: Plus de salut pour lui!");
    e.iAjouteVerset(64, 0, 1, "Jude, serviteur de Jésus-Christ.");
    e.iAjouteVerset(64, 0, 2, "Que la miséricorde vous soit multipliée!");
    return e;
}
