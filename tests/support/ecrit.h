// What a display object writes into a text file, as a string.
#pragma once
#include <cstdio>
#include <string>

#include "display/zone.h"

inline std::string sEcrit(cZone &objet) {
    std::FILE *pFichier = std::tmpfile();
    if (!pFichier) return "(pas de fichier temporaire)";
    objet.Ecrit(pFichier);
    std::rewind(pFichier);
    std::string s;
    for (int c; (c = std::fgetc(pFichier)) != EOF;) s += static_cast<char>(c);
    std::fclose(pFichier);
    return s;
}
