// Header section of a Bible file: required program version, flags, the Bible's
// own version, generation date and time, language, information and author.
#pragma once
#include <cstdint>
#include <cstdio>

#include "bible/lecteursectionfichier.h"

enum : int32_t {
    TAILLE_LANGUE = 36,
    TAILLE_INFORMATIONS = 251,
    TAILLE_AUTEUR = 81,
    ERREUR_CRC_CARTOUCHE = 100,
};

class cCartoucheBible : public cLecteurSectionFichier {
public:
    // Reads the whole header from the file positioned at its start. *piErreur is
    // 0 when the header is accepted; otherwise the code of the field refused
    // (1 to 22, 100 for the CRC), or the section's opening code (1 to 6) when
    // the section could not be opened. Each refusal shows one message box.
    cCartoucheBible(const char *pszNomFichier, FILE *pFichierLu, int32_t *piErreur);

    int32_t iType() override { return TYPE_CARTOUCHE_BIBLE; }

    const char *pszNom;
    unsigned char abVersionCartouche[2];
    char szVersionRequise[6];
    int32_t bSectionNoms;
    char szLangue[TAILLE_LANGUE];
    char szInformations[TAILLE_INFORMATIONS];
    char szAuteur[TAILLE_AUTEUR];
    unsigned char ucVersionMajeure;
    unsigned char ucVersionMineure;
    uint16_t usVersionSecondaire;
    unsigned char ucJour;
    unsigned char ucMois;
    uint16_t usAnnee;
    unsigned char ucHeure;
    unsigned char ucMinute;
    unsigned char ucSeconde;

private:
    int32_t iLitChamps();
    // Reads a field of iTaille bytes (little-endian); 0 when read whole.
    int iLitEntier(uint32_t &uValeur, uint32_t uTaille);
    void Refuse(int32_t iCode);
};
