// The in-memory preference store of the tests, also keeping the names written.
#pragma once
#include <string>
#include <vector>

#include "settings/magasinmemoire.h"

// Keeps the names written, in order.
class cMagasinJournal : public cMagasinMemoire {
public:
    int EcritEntier(const char *pszNom, int32_t iValeur) override {
        asEcritures.push_back(pszNom);
        return cMagasinMemoire::EcritEntier(pszNom, iValeur);
    }
    int EcritChaine(const char *pszNom, const char *pszTexte) override {
        asEcritures.push_back(pszNom);
        return cMagasinMemoire::EcritChaine(pszNom, pszTexte);
    }
    std::vector<std::string> asEcritures;
};
