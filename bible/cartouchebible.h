// Header section of a Bible file: required program version, flags, the Bible's
// own version, generation date and time, language, information and author.
#pragma once
#include <cstdint>
#include <cstdio>

#include "bible/diagnosticbible.h"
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
    // the section could not be opened. A field refused for its value (version,
    // flags) is judged only once the CRC is known: a damaged header is told
    // as damaged, not by the value that its damage made.
    cCartoucheBible(const char *pszNomFichier, FILE *pFichierLu, int32_t *piErreur);

    int32_t iType() override { return TYPE_CARTOUCHE_BIBLE; }
    // Why the header was refused; nothing when it was accepted.
    void Diagnostique(sDiagnosticBible &diagnostic) const;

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
    // Keeps the first field refused for its value.
    void RefuseValeur(int32_t iRefus);

    int32_t iCode;
    // The section's opening code, 0 when it opened.
    int32_t iOuverture;
    // A field refused for its value (5, 7, 8, 10), the CRC then read all the same.
    int32_t iRefusValeur;
    int32_t bCRCFaux;
};
