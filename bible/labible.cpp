#include "bible/labible.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/proprieteschaine.h"
#include "foundation/systeme.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "settings/formatlibelle.h"

namespace {

const int32_t NOMBRE_LIVRES_AT = 39;
const int32_t NOMBRE_LIVRES_NT = 27;
const int32_t NUMERO_NOM_PSAUME = -18;

void Copie(char *pszDestination, const char *pszSource) {
    std::snprintf(pszDestination, TAILLE_NOM_LIVRE, "%s", pszSource);
}

}  // namespace

cLaBible::cLaBible(const char *pszFichier)
    : cListeObjetsTypes(0, 0), bValide(1), pCartouche(nullptr), aiVersetsLivre(), aszNomsLivres(), szNomPsaume(),
      ausChapitresLivre(), iChapitres(0), pNomFichier(new (std::nothrow) cChaine(pszFichier)),
      pszTexteBible(nullptr), aVersets(nullptr), iVersetsCrees(0) {
    EffaceDiagnostic(Diagnostic);
    iAccepteType(TYPE_REFERENCE);
    for (int32_t &i : aiPremierChapitre) i = POSITION_ABSENTE;
    for (int32_t &i : aiPremierVerset) i = POSITION_ABSENTE;
    Charge(pszFichier);
}

cLaBible::~cLaBible() {
    for (int32_t i = 0; i < iVersetsCrees; i++) aVersets[i].~cReference();
    std::free(aVersets);
    std::free(pszTexteBible);
    delete pCartouche;
    delete pNomFichier;
}

const char *cLaBible::pszNomLivre(int32_t iLivre) {
    return iLivre >= 0 && iLivre < NOMBRE_LIVRES ? aszNomsLivres[iLivre] : nullptr;
}

void cLaBible::Charge(const char *pszFichier) {
    for (int32_t i = 1; i <= NOMBRE_LIVRES_AT; i++)
        iFormateLibelle(aszNomsLivres[i - 1], TAILLE_NOM_LIVRE, 5030, "AT-Livre %d", i);
    for (int32_t i = 1; i <= NOMBRE_LIVRES_NT; i++)
        iFormateLibelle(aszNomsLivres[NOMBRE_LIVRES_AT - 1 + i], TAILLE_NOM_LIVRE, 5031, "NT-Livre %d", i);

    FILE *pFichier = nullptr;
    const char *pszNom = pNomFichier && pNomFichier->pszTexte() ? pNomFichier->pszTexte() : "";
    if (iOuvreBible(pszFichier, pszNom, &pFichier, &pCartouche, Diagnostic) != 0) {
        bValide = 0;
    } else if (!pCartouche->bSectionNoms || iLitNoms(pFichier) == 0) {
        iLitTexte(pFichier);
    }
    if (szNomPsaume[0] == 0) Copie(szNomPsaume, aszNomsLivres[LIVRE_PSAUMES]);
    if (pFichier) std::fclose(pFichier);
}

int iOuvreBible(const char *pszFichier, const char *pszNom, FILE **ppFichier, cCartoucheBible **ppCartouche,
                sDiagnosticBible &diagnostic) {
    *ppFichier = nullptr;
    *ppCartouche = nullptr;
    FILE *pFichier = pszFichier ? std::fopen(pszFichier, "rb") : nullptr;
    if (!pFichier) {
        // A file that is there but cannot be read is not "not found".
        if (pszFichier && errno != ENOENT)
            NoteDiagnostic(diagnostic, CAUSE_BIBLE_ILLISIBLE, 0, nullptr, std::strerror(errno));
        else
            NoteDiagnostic(diagnostic, CAUSE_BIBLE_ILLISIBLE, 5101, "Cette Bible est introuvable.");
        return 1;
    }
    // The former plain-text format began with Genesis 1:1 at byte 3.
    unsigned char aucDebut[12];
    static const unsigned char aucAncienFormat[12] = {0, 1, 1, 'A', 'u', ' ', 'c', 'o', 'm', 'm', 'e', 'n'};
    int iResultat = 1;
    size_t uLus = std::fread(aucDebut, 1, sizeof aucDebut, pFichier);
    if (uLus < sizeof aucDebut || std::fseek(pFichier, 0, SEEK_SET) != 0) {
        char szTaille[TAILLE_TECHNIQUE];
        std::snprintf(szTaille, sizeof szTaille, "%lu < %lu", static_cast<unsigned long>(uLus),
                      static_cast<unsigned long>(sizeof aucDebut));
        NoteDiagnostic(diagnostic, CAUSE_BIBLE_TRONQUEE, 5151, "Le fichier est trop court.", szTaille);
    } else if (std::memcmp(aucDebut, aucAncienFormat, sizeof aucDebut) == 0) {
        NoteDiagnostic(diagnostic, CAUSE_BIBLE_ANCIENNE, 5152,
                       "Le fichier-Bible est dans un format trop vieux.\n"
                       "La dernière version de ce fichier est disponible sur ",
                       nullptr, 1);
    } else {
        int32_t iErreur = 0;
        *ppCartouche = new (std::nothrow) cCartoucheBible(pszNom, pFichier, &iErreur);
        if (!*ppCartouche)
            NoteDiagnostic(diagnostic, CAUSE_BIBLE_MEMOIRE, 0, nullptr);
        else
            (*ppCartouche)->Diagnostique(diagnostic);
        iResultat = !*ppCartouche || iErreur != 0;
    }
    // A refused header is kept for the caller: its fields tell what was read.
    if (iResultat == 0)
        *ppFichier = pFichier;
    else
        std::fclose(pFichier);
    return iResultat;
}

