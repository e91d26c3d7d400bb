// The registry mode's store where there is no registry: keys are folders and
// values are files (4 bytes of type, little-endian, then the data) under a root
// folder, by default "tessaradon-dididororuv/registre" in $XDG_CONFIG_HOME or
// in ~/.config. Value names are kept byte for byte; in file names "/", "\",
// "%", "@", control bytes, bytes above 127 and a leading "." are written %XX.
#pragma once
#include <string>

#include "settings/registre.h"

class cRegistreFichiers : public cRegistre {
public:
    explicit cRegistreFichiers(const std::string &sRacineDossier = sRacineParDefaut());

    static std::string sRacineParDefaut();

    int32_t iCreeCle(tCle pParent, const char *pszSousCle, tCle *ppCle) override;
    int32_t iOuvreCle(tCle pParent, const char *pszSousCle, tCle *ppCle) override;
    void FermeCle(tCle pCle) override;
    int32_t iLitValeur(tCle pCle, const char *pszNom, uint32_t *puType, void *pDonnees, uint32_t *puTaille) override;
    int32_t iEcritValeur(tCle pCle, const char *pszNom, uint32_t uType, const void *pDonnees,
                         uint32_t uTaille) override;
    int32_t iSupprimeValeur(tCle pCle, const char *pszNom) override;
    int32_t iSupprimeCle(tCle pParent, const char *pszSousCle) override;
    int32_t iInfoCle(tCle pCle, uint32_t *puSousCles, uint32_t *puValeurs) override;

    std::string sRacine;

private:
    std::string sDossier(tCle pParent, const char *pszSousCle) const;
    std::string sFichierValeur(tCle pCle, const char *pszNom) const;
};
