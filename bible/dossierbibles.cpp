/*
 * Chooses the folder that holds the Bibles, falling back from the working folder to the program's
 * own, and words the message shown when neither holds one.
 */
#include "bible/dossierbibles.h"

#include "bible/listebibles.h"
#include "settings/formatlibelle.h"

int bDossierAvecBible(const char *pszDossier) {
    cListeBibles entetes;
    iChercheBibles(&entetes, pszDossier, 1);
    return entetes.iNombre() > 0;
}

std::string sDossierDesBibles(const char *pszTravail, const char *pszProgramme) {
    const std::string sTravail = pszTravail ? pszTravail : ".";
    // The working folder is kept unless it has no Bible and the program's folder has one; a null
    // program folder keeps it.
    if (bDossierAvecBible(sTravail.c_str()) || !pszProgramme || !bDossierAvecBible(pszProgramme)) return sTravail;
    return pszProgramme;
}

std::string sTexteSansBible(const char *pszDossier) {
    char szTexte[1200];  // a label of at most 1024 bytes and a path
    iFormateLibelle(szTexte, sizeof szTexte, 5808, "Aucune Bible dans %s : copiez-y des fichiers .kvx",
                    pszDossier ? pszDossier : "");
    return szTexte;
}
