/*
 * Checks ActionTouche, which turns a key code and the Ctrl and Shift states into one action. The
 * action is either nothing, minimising the window, a command number, or a list of vertical and
 * horizontal scroll codes. sAction flattens each action into text, so one table of key, modifiers
 * and expected text covers every case.
 */
#include "shell/clavier.h"

#include <gtest/gtest.h>

#include "display/defilement.h"
#include "resources/identifiants.h"

namespace {

// One key press as text: "commande N", "minimiser", "rien", or the scroll
// moves "V code" / "H code" in order.
std::string sAction(uint32_t uTouche, bool bCtrl, bool bShift) {
    const sActionTouche action = ActionTouche(uTouche, bCtrl, bShift);
    switch (action.genre) {
    case sActionTouche::RIEN: return "rien";
    case sActionTouche::MINIMISER: return "minimiser";
    case sActionTouche::COMMANDE: return "commande " + std::to_string(action.uCommande);
    // Scroll actions leave the switch and are spelled out below, because every other kind has
    // already returned.
    case sActionTouche::DEFILEMENT: break;
    }
    // Joins the moves in order with single spaces, so Ctrl+Début, whose table entry gives two
    // moves, reads "V6 H6".
    std::string s;
    for (int32_t i = 0; i < action.iNombreDefilements; i++)
        s += std::string(s.empty() ? "" : " ") + (action.aDefilements[i].bVertical ? "V" : "H") +
             std::to_string(action.aDefilements[i].iCode);
    return s;
}

// The same key can give a scroll, a command or nothing depending on the modifiers, while Échap
// minimises whatever they are.
TEST(Clavier, TableDesTouches) {
    struct sCas {
        uint32_t uTouche;
        bool bCtrl, bShift;
        const char *pszAttendu;
    } aCas[] = {
        {TOUCHE_ECHAP, false, false, "minimiser"},
        {TOUCHE_ECHAP, true, true, "minimiser"},
        {TOUCHE_PAGE_PRECEDENTE, false, false, "V2"},
        {TOUCHE_PAGE_PRECEDENTE, false, true, "V2"},
        {TOUCHE_PAGE_PRECEDENTE, true, false, "commande 1802"},
        {TOUCHE_PAGE_SUIVANTE, false, false, "V3"},
        {TOUCHE_PAGE_SUIVANTE, true, false, "commande 1803"},
        {TOUCHE_DEBUT, false, false, "H6"},
        {TOUCHE_DEBUT, true, false, "V6 H6"},
        {TOUCHE_DEBUT, false, true, "commande 1801"},
        {TOUCHE_DEBUT, true, true, "commande 1801"},  // Shift wins over Ctrl
        {TOUCHE_FIN, false, false, "H7"},
        {TOUCHE_FIN, true, false, "V7 H6"},
        {TOUCHE_FIN, true, true, "commande 1804"},
        {TOUCHE_GAUCHE, false, false, "H0"},
        {TOUCHE_DROITE, true, false, "H1"},
        {TOUCHE_HAUT, false, true, "V0"},
        {TOUCHE_BAS, false, false, "V1"},
        {TOUCHE_A, false, false, "rien"},
        {TOUCHE_A, true, false, "commande 1010"},
        {TOUCHE_A, false, true, "rien"},
        {TOUCHE_F, true, false, "commande 1400"},
        {TOUCHE_F, true, true, "commande 2250"},
        {TOUCHE_F, false, true, "rien"},
        {TOUCHE_O, true, false, "commande 5900"},
        {TOUCHE_O, false, false, "rien"},
        {TOUCHE_R, true, false, "commande 2100"},
        {TOUCHE_R, false, false, "rien"},
        {TOUCHE_F1, false, false, "commande 1901"},
        {TOUCHE_F2, true, false, "commande 1201"},
        {TOUCHE_F3, false, true, "commande 1400"},
        {TOUCHE_F4, false, false, "commande 1500"},
        {TOUCHE_G, true, false, "commande 1500"},
        {TOUCHE_G, false, false, "rien"},
        {TOUCHE_G, true, true, "rien"},
        {TOUCHE_F6, false, false, "commande 2150"},
        {TOUCHE_F5, false, false, "commande 1700"},
        {0x42, true, false, "rien"},
    };
    // Every row runs even after a failure, and the streamed key code and modifiers name the row
    // that failed.
    for (const sCas &cas : aCas)
        EXPECT_EQ(sAction(cas.uTouche, cas.bCtrl, cas.bShift), cas.pszAttendu)
            << cas.uTouche << " ctrl=" << cas.bCtrl << " shift=" << cas.bShift;
}

}  // namespace
