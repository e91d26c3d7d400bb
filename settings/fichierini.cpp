#include "settings/fichierini.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bible/conversioncp1252.h"
#include "settings/ecrituresure.h"

namespace {

// A blank is a byte from 1 to 32 other than CR and LF.
bool bBlanc(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32 && c != '\r' && c != '\n';
}

bool bBlancOuFinDeLigne(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

// Finds the first valid header "[section]" of the text: only blanks before "["
// on its line and only blanks after "]" up to the line's end. Lines end at LF:
// a CR not followed by LF (nor by the end of the text) leaves the rest on the
// header's line. Returns the first byte after the line breaks that follow it,
// or null.
char *pszApresEntete(char *pszTexte, const char *pszSection) {
    const size_t uLongueur = std::strlen(pszSection);
    for (char *pCrochet = std::strchr(pszTexte, '['); pCrochet; pCrochet = std::strchr(pCrochet + 1, '[')) {
        if (std::strncmp(pCrochet + 1, pszSection, uLongueur) != 0 || pCrochet[1 + uLongueur] != ']') continue;
        char *pAvant = pCrochet;
        while (pAvant > pszTexte && bBlanc(pAvant[-1])) pAvant--;
        if (pAvant > pszTexte && pAvant[-1] != '\n') continue;
        char *pApres = pCrochet + 2 + uLongueur;
        while (bBlanc(*pApres)) pApres++;
        const char *pFinLigne = pApres;
        while (*pFinLigne == '\r') pFinLigne++;
        if (*pFinLigne != '\0' && *pFinLigne != '\n') continue;
        while (*pApres == '\r' || *pApres == '\n') pApres++;
        return pApres;
    }
    return nullptr;
}

// The byte after the line's LF, or the text's final NUL.
char *pszLigneSuivante(char *pszLigne) {
    char *pFin = std::strchr(pszLigne, '\n');
    return pFin ? pFin + 1 : pszLigne + std::strlen(pszLigne);
}

int iHexa(char c, bool bMajuscules) {
    if (c >= '0' && c <= '9') return c - '0';
    if (!bMajuscules && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (bMajuscules && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Copies the value [pDebut, pFin) into pszSortie translating backslash escapes;
// the translation never makes the text longer.
void CopieAvecEchappements(const char *pDebut, const char *pFin, char *pszSortie, int32_t *piDrapeaux) {
    char *pEcriture = pszSortie;
    const char *p = pDebut;
    while (p < pFin && *p) {
        if (*p != '\\') {
            *pEcriture++ = *p++;
            continue;
        }
        p++;
        if (p >= pFin || !*p) {
            *pEcriture++ = '\\';
            *piDrapeaux |= LIGNE_BARRE_FINALE;
            break;
        }
        const char c = *p++;
        switch (c) {
        case '\\': *pEcriture++ = '\\'; break;
        case 'r': *pEcriture++ = '\r'; break;
        case 'n': *pEcriture++ = '\n'; break;
        case 't': *pEcriture++ = '\t'; break;
        case 'x':
        case 'X': {
            const bool bMajuscules = c == 'X';
            int iValeur = -1;
            for (int i = 0; i < 2 && p < pFin && iHexa(*p, bMajuscules) >= 0; i++, p++)
                iValeur = (iValeur < 0 ? 0 : iValeur * 16) + iHexa(*p, bMajuscules);
            if (iValeur >= 0) *pEcriture++ = static_cast<char>(iValeur);
            break;
        }
        case '0': {
            int iValeur = -1;
            for (int i = 0; i < 3 && p < pFin && *p >= '0' && *p <= '7'; i++, p++) {
                const int iSuivante = (iValeur < 0 ? 0 : iValeur * 8) + (*p - '0');
                if (iSuivante >= 256) break;
                iValeur = iSuivante;
            }
            if (iValeur >= 0) *pEcriture++ = static_cast<char>(iValeur);
            break;
        }
        default:
            if (c >= '1' && c <= '9') {
                int iValeur = c - '0';
                for (int i = 0; i < 2 && p < pFin && *p >= '0' && *p <= '9'; i++, p++) {
                    const int iSuivante = iValeur * 10 + (*p - '0');
                    if (iSuivante >= 256) break;
                    iValeur = iSuivante;
                }
                *pEcriture++ = static_cast<char>(iValeur);
            } else {
                *pEcriture++ = c;
            }
        }
    }
    *pEcriture = '\0';
}

// Drops every NUL byte with the rest of its line (up to its CR or LF): a NUL
// ends the value of its own line at most, and every other line is kept.
// Returns the new length.
size_t uSansOctetsNuls(char *pszTexte, size_t uTaille) {
    size_t uEcrit = 0;
    for (size_t i = 0; i < uTaille; i++) {
        if (pszTexte[i] == '\0') {
            while (i + 1 < uTaille && pszTexte[i + 1] != '\r' && pszTexte[i + 1] != '\n') i++;
            continue;
        }
        pszTexte[uEcrit++] = pszTexte[i];
    }
    return uEcrit;
}

// True when the text holds non-ASCII bytes that all form well-made UTF-8
// sequences: French in Windows-1252 never does (an accented letter is one
// byte, mostly followed by a letter), a file saved as UTF-8 always does.
bool bUTF8(const unsigned char *p, size_t uTaille) {
    bool bNonASCII = false;
    for (size_t i = 0; i < uTaille;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            i++;
            continue;
        }
        bNonASCII = true;
        size_t uSuite;
        if (c >= 0xC2 && c <= 0xDF)
            uSuite = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            uSuite = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            uSuite = 3;
        else
            return false;
        for (size_t k = 1; k <= uSuite; k++)
            if (i + k >= uTaille || (p[i + k] & 0xC0) != 0x80) return false;
        // Overlong forms and surrogates are not UTF-8 either.
        if ((c == 0xE0 && p[i + 1] < 0xA0) || (c == 0xED && p[i + 1] >= 0xA0) || (c == 0xF0 && p[i + 1] < 0x90) ||
            (c == 0xF4 && p[i + 1] >= 0x90))
            return false;
        i += 1 + uSuite;
    }
    return bNonASCII;
}

// A text saved as UTF-8 (with a byte-order mark, or recognised by bUTF8) in
// Windows-1252, as the rest of the program reads and writes it. Null when the
// text is not UTF-8 or no memory is left (the text is then used as it is).
char *pszDepuisUTF8(const char *pszTexte, size_t uTaille) {
    static const char szMarque[] = "\xEF\xBB\xBF";
    const bool bMarque = uTaille >= 3 && std::memcmp(pszTexte, szMarque, 3) == 0;
    const char *pDebut = bMarque ? pszTexte + 3 : pszTexte;
    const size_t uReste = bMarque ? uTaille - 3 : uTaille;
    if (!bMarque && !bUTF8(reinterpret_cast<const unsigned char *>(pDebut), uReste)) return nullptr;
    cConversionCP1252 conversion;
    const std::string sTexte = conversion.sVersCP1252(std::string(pDebut, uReste));
    char *pszConverti = static_cast<char *>(std::malloc(sTexte.size() + 1));
    if (pszConverti) std::memcpy(pszConverti, sTexte.c_str(), sTexte.size() + 1);
    return pszConverti;
}

}  // namespace

cFichierINI::cFichierINI(const char *pszNomFichier)
    : cChaine(pszNomFichier), pszContenu(nullptr), bContenuModifie(0) {
    szRaisonEchec[0] = '\0';
}

cFichierINI::~cFichierINI() {
    if (pszContenu) EcritFichier(pszContenu);
    std::free(pszContenu);
}

int cFichierINI::Charge(char **ppTexte, size_t *puTaille) {
    if (pszContenu) {
        *ppTexte = pszContenu;
        *puTaille = std::strlen(pszContenu);
        return INI_OK;
    }
    if (!pszValeur) return INI_OUVERTURE_IMPOSSIBLE;
    std::FILE *pFichier = std::fopen(pszValeur, "rb");
    if (!pFichier) return INI_OUVERTURE_IMPOSSIBLE;
    // An INI or language file holds a few kilobytes: a size past this limit
    // is no such file (a folder opened as one reports a huge size), refused
    // before anything is allocated for it.
    const long liTailleMax = 64L * 1024 * 1024;
    long liTaille = -1;
    if (std::fseek(pFichier, 0, SEEK_END) == 0) liTaille = std::ftell(pFichier);
    if (liTaille < 0 || liTaille > liTailleMax || std::fseek(pFichier, 0, SEEK_SET) != 0) {
        std::fclose(pFichier);
        return INI_LECTURE_INCOMPLETE;
    }
    const size_t uTaille = static_cast<size_t>(liTaille);
    char *pszTexte = static_cast<char *>(std::malloc(uTaille + 1));
    // Without the whole text nothing may be written back: a failure to hold it
    // counts as an incomplete read, never as a missing file.
    if (!pszTexte) {
        std::fclose(pFichier);
        return INI_LECTURE_INCOMPLETE;
    }
    const size_t uLus = std::fread(pszTexte, 1, uTaille, pFichier);
    std::fclose(pFichier);
    if (uLus != uTaille) {
        std::free(pszTexte);
        return INI_LECTURE_INCOMPLETE;
    }
    const size_t uLongueur = uSansOctetsNuls(pszTexte, uTaille);
    pszTexte[uLongueur] = '\0';
    // Written back in Windows-1252 at the next save.
    if (char *pszConverti = pszDepuisUTF8(pszTexte, uLongueur)) {
        std::free(pszTexte);
        pszTexte = pszConverti;
    }
    pszContenu = pszTexte;
    *ppTexte = pszContenu;
    *puTaille = std::strlen(pszContenu);
    return INI_OK;
}

int cFichierINI::TrouveSection(const char *pszSection, char **ppPosition) {
    char *pszTexte;
    size_t uTaille;
    const int iResultat = Charge(&pszTexte, &uTaille);
    if (iResultat != INI_OK) return iResultat;
    *ppPosition = pszApresEntete(pszTexte, pszSection);
    return INI_OK;
}

int cFichierINI::TrouveCle(char *pszTexte, const char *pszSection, const char *pszCle, char **ppPosition,
                           int32_t *pbAbsent) {
    char *pDebutSection = pszApresEntete(pszTexte, pszSection);
    if (!pDebutSection) return INI_TROUVECLE_SANS_SECTION;
    const size_t uLongueurCle = std::strlen(pszCle);
    char *pLigne = pDebutSection;
    while (*pLigne) {
        if (*pLigne != '*') {
            char *p = pLigne;
            while (bBlanc(*p)) p++;
            if (*p == '[') break;
            if (std::strncmp(p, pszCle, uLongueurCle) == 0) {
                const char *pApres = p + uLongueurCle;
                while (bBlanc(*pApres)) pApres++;
                if (*pApres == '=' || *pApres == '\r' || *pApres == '\0') {
                    *pbAbsent = 0;
                    *ppPosition = p;
                    return INI_OK;
                }
            }
        }
        pLigne = pszLigneSuivante(pLigne);
    }
    // Absent: the key goes right after the section's last non-blank line.
    char *pFin = pLigne;
    while (pFin > pDebutSection && bBlancOuFinDeLigne(pFin[-1])) pFin--;
    *pbAbsent = 1;
    *ppPosition = pFin > pDebutSection ? pszLigneSuivante(pFin - 1) : pDebutSection;
    return INI_OK;
}

int cFichierINI::LitCle(const char *pszSection, const char *pszCle, char *pszSortie, int32_t iTaille) {
    if (iTaille <= 0) return INI_OK;
    char *pszTexte;
    size_t uTaille;
    int iResultat = Charge(&pszTexte, &uTaille);
    if (iResultat != INI_OK) return iResultat;
    char *pPosition = nullptr;
    int32_t bAbsent = 1;
    if (TrouveCle(pszTexte, pszSection, pszCle, &pPosition, &bAbsent) != INI_OK) return INI_SECTION_ABSENTE;
    if (*pPosition == '\0') return INI_FIN_DU_TEXTE;
    const char *pFinLigne = std::strchr(pPosition, '\n');
    if (!pFinLigne) pFinLigne = pPosition + std::strlen(pPosition);
    const char *pEgal = std::strchr(pPosition, '=');
    if (!pEgal) return INI_PAS_D_EGAL;
    if (pEgal > pFinLigne) return INI_EGAL_HORS_LIGNE;
    // An absent key looks at the line where it would go, which belongs to
    // another key or section: whatever that line holds is not this key's value.
    if (bAbsent) return INI_EGAL_HORS_LIGNE;
    const char *pDebut = pEgal + 1;
    while (pDebut < pFinLigne && bBlanc(*pDebut)) pDebut++;
    const char *pFin = pFinLigne;
    while (pFin > pDebut && bBlancOuFinDeLigne(pFin[-1])) pFin--;
    size_t uLongueur = static_cast<size_t>(pFin - pDebut);
    if (uLongueur > static_cast<size_t>(iTaille) - 1) uLongueur = static_cast<size_t>(iTaille) - 1;
    std::memcpy(pszSortie, pDebut, uLongueur);
    pszSortie[uLongueur] = '\0';
    return INI_OK;
}

int cFichierINI::EcritCle(const char *pszSection, const char *pszCle, const char *pszValeur) {
    char *pszTexte = nullptr;
    size_t uTaille = 0;
    int iResultat = Charge(&pszTexte, &uTaille);
    if (iResultat == INI_LECTURE_INCOMPLETE) return iResultat;
    if (iResultat != INI_OK) pszTexte = nullptr;

    char *pPosition = nullptr;
    int32_t bAbsent = 1;
    const bool bSection = pszTexte && TrouveCle(pszTexte, pszSection, pszCle, &pPosition, &bAbsent) == INI_OK;
    const size_t uCle = std::strlen(pszCle), uValeur = std::strlen(pszValeur);
    if (bSection) {
        if (!pPosition) return INI_PAS_DE_POSITION;
        const char *pReste = bAbsent ? pPosition : pszLigneSuivante(pPosition);
        const size_t uReste = std::strlen(pReste);
        char *pszReste = static_cast<char *>(std::malloc(uReste + 1));
        if (!pszReste) return INI_MEMOIRE_RESTE;
        std::memcpy(pszReste, pReste, uReste + 1);
        const size_t uDebut = static_cast<size_t>(pPosition - pszTexte);
        const size_t uNouvelle = uDebut + uCle + uValeur + uReste + 4;
        char *pszNouveau = static_cast<char *>(std::realloc(pszContenu, uNouvelle + 1));
        if (!pszNouveau) {
            std::free(pszReste);
            return INI_MEMOIRE_TEXTE;
        }
        pszContenu = pszNouveau;
        char *pEcriture = pszContenu + uDebut;
        // Lines end at LF: after a last line ended by a CR alone, the key would
        // share that line and never be found again.
        const bool bDerniereLigneSansFin = bAbsent && uReste == 0 && (uDebut == 0 || pszContenu[uDebut - 1] != '\n');
        if (bDerniereLigneSansFin)
            std::snprintf(pEcriture, uNouvelle + 1 - uDebut, "\r\n%s=%s", pszCle, pszValeur);
        else
            std::snprintf(pEcriture, uNouvelle + 1 - uDebut, "%s=%s\r\n%s", pszCle, pszValeur, pszReste);
        std::free(pszReste);
    } else {
        const size_t uAncienne = pszTexte ? uTaille : 0;
        const size_t uNouvelle = uAncienne + 2 + std::strlen(pszSection) + uCle + uValeur + 8;
        char *pszNouveau = static_cast<char *>(std::realloc(pszContenu, uNouvelle + 1));
        if (!pszNouveau) return INI_MEMOIRE_SECTION;
        pszContenu = pszNouveau;
        pszContenu[uAncienne] = '\0';
        char *pEcriture = pszContenu + uAncienne;
        if (uAncienne > 0) {
            std::memcpy(pEcriture, "\r\n", 3);
            pEcriture += 2;
        }
        std::snprintf(pEcriture, uNouvelle + 1 - static_cast<size_t>(pEcriture - pszContenu), "[%s]\r\n%s=%s\r\n",
                      pszSection, pszCle, pszValeur);
    }
    bContenuModifie = 1;
    return INI_OK;
}

int cFichierINI::EcritFichier(const char *pszTexte) {
    if (!pszTexte) return INI_PAS_DE_TEXTE;
    if (!bContenuModifie) return INI_TEXTE_INCHANGE;
    if (!pszValeur) return INI_CREATION_IMPOSSIBLE;
    cEcritureSure ecriture(pszValeur, false);
    if (ecriture.pFlux()) std::fwrite(pszTexte, 1, std::strlen(pszTexte), ecriture.pFlux());
    if (ecriture.iTermine() != 0) {
        std::snprintf(szRaisonEchec, sizeof szRaisonEchec, "%s", ecriture.pszRaison());
        return INI_CREATION_IMPOSSIBLE;
    }
    szRaisonEchec[0] = '\0';
    bContenuModifie = 0;
    return INI_OK;
}

int cFichierINI::ChangeNom(const char *pszNomFichier) {
    const size_t uLongueur = std::strlen(pszNomFichier);
    char *pszNouveau = static_cast<char *>(std::malloc(uLongueur + 1));
    if (!pszNouveau) return INI_CREATION_IMPOSSIBLE;
    std::memcpy(pszNouveau, pszNomFichier, uLongueur + 1);
    std::free(pszValeur);
    pszValeur = pszNouveau;
    return INI_OK;
}

void cFichierINI::OublieContenu() {
    std::free(pszContenu);
    pszContenu = nullptr;
    bContenuModifie = 0;
}

int cFichierINI::SauveSiCharge() { return pszContenu ? EcritFichier(pszContenu) : INI_OK; }

int cFichierINI::LitLigne(char **ppCurseur, char *pszCle, int32_t iTailleCle, char *pszValeur,
                          int32_t iTailleValeur, int32_t *piDrapeaux, int32_t *pbSection) {
    if (!ppCurseur) return INI_OUVERTURE_IMPOSSIBLE;
    if (!*ppCurseur) return INI_FLUX_IMPOSSIBLE;
    *piDrapeaux = 0;
    char *p = *ppCurseur;
    while (*p == ' ' || *p == '\t') p++;
    if (*p == '[') {
        *pbSection = 1;
        return INI_OK;
    }
    *pbSection = 0;
    char *pFinLigne = std::strchr(p, '\n');
    *ppCurseur = pFinLigne;
    if (!pFinLigne) pFinLigne = p + std::strlen(p);
    const char *pFin = pFinLigne;
    if (pFin > p && pFin[-1] == '\r' && *pFinLigne == '\n') pFin--;
    while (pFin > p && (pFin[-1] == ' ' || pFin[-1] == '\t')) pFin--;
    if (pFin == p) {
        *piDrapeaux |= LIGNE_VIDE;
        return INI_OK;
    }
    if (*p == '*') {
        *piDrapeaux |= LIGNE_COMMENTAIRE;
        return INI_OK;
    }
    const char *pEgal = static_cast<const char *>(std::memchr(p, '=', static_cast<size_t>(pFin - p)));
    if (!pEgal) {
        *piDrapeaux |= LIGNE_SANS_EGAL;
        return INI_OK;
    }
    const char *pFinNom = pEgal;
    while (pFinNom > p && (pFinNom[-1] == ' ' || pFinNom[-1] == '\r')) pFinNom--;
    if (pFinNom == p) {
        *piDrapeaux |= LIGNE_NOM_VIDE;
        return INI_OK;
    }
    if (!pszCle || iTailleCle < 1 || !pszValeur || iTailleValeur < 1) return INI_OUVERTURE_IMPOSSIBLE;
    size_t uNom = static_cast<size_t>(pFinNom - p);
    if (uNom > static_cast<size_t>(iTailleCle) - 1) {
        uNom = static_cast<size_t>(iTailleCle) - 1;
        *piDrapeaux |= LIGNE_NOM_COUPE;
    }
    std::memcpy(pszCle, p, uNom);
    pszCle[uNom] = '\0';

    const char *pValeur = pEgal + 1;
    while (pValeur < pFin && (*pValeur == ' ' || *pValeur == '\t')) pValeur++;
    if (pValeur == pFin) {
        *piDrapeaux |= LIGNE_VALEUR_VIDE;
        return INI_OK;
    }
    if (*pValeur == '"') {
        if (pFin - pValeur < 2 || pFin[-1] != '"') {
            *piDrapeaux |= LIGNE_GUILLEMET;
            return INI_GUILLEMET_NON_FERME;
        }
        pValeur++;
        pFin--;
    }
    if (pFin - pValeur > static_cast<ptrdiff_t>(iTailleValeur) - 1) {
        pFin = pValeur + (iTailleValeur - 1);
        *piDrapeaux |= LIGNE_VALEUR_COUPEE;
    }
    CopieAvecEchappements(pValeur, pFin, pszValeur, piDrapeaux);
    return INI_OK;
}
