// What the search dialog shows, without a window: the state of each control
// (checked, enabled, shown), the captions that follow the kind of expression,
// the rules by which a click on one control changes the others, and the
// reading and writing of the search model's settings. The dialog window copies
// this state onto its controls after every change.
#pragma once
#include <cstdint>

#include "resources/identifiants.h"
#include "search/reglagesrecherche.h"

class cModele;

struct sEtatControle {
    int bCoche;
    int bActif;
    int bVisible;
};

// Kind of captions of 321, 330 and 332.
enum eLegendes { LEGENDES_RESSOURCE, LEGENDES_MOTS_CLES, LEGENDES_EXPRESSION };

class cEtatRecherche {
public:
    // Every control present, shown, enabled and unchecked.
    cEtatRecherche();

    // Searching only the verses displayed is possible: there is a result shown
    // holding at least one verse and "Toujours Chercher dans toute la Bible" is off.
    static int bAffichesPossible(cModele &modele);

    // The opening of the dialog from the model: the scope (iSource drops to 0
    // when searching the displayed verses is not possible), szExpression from
    // the most recent history entry, the check boxes, then the simulated clicks
    // of the logic, the kind of expression and the range.
    void Initialise(cModele &modele);
    // A click on control iControle, whose own new state is already set: the
    // effects on the other controls.
    void Clic(int32_t iControle);
    // OK: the settings back into the model from the controls present, the
    // expression recorded in the history, the settings saved. pszEtendue is
    // the text of the range width; a width that is not a number leaves the
    // setting unchanged, and the setting refuses a width out of its range.
    void Valide(cModele &modele, const char *pszExpression, const char *pszEtendue);
    // The settings that Valide would give the model now, the model unchanged.
    sReglagesRecherche Reglages(cModele &modele, const char *pszEtendue);

    // A control the template lacks: never read, never written to the model.
    void MarqueAbsent(int32_t iControle);
    int bPresent(int32_t iControle) const;

    sEtatControle &Controle(int32_t iControle);
    int bCoche(int32_t iControle) { return Controle(iControle).bCoche; }
    // The caption of 321, 330 or 332 for the current kind (null: the resource's).
    const char *pszLegende(int32_t iControle) const;

    // Text of the range width, as the edit field shows it at opening.
    char szEtendue[16];
    eLegendes Legendes;
    // Searching only the displayed verses was possible at opening.
    int bAffichesPossibles;

private:
    static const int32_t PREMIER = ID_RECH_LEGENDE;
    static const int32_t DERNIER = ID_RECH_AFFICHES;

    void Coche(int32_t iControle, int bCocheVoulu) { Controle(iControle).bCoche = bCocheVoulu; }
    void Active(int32_t iControle, int bActifVoulu) { Controle(iControle).bActif = bActifVoulu; }
    // Checks one radio button of a pair and clears the other.
    void ChoisitRadio(int32_t iCoche, int32_t iDecoche);

    sEtatControle aControles[DERNIER - PREMIER + 1];
    int abPresents[DERNIER - PREMIER + 1];
    sEtatControle Inconnu;
};
