/*
 * Holds the preference store in use behind one pointer, starting on a store whose reads all answer
 * 2 with nothing read and whose writes all answer 0 while keeping nothing.
 */
#include "settings/magasin.h"

namespace {

class cMagasinVide : public cMagasinPreferences {
public:
    int LitEntier(const char *, int32_t *) override { return 2; }
    int LitChaine(const char *, char *, int32_t) override { return 2; }
    int EcritEntier(const char *, int32_t) override { return 0; }
    int EcritChaine(const char *, const char *) override { return 0; }
};

cMagasinVide magasinVide;
cMagasinPreferences *pMagasinCourant = &magasinVide;

}  // namespace

cMagasinPreferences &MagasinPreferences() { return *pMagasinCourant; }

cMagasinPreferences *pInstalleMagasinPreferences(cMagasinPreferences *pMagasin) {
    cMagasinPreferences *pAncien = pMagasinCourant;
    // The previous store is returned so a caller can put it back later.
    pMagasinCourant = pMagasin ? pMagasin : &magasinVide;
    return pAncien;
}
