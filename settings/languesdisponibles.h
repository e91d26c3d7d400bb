// The language files a user can choose from: every ".lng" file of a folder
// that declares its name ("NOM") and gives at least one label, by that name;
// the default French file first (its texts are built in, so it is offered
// even when its file is missing or unreadable), the others in the order of
// their names.
#pragma once
#include <string>
#include <vector>

struct sLangueDisponible {
    std::string sFichier;  // the file's name, as stored under "Langue - Courante"
    std::string sNom;      // its "NOM"
};

// The folder is the program's start folder when pszDossier is null.
std::vector<sLangueDisponible> ListeLanguesDisponibles(const char *pszDossier = nullptr);
