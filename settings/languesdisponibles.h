// The language files a user can choose from: every ".lng" file of a folder,
// by the name it declares ("NOM"), the default French file first (its texts are
// built in, so it is offered even when its file is missing), the others in the
// order of their names.
#pragma once
#include <string>
#include <vector>

struct sLangueDisponible {
    std::string sFichier;  // the file's name, as stored under "Langue - Courante"
    std::string sNom;      // its "NOM", else the file's name without ".kvx.lng" or ".lng"
};

// The folder is the working directory when pszDossier is null.
std::vector<sLangueDisponible> ListeLanguesDisponibles(const char *pszDossier = nullptr);
