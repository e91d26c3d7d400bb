#include "shell/erreurlancement.h"

#include <cstdio>

#include "foundation/systeme.h"

const char *pszTexteErreurLancement(long iCode) {
    switch (iCode) {
    case 2: return "Fichier non trouvé.";
    case 3: return "Chemin non trouvé.";
    case 5: return "Le système d'exploitation a refusé l'accès à ce fichier.";
    case 8: return "Pas assez de mémoire pour terminer cette tâche.";
    case 11: return "Le .EXE n'est pas valide (.EXE non-Win32 ou erreur dans l'image du .EXE).";
    case 26: return "Erreur à cause d'une violation de partage.";
    case 27: return "L'association liée à ce nom de fichier est incomplète ou invalide.";
    case 28:
        return "La transaction DDE n'a pas pu se terminer parce que la requête n'a pas été prise en compte dans un "
               "certain laps de temps.";
    case 29: return "La transaction DDE a échoué.";
    case 30:
        return "La transaction DDE n'a pas pu se terminer parce que d'autres transactions DDE étaient en cours.";
    case 31: return "Il n'y a aucune application associée à cette extension de nom de fichier.";
    case 32: return "La librairie dynamique spécifiée n'a pas été trouvée.";
    default: return nullptr;
    }
}

void AfficheErreurLancement(const char *pszCible, long iCode) {
    char szTitre[300];  // 300 bytes: a file name or an address, cut when longer
    std::snprintf(szTitre, sizeof szTitre, "Erreur lancement %s", pszCible ? pszCible : "");
    char szCode[24];  // 24 bytes
    const char *pszTexte = pszTexteErreurLancement(iCode);
    if (!pszTexte) {
        std::snprintf(szCode, sizeof szCode, "%li", iCode);
        pszTexte = szCode;
    }
    iBoiteMessage(pszTexte, szTitre);
}
