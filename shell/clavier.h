// The keys of the main window: what each key does with or without Ctrl and
// Shift. There is no accelerator table; the window asks this table on every
// key press and posts the scroll moves or sends the command it gives.
#pragma once
#include <cstdint>

// Virtual-key codes, with the system's values.
enum : uint32_t {
    TOUCHE_ECHAP = 0x1B,
    TOUCHE_PAGE_PRECEDENTE = 0x21,
    TOUCHE_PAGE_SUIVANTE = 0x22,
    TOUCHE_FIN = 0x23,
    TOUCHE_DEBUT = 0x24,
    TOUCHE_GAUCHE = 0x25,
    TOUCHE_HAUT = 0x26,
    TOUCHE_DROITE = 0x27,
    TOUCHE_BAS = 0x28,
    TOUCHE_A = 0x41,
    TOUCHE_F = 0x46,
    TOUCHE_G = 0x47,
    TOUCHE_O = 0x4F,
    TOUCHE_F1 = 0x70,
    TOUCHE_F2 = 0x71,
    TOUCHE_F3 = 0x72,
    TOUCHE_F4 = 0x73,
    TOUCHE_F5 = 0x74,
    TOUCHE_F6 = 0x75,
};

// One scroll move: a request code (display/defilement.h) for one bar.
struct sDefilementTouche {
    int32_t bVertical;
    int32_t iCode;
};

struct sActionTouche {
    enum eGenre { RIEN, MINIMISER, COMMANDE, DEFILEMENT } genre;
    uint32_t uCommande;                // COMMANDE
    int32_t iNombreDefilements;        // DEFILEMENT: 1 or 2 moves, in order
    sDefilementTouche aDefilements[2];
};

// What the key does. Shift is tested before Ctrl for Home and End.
sActionTouche ActionTouche(uint32_t uTouche, bool bCtrl, bool bShift);
