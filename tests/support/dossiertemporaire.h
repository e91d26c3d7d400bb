// A fresh folder for the files of one test, deleted with everything in it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A uniquely named folder under the system temp directory, made on construction and removed with
// its contents on destruction; the helpers read and write files inside it by name.
class cDossierTemporaire {
public:
    cDossierTemporaire() {
        // Shared by every instance, so each attempt in the process tries a new name; the low 20
        // bits of the object's address further separate instances.
        static int iCompteur = 0;
        const auto racine = std::filesystem::temp_directory_path();
        for (;;) {
            chemin = racine / ("kvx-essai-" + std::to_string(iCompteur++) + "-" +
                               std::to_string(reinterpret_cast<uintptr_t>(this) & 0xFFFFF));
            // create_directory returns false when the name already exists, so the loop moves on to
            // the next counter value; other failures throw.
            if (std::filesystem::create_directory(chemin)) break;
        }
    }
    ~cDossierTemporaire() {
        std::error_code erreur;
        // The error_code overload keeps the destructor from throwing; a failed removal is ignored.
        std::filesystem::remove_all(chemin, erreur);
    }
    std::string Chemin(const std::string &sNom) const { return (chemin / sNom).string(); }
    void Ecrit(const std::string &sNom, const std::string &sOctets) const {
        // A temporary stream, flushed and closed at the end of the statement; an existing file is
        // truncated.
        std::ofstream(chemin / sNom, std::ios::binary) << sOctets;
    }
    std::string Lit(const std::string &sNom) const {
        std::ifstream fichier(chemin / sNom, std::ios::binary);
        // The extra parentheses keep this from parsing as a function declaration; a missing file
        // reads as an empty string.
        return std::string((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    }
    bool bExiste(const std::string &sNom) const { return std::filesystem::exists(chemin / sNom); }

    std::filesystem::path chemin;
};

// Makes a folder the current directory for its lifetime, then restores the old one.
class cDossierCourant {
public:
    // The old current directory is captured in the initializer, before the change.
    explicit cDossierCourant(const std::filesystem::path &dossier) : ancien(std::filesystem::current_path()) {
        std::filesystem::current_path(dossier);
    }
    ~cDossierCourant() { std::filesystem::current_path(ancien); }

private:
    std::filesystem::path ancien;
};