int cLaBible::iLitNoms(FILE *pFichier) {
    szNomPsaume[0] = 0;
    int32_t iErreur = 0;
    cLecteurSectionFichier lecteur(pFichier, 2, &iErreur);
    int32_t iLibelle = 0;
    const char *pszDefaut = nullptr;
    unsigned char ucNombre = 0;
    if (iErreur != 0 || lecteur.iLit(&ucNombre, 1) != 1) {
        iLibelle = 5300;
        pszDefaut = "Impossible de commencer à lire la section des noms.";
    }
    for (int32_t i = 0; iLibelle == 0 && i < ucNombre; i++) {
        signed char scLivre = 0;
        char szNom[TAILLE_NOM_LIVRE];
        if (lecteur.iLit(&scLivre, 1) != 1) {
            iLibelle = 5301;
            pszDefaut = "Impossible de lire le numéro d'un livre.";
        } else if (lecteur.iLitChaine(szNom, TAILLE_NOM_LIVRE)) {
            iLibelle = 5302;
            pszDefaut = "Impossible de lire le nom d'un livre.";
        } else if (scLivre >= NOMBRE_LIVRES) {
            iLibelle = 5303;
            pszDefaut = "Numéro de livre au-delà de l'Apocalypse.";
        } else if (scLivre == NUMERO_NOM_PSAUME) {
            Copie(szNomPsaume, szNom);
        } else if (scLivre < 0) {
            std::snprintf(lecteur.szTechnique, sizeof lecteur.szTechnique, "%li", static_cast<long>(scLivre));
            iLibelle = 5304;
            pszDefaut = "Numéro de livre négatif invalide.";
        } else {
            Copie(aszNomsLivres[scLivre], szNom);
        }
    }
    if (iLibelle == 0) {
        if (szNomPsaume[0] == 0) Copie(szNomPsaume, aszNomsLivres[LIVRE_PSAUMES]);
        if (lecteur.iVerifieCRC(&iErreur)) {
            iLibelle = 5399;
            pszDefaut = "Erreur dans le CRC des noms.";
        }
    }
    if (iLibelle == 0) return 0;
    NoteDiagnostic(Diagnostic, lecteur.bTronque() ? CAUSE_BIBLE_TRONQUEE : CAUSE_BIBLE_ABIMEE, iLibelle, pszDefaut,
                   lecteur.szTechnique);
    bValide = 0;
    return 1;
}

namespace {

// Grows the array of lines read; 0 when memory runs out (the array stays).
int bAgrandit(sLigneLue *&aLignes, int32_t &iCapacite) {
    const int32_t iNouvelle = iCapacite ? 2 * iCapacite : NOMBRE_VERSETS_PREVUS;
    sLigneLue *aNouvelles =
        static_cast<sLigneLue *>(std::realloc(aLignes, sizeof(sLigneLue) * static_cast<size_t>(iNouvelle)));
    if (!aNouvelles) return 0;
    aLignes = aNouvelles;
    iCapacite = iNouvelle;
    return 1;
}

// Bit i set when byte i of the n (at most 64) bytes is a line feed.
uint64_t uMasqueSauts(const char *p, size_t n) {
    uint64_t uMasque = 0;
#if defined(__SSE2__)
    if (n == 64) {
        const __m128i saut = _mm_set1_epi8(10);
        for (int i = 0; i < 4; i++) {
            const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i));
            uMasque |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, saut))))
                       << (16 * i);
        }
        return uMasque;
    }
