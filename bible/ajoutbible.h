// Writing a compiled Bible where the program reads its Bibles: the part of
// « Ajouter une Bible… » and of the Bible compiler that needs no window.
#pragma once
#include <string>
#include <vector>

#include "bible/compilateurbible.h"

// Compiles the Bible and writes it to sChemin (a name in the system's
// encoding) through a temporary file in the same folder, renamed over it:
// whatever fails, nothing is left of it and an old file stays as it was.
// Returns a COMPILATION_ value; COMPILATION_ERREUR with the reasons in sErreur
// (Windows-1252); asAvertissements receives what was changed on the way.
int iEcritBibleCompilee(const sBibleSource &source, const sOptionsCompilation &options, const std::string &sChemin,
                        std::string &sErreur, std::vector<std::string> &asAvertissements,
                        sCaracteresInconnus *pInconnus = nullptr);

// File name of a Bible named sNom (Windows-1252): the characters that file
// names cannot hold (\ / : * ? " < > | and controls) made "_", ".kvx" added;
// "" for a name with nothing left but spaces and dots.
std::string sFichierDuNom(const std::string &sNom);
