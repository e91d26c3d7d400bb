// Root of every class of the program: virtual destructor, class identifier and
// the command protocol through which the main window offers commands to objects.
#pragma once
#include <cstdint>

// The program's fixed class numbering (0 to 55). Typed lists accept or refuse an
// object by its exact identifier. 2, 26 and 27 belong to no class.
enum : int32_t {
    TYPE_OBJET = 0,
    TYPE_CRC32 = 1,
    TYPE_LECTEUR_SECTION_FICHIER = 3,
    TYPE_PROPRIETES_CHAINE = 4,
    TYPE_CHAINE = 5,
    TYPE_MOT_CLE = 6,
    TYPE_MOT_CLE_ICS = 7,
    TYPE_LISTE_OBJETS = 8,
    TYPE_LISTE_OBJETS_TYPES = 9,
    TYPE_LISTE_DE_CHAINES = 10,
    TYPE_LISTE_TRIEE_DE_CHAINES = 11,
    TYPE_FICHIER_BIBLE = 12,
    TYPE_LISTE_BIBLES = 13,
    TYPE_FICHIER_INI = 14,
    TYPE_IHM_LIBELLE = 15,
    TYPE_IHM_LANGUE = 16,
    TYPE_ZONE = 17,
    TYPE_CLIENT_FENETRE = 18,
    TYPE_HISTORIQUE = 19,
    TYPE_INTERVALLE = 20,
    TYPE_POPUP_MENU_ITEM = 21,
    TYPE_POPUP_MENU = 22,
    TYPE_PROPRIETE_TEXTE = 23,
    TYPE_TEXTE_ENRICHI = 24,
    TYPE_PAGE = 25,
    TYPE_OBJET_AFFICHABLE = 28,
    TYPE_REFERENCE = 29,
    TYPE_MOTIF_RECHERCHE = 30,
    TYPE_MOTIF_RECHERCHE_ET_NONORDONNE = 31,
    TYPE_MOTIF_RECHERCHE_ET_ORDONNE = 32,
    TYPE_MOTIF_RECHERCHE_OU_NONORDONNE = 33,
    TYPE_MOTIF_RECHERCHE_OU_ORDONNE = 34,
    TYPE_RECHERCHE = 35,
    TYPE_STATS = 36,
    TYPE_RESULTATS = 37,
    TYPE_SELECTION = 38,
    TYPE_CARTOUCHE_BIBLE = 39,
    TYPE_LA_BIBLE = 40,
    TYPE_ACTION = 41,
    TYPE_LISTE_ACTIONS = 42,
    TYPE_PARAMETRE = 43,
    TYPE_PARAMETRE_CHAINE = 44,
    TYPE_PARAMETRE_LONG_INT = 45,
    TYPE_PARAMETRE_BOOL = 46,
    TYPE_PARAMETRE_COORDONNEES_FENETRE = 47,
    TYPE_PARAMETRE_TOUJOURS_AU_PREMIER_PLAN = 48,
    TYPE_PARAMETRE_TRANSPARENCE = 49,
    TYPE_LISTE_PARAMETRES = 50,
    TYPE_OPTIONS_PRESSE_PAPIERS = 51,
    TYPE_OPTIONS_MODELE = 52,
    TYPE_MODELE = 53,
    TYPE_OPTIONS_MG = 54,
    TYPE_MOTEUR_GRAPHIQUE = 55,
    NOMBRE_TYPES = 56,
};

// Repaint rectangle handed to a command handler, which may narrow it.
struct sRectangle {
    int32_t iGauche;
    int32_t iHaut;
    int32_t iDroite;
    int32_t iBas;
};

class cObjet {
public:
    virtual ~cObjet() {}
    // Hook kept in the table of virtual operations; it does nothing.
    virtual void Crochet() {}
    virtual int32_t iType() { return TYPE_OBJET; }
    // Offers a command at point (x, y) in content coordinates; returns non-zero
    // when handled. The handler may narrow the caller's repaint rectangle.
    virtual int bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) = 0;
};
