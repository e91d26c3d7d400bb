// Page "Recherche / Consultation" (dialog 374): unchecking before a search or
// a passage, the whole Bible, every occurrence with OR, and the length of the
// expression history, which is applied to the history at once.
#pragma once
#include "search/historique.h"
#include "settings/win32/pageoptions.h"

class cPageRecherche : public cPageOptions {
public:
    cPageRecherche(sEchangeOptions &echangeOptions, cHistorique &historiqueUtilise);

protected:
    void Initialise() override;
    void Applique() override;

private:
    cHistorique &Historique;
};
