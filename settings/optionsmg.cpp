/*
 * Sets up the main-window option list. It accepts the three window parameter types so they can be
 * added later, then adds untracked entries: three flags that default to 0, the options page (0..4,
 * default 3) and the start-up action (0..2, default 1).
 */
#include "settings/optionsmg.h"

#include "settings/parametrebool.h"

cOptionsMG::cOptionsMG() {
    iAccepteType(TYPE_PARAMETRE_COORDONNEES_FENETRE);
    iAccepteType(TYPE_PARAMETRE_TOUJOURS_AU_PREMIER_PLAN);
    iAccepteType(TYPE_PARAMETRE_TRANSPARENCE);
    AjouteParametre(new cParametreBOOL(OPTION_MEMORISER_EMPLACEMENT, 0, 0, 0));
    AjouteParametre(new cParametreBOOL(OPTION_MEMORISER_DIMENSIONS, 0, 0, 0));
    AjouteParametre(new cParametreLongInt(OPTION_ONGLET_PAR_DEFAUT, 0, 0, 4, 3, 3));
    AjouteParametre(new cParametreLongInt(OPTION_ACTION_DEMARRAGE, 0, 0, 2, 1, 1));
    AjouteParametre(new cParametreBOOL(OPTION_RETOUR_A_LA_LIGNE, 0, 0, 0));
}
