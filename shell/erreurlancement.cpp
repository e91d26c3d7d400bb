#include "shell/erreurlancement.h"

#include <cstdint>
#include <cstdio>

#include "foundation/systeme.h"
#include "settings/ihmlangue.h"

namespace {

// The shell's error codes with their label and French text.
struct sTexteLancement {
    long iCode;
    int32_t iLibelle;
    const char *pszTexte;
};
const sTexteLancement aTextes[] = {
    {2, 5601, "Fichier non trouvé."},
    {3, 5602, "Chemin non trouvé."},
    {5, 5603, "Le système d'exploitation a refusé l'accès à ce fichier."},
    {8, 5604, "Pas assez de mémoire pour terminer cette tâche."},
    {11, 5605, "Le .EXE n'est pas valide (.EXE non-Win32 ou erreur dans l'image du .EXE)."},
    {26, 5606, "Erreur à cause d'une violation de partage."},
    {27, 5607, "L'association liée à ce nom de fichier est incomplète ou invalide."},
    {28, 5608,
     "La transaction DDE n'a pas pu se terminer parce que la requête n'a pas été prise en compte dans un "
     "certain laps de temps."},
    {29, 5609, "La transaction DDE a échoué."},
    {30, 5610, "La transaction DDE n'a pas pu se terminer parce que d'autres transactions DDE étaient en cours."},
    {31, 5611, "Il n'y a aucune application associée à cette extension de nom de fichier."},
    {32, 5612, "La librairie dynamique spécifiée n'a pas été trouvée."},
};

}  // namespace

const char *pszTexteErreurLancement(long iCode) {
    for (const sTexteLancement &texte : aTextes)
        if (texte.iCode == iCode) return IHMLangue().LibelleDefaut(texte.iLibelle, texte.pszTexte);
    return nullptr;
}

void AfficheErreurLancement(const char *pszCible, long iCode) {
    char szCode[24];  // 24 bytes
    const char *pszTexte = pszTexteErreurLancement(iCode);
    if (!pszTexte) {
        std::snprintf(szCode, sizeof szCode, "%li", iCode);
        pszTexte = szCode;
    }
    // The target (a page's full path, an address) goes in the text, where it
    // is shown whole and can be copied; the caption stays short enough never
    // to be cut.
    char szTexte[1400];  // 1400 bytes: the reason and a path or an address
    std::snprintf(szTexte, sizeof szTexte, "%s\n\n%s", pszTexte, pszCible ? pszCible : "");
    iBoiteMessage(szTexte, IHMLangue().LibelleDefaut(5600, "Erreur lancement"));
}
