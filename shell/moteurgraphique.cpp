#include "shell/moteurgraphique.h"

#include <new>

#include "settings/ihmlangue.h"

cMoteurGraphique::cMoteurGraphique(cRegistre *pRegistre, void *pfnTransparence)
    : Magasin(pRegistre),
      pOptionsMG(new (std::nothrow) cOptionsMG),
      pfnSetLayeredWindowAttributes(pfnTransparence),
      pModele(nullptr),
      pMagasinPrecedent(nullptr) {
    Magasin.ChoisitMagasin();
    pMagasinPrecedent = pInstalleMagasinPreferences(&Magasin);
    // On a first run nothing is stored yet: reading would only create the
    // registry key before the user has chosen where preferences live.
    if (!Magasin.bPremiereExecution) IHMLangue().ChargeLangueCourante();
}

cMoteurGraphique::~cMoteurGraphique() {
    if (pOptionsMG) pOptionsMG->EcritTout();
    delete pOptionsMG;
    pOptionsMG = nullptr;
    IHMLangue().SauveLangue();
    pInstalleMagasinPreferences(pMagasinPrecedent);
}

void cMoteurGraphique::SauveTout() {
    if (pOptionsMG) pOptionsMG->EcritTout();
    if (pModele) pModele->Sauve();
    if (!Magasin.bRegistre && Magasin.pFichierINI) Magasin.pFichierINI->SauveSiCharge();
}

void cMoteurGraphique::ChangeMagasin(int32_t bNouveauRegistre) {
    if ((bNouveauRegistre ? 1 : 0) == Magasin.bRegistre) return;
    Magasin.ChangeMagasin(bNouveauRegistre);
    SauveTout();
}
