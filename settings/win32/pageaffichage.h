// Page "Affichage" (dialog 372): keyword highlights, occurrence counts, whole
// verses wrapped or one line each, and the language of the program, chosen among the language files of its folder.
#pragma once
#include <vector>

#include "settings/languesdisponibles.h"
#include "settings/win32/pageoptions.h"

class cPageAffichage : public cPageOptions {
public:
    explicit cPageAffichage(sEchangeOptions &echangeOptions);

protected:
    void Initialise() override;
    void Applique() override;

private:
    std::vector<sLangueDisponible> langues;
};
