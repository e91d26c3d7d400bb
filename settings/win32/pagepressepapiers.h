// Page "Presse-papiers" (dialog 375): where the reference goes, the separator
// ("Autre" with a one-character box), quotes and parentheses, with a preview
// line that follows every change.
#pragma once
#include "settings/win32/pageoptions.h"

class cPagePressePapiers : public cPageOptions {
public:
    explicit cPagePressePapiers(sEchangeOptions &echangeOptions);

    // The preview line and where it is painted, in the page's client pixels.
    char szApercu[300];
    RECT rectApercu;

protected:
    void Initialise() override;
    void Applique() override;
    bool bCommande(int iControle, int iNotification) override;
    bool bPeint() override;

private:
    eChoixSeparateur ChoixSeparateur();
    // Rebuilds the preview from the controls and repaints its rectangle.
    void RafraichitApercu();
    // Keeps only the first character typed in the separator box.
    void GardePremierCaractere();
};
