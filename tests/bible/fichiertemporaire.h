// A file of given bytes in the system's temporary folder, deleted at the end of
// the test; opened for binary reading on request.
#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/dossiertemporaire.h"

class cFichierTemporaire {
public:
    explicit cFichierTemporaire(const std::string &sOctets, const std::string &sNom = "") {
        chemin = dossier.chemin / (sNom.empty() ? "essai.kvx" : sNom);
        std::ofstream(chemin, std::ios::binary).write(sOctets.data(), static_cast<std::streamsize>(sOctets.size()));
    }
    ~cFichierTemporaire() {
        if (pFichier) std::fclose(pFichier);
    }
    FILE *pOuvre() {
        if (pFichier) std::fclose(pFichier);
        pFichier = std::fopen(chemin.string().c_str(), "rb");
        return pFichier;
    }
    std::string sChemin() const { return chemin.string(); }

    cDossierTemporaire dossier;  // its own folder: test processes may run side by side
    std::filesystem::path chemin;
    FILE *pFichier = nullptr;
};
