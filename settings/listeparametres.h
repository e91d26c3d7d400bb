// A list of parameters that owns them: reads or writes them all at once, and
// gives or changes an integer setting by its key. Accepts the integer and flag
// parameters; subclasses widen it.
#pragma once
#include <cstdint>

#include "foundation/listeobjets.h"
#include "settings/parametre.h"

class cParametreLongInt;

// What liValeur answers for a key that names no integer parameter of the list.
const int32_t VALEUR_PARAMETRE_INCONNU = -99999999;

class cListeParametres : public cListeObjetsTypes {
public:
    cListeParametres();

    int32_t iType() override { return TYPE_LISTE_PARAMETRES; }

    // The value of the first integer parameter (class 45, 46, 48 or 49) so
    // named; otherwise an internal-error box and VALEUR_PARAMETRE_INCONNU.
    virtual int32_t liValeur(const char *pszNom);
    // ChangeValeur on the same parameter; otherwise the same kind of box.
    virtual void Modifie(const char *pszNom, int32_t iValeur);
    virtual void LitTout();
    virtual void EcritTout();
    // Adds the parameter when its class is accepted (the list then owns it);
    // otherwise the list's refusal box, -1, and the parameter stays the caller's.
    virtual int AjouteParametre(cParametre *pParametre);
    virtual void OublieModifications();

    cParametre *pParametre(int32_t iPosition) { return static_cast<cParametre *>(pObjet(iPosition)); }
    // The first integer parameter so named, or null.
    cParametreLongInt *pEntierNomme(const char *pszNom);
};
