// Reader of one section of a Bible file: a length field (2 or 4 bytes), the
// content, and a CRC-32 of both. Hands out the content while accumulating the
// CRC, never reads past it, then reads and checks the stored CRC.
// The content is fetched from the file in large blocks, never beyond the
// section, so the file is left exactly after the section once it is checked.
// It shows no message: a failure leaves its figures in szTechnique, and
// bTronque() tells whether the file ended inside the section.
#pragma once
#include <cstdint>
#include <cstdio>

#include "bible/crc32.h"

// Longest line of a text section, its line feed included.
enum : int32_t { LONGUEUR_MAX_LIGNE = 2051, TAILLE_TAMPON_LIGNE = LONGUEUR_MAX_LIGNE + 1 };

class cLecteurSectionFichier : public cCRC32 {
public:
    // Opens the section at the file's current position. *piErreur: 0 opened,
    // 1 null file, 2 file already at its end, 3 or 4 the 2- or 4-byte length not
    // read whole, 5 width other than 2 or 4, 6 length too small for the CRC.
    cLecteurSectionFichier(FILE *pFichier, unsigned char ucLargeur, int32_t *piErreur);
    ~cLecteurSectionFichier() override;

    int32_t iType() override { return TYPE_LECTEUR_SECTION_FICHIER; }

    // Reads min(uNombre, uReste) bytes into the buffer; returns the count read.
    int32_t iLit(void *pTampon, uint32_t uNombre);
    // Counted string: a length byte, then that many bytes, of which at most
    // iTaille - 1 are kept (NUL added), the rest dropped. 0 when whole, else 1.
    int iLitChaine(char *pszTampon, int32_t iTaille);
    // One line of a text section into a buffer of TAILLE_TAMPON_LIGNE bytes
    // (the first three bytes are binary). 0 a line was read, 1 the section ended.
    // *piErreur becomes 1 for a line too long (its length in szTechnique).
    int iLitLigne(char *pszTampon, int32_t *piErreur);
    // Reads and checks the CRC once the content is read. 0 when it matches.
    // *piErreur: 0, 100 content left unread, 2 file at its end, 3 CRC not read.
    // A mismatch leaves both values in szTechnique.
    int iVerifieCRC(int32_t *piErreur);
    // Whether the file ended before the section did (its length, content or CRC).
    int bTronque() const { return bFinFichier; }

    FILE *pFichier;
    int32_t bFinSection;
    uint32_t uCRC;
    uint32_t uReste;
    // The figures of the last failure: byte counts, CRC values.
    char szTechnique[80];

private:
    // Fetches the next block of content; returns the number of bytes now buffered.
    uint32_t uRemplit();
    void LibereTampon();

    enum : uint32_t { TAILLE_BLOC = 1u << 16, TAILLE_PETIT_TAMPON = 256 };
    unsigned char *pTampon;
    uint32_t uCapacite;
    uint32_t uDebut;
    uint32_t uFin;
    // Set when a read came up short: the file is at its end, as feof() says
    // after a byte-by-byte read.
    int bFinFichier;
    unsigned char aucPetitTampon[TAILLE_PETIT_TAMPON];

    cLecteurSectionFichier(const cLecteurSectionFichier &) = delete;
    cLecteurSectionFichier &operator=(const cLecteurSectionFichier &) = delete;
};
