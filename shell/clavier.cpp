/*
 * Maps a virtual-key code and the Ctrl and Shift states to one action: nothing, minimise, a
 * command identifier, or one or two scroll moves. The helpers build each sActionTouche shape, so
 * the switch needs only one line per key. Unlisted keys, and letter keys pressed with the wrong
 * modifiers, give RIEN.
 */
#include "shell/clavier.h"

#include "display/defilement.h"
#include "resources/identifiants.h"

namespace {

sActionTouche Rien() { return {sActionTouche::RIEN, 0, 0, {}}; }
sActionTouche Commande(uint32_t uCommande) { return {sActionTouche::COMMANDE, uCommande, 0, {}}; }
sActionTouche Defile(int32_t bVertical, int32_t iCode) {
    // A single move; the second slot stays zeroed and is unused because iNombreDefilements is 1.
    return {sActionTouche::DEFILEMENT, 0, 1, {{bVertical, iCode}, {}}};
}
// Ctrl+Home and Ctrl+End: to the top or the bottom, then back to the left edge.
sActionTouche DefileVerticalPuisGauche(int32_t iCode) {
    // The vertical move comes first, then the horizontal one to DEFILE_DEBUT. For example,
    // Ctrl+End gives {1, DEFILE_FIN} followed by {0, DEFILE_DEBUT}.
    return {sActionTouche::DEFILEMENT, 0, 2, {{1, iCode}, {0, DEFILE_DEBUT}}};
}

}  // namespace

sActionTouche ActionTouche(uint32_t uTouche, bool bCtrl, bool bShift) {
    switch (uTouche) {
    case TOUCHE_ECHAP: return {sActionTouche::MINIMISER, 0, 0, {}};
    case TOUCHE_PAGE_PRECEDENTE:
        // Without Ctrl the vertical bar pages; with Ctrl, Shift is ignored and the key moves
        // between results.
        return bCtrl ? Commande(CMD_RESULTAT_PRECEDENT) : Defile(1, DEFILE_PAGE_PRECEDENTE);
    case TOUCHE_PAGE_SUIVANTE: return bCtrl ? Commande(CMD_RESULTAT_SUIVANT) : Defile(1, DEFILE_PAGE_SUIVANTE);
    case TOUCHE_DEBUT:
        if (bShift) return Commande(CMD_RESULTAT_PREMIER);
        // Home and End without modifiers scroll the horizontal bar (0), not the vertical one.
        return bCtrl ? DefileVerticalPuisGauche(DEFILE_DEBUT) : Defile(0, DEFILE_DEBUT);
    case TOUCHE_FIN:
        if (bShift) return Commande(CMD_RESULTAT_DERNIER);
        return bCtrl ? DefileVerticalPuisGauche(DEFILE_FIN) : Defile(0, DEFILE_FIN);
    case TOUCHE_GAUCHE: return Defile(0, DEFILE_LIGNE_PRECEDENTE);
    case TOUCHE_DROITE: return Defile(0, DEFILE_LIGNE_SUIVANTE);
    case TOUCHE_HAUT: return Defile(1, DEFILE_LIGNE_PRECEDENTE);
    case TOUCHE_BAS: return Defile(1, DEFILE_LIGNE_SUIVANTE);
    // Ctrl+Shift+A does nothing, whereas Ctrl+Shift+F below has a command of its own.
    case TOUCHE_A: return bCtrl && !bShift ? Commande(CMD_COPIER_AFFICHES) : Rien();
    case TOUCHE_F:
        if (!bCtrl) return Rien();
        return Commande(bShift ? CMD_TOUTES_BIBLES : CMD_RECHERCHER);
    // Ctrl+G: the passage chooser, whose reference field has the focus.
    case TOUCHE_G: return bCtrl && !bShift ? Commande(CMD_LIRE_LA_BIBLE) : Rien();
    case TOUCHE_O: return bCtrl && !bShift ? Commande(CMD_AJOUTER_BIBLE) : Rien();
    case TOUCHE_R: return bCtrl && !bShift ? Commande(CMD_RETOUR_A_LA_LIGNE) : Rien();
    // Function keys act whatever the state of Ctrl and Shift; F3 and F4 repeat Ctrl+F and Ctrl+G.
    case TOUCHE_F1: return Commande(CMD_AIDE);
    case TOUCHE_F2: return Commande(CMD_ENREGISTRER);
    case TOUCHE_F3: return Commande(CMD_RECHERCHER);
    case TOUCHE_F4: return Commande(CMD_LIRE_LA_BIBLE);
    case TOUCHE_F5: return Commande(CMD_OPTIONS);
    case TOUCHE_F6: return Commande(CMD_REPARTITION_LIVRES);
    default: return Rien();
    }
}
