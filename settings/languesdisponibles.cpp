#include "settings/languesdisponibles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "foundation/listedechaines.h"
#include "settings/ihmlangue.h"

namespace {

bool bTermine(const std::string &sNom, const char *pszFin) {
    const size_t uFin = std::strlen(pszFin);
    return sNom.size() > uFin && iCompareSansCasse(sNom.c_str() + sNom.size() - uFin, pszFin) == 0;
}

// The name a language file declares, else its file name without its extension.
std::string NomDeclare(const std::string &sChemin, const std::string &sFichier) {
    cIHMLangue langue(nullptr);
    langue.ChargeFichier(sChemin.c_str());
    if (langue.pNomLangue && langue.pNomLangue->pszTexte() && *langue.pNomLangue->pszTexte())
        return langue.pNomLangue->pszTexte();
    const size_t uExtension = bTermine(sFichier, ".kvx.lng") ? 8 : 4;
    return sFichier.substr(0, sFichier.size() - uExtension);
}

}  // namespace

std::vector<sLangueDisponible> ListeLanguesDisponibles(const char *pszDossier) {
    const std::string sDossier = pszDossier ? pszDossier : ".";
    std::vector<sLangueDisponible> langues;
    sLangueDisponible francais = {KVX_FICHIER_LANGUE_DEFAUT, "Fran\xE7" "ais"};
    if (DIR *pRepertoire = opendir(sDossier.c_str())) {
        while (dirent *pEntree = readdir(pRepertoire)) {
            const std::string sFichier = pEntree->d_name;
            const std::string sChemin = sDossier + "/" + sFichier;
            struct stat etat;
            if (sFichier[0] == '.' || !bTermine(sFichier, ".lng") || stat(sChemin.c_str(), &etat) != 0 ||
                S_ISDIR(etat.st_mode))
                continue;
            if (iCompareSansCasse(sFichier.c_str(), KVX_FICHIER_LANGUE_DEFAUT) == 0)
                francais = {sFichier, NomDeclare(sChemin, sFichier)};
            else
                langues.push_back({sFichier, NomDeclare(sChemin, sFichier)});
        }
        closedir(pRepertoire);
    }
    std::sort(langues.begin(), langues.end(), [](const sLangueDisponible &a, const sLangueDisponible &b) {
        return iCompareSansCasse(a.sNom.c_str(), b.sNom.c_str()) < 0;
    });
    langues.insert(langues.begin(), francais);
    return langues;
}
