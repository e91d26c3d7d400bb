/*
 * Builds a Bible file in memory. Verses are appended one line each to the text section. sFichier
 * then concatenates the header, the optional names section and the text, and sSection wraps each
 * of them with a little-endian length and a CRC-32.
 */
#include "bible/ecrivainbible.h"

#include "bible/crc32.h"
#include "bible/lecteursectionfichier.h"

namespace {

void AjouteEntier(std::string &s, uint32_t u, int iOctets) {
    // Little-endian: 0x0102 over 2 bytes gives 02 01, and bytes beyond iOctets are dropped.
    for (int i = 0; i < iOctets; i++) s += static_cast<char>((u >> (8 * i)) & 0xFF);
}

}  // namespace

int cEcrivainBible::iAjouteVerset(int iLivre, int iChapitre, int iVerset, const std::string &sTexteVerset) {
    if (iLivre < 0 || iLivre > 65 || iChapitre < 0 || iChapitre > 255 || iVerset < 0 || iVerset > 255)
        return VERSET_NUMERO_INVALIDE;
    if (sTexteVerset.find('\n') != std::string::npos) return VERSET_SAUT_DE_LIGNE;
    // The three number bytes, the text and the line feed must fit within LONGUEUR_MAX_LIGNE; every
    // refusal leaves the text section unchanged.
    if (3 + sTexteVerset.size() + 1 > static_cast<size_t>(LONGUEUR_MAX_LIGNE)) return VERSET_TROP_LONG;
    sTexte += static_cast<char>(iLivre);
    sTexte += static_cast<char>(iChapitre);
    sTexte += static_cast<char>(iVerset);
    sTexte += sTexteVerset;
    sTexte += '\n';
    iVersets++;
    return VERSET_ECRIT;
}

std::string cEcrivainBible::sChaineComptee(const std::string &sChaine) {
    std::string s = sChaine.substr(0, 255);
    // The length byte comes first: "abc" becomes 03 61 62 63.
    return static_cast<char>(s.size()) + s;
}

std::string cEcrivainBible::sSection(const std::string &sContenu, int iLargeur) {
    std::string s;
    // The length counts its own field, the content and the 4-byte CRC: 10 content bytes with a
    // 2-byte field give 16.
    AjouteEntier(s, static_cast<uint32_t>(sContenu.size() + static_cast<size_t>(iLargeur) + 4), iLargeur);
    s += sContenu;
    // The CRC covers the length field as well as the content.
    AjouteEntier(s, uCRC32(s.data(), s.size()), 4);
    return s;
}

std::string cEcrivainBible::sContenuCartouche() const {
    const sCartoucheEcrit &c = Cartouche;
    std::string s;
    s += static_cast<char>(c.aucVersionCartouche[0]);
    s += static_cast<char>(c.aucVersionCartouche[1]);
    for (unsigned char uc : c.aucVersionRequise) s += static_cast<char>(uc);
    s += static_cast<char>(bSectionNoms ? (c.ucDrapeaux | 2) : c.ucDrapeaux);
    s += static_cast<char>(c.ucVersionMajeure);
    s += static_cast<char>(c.ucVersionMineure);
    AjouteEntier(s, c.usVersionSecondaire, 2);
    s += static_cast<char>(c.ucJour);
    s += static_cast<char>(c.ucMois);
    AjouteEntier(s, c.usAnnee, 2);
    s += static_cast<char>(c.ucHeure);
    s += static_cast<char>(c.ucMinute);
    s += static_cast<char>(c.ucSeconde);
    s += sChaineComptee(c.sLangue);
    s += sChaineComptee(c.sInformations);
    s += sChaineComptee(c.sAuteur);
    return s;
}

std::string cEcrivainBible::sContenuNoms() const {
    std::string s;
    // The count and the book numbers keep only their low 8 bits, so book -18 is written as 238.
    s += static_cast<char>(aNoms.size() & 0xFF);
    for (const auto &nom : aNoms) {
        s += static_cast<char>(nom.first & 0xFF);
        s += sChaineComptee(nom.second);
    }
    return s;
}

std::string cEcrivainBible::sFichier() const {
    std::string s = sSection(sContenuCartouche(), 2);
    if (bSectionNoms) s += sSection(sContenuNoms(), 2);
    s += sSection(sTexte, 4);
    return s;
}
