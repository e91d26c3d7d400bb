/*
 * Registers the clipboard layout options, all untracked: reference after the verse (range -1..1),
 * space separator (range 9..255) and both enclosing flags on.
 */
#include "settings/optionspressepapiers.h"

#include "settings/parametrebool.h"

cOptionsPressePapiers::cOptionsPressePapiers() {
    AjouteParametre(new cParametreLongInt(OPTION_PP_POSITION_REFERENCE, 0, -1, 1, 1, 1));
    AjouteParametre(new cParametreLongInt(OPTION_PP_SEPARATEUR, 0, 9, 255, 32, 32));
    AjouteParametre(new cParametreBOOL(OPTION_PP_PARENTHESES, 0, 1, 1));
    AjouteParametre(new cParametreBOOL(OPTION_PP_GUILLEMETS, 0, 1, 1));
}