#endif
    for (size_t i = 0; i < n; i++)
        if (p[i] == 10) uMasque |= static_cast<uint64_t>(1) << i;
    return uMasque;
}

// Bytes of a text section scanned for line feeds at a time.
const size_t TAILLE_LOT = 4096;

// The positions of the line feeds among bytes uDebut to uFin of the block, in
// order; returns their number. auSauts has room for uFin - uDebut + 2 entries.
int32_t iTrouveSauts(const char *pszBloc, size_t uDebut, size_t uFin, uint32_t *auSauts) {
    const uint64_t uHaut = static_cast<uint64_t>(1) << 63;
    int32_t n = 0;
    for (size_t uBase = uDebut; uBase < uFin; uBase += 64) {
        uint64_t m = uMasqueSauts(pszBloc + uBase, uFin - uBase < 64 ? uFin - uBase : 64);
        // Lines are longer than 32 bytes as a rule: the first two line feeds of
        // a group are written whether they exist or not, and counted when they
        // do, so that the usual group takes no branch that depends on the text.
        auSauts[n] = static_cast<uint32_t>(uBase + static_cast<size_t>(__builtin_ctzll(m | uHaut)));
        const int32_t b0 = m != 0;
        m &= m - 1;
        auSauts[n + b0] = static_cast<uint32_t>(uBase + static_cast<size_t>(__builtin_ctzll(m | uHaut)));
        const int32_t b1 = m != 0;
        m &= m - 1;
        n += b0 + b1;
        for (; m; m &= m - 1) auSauts[n++] = static_cast<uint32_t>(uBase + static_cast<size_t>(__builtin_ctzll(m)));
    }
    return n;
}

// Bytes of a text section read, checked and cut into lines at a time: small
// enough to stay in the processor's cache between these passes.
const size_t TAILLE_TRANCHE = 1u << 17;

// Bytes of the file after its current position, or -1 when they cannot be told.
long liOctetsRestants(FILE *pFichier) {
    long liPosition = std::ftell(pFichier);
    if (liPosition < 0 || std::fseek(pFichier, 0, SEEK_END) != 0) return -1;
    long liFin = std::ftell(pFichier);
    if (std::fseek(pFichier, liPosition, SEEK_SET) != 0 || liFin < liPosition) return -1;
    return liFin - liPosition;
}

}  // namespace

