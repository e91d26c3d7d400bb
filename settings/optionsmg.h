// The main-window options: start-up action, first page of the options dialog,
// what to remember of the window, whole verses wrapped or one line each; the main window adds its three window
// parameters (placement, always on top, transparency) when it exists.
#pragma once
#include "settings/listeparametres.h"

#define OPTION_MEMORISER_EMPLACEMENT "Mémoriser l'emplacement des fenêtres"
#define OPTION_MEMORISER_DIMENSIONS "Mémoriser les dimensions des fenêtres"
// The dash is the Windows-1252 em dash, byte 0x97.
#define OPTION_ONGLET_PAR_DEFAUT "BD Options — Onglet par défaut"
// 1 the search dialog, 2 the passage chooser, 0 nothing.
#define OPTION_ACTION_DEMARRAGE "Action Démarrage"
#define OPTION_POSITION_FENETRE_PRINCIPALE "Position fenêtre principale"
#define OPTION_TOUJOURS_AU_PREMIER_PLAN "Fenêtre principale - Toujours au premier plan"
#define OPTION_DEGRE_TRANSPARENCE "Fenêtre principale - Degré de transparence"
// 1: verses wrapped to the window's width; 0: one line per verse.
#define OPTION_RETOUR_A_LA_LIGNE "Retour à la ligne"

class cOptionsMG : public cListeParametres {
public:
    cOptionsMG();

    int32_t iType() override { return TYPE_OPTIONS_MG; }
};
