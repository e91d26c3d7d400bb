// Page "Affichage" (dialog 372): keyword highlights and occurrence counts.
#pragma once
#include "settings/win32/pageoptions.h"

class cPageAffichage : public cPageOptions {
public:
    explicit cPageAffichage(sEchangeOptions &echangeOptions);

protected:
    void Initialise() override;
    void Applique() override;
};