int cLaBible::iLitTexte(FILE *pFichier) {
    int32_t iErreur = 0;
    cLecteurSectionFichier lecteur(pFichier, 4, &iErreur);
    // The whole section goes into one block, read in slices that are checked
    // (CRC) and cut into lines while they are still in the cache; each line's
    // line feed becomes the NUL that ends its text. A section can claim more
    // than the file holds, so the block is no larger than what is left to read
    // (plus a byte that finds the file's end, and the final NUL).
    const long liRestants = iErreur == 0 ? liOctetsRestants(pFichier) : -1;
    size_t uContenu = 0;
    if (liRestants >= 0) {
        uContenu = lecteur.uReste;
        if (static_cast<unsigned long>(liRestants) < uContenu) uContenu = static_cast<size_t>(liRestants);
        pszTexteBible = static_cast<char *>(std::malloc(uContenu + 2));
    }
    if (iErreur != 0 || !pszTexteBible) {
        char szCode[TAILLE_TECHNIQUE];
        std::snprintf(szCode, sizeof szCode, "%li", static_cast<long>(iErreur));
        NoteDiagnostic(Diagnostic, lecteur.bTronque() ? CAUSE_BIBLE_TRONQUEE : CAUSE_BIBLE_ABIMEE, 5102,
                       "Erreur ouverture fichier Bible.", szCode);
        bValide = 0;
        return 1;
    }
    const size_t uDemandes = uContenu + 1;
    size_t uLus = 0;
    int bToutLu = 0;
    auto LitTranche = [&]() {
        const size_t uTranche = uDemandes - uLus < TAILLE_TRANCHE ? uDemandes - uLus : TAILLE_TRANCHE;
        const size_t uRecus = static_cast<uint32_t>(lecteur.iLit(pszTexteBible + uLus, static_cast<uint32_t>(uTranche)));
        uLus += uRecus;
        pszTexteBible[uLus] = 0;
        bToutLu = uRecus < uTranche || uLus == uDemandes || lecteur.uReste == 0;
    };
    // Each verse's start in the block and its numbers, until the
    // verses are made.
    sLigneLue *aLignes = nullptr;
    int32_t iCapaciteLignes = 0;
    int32_t iLivrePrecedent = -1;
    int32_t iChapitrePrecedent = -1;
    int32_t iVersets = 0;
    size_t uLigne = 0;  // where the current line starts
    // The line feeds are found a batch at a time, then the lines they end are
    // taken in order; one within the first three bytes of a line is one of its
    // numbers. While more is to be read, only whole 64-byte groups are
    // scanned. The state stays in local variables (no lambda takes them) so
    // that the loop keeps them in registers.
    uint32_t auSauts[TAILLE_LOT + 2];
    size_t uExamines = 0;
    int32_t iLibelle = 0;  // the refusal, 0 while the lines are good
    char szTechnique[TAILLE_TECHNIQUE];
    szTechnique[0] = 0;
    while (iLibelle == 0) {
        if (!bToutLu) LitTranche();
        const size_t uLimite = bToutLu ? uLus : uLus & ~static_cast<size_t>(63);
        while (uExamines < uLimite && iLibelle == 0) {
            const size_t uFinLot = uLimite - uExamines < TAILLE_LOT ? uLimite : uExamines + TAILLE_LOT;
            const int32_t iSauts = iTrouveSauts(pszTexteBible, uExamines, uFinLot, auSauts);
            uExamines = uFinLot;
            for (int32_t k = 0; k < iSauts && iLibelle == 0; k++) {
                const size_t uSaut = auSauts[k];
                if (uSaut < uLigne + 3) continue;
                const unsigned char *pucLigne = reinterpret_cast<const unsigned char *>(pszTexteBible + uLigne);
                const int32_t iLivre = pucLigne[0], iChapitre = pucLigne[1], iVerset = pucLigne[2];
                if (uSaut - uLigne >= static_cast<size_t>(LONGUEUR_MAX_LIGNE)) {
                    iLibelle = 5400;
                    std::snprintf(szTechnique, sizeof szTechnique, "%lu > %li",
                                  static_cast<unsigned long>(uSaut - uLigne + 1), static_cast<long>(LONGUEUR_MAX_LIGNE));
                } else if (iLivre >= NOMBRE_LIVRES) {
                    iLibelle = 5401;
                    std::snprintf(szTechnique, sizeof szTechnique, "%li %li:%li", static_cast<long>(iLivre),
                                  static_cast<long>(iChapitre), static_cast<long>(iVerset));
                } else {
                    ausChapitresLivre[iLivre] = static_cast<uint16_t>(iChapitre);
                    aiVersetsLivre[iLivre]++;
                    const int bNouveauChapitre = iLivre != iLivrePrecedent || iChapitre != iChapitrePrecedent;
                    if (bNouveauChapitre && iChapitres >= NOMBRE_CHAPITRES_MAX) {
                        // The chapter table has room for the 1189 chapters of the Bible.
                        iLibelle = 5404;
                        continue;
                    }
                    if (bNouveauChapitre) {
                        aiPremierVerset[iChapitres] = iVersets;
                        if (iLivre != iLivrePrecedent) aiPremierChapitre[iLivre] = iChapitres;
                        iChapitres++;
                        iLivrePrecedent = iLivre;
                        iChapitrePrecedent = iChapitre;
                    }
                    if (iVerset == 0 && iLivre != LIVRE_PSAUMES) {
                        iLibelle = 5402;
                        std::snprintf(szTechnique, sizeof szTechnique, "%li %li:0", static_cast<long>(iLivre),
                                      static_cast<long>(iChapitre));
                    } else if (iVersets == iCapaciteLignes && !bAgrandit(aLignes, iCapaciteLignes)) {
                        iLibelle = 5403;
                    } else {
                        // The line feed becomes the NUL that ends the text.
                        pszTexteBible[uSaut] = 0;
                        aLignes[iVersets++] = {static_cast<uint32_t>(uLigne + 3), static_cast<uint8_t>(iLivre),
                                               static_cast<uint8_t>(iChapitre), static_cast<uint8_t>(iVerset)};
                        uLigne = uSaut + 1;
                    }
                }
            }
        }
        if (bToutLu) break;
    }
    // A last line without its line feed is not a verse, but a long one makes
    // the text damaged all the same.
    if (iLibelle == 0 && uLus - uLigne >= static_cast<size_t>(LONGUEUR_MAX_LIGNE)) {
        iLibelle = 5400;
        std::snprintf(szTechnique, sizeof szTechnique, "%lu > %li", static_cast<unsigned long>(uLus - uLigne),
                      static_cast<long>(LONGUEUR_MAX_LIGNE));
    }
    if (iLibelle != 0) {
        NoteLigneRefusee(lecteur, iLibelle, szTechnique, iVersets);
        bValide = 0;
    }
    // The lines read before a refused one stay verses of the (invalid) Bible.
    CreeVersets(aLignes, iVersets);
    std::free(aLignes);
    if (bValide && lecteur.iVerifieCRC(&iErreur)) {
        NoteTexteAbime(lecteur, 5499, "CRC non présent ou invalide.", lecteur.szTechnique);
        bValide = 0;
    }
    return bValide ? 0 : 1;
}

