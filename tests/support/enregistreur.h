// Test double of the system services: records every message box (text, caption,
// flags) and beep, answers with a chosen button, and reports a fixed version.
#pragma once
#include <string>
#include <vector>

#include "foundation/systeme.h"

struct sMessage {
    std::string sTexte;
    std::string sTitre;
    unsigned uDrapeaux;
};

class cEnregistreurMessages : public cServicesSysteme {
public:
    // Installs itself for its lifetime and restores the previous services after.
    cEnregistreurMessages();
    ~cEnregistreurMessages() override;

    int iBoiteMessage(const char *pszTexte, const char *pszTitre, unsigned uDrapeaux, void *) override;
    void Bip(unsigned) override { iBips++; }
    void TexteErreurSysteme(unsigned long uCode, char *pszTexte, size_t uTaille) override;
    const char *pszVersionProgramme() override { return sVersion.c_str(); }
    const char *pszNomProduit() override { return sNomProduit.c_str(); }

    std::vector<sMessage> aMessages;
    int iReponse = REPONSE_OK;
    int iBips = 0;
    std::string sVersion = "5.0.2";
    std::string sNomProduit = KVX_NOM_PRODUIT;

private:
    cServicesSysteme *pPrecedents;
};
