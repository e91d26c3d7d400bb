// A file of given bytes in the system's temporary folder, deleted at the end of
// the test; opened for binary reading on request.
#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

class cFichierTemporaire {
public:
    explicit cFichierTemporaire(const std::string &sOctets, const std::string &sNom = "") {
        static int iCompteur = 0;
        std::string sFichier = sNom.empty() ? "kvx-test-" + std::to_string(iCompteur++) + ".kvx" : sNom;
        chemin = std::filesystem::temp_directory_path() / sFichier;
        std::ofstream(chemin, std::ios::binary).write(sOctets.data(), static_cast<std::streamsize>(sOctets.size()));
    }
    ~cFichierTemporaire() {
        if (pFichier) std::fclose(pFichier);
        std::error_code erreur;
        std::filesystem::remove(chemin, erreur);
    }
    FILE *pOuvre() {
        if (pFichier) std::fclose(pFichier);
        pFichier = std::fopen(chemin.string().c_str(), "rb");
        return pFichier;
    }
    std::string sChemin() const { return chemin.string(); }

    std::filesystem::path chemin;
    FILE *pFichier = nullptr;
};
