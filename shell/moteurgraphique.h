// The application object: one for the whole run, created before the program's
// entry and destroyed after it returns. It owns the preference store (INI file
// or registry) and the main-window options, and installs the store as
// MagasinPreferences() for its lifetime.
#pragma once
#include <cstdint>

#include "foundation/objet.h"
#include "settings/magasinreglages.h"
#include "settings/optionsmg.h"
#include "settings/sauvegardemodele.h"

class cMoteurGraphique : public cObjet {
public:
    // pRegistre: the registry mode's store (not owned, outlives the object).
    // pfnTransparence: SetLayeredWindowAttributes, or null where the system
    // lacks it. Chooses the store and loads the language stored in it.
    cMoteurGraphique(cRegistre *pRegistre, void *pfnTransparence);
    // Stores the main-window options and the language choice; the INI object
    // then writes its text out when it was changed.
    ~cMoteurGraphique() override;

    int32_t iType() override { return TYPE_MOTEUR_GRAPHIQUE; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }

    int LitEntier(const char *pszNom, int32_t *piValeur) { return Magasin.LitEntier(pszNom, piValeur); }
    int LitChaine(const char *pszNom, char *pszTampon, int32_t iTaille) {
        return Magasin.LitChaine(pszNom, pszTampon, iTaille);
    }
    int EcritEntier(const char *pszNom, int32_t iValeur) { return Magasin.EcritEntier(pszNom, iValeur); }
    int EcritChaine(const char *pszNom, const char *pszTexte) { return Magasin.EcritChaine(pszNom, pszTexte); }

    // Writes everything: the main-window options, the search model (when one
    // is registered), then the INI text to disk in INI mode.
    void SauveTout();
    // Registers the search model whose Sauve SauveTout calls (null: none).
    void InscritModele(cSauvegardeModele *pModeleInscrit) { pModele = pModeleInscrit; }
    // Moves the preferences to the registry (1) or the INI file (0) and writes
    // everything there at once. Nothing happens when that store is in use.
    void ChangeMagasin(int32_t bNouveauRegistre);

    cMagasinReglages Magasin;
    cOptionsMG *pOptionsMG;
    void *pfnSetLayeredWindowAttributes;

private:
    cSauvegardeModele *pModele;
    cMagasinPreferences *pMagasinPrecedent;
};
