/*
 * Reads one section: the constructor takes the length field and sets uReste to the content size,
 * and iLit, iLitChaine and iLitLigne then hand out content. Each of them adds the bytes to uCRC
 * and lowers uReste. Bytes are buffered between uDebut and uFin in pTampon, which starts as the
 * inner 256-byte array and may be replaced by a heap block of at most 64 KiB. iVerifieCRC is
 * called once uReste is zero.
 */
#include "bible/lecteursectionfichier.h"

#include <cstring>
#include <new>


cLecteurSectionFichier::cLecteurSectionFichier(FILE *pFichierLu, unsigned char ucLargeur, int32_t *piErreur)
    : pFichier(pFichierLu), bFinSection(0), uCRC(0xFFFFFFFFu), uReste(0), pTampon(aucPetitTampon),
      uCapacite(TAILLE_PETIT_TAMPON), uDebut(0), uFin(0), bFinFichier(0) {
    szTechnique[0] = 0;
    int32_t iErreur = 0;
    if (!pFichier) {
        iErreur = 1;
    } else if (std::feof(pFichier)) {
        iErreur = 2;
    } else if (ucLargeur != 2 && ucLargeur != 4) {
        iErreur = 5;
    } else {
        unsigned char aucLongueur[4] = {0, 0, 0, 0};
        // uReste is set to the width first so that iLit may deliver the length bytes, which thus
        // enter the CRC.
        uReste = ucLargeur;
        int32_t iLus = iLit(aucLongueur, ucLargeur);
        // The flag keeps the value of this read, which for a 2-byte length
        // always ends the section: such sections are never read by lines.
        bFinSection = bFinFichier || ucLargeur == 2;
        uint32_t uLongueur = aucLongueur[0] | aucLongueur[1] << 8 | static_cast<uint32_t>(aucLongueur[2]) << 16 |
                             static_cast<uint32_t>(aucLongueur[3]) << 24;
        // The length counts itself and the 4-byte CRC: width 4 and length 20 leave 12 bytes of
        // content. Length 7 with width 4 gives 3, below 4, so error 6. A length below the width
        // wraps the subtraction, which the second test catches.
        if (iLus != ucLargeur)
            iErreur = ucLargeur == 2 ? 3 : 4;
        else if (uLongueur - ucLargeur < 4 || uLongueur < ucLargeur)
            iErreur = 6;
        else
            uReste = uLongueur - ucLargeur - 4;
    }
    // After any error nothing is left to read, so every later read returns 0.
    if (iErreur != 0) uReste = 0;
    if (piErreur) *piErreur = iErreur;
}

cLecteurSectionFichier::~cLecteurSectionFichier() { LibereTampon(); }

void cLecteurSectionFichier::LibereTampon() {
    if (pTampon != aucPetitTampon) delete[] pTampon;
    pTampon = aucPetitTampon;
    uCapacite = TAILLE_PETIT_TAMPON;
}

uint32_t cLecteurSectionFichier::uRemplit() {
    uDebut = uFin = 0;
    if (bFinFichier || uReste == 0) return 0;
    // The buffer grows only when more remains than it holds and it is under a block. With 1000
    // bytes left and 256 held, a 1000-byte buffer replaces it. A failed allocation keeps the
    // current buffer.
    if (uReste > uCapacite && uCapacite < TAILLE_BLOC) {
        uint32_t uVoulue = uReste < TAILLE_BLOC ? uReste : TAILLE_BLOC;
        unsigned char *pNouveau = new (std::nothrow) unsigned char[uVoulue];
        if (pNouveau) {
            LibereTampon();
            pTampon = pNouveau;
            uCapacite = uVoulue;
        }
    }
    // Never beyond the section: uReste counts the content not yet handed out,
    // and the buffer is empty here.
    uint32_t uDemande = uReste < uCapacite ? uReste : uCapacite;
    uFin = static_cast<uint32_t>(std::fread(pTampon, 1, uDemande, pFichier));
    if (uFin < uDemande) bFinFichier = 1;
    return uFin;
}

int32_t cLecteurSectionFichier::iLit(void *pDestination, uint32_t uNombre) {
    // Reads never pass the section: asking 500 with 12 left gives at most 12.
    uint32_t uVoulu = uNombre < uReste ? uNombre : uReste;
    unsigned char *pOctets = static_cast<unsigned char *>(pDestination);
    uint32_t uLus = 0;
    if (!pOctets) uVoulu = 0;
    while (uLus < uVoulu) {
        // A large read with nothing buffered goes straight to the caller's
        // memory: a whole text section is read without a copy.
        if (uDebut == uFin && uVoulu - uLus >= TAILLE_BLOC && !bFinFichier) {
            const uint32_t uDemande = uVoulu - uLus;
            const uint32_t uRecus = static_cast<uint32_t>(std::fread(pOctets + uLus, 1, uDemande, pFichier));
            uLus += uRecus;
            if (uRecus < uDemande) bFinFichier = 1;
            continue;
        }
        // An empty buffer that cannot be refilled means the file or the section ended, and the
        // read stops short.
        if (uDebut == uFin && uRemplit() == 0) break;
        uint32_t uPris = uFin - uDebut;
        if (uPris > uVoulu - uLus) uPris = uVoulu - uLus;
        std::memcpy(pOctets + uLus, pTampon + uDebut, uPris);
        uDebut += uPris;
        uLus += uPris;
    }
    // Only the bytes actually delivered enter the CRC and leave uReste.
    MetAJour(uCRC, pOctets, static_cast<int32_t>(uLus));
    uReste -= uLus;
    bFinSection = (bFinFichier && uDebut == uFin) || uReste == 0;
    return static_cast<int32_t>(uLus);
}

