// A preference store held in memory for tests; installs itself for its lifetime.
#pragma once
#include <cstdio>
#include <map>
#include <string>

#include "settings/magasin.h"

class cMagasinMemoire : public cMagasinPreferences {
public:
    // Keeps the store that was installed before, so nested stores unwind in reverse order.
    cMagasinMemoire() : pPrecedent(pInstalleMagasinPreferences(this)) {}
    ~cMagasinMemoire() override { pInstalleMagasinPreferences(pPrecedent); }

    int LitEntier(const char *pszNom, int32_t *piValeur) override {
        auto it = aEntiers.find(pszNom);
        // A missing name returns 2 and leaves *piValeur untouched.
        if (it == aEntiers.end()) return 2;
        *piValeur = it->second;
        return 0;
    }
    int LitChaine(const char *pszNom, char *pszTampon, int32_t iTaille) override {
        auto it = aChaines.find(pszNom);
        // A missing name or a buffer size of zero or less returns 2 without writing anything.
        if (it == aChaines.end() || iTaille <= 0) return 2;
        // snprintf cuts the text to iTaille minus one bytes and always ends it with a terminator.
        std::snprintf(pszTampon, static_cast<size_t>(iTaille), "%s", it->second.c_str());
        return 0;
    }
    int EcritEntier(const char *pszNom, int32_t iValeur) override {
        aEntiers[pszNom] = iValeur;
        return 0;
    }
    int EcritChaine(const char *pszNom, const char *pszTexte) override {
        aChaines[pszNom] = pszTexte;
        return 0;
    }

    std::map<std::string, int32_t> aEntiers;
    std::map<std::string, std::string> aChaines;

private:
    cMagasinPreferences *pPrecedent;
};
