/*
 * Implements the registry interface over the file system. Each open key is a heap-allocated folder
 * path carried as the opaque handle, and null stands for the root folder. Key paths and value
 * names become folders and files through sDossier, sFichierValeur and the name encoding. Results
 * use the registry's codes, and a handle from iCreeCle or iOuvreCle must be released with
 * FermeCle. A value is written to a temporary file that then replaces the old one, so a failed
 * write leaves the previous value in place.
 */
#include "settings/registrefichiers.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <system_error>

#include "settings/remplacefichier.h"

namespace fs = std::filesystem;

namespace {

// A key's folder name or a value's file name, with the bytes a file name
// cannot hold, and every byte above 127, written as %XX: file names stay ASCII
// whatever the system's encoding of names. The empty name (a key's default
// value) is "@".
std::string sEncodeNom(const std::string &sNom) {
    if (sNom.empty()) return "@";
    std::string sCode;
    for (size_t i = 0; i < sNom.size(); i++) {
        const unsigned char c = static_cast<unsigned char>(sNom[i]);
        // Escaping '@' keeps a real name from colliding with the default value's "@". Escaping '%'
        // means each %XX in a file name stands for one byte. Escaping a leading '.' keeps names
        // from becoming "." or ".." or hidden files. Example: byte 0xE9 becomes "%E9".
        if (c == '/' || c == '\\' || c == '%' || c == '@' || c < 32 || c >= 128 || (i == 0 && c == '.')) {
            char szHexa[4];
            // Four bytes hold "%XX" plus the terminating NUL.
            std::snprintf(szHexa, sizeof szHexa, "%%%02X", c);
            sCode += szHexa;
        } else {
            sCode += static_cast<char>(c);
        }
    }
    return sCode;
}

int32_t iCodeErreur(const std::error_code &erreur) {
    if (!erreur) return REGISTRE_SUCCES;
    // A missing path maps to REGISTRE_ABSENT, as the registry reports a missing key or value;
    // other errors pass the system's value through.
    if (erreur == std::errc::no_such_file_or_directory) return REGISTRE_ABSENT;
    return erreur.value() ? erreur.value() : REGISTRE_ACCES_REFUSE;
}

}  // namespace

cRegistreFichiers::cRegistreFichiers(const std::string &sRacineDossier) : sRacine(sRacineDossier) {
    // As HKEY_CURRENT_USER, the root always holds "Software".
    std::error_code erreur;
    // Errors are ignored here; a root that cannot be created shows up later, when a key is created
    // or opened.
    fs::create_directories(fs::path(sRacine) / "Software", erreur);
}

std::string cRegistreFichiers::sRacineParDefaut() {
    // Precedence: XDG_CONFIG_HOME, then HOME/.config, then ".config" under the current directory
    // when HOME is unset or empty.
    const char *pszConfig = std::getenv("XDG_CONFIG_HOME");
    fs::path dossier;
    if (pszConfig && *pszConfig) {
        dossier = pszConfig;
    } else {
        const char *pszMaison = std::getenv("HOME");
        dossier = fs::path(pszMaison && *pszMaison ? pszMaison : ".") / ".config";
    }
    return (dossier / "tessaradon-dididororuv" / "registre").string();
}

std::string cRegistreFichiers::sDossier(tCle pParent, const char *pszSousCle) const {
    // A non-null handle is the std::string allocated by iCreeCle or iOuvreCle.
    fs::path dossier = pParent ? fs::path(*static_cast<std::string *>(pParent)) : fs::path(sRacine);
    std::string sComposant;
    // Splits on backslashes and skips empty components, so a doubled, leading or trailing
    // backslash adds no folder. Example: "Software\Tessaradon\Dididororuv" gives
    // root/Software/Tessaradon/Dididororuv. A null subkey gives the parent itself.
    for (const char *p = pszSousCle ? pszSousCle : "";; p++) {
        if (*p == '\\' || *p == '\0') {
            if (!sComposant.empty()) dossier /= sEncodeNom(sComposant);
            sComposant.clear();
            if (*p == '\0') break;
        } else {
            sComposant += *p;
        }
    }
    return dossier.string();
}

std::string cRegistreFichiers::sFichierValeur(tCle pCle, const char *pszNom) const {
    const fs::path dossier = pCle ? fs::path(*static_cast<std::string *>(pCle)) : fs::path(sRacine);
    // A null or empty name maps to "@", the key's default value.
    return (dossier / sEncodeNom(pszNom ? pszNom : "")).string();
}

int32_t cRegistreFichiers::iCreeCle(tCle pParent, const char *pszSousCle, tCle *ppCle) {
    const std::string sChemin = sDossier(pParent, pszSousCle);
    std::error_code erreur;
    fs::create_directories(sChemin, erreur);
    // Checking the folder after creating it catches a file already standing at that path. Access
    // denied is reported when no error code explains the failure.
    if (!fs::is_directory(sChemin)) return erreur ? iCodeErreur(erreur) : REGISTRE_ACCES_REFUSE;
    *ppCle = new (std::nothrow) std::string(sChemin);
    return *ppCle ? REGISTRE_SUCCES : ENOMEM;
}

int32_t cRegistreFichiers::iOuvreCle(tCle pParent, const char *pszSousCle, tCle *ppCle) {
    const std::string sChemin = sDossier(pParent, pszSousCle);
    std::error_code erreur;
    // Any error, and a path that is not a folder, both count as a missing key.
    if (!fs::is_directory(sChemin, erreur)) return REGISTRE_ABSENT;
    *ppCle = new (std::nothrow) std::string(sChemin);
    return *ppCle ? REGISTRE_SUCCES : ENOMEM;
}