void cLaBible::NoteTexteAbime(const cLecteurSectionFichier &lecteur, int32_t iLibelle, const char *pszDefaut,
                              const char *pszTechnique) {
    NoteDiagnostic(Diagnostic, lecteur.bTronque() ? CAUSE_BIBLE_TRONQUEE : CAUSE_BIBLE_ABIMEE, iLibelle, pszDefaut,
                   pszTechnique);
}

void cLaBible::NoteLigneRefusee(const cLecteurSectionFichier &lecteur, int32_t iLibelle, const char *pszTechnique,
                                int32_t iVersetsLus) {
    switch (iLibelle) {
    case 5400:
        NoteTexteAbime(lecteur, 5400, "Un verset est trop long.", pszTechnique);
        break;
    case 5401:
        NoteTexteAbime(lecteur, 5401, "Numéro de livre au-delà de l'Apocalypse.", pszTechnique);
        break;
    case 5402:
        NoteTexteAbime(lecteur, 5402, "Titre de psaume présent hors des psaumes.", pszTechnique);
        break;
    case 5404:
        NoteTexteAbime(lecteur, 5404, "Le fichier compte plus de 1189 chapitres: ce n'est pas une Bible valide.",
                       nullptr);
        break;
    default: {
        char szNombre[TAILLE_TECHNIQUE];
        std::snprintf(szNombre, sizeof szNombre, "%li", static_cast<long>(iVersetsLus));
        NoteDiagnostic(Diagnostic, CAUSE_BIBLE_MEMOIRE, 5403, "Nombre maximum de versets chargés", szNombre);
    }
    }
}
void cLaBible::CreeVersets(const sLigneLue *aLignes, int32_t iNombreLignes) {
    if (iNombreLignes == 0) return;
    aVersets = static_cast<cReference *>(std::malloc(sizeof(cReference) * static_cast<size_t>(iNombreLignes)));
    // The list's array is filled in place: every entry is a verse.
    cObjet **ppEntrees = aVersets ? ppReserveBloc(iNombreLignes) : nullptr;
    if (!ppEntrees) {
        if (!bValide) return;
        bValide = 0;
        NoteDiagnostic(Diagnostic, CAUSE_BIBLE_MEMOIRE, 5403, "Nombre maximum de versets chargés", "0");
        return;
    }
    for (int32_t i = 0; i < iNombreLignes; i++) {
        const sLigneLue &ligne = aLignes[i];
        ppEntrees[i] = new (&aVersets[i]) cReference(ligne.ucLivre, ligne.ucChapitre, ligne.ucVerset,
                                                     pszTexteBible + ligne.uTexte, cTexteEnrichi::sEmprunt());
    }
    iVersetsCrees = iNombreLignes;
}

