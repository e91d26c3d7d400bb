/*
 * Builds the list of choosable language files by scanning a folder, test-loading each ".lng" file
 * into a throwaway cIHMLangue to read its declared name, and sorting the results by that name with
 * the default file's entry put first.
 */
#include "settings/languesdisponibles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "foundation/listedechaines.h"
#include "settings/dossierdepart.h"
#include "settings/ihmlangue.h"

namespace {

bool bTermine(const std::string &sNom, const char *pszFin) {
    const size_t uFin = std::strlen(pszFin);
    // The name must be longer than the ending, so a file named only ".lng" does not match; case is
    // ignored.
    return sNom.size() > uFin && iCompareSansCasse(sNom.c_str() + sNom.size() - uFin, pszFin) == 0;
}

// The name a language file declares; empty when the file is not a language
// file: it must declare a name and give at least one label.
std::string NomDeclare(const std::string &sChemin) {
    // Built with null so nothing is read until the path below is loaded.
    cIHMLangue langue(nullptr);
    if (langue.ChargeFichier(sChemin.c_str()) != 0 || langue.iNombre() == 0) return "";
    if (langue.pNomLangue && langue.pNomLangue->pszTexte()) return langue.pNomLangue->pszTexte();
    return "";
}

}  // namespace

std::vector<sLangueDisponible> ListeLanguesDisponibles(const char *pszDossier) {
    const std::string sDossier = pszDossier ? pszDossier : pszDossierDepart();
    std::vector<sLangueDisponible> langues;
    sLangueDisponible francais = {KVX_FICHIER_LANGUE_DEFAUT, "Fran\xE7" "ais"};
    if (DIR *pRepertoire = opendir(sDossier.c_str())) {
        while (dirent *pEntree = readdir(pRepertoire)) {
            const std::string sFichier = pEntree->d_name;
            const std::string sChemin = sDossier + "/" + sFichier;
            struct stat etat;
            // Hidden entries, other endings, entries stat cannot read and folders are skipped.
            if (sFichier[0] == '.' || !bTermine(sFichier, ".lng") || stat(sChemin.c_str(), &etat) != 0 ||
                S_ISDIR(etat.st_mode))
                continue;
            const std::string sNom = NomDeclare(sChemin);
            if (iCompareSansCasse(sFichier.c_str(), KVX_FICHIER_LANGUE_DEFAUT) == 0) {
                // The default file keeps its front place; it only lends its own declared name when
                // it has one.
                if (!sNom.empty()) francais = {sFichier, sNom};
            } else if (!sNom.empty()) {
                langues.push_back({sFichier, sNom});
            }
        }
        closedir(pRepertoire);
    }
    std::sort(langues.begin(), langues.end(), [](const sLangueDisponible &a, const sLangueDisponible &b) {
        return iCompareSansCasse(a.sNom.c_str(), b.sNom.c_str()) < 0;
    });
    // Inserted after the sort, so it stays first; it is there even when the folder could not be
    // opened.
    langues.insert(langues.begin(), francais);
    return langues;
}
