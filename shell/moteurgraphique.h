// The application object: one for the whole run, created before the program's
// entry and destroyed after it returns. It owns the preference store (INI file
// or registry) and the main-window options, installs the store as
// MagasinPreferences() for its lifetime, counts the busy sections that show
// the wait cursor, and routes the commands on displayed verses to the search
// model through the results window.
#pragma once
#include <cstdint>

#include "foundation/attente.h"
#include "foundation/objet.h"
#include "settings/magasinreglages.h"
#include "settings/optionsmg.h"
#include "settings/sauvegardemodele.h"

class cModele;
class cVueResultats;

class cMoteurGraphique : public cObjet, public cAttente {
public:
    // pRegistre: the registry mode's store (not owned, outlives the object).
    // pfnTransparence: SetLayeredWindowAttributes, or null where the system
    // lacks it. Chooses the store and loads the language stored in it.
    cMoteurGraphique(cRegistre *pRegistre, void *pfnTransparence);
    // Stores the main-window options and the language choice, and writes the
    // INI text out when it was changed (a failure said as by EcritPreferences).
    ~cMoteurGraphique() override;

    int32_t iType() override { return TYPE_MOTEUR_GRAPHIQUE; }
    // Commands on displayed verses (clicks, check marks, copy) at a point of
    // the client area: moved to content coordinates, handed to the search
    // model inside a busy section; when handled, the repaint rectangle is moved
    // back to the client area and repainted. Needs AttacheAffichage.
    int bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) override;

    int LitEntier(const char *pszNom, int32_t *piValeur) { return Magasin.LitEntier(pszNom, piValeur); }
    int LitChaine(const char *pszNom, char *pszTampon, int32_t iTaille) {
        return Magasin.LitChaine(pszNom, pszTampon, iTaille);
    }
    int EcritEntier(const char *pszNom, int32_t iValeur) { return Magasin.EcritEntier(pszNom, iValeur); }
    int EcritChaine(const char *pszNom, const char *pszTexte) { return Magasin.EcritChaine(pszNom, pszTexte); }

    // Writes everything: the main-window options, the search model (when one
    // is registered), then the INI text to disk in INI mode. INI_OK, or the
    // INI file's code when it could not be written; bSignale: that failure is
    // then said (once per run, see EcritPreferences).
    int SauveTout(int bSignale = 1);
    // In INI mode, writes the INI text to disk when it changed. A file that
    // cannot be written is said once per run, with its path and the system's
    // reason (the old file stays whole); later failures are silent.
    int EcritPreferences();
    // Registers the search model whose Sauve SauveTout calls (null: none).
    void InscritModele(cSauvegardeModele *pModeleInscrit) { pModele = pModeleInscrit; }
    // The model and the window that bTraiteCommande works with (null: none).
    void AttacheAffichage(cModele *pModeleVoulu, cVueResultats *pVueVoulue) {
        pModeleAffiche = pModeleVoulu;
        pVue = pVueVoulue;
    }
    // Moves the preferences to the registry (1) or the INI file (0) and writes
    // everything there at once. Nothing happens when that store is in use; an
    // INI file that cannot be written leaves them in the registry, with a message.
    void ChangeMagasin(int32_t bNouveauRegistre);

    // Busy sections (it is the one installed for cSectionAttente while it
    // lives): the wait cursor shows from the first entry until the last exit.
    // The count starts at 1: the program is busy until its start-up is over.
    void EntreAttente() override;
    void SortAttente() override;

    cMagasinReglages Magasin;
    cOptionsMG *pOptionsMG;
    int32_t bEchecPreferencesSignale;
    void *pfnSetLayeredWindowAttributes;
    int32_t iAttente;

protected:
    // Shows the wait cursor (1) or the normal one (0).
    virtual void AfficheCurseur(int) {}

private:
    cSauvegardeModele *pModele;
    cModele *pModeleAffiche;
    cVueResultats *pVue;
    cMagasinPreferences *pMagasinPrecedent;
    cAttente *pAttentePrecedente;
};
