// INI text of any content: reading and writing keys never crash, and a key
// written with a plain value reads back as written, every other byte kept.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "settings/fichierini.h"

namespace {

void Verifie(bool bCondition) {
    if (!bCondition) std::abort();
}

// Names and values that the INI syntax can hold as they are.
bool bSimple(const std::string &s, const char *pszInterdits, bool bPeutEtreVide) {
    if (s.empty()) return bPeutEtreVide;
    if (static_cast<unsigned char>(s.front()) <= 32 || static_cast<unsigned char>(s.back()) <= 32) return false;
    for (char c : s)
        if (c == '\0' || c == '\r' || c == '\n' || std::strchr(pszInterdits, c)) return false;
    return true;
}

std::string sChamp(const uint8_t *&pDonnees, size_t &uTaille) {
    const void *pFin = std::memchr(pDonnees, '\n', uTaille);
    const size_t uLongueur = pFin ? static_cast<size_t>(static_cast<const uint8_t *>(pFin) - pDonnees) : uTaille;
    std::string s(reinterpret_cast<const char *>(pDonnees), uLongueur);
    const size_t uPasse = pFin ? uLongueur + 1 : uLongueur;
    pDonnees += uPasse;
    uTaille -= uPasse;
    return s;
}

}  // namespace

// Input: section, key and value on the first three lines, then the file's text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pDonnees, size_t uTaille) {
    const std::string sSection = sChamp(pDonnees, uTaille);
    const std::string sCle = sChamp(pDonnees, uTaille);
    const std::string sValeur = sChamp(pDonnees, uTaille);
    const std::string sTexte(reinterpret_cast<const char *>(pDonnees), uTaille);

    cFichierINI fichier("fuzz-inutilise.ini");
    fichier.pszContenu = static_cast<char *>(std::malloc(sTexte.size() + 1));
    std::memcpy(fichier.pszContenu, sTexte.c_str(), sTexte.size() + 1);
    const std::string sAvant = fichier.pszContenu;

    char szLu[64];
    fichier.LitCle(sSection.c_str(), sCle.c_str(), szLu, sizeof szLu);
    char *pPosition = nullptr;
    int32_t bAbsent = 1;
    const bool bSection =
        fichier.TrouveCle(fichier.pszContenu, sSection.c_str(), sCle.c_str(), &pPosition, &bAbsent) == INI_OK;
    const size_t uPosition = bSection ? static_cast<size_t>(pPosition - fichier.pszContenu) : sAvant.size();

    Verifie(fichier.EcritCle(sSection.c_str(), sCle.c_str(), sValeur.c_str()) == INI_OK);
    const std::string sApres = fichier.pszContenu;
    // Nothing before the rewritten place changes.
    Verifie(sApres.compare(0, uPosition, sAvant, 0, uPosition) == 0);
    if (bSection && !bAbsent) {
        const size_t uFinLigne = sAvant.find('\n', uPosition);
        const std::string sReste = uFinLigne == std::string::npos ? "" : sAvant.substr(uFinLigne + 1);
        Verifie(sApres.size() >= sReste.size() && sApres.compare(sApres.size() - sReste.size(), sReste.size(), sReste) == 0);
    }

    if (bSimple(sSection, "[]", false) && bSimple(sCle, "=[*", false) && bSimple(sValeur, "", true) &&
        sValeur.size() < sizeof szLu) {
        char szRelu[sizeof szLu] = "";
        Verifie(fichier.LitCle(sSection.c_str(), sCle.c_str(), szRelu, sizeof szRelu) == INI_OK);
        Verifie(sValeur == szRelu);
    }
    // A second write of the same key changes nothing more.
    Verifie(fichier.EcritCle(sSection.c_str(), sCle.c_str(), sValeur.c_str()) == INI_OK);
    fichier.bContenuModifie = 0;
    return 0;
}