int cLecteurSectionFichier::iLitChaine(char *pszTampon, int32_t iTaille) {
    unsigned char ucLongueur = 0;
    if (!pszTampon || iTaille < 1) return 1;
    pszTampon[0] = 0;
    if (iLit(&ucLongueur, 1) != 1) return 1;
    int32_t iAttendu = ucLongueur;
    int32_t iEnTrop = 0;
    // With iTaille 10 and a length byte of 15, 9 bytes are kept and 6 are read and dropped.
    if (iAttendu > iTaille - 1) {
        iEnTrop = iAttendu - (iTaille - 1);
        iAttendu = iTaille - 1;
    }
    int32_t iLus = iLit(pszTampon, static_cast<uint32_t>(iAttendu));
    pszTampon[iLus] = 0;
    // The dropped bytes are read all the same: they belong to the CRC.
    for (int32_t i = 0; i < iEnTrop; i++) {
        unsigned char ucPerdu;
        if (iLit(&ucPerdu, 1) != 1) break;
    }
    if (iLus < iAttendu) {
        std::snprintf(szTechnique, sizeof szTechnique, "%li/%li", static_cast<long>(iLus),
                      static_cast<long>(iAttendu));
        return 1;
    }
    return 0;
}

int cLecteurSectionFichier::iLitLigne(char *pszTampon, int32_t *piErreur) {
    int32_t iLus = 0;     // bytes of the line read, its line feed included
    int32_t iGardes = 0;  // bytes kept in the buffer
    int iResultat = 1;
    for (;;) {
        if (bFinSection) break;
        bFinSection = (bFinFichier && uDebut == uFin) || uReste == 0;
        if (bFinSection) break;
        if (uDebut == uFin && uRemplit() == 0) {
            bFinSection = 1;
            break;
        }
        // The bytes at hand, scanned for the line feed that ends the line: the
        // first three bytes of a line are numbers and may be 10.
        const unsigned char *p = pTampon + uDebut;
        uint32_t uDispo = uFin - uDebut;
        // If a previous buffer already gave 2 bytes of the line, the scan skips 1 more byte before
        // looking for the line feed.
        uint32_t uDepart = iLus < 3 ? static_cast<uint32_t>(3 - iLus) : 0;
        const void *pFin = uDepart < uDispo ? std::memchr(p + uDepart, 10, uDispo - uDepart) : nullptr;
        uint32_t uPris = pFin ? static_cast<uint32_t>(static_cast<const unsigned char *>(pFin) - p) + 1 : uDispo;
        uint32_t uTexte = pFin ? uPris - 1 : uPris;
        // Beyond LONGUEUR_MAX_LIGNE kept bytes the line is still consumed and added to the CRC,
        // but the bytes are not stored.
        uint32_t uPlace = static_cast<uint32_t>(LONGUEUR_MAX_LIGNE - iGardes);
        uint32_t uCopie = uTexte < uPlace ? uTexte : uPlace;
        if (pszTampon) std::memcpy(pszTampon + iGardes, p, uCopie);
        iGardes += static_cast<int32_t>(uCopie);
        MetAJour(uCRC, p, static_cast<int32_t>(uPris));
        uDebut += uPris;
        uReste -= uPris;
        iLus += static_cast<int32_t>(uPris);
        bFinSection = uReste == 0;
        if (pFin) {
            iResultat = 0;
            break;
        }
    }
    if (pszTampon) pszTampon[iGardes] = 0;
    // The length, without its line feed, is checked after the whole line is consumed. The
    // truncated text is still returned.
    if (iLus - (iResultat == 0 ? 1 : 0) >= LONGUEUR_MAX_LIGNE) {
        if (piErreur) *piErreur = 1;
        std::snprintf(szTechnique, sizeof szTechnique, "%li > %li", static_cast<long>(iLus),
                      static_cast<long>(LONGUEUR_MAX_LIGNE));
    }
    return iResultat;
}

int cLecteurSectionFichier::iVerifieCRC(int32_t *piErreur) {
    int32_t iErreurLocale;
    if (!piErreur) piErreur = &iErreurLocale;
    // Unread content fails before the file is touched, so the CRC is not read out of place.
    if (uReste != 0) {
        *piErreur = 100;
        return 1;
    }
    LibereTampon();
    // The running value is complemented once to give the final CRC-32 to compare.
    uCRC = ~uCRC;
    if (!pFichier || bFinFichier || std::feof(pFichier)) {
        bFinFichier = 1;
        *piErreur = 2;
        return 1;
    }
    unsigned char aucCRC[4];
    if (std::fread(aucCRC, 1, 4, pFichier) != 4) {
        bFinFichier = 1;
        *piErreur = 3;
        return 1;
    }
    *piErreur = 0;
    uint32_t uLu = aucCRC[0] | aucCRC[1] << 8 | static_cast<uint32_t>(aucCRC[2]) << 16 |
                   static_cast<uint32_t>(aucCRC[3]) << 24;
    if (uLu == uCRC) return 0;
    std::snprintf(szTechnique, sizeof szTechnique, "CRC %#x, attendu %#x", static_cast<unsigned>(uCRC),
                  static_cast<unsigned>(uLu));
    return 1;
}