void cRegistreFichiers::FermeCle(tCle pCle) { delete static_cast<std::string *>(pCle); }

int32_t cRegistreFichiers::iLitValeur(tCle pCle, const char *pszNom, uint32_t *puType, void *pDonnees,
                                      uint32_t *puTaille) {
    std::ifstream fichier(sFichierValeur(pCle, pszNom), std::ios::binary);
    if (!fichier) return REGISTRE_ABSENT;
    const std::string sOctets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    // A file shorter than the 4-byte type header is treated as a missing value.
    if (sOctets.size() < 4) return REGISTRE_ABSENT;
    const auto *pOctets = reinterpret_cast<const unsigned char *>(sOctets.data());
    // The fourth byte is widened before shifting so the top bit never shifts into a signed int.
    const uint32_t uType = pOctets[0] | (pOctets[1] << 8) | (pOctets[2] << 16) | (static_cast<uint32_t>(pOctets[3]) << 24);
    const uint32_t uTaille = static_cast<uint32_t>(sOctets.size() - 4);
    if (puType) *puType = uType;
    // Without a buffer, only the type and size are reported, like a registry size query. A buffer
    // that is too small gets nothing and learns the needed size. Example: REG_SZ "abc" with its
    // NUL is a file of 8 bytes, data size 4; with *puTaille 3 the call returns 234 and sets
    // *puTaille to 4.
    if (pDonnees) {
        if (!puTaille || *puTaille < uTaille) {
            if (puTaille) *puTaille = uTaille;
            return REGISTRE_PLUS_DE_DONNEES;
        }
        std::copy(sOctets.begin() + 4, sOctets.end(), static_cast<char *>(pDonnees));
    }
    if (puTaille) *puTaille = uTaille;
    return REGISTRE_SUCCES;
}

int32_t cRegistreFichiers::iEcritValeur(tCle pCle, const char *pszNom, uint32_t uType, const void *pDonnees,
                                        uint32_t uTaille) {
    const std::string sFichier = sFichierValeur(pCle, pszNom);
    // A subkey folder of the same name is never overwritten as a value.
    if (fs::is_directory(sFichier)) return REGISTRE_ACCES_REFUSE;
    const std::string sTemporaire = sFichier + ".tmp";
    std::FILE *pFichier = std::fopen(sTemporaire.c_str(), "wb");
    if (!pFichier) return errno ? errno : REGISTRE_ACCES_REFUSE;
    const unsigned char aucType[4] = {static_cast<unsigned char>(uType), static_cast<unsigned char>(uType >> 8),
                                      static_cast<unsigned char>(uType >> 16), static_cast<unsigned char>(uType >> 24)};
    // bEcrit comes last in each test, so fwrite and fclose always run even after an earlier
    // failure, and the file is always closed.
    bool bEcrit = std::fwrite(aucType, 1, 4, pFichier) == 4;
    if (uTaille > 0) bEcrit = std::fwrite(pDonnees, 1, uTaille, pFichier) == uTaille && bEcrit;
    bEcrit = std::fclose(pFichier) == 0 && bEcrit;
    const int iRemplace = bEcrit ? iRemplaceFichier(sTemporaire.c_str(), sFichier.c_str()) : REGISTRE_ACCES_REFUSE;
    // On failure the temporary file is removed and the destination keeps its old contents.
    if (iRemplace != 0) std::remove(sTemporaire.c_str());
    return iRemplace;
}

int32_t cRegistreFichiers::iSupprimeValeur(tCle pCle, const char *pszNom) {
    const std::string sFichier = sFichierValeur(pCle, pszNom);
    std::error_code erreur;
    // Anything that is not a regular file, a subkey folder included, counts as a missing value.
    if (!fs::is_regular_file(sFichier, erreur)) return REGISTRE_ABSENT;
    fs::remove(sFichier, erreur);
    return iCodeErreur(erreur);
}

int32_t cRegistreFichiers::iSupprimeCle(tCle pParent, const char *pszSousCle) {
    const std::string sChemin = sDossier(pParent, pszSousCle);
    std::error_code erreur;
    if (!fs::is_directory(sChemin, erreur)) return REGISTRE_ABSENT;
    // As the registry, a key with subkeys is not deleted.
    uint32_t uSousCles = 0, uValeurs = 0;
    std::string sCle = sChemin;
    // The address of a local string serves as an open-key handle, since handles are just folder
    // paths.
    const int32_t iResultat = iInfoCle(&sCle, &uSousCles, &uValeurs);
    if (iResultat != REGISTRE_SUCCES) return iResultat;
    if (uSousCles > 0) return REGISTRE_ACCES_REFUSE;
    // remove_all takes the key's value files along with the folder.
    fs::remove_all(sChemin, erreur);
    return iCodeErreur(erreur);
}

int32_t cRegistreFichiers::iInfoCle(tCle pCle, uint32_t *puSousCles, uint32_t *puValeurs) {
    const std::string sChemin = pCle ? *static_cast<std::string *>(pCle) : sRacine;
    std::error_code erreur;
    uint32_t uSousCles = 0, uValeurs = 0;
    // Every entry that is not a folder counts as a value. An iteration error stops the loop and
    // leaves the outputs unset.
    for (fs::directory_iterator it(sChemin, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        if (it->is_directory())
            uSousCles++;
        else
            uValeurs++;
    }
    if (erreur) return iCodeErreur(erreur);
    *puSousCles = uSousCles;
    *puValeurs = uValeurs;
    return REGISTRE_SUCCES;
}
