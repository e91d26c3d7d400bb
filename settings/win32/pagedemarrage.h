// Page "Arrêt/Démarrage" (dialog 371): what to offer at start and what to
// remember of the main window.
#pragma once
#include "settings/win32/pageoptions.h"

class cPageDemarrage : public cPageOptions {
public:
    explicit cPageDemarrage(sEchangeOptions &echangeOptions);

protected:
    void Initialise() override;
    void Applique() override;
};
