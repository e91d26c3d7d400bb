// Writer of Bible files: builds the bytes of the header, the names section and
// the text section that cLaBible reads. Used by the Bible compiler and by the
// tests, which make their small Bible files with it.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Fields of the header, in file order.
struct sCartoucheEcrit {
    unsigned char aucVersionCartouche[2] = {1, 0};
    unsigned char aucVersionRequise[3] = {5, 0, 0};
    // Bit 0: the file is a Bible; bit 1 is set by sFichier when names are given.
    unsigned char ucDrapeaux = 1;
    unsigned char ucVersionMajeure = 1;
    unsigned char ucVersionMineure = 0;
    uint16_t usVersionSecondaire = 0;
    unsigned char ucJour = 0;
    unsigned char ucMois = 0;
    uint16_t usAnnee = 0;
    unsigned char ucHeure = 0;
    unsigned char ucMinute = 0;
    unsigned char ucSeconde = 0;
    std::string sLangue;
    std::string sInformations;
    std::string sAuteur;
};

enum : int {
    VERSET_ECRIT = 0,
    VERSET_TROP_LONG = 1,      // the line would exceed 2051 bytes with its line feed
    VERSET_NUMERO_INVALIDE = 2,  // book above 65, chapter or verse above 255
    VERSET_SAUT_DE_LIGNE = 3,  // a line feed inside the text
};

class cEcrivainBible {
public:
    sCartoucheEcrit Cartouche;
    // Names section: (book 0 to 65, or -18 for the name of one psalm, name).
    // Written only when bSectionNoms is set.
    int bSectionNoms = 0;
    std::vector<std::pair<int, std::string>> aNoms;

    // Appends a verse line (book 0-65, chapter, verse, Windows-1252 text).
    int iAjouteVerset(int iLivre, int iChapitre, int iVerset, const std::string &sTexte);
    // Appends raw bytes to the text section, for files that break the rules.
    void AjouteOctetsTexte(const std::string &sOctets) { sTexte += sOctets; }
    int32_t iNombreVersets() const { return iVersets; }

    // The whole file.
    std::string sFichier() const;
    // Content of each section, without its length and CRC.
    std::string sContenuCartouche() const;
    std::string sContenuNoms() const;
    const std::string &sContenuTexte() const { return sTexte; }

    // A section: the length field (2 or 4 bytes), the content and its CRC.
    static std::string sSection(const std::string &sContenu, int iLargeur);
    // A counted string: a length byte and at most 255 bytes.
    static std::string sChaineComptee(const std::string &sChaine);

private:
    std::string sTexte;
    int32_t iVersets = 0;
};
