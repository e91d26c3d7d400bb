// A named preference: its key in the preference store, and whether a change of
// its value marks it as changed. Subclasses hold the value and know how to read
// it from the store (MagasinPreferences()) and write it back.
#pragma once
#include <cstdint>

#include "foundation/objet.h"

class cParametre : public cObjet {
public:
    // The key is copied (at most 99 bytes) and used as it is: the registry
    // value name and the INI key.
    cParametre(const char *pszNom, int32_t bSuiviParametre);

    int32_t iType() override { return TYPE_PARAMETRE; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }

    // True when pszNom equals the key (bytes, case-sensitive).
    virtual int EstNomme(const char *pszNom);
    // Reads the stored value: 0 when done.
    virtual int LitParametre() = 0;
    // Writes the value: the store's result code.
    virtual int EcritParametre() = 0;
    virtual int EstModifie() { return bModifie; }
    virtual void OublieModification() { bModifie = 0; }

    char szNom[100];
    int32_t bSuivi;
    int32_t bModifie;
};