cReference *cLaBible::pVerset(int32_t iPositionVerset) {
    return static_cast<cReference *>(pObjet(iPositionVerset < 0 ? INT32_MAX : iPositionVerset));
}

int32_t cLaBible::iPosition(int16_t sLivre, int16_t sChapitre, int16_t sVerset) {
    if (sLivre < 0 || sLivre >= NOMBRE_LIVRES || aiVersetsLivre[sLivre] == 0) return -1;
    int32_t iPremier = aiPremierChapitre[sLivre];
    if (iPremier < 0) return -1;
    int32_t iChapitre = iPremier + (sChapitre < 0 ? 0 : sChapitre);
    if (iChapitre >= iChapitres || aiPremierVerset[iChapitre] < 0) return -1;
    return aiPremierVerset[iChapitre] + (sVerset < 0 ? 0 : sVerset);
}

int cLaBible::bPassageValide(int16_t sLivre, int16_t sChapitre, int16_t sVerset) {
    if (static_cast<uint16_t>(sLivre) >= NOMBRE_LIVRES) return 0;
    int32_t n = ausChapitresLivre[sLivre];
    if (n == 0 && sChapitre < 0) sChapitre = 0;
    if (sChapitre < 0) return 0;
    if (n > 0 && sChapitre >= n) return 0;
    if (n == 0 && sChapitre != 0) return 0;
    int32_t iPositionVerset = iPosition(sLivre, sChapitre, sVerset);
    cReference *pReference = iPositionVerset >= 0 ? pVerset(iPositionVerset) : nullptr;
    if (!pReference) return 0;
    if (pReference->iLivre != sLivre) return 0;
    return n == 0 || pReference->iChapitre == sChapitre + 1;
}

cResultats *cLaBible::pPassage(int16_t sLivre, int16_t sChapitre, int16_t sVerset, int bDecoche) {
    cResultats *pResultats = new (std::nothrow) cResultats(nullptr);
    if (!pResultats) return nullptr;
    int32_t iPremier = iPosition(sLivre, sChapitre, sVerset);
    cReference *pPremier = iPremier >= 0 ? pVerset(iPremier) : nullptr;
    // A chapter or verse position past the end of the book addresses a verse
    // of a later book: that passage is empty, not a piece of the next book.
    if (!pPremier || pPremier->iLivre != static_cast<uint16_t>(sLivre)) return pResultats;
    // The chapter is compared with the first verse's, so that a book without
    // chapters (all its verses in chapter 0) is one chapter.
    const uint16_t usLivre = pPremier->iLivre;
    const uint16_t usChapitre = pPremier->iChapitre;
    for (int32_t i = iPremier;; i++) {
        cReference *pReference = pVerset(i);
        if (!pReference) break;
        if (i > iPremier && (sVerset >= 0 || pReference->iLivre != usLivre ||
                             (sChapitre >= 0 && pReference->iChapitre != usChapitre)))
            break;
        if (bDecoche) pReference->bCoche = 0;
        if (pResultats->iAjouteVerset(pReference) != 0) break;
    }
    return pResultats;
}

cResultats *cLaBible::pVersetsCoches() {
    cResultats *pResultats = new (std::nothrow) cResultats(nullptr);
    if (!pResultats) return nullptr;
    for (cListeObjets *pBloc = this; pBloc; pBloc = pBloc->pSuite)
        for (int32_t i = 0; i < pBloc->iNombreBloc; i++) {
            cReference *pReference = static_cast<cReference *>(pBloc->ppListe[i]);
            if (pReference->bCoche) pResultats->iAjouteVerset(pReference);
        }
    if (pResultats->pStats) pResultats->pStats->iNombreOccurrences = -1;
    return pResultats;
}

void cLaBible::DecocheTout(sRectangle *pRectangle) {
    for (cListeObjets *pBloc = this; pBloc; pBloc = pBloc->pSuite)
        for (int32_t i = 0; i < pBloc->iNombreBloc; i++) static_cast<cReference *>(pBloc->ppListe[i])->bCoche = 0;
    if (pRectangle) pRectangle->iDroite = 19;
}

int cLaBible::bTraiteCommande(uint32_t uCommande, int32_t, int32_t, sRectangle *pRectangle) {
    if (uCommande != COMMANDE_DECOCHER_BIBLE) return 0;
    DecocheTout(pRectangle);
    return 1;
}
