/*
 * Checks a Bible file's structure without reading its text. iOuvreBible reads the header; then the
 * book names section, when the header declares one, is read whole so its CRC can be checked; last,
 * the text section's declared length is compared with the bytes left in the file. The first
 * failure stops the chain and leaves its reason in the diagnostic. Once the header is read, the
 * file is closed before returning.
 */
#include "bible/structurebible.h"

#include <cstdio>

#include "bible/labible.h"
#include "bible/lecteursectionfichier.h"

namespace {

void NoteSection(sDiagnosticBible &diagnostic, const cLecteurSectionFichier &lecteur, int32_t iLibelle,
                 const char *pszDefaut, const char *pszTechnique) {
    // A reader that ran out of file makes the cause a truncated Bible; any other failure makes it
    // a damaged one.
    NoteDiagnostic(diagnostic, lecteur.bTronque() ? CAUSE_BIBLE_TRONQUEE : CAUSE_BIBLE_ABIMEE, iLibelle, pszDefaut,
                   pszTechnique);
}

// Reads the book names section whole and checks its CRC. 0 when it holds.
int iVerifieNoms(FILE *pFichier, sDiagnosticBible &diagnostic) {
    int32_t iErreur = 0;
    cLecteurSectionFichier lecteur(pFichier, 2, &iErreur);
    if (iErreur != 0) {
        NoteSection(diagnostic, lecteur, 5300, "Impossible de commencer à lire la section des noms.", nullptr);
        return 1;
    }
    unsigned char aucTampon[512];
    // The loop only consumes the bytes so that the reader can compute the CRC. It stops when the
    // section is used up or when a read returns nothing.
    while (lecteur.uReste > 0 && lecteur.iLit(aucTampon, sizeof aucTampon) > 0) {
    }
    if (lecteur.iVerifieCRC(&iErreur) == 0) return 0;
    NoteSection(diagnostic, lecteur, 5399, "Erreur dans le CRC des noms.", lecteur.szTechnique);
    return 1;
}

// Reads the text section's length: the file must hold that much after it,
// and its CRC. 0 when it does.
int iVerifieTailleTexte(FILE *pFichier, sDiagnosticBible &diagnostic) {
    int32_t iErreur = 0;
    cLecteurSectionFichier lecteur(pFichier, 4, &iErreur);
    if (iErreur != 0) {
        char szCode[TAILLE_TECHNIQUE];
        std::snprintf(szCode, sizeof szCode, "%li", static_cast<long>(iErreur));
        NoteSection(diagnostic, lecteur, 5102, "Erreur ouverture fichier Bible.", szCode);
        return 1;
    }
    const long liPosition = std::ftell(pFichier);
    long liFin = -1;
    if (liPosition >= 0 && std::fseek(pFichier, 0, SEEK_END) == 0) liFin = std::ftell(pFichier);
    // Four bytes beyond the section are expected: the CRC that follows it. For example, uReste
    // 1000 needs at least 1004 bytes from the current position to the end of the file.
    const unsigned long long uAttendus = static_cast<unsigned long long>(lecteur.uReste) + 4;
    // If ftell or fseek fails, liFin stays -1. Either that fails the first test, or the difference
    // is 0, which is below uAttendus (at least 4), so the file is reported as truncated.
    if (liFin >= liPosition && static_cast<unsigned long long>(liFin - liPosition) >= uAttendus) return 0;
    char szTailles[TAILLE_TECHNIQUE];
    std::snprintf(szTailles, sizeof szTailles, "%ld < %llu", liFin - liPosition, uAttendus);
    NoteDiagnostic(diagnostic, CAUSE_BIBLE_TRONQUEE, 5499, "CRC non présent ou invalide.", szTailles);
    return 1;
}

}  // namespace

cCartoucheBible *pVerifieStructureBible(const char *pszFichier, sDiagnosticBible &diagnostic) {
    FILE *pFichier = nullptr;
    cCartoucheBible *pCartouche = nullptr;
    if (iOuvreBible(pszFichier, pszFichier, &pFichier, &pCartouche, diagnostic) != 0) {
        delete pCartouche;
        return nullptr;
    }
    // Short-circuit evaluation runs the names check only when the header declares that section,
    // and runs the length check only after the names check succeeded.
    const int bValide = (!pCartouche->bSectionNoms || iVerifieNoms(pFichier, diagnostic) == 0) &&
                        iVerifieTailleTexte(pFichier, diagnostic) == 0;
    std::fclose(pFichier);
    if (!bValide) {
        delete pCartouche;
        return nullptr;
    }
    pCartouche->pszNom = nullptr;  // the caller's name may not outlive the header
    return pCartouche;
}
