// Page "Enregistrement" (dialog 373): the registry or the INI file, and the
// erase of the preferences kept in the registry.
#pragma once
#include "settings/magasinreglages.h"
#include "settings/win32/pageoptions.h"

class cPageEnregistrement : public cPageOptions {
public:
    cPageEnregistrement(sEchangeOptions &echangeOptions, cMagasinReglages &magasinUtilise);

protected:
    void Initialise() override;
    void Applique() override;
    bool bCommande(int iControle, int iNotification) override;

private:
    // After a confirmation, deletes the registry key at once (Cancel can no
    // longer undo it) and offers the INI file instead.
    void EffacePreferences();
    // The erase button is offered only while the registry key exists.
    void ActiveEffacement();

    cMagasinReglages &Magasin;
};
