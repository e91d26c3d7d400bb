// Test double of the clipboard: keeps the plain text and the Rich Text in
// memory, built with the program's own text functions, installed for its
// lifetime. bVide: as if nothing were on the clipboard. With it, a copy
// source of chosen options and book names.
#pragma once
#include <cstdlib>
#include <string>

#include "display/copieversets.h"
#include "display/pressepapiers.h"
#include "display/textepressepapiers.h"

class cPressePapiersMemoire : public cPressePapiers {
public:
    cPressePapiersMemoire() : pPrecedent(pInstallePressePapiers(this)) {}
    ~cPressePapiersMemoire() override { pInstallePressePapiers(pPrecedent); }

    int iRemplace(const char *pszTexte) override {
        iAppels++;
        sTexte = sPrend(pszAvecCRLF(pszTexte));
        sRtf = sPrend(pszRtf(sTexte.c_str(), 1));
        bVide = false;
        return iTermine();
    }
    int iAjoute(const char *pszMorceau) override {
        iAppels++;
        std::string sAncienTexte = sTexte, sAncienRtf = sRtf;
        sTexte = sPrend(pszTexteAjoute(bVide ? nullptr : sAncienTexte.c_str(), pszMorceau));
        sRtf = sPrend(pszRtfAjoute(bVide ? nullptr : sAncienRtf.c_str(), bVide ? nullptr : sAncienTexte.c_str(),
                                   pszMorceau));
        bVide = false;
        return iTermine();
    }

    std::string sTexte, sRtf;
    bool bVide = true;
    int iAppels = 0;
    int iResultat = PRESSE_PAPIERS_FAIT;
    // The system's code a failing operation gives.
    unsigned long uErreurEchec = 0;

private:
    int iTermine() {
        if (iResultat != PRESSE_PAPIERS_FAIT) uErreurSysteme = uErreurEchec;
        return iResultat;
    }
    static std::string sPrend(char *psz) {
        std::string s = psz ? psz : "(null)";
        std::free(psz);
        return s;
    }
    cPressePapiers *pPrecedent;
};

// Copy source of the tests: the given options and book names, installed for its lifetime.
class cSourceCopieEssai : public cSourceCopie {
public:
    cSourceCopieEssai(cListeParametres *pOptionsVoulues, cNomsLivres *pNomsVoulus)
        : pOptions(pOptionsVoulues), pNoms(pNomsVoulus), pPrecedente(pInstalleSourceCopie(this)) {}
    ~cSourceCopieEssai() override { pInstalleSourceCopie(pPrecedente); }
    cListeParametres *pOptionsCopie() override { return pOptions; }
    cNomsLivres *pNomsCopie() override { return pNoms; }

private:
    cListeParametres *pOptions;
    cNomsLivres *pNoms;
    cSourceCopie *pPrecedente;
};
