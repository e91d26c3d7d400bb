/*
 * Compiles a Bible into memory, then writes it through a temporary file that replaces the target.
 * Builds a Bible's file name from its display name by replacing the characters a file name cannot
 * hold and trimming the ends.
 */
#include "bible/ajoutbible.h"

#include <cstdio>
#include <cstring>

#include "settings/remplacefichier.h"

int iEcritBibleCompilee(const sBibleSource &source, const sOptionsCompilation &options, const std::string &sChemin,
                        std::string &sErreur, std::vector<std::string> &asAvertissements,
                        sCaracteresInconnus *pInconnus) {
    cEcrivainBible ecrivain;
    std::vector<std::string> asErreurs;
    int iResultat = iCompileBible(source, options, ecrivain, asErreurs, asAvertissements, pInconnus);
    if (iResultat != COMPILATION_REUSSIE) {
        sErreur.clear();
        // At most the first five compiler errors reach sErreur, one per line. With more than five,
        // a closing line gives the total count.
        for (size_t i = 0; i < asErreurs.size() && i < 5; i++) sErreur += (i ? "\n" : "") + asErreurs[i];
        if (asErreurs.size() > 5) sErreur += "\n... (" + std::to_string(asErreurs.size()) + " erreurs)";
        return iResultat;
    }
    std::string sOctets = ecrivain.sFichier();
    std::string sTemporaire = sChemin + ".tmp";
    FILE *pFichier = std::fopen(sTemporaire.c_str(), "wb");
    // Without a fully written and closed temporary file, the rename is never tried. A failed
    // fclose counts as a failed write, since buffered bytes may not have reached the disk.
    bool bEcrit = pFichier && std::fwrite(sOctets.data(), 1, sOctets.size(), pFichier) == sOctets.size();
    if (pFichier && std::fclose(pFichier) != 0) bEcrit = false;
    if (!bEcrit || iRemplaceFichier(sTemporaire.c_str(), sChemin.c_str()) != 0) {
        std::remove(sTemporaire.c_str());
        sErreur = "impossible d'écrire " + sChemin + " (disque plein, dossier protégé ?)";
        return COMPILATION_ERREUR;
    }
    return COMPILATION_REUSSIE;
}

std::string sFichierDuNom(const std::string &sNom) {
    std::string s;
    for (char c : sNom) {
        unsigned char uc = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass through unchanged, so accented Windows-1252 letters stay.
        s += uc < 0x20 || std::strchr("\\/:*?\"<>|", c) ? '_' : c;
    }
    // Windows drops spaces and dots at the end of a name.
    while (!s.empty() && (s.back() == ' ' || s.back() == '.')) s.pop_back();
    // Leading spaces go, but leading dots stay. For example, "  Ma Bible: 1.. " becomes "Ma Bible_
    // 1.kvx".
    size_t uDebut = s.find_first_not_of(' ');
    if (uDebut == std::string::npos) return "";
    return s.substr(uDebut) + ".kvx";
}
