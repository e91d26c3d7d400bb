/*
 * Turns the typed expression into keywords and tests verses against them. iInitialise must run
 * first: it stores the folding mode and flags, builds the keyword list, removes duplicates and
 * hands out highlight flags. A test goes through iTeste, which folds the verse text into one
 * program-wide buffer, then iTesteTextePlie, which runs each keyword's search and combines the
 * results by the class's ET/OU and ordered logic. bEchecCertain and bToutNulCertain decide some
 * results from plain substring checks, and Dessine and Ecrit show the keywords as typed.
 */
#include "search/motifrecherche.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "display/couleurssurbrillance.h"
#include "display/texteaffiche.h"
#include "foundation/dessin.h"
#include "foundation/tablescaracteres.h"
#include "search/motcle.h"
#include "search/motcleics.h"
#include "search/souschaine.h"
#include "search/tables.h"

namespace {
// Program-wide: every test folds its verse text here, so tests never overlap.
char szTamponVerset[TAILLE_TAMPON_VERSET];

// Highlight flags given in turn to the normal keywords; the fifth normal keyword gets the first
// flag again.
const uint32_t auSurbrillances[] = {16, 8, 32, 64};

int bEstLettre(char c) { return aiLettre[static_cast<unsigned char>(c)] != 0; }
}  // namespace

// iModePliage stays -1 until iInitialise sets it; the two logic flags are fixed for the object's
// life.
cMotifRecherche::cMotifRecherche(int bLogiqueETVoulue, int bLogiqueOrdonneeVoulue)
    : cListeObjets(0, 1),
      pszExpression(nullptr),
      iModePliage(-1),
      bMoinsEgalSauf(0),
      bAlignementDebut(0),
      bAlignementFin(0),
      bIgnorePonctuation(0),
      iMotifComme(0),
      bET(0),
      bToutesOccurrences(0),
      bOrdonne(0),
      bLogiqueET(bLogiqueETVoulue),
      bLogiqueOrdonnee(bLogiqueOrdonneeVoulue) {}

cMotifRecherche::~cMotifRecherche() { std::free(pszExpression); }

cMotCle *cMotifRecherche::pMotCle(int32_t iPosition) { return static_cast<cMotCle *>(pObjet(iPosition)); }

cMotCle *cMotifRecherche::pNouveauMotCle(const char *pszSource, int32_t n, int bSauf) {
    // The ICS variant is chosen when punctuation is ignored, so its keyword text has its
    // punctuation removed.
    cMotCle *pMot = bIgnorePonctuation
                        ? new (std::nothrow) cMotCleICS(pszSource, n, bSauf, bAlignementDebut, bAlignementFin, iModePliage)
                        : new (std::nothrow) cMotCle(pszSource, n, bSauf, bAlignementDebut, bAlignementFin, iModePliage);
    // A keyword whose folded text could not be made is discarded, so callers see the same null as
    // a failed allocation.
    if (pMot && !pMot->pszTexte()) {
        delete pMot;
        return nullptr;
    }
    return pMot;
}

void cMotifRecherche::AjouteMotCle(const char *pszSource, int32_t n, int bSauf) {
    cMotCle *pMot = pNouveauMotCle(pszSource, n, bSauf);
    // A nonzero iAjoute means the list did not take the keyword; it is deleted and silently left
    // out.
    if (pMot && iAjoute(pMot) != 0) delete pMot;
}

int cMotifRecherche::iInitialise(const char *pszExpressionVoulue, int32_t iModePliageVoulu, int bMoinsEgalSaufVoulu,
                                 int bAlignementDebutVoulu, int bAlignementFinVoulu, int bIgnorePonctuationVoulu,
                                 int32_t iMotifCommeVoulu, int bETVoulu, int bToutesOccurrencesVoulu,
                                 int bOrdonneVoulu) {
    // Keywords from a previous call are dropped before anything is built.
    Vide();
    std::free(pszExpression);
    // A null expression is treated as the empty one.
    const char *pszSource = pszExpressionVoulue ? pszExpressionVoulue : "";
    size_t uLongueur = std::strlen(pszSource);
    pszExpression = static_cast<char *>(std::malloc(uLongueur + 1));
    // When the copy cannot be allocated, pszExpression stays null and the keywords are still built
    // from pszSource.
    if (pszExpression) std::memcpy(pszExpression, pszSource, uLongueur + 1);
    iModePliage = iModePliageVoulu;
    bMoinsEgalSauf = bMoinsEgalSaufVoulu;
    bAlignementDebut = bAlignementDebutVoulu;
    bAlignementFin = bAlignementFinVoulu;
    bIgnorePonctuation = bIgnorePonctuationVoulu;
    iMotifComme = iMotifCommeVoulu;
    bET = bETVoulu;
    bToutesOccurrences = bToutesOccurrencesVoulu;
    bOrdonne = bOrdonneVoulu;

    if (iMotifComme == MOTIF_MOTS_CLES) {
        // A keyword is a maximal run of letters; anything else separates keywords.
        size_t i = 0;
        while (pszSource[i]) {
            if (!bEstLettre(pszSource[i])) {
                i++;
                continue;
            }
            size_t j = i;
            while (bEstLettre(pszSource[j])) j++;
            // Only a '-' right before the letters makes an except keyword: with bMoinsEgalSauf,
            // "ab -cd" gives normal "ab" and except "cd", while "ab - cd" gives two normal
            // keywords.
            int bSauf = bMoinsEgalSauf && i > 0 && pszSource[i - 1] == '-';
            AjouteMotCle(pszSource + i, static_cast<int32_t>(j - i), bSauf);
            i = j;
        }
        if (iNombre() == 0) return 4;
    } else if (iMotifComme == MOTIF_EXPRESSION_EXACTE) {
        if (uLongueur == 0) return 13;
        // The whole expression is one keyword and is never an except keyword.
        cMotCle *pMot = pNouveauMotCle(pszSource, static_cast<int32_t>(uLongueur), 0);
        if (!pMot) return 3;
        // Only punctuation, with punctuation ignored: nothing is left to search.
        if (pMot->iLongueurMot == 0) {
            delete pMot;
            return 4;
        }
        if (iAjoute(pMot) != 0) {
            delete pMot;
            return 3;
        }
    } else {
        // An unknown kind leaves the list empty and still returns 0.
        return 0;
    }
    // Duplicates are removed before the flags are handed out, so only kept keywords take a place
    // in the cycle.
    RetireDoublons();
    DonneSurbrillances();
    return 0;
}

// Keeps the first of the keywords that share both folded key and except flag. After a removal j
// stays put, because the next keyword moves into its place. For "ab ab -ab" the result is "ab",
// "-ab".
void cMotifRecherche::RetireDoublons() {
    for (int bRetrait = 1; bRetrait;) {
        bRetrait = 0;
        for (int32_t i = 0; i < iNombre(); i++)
            for (int32_t j = i + 1; j < iNombre();) {
                cMotCle *a = pMotCle(i), *b = pMotCle(j);
                if (a->bSauf == b->bSauf && std::strcmp(a->pszCle(), b->pszCle()) == 0) {
                    iSupprime(j);
                    bRetrait = 1;
                } else {
                    j++;
                }
            }
    }
}

void cMotifRecherche::DonneSurbrillances() {
    size_t uCycle = 0;
    for (int32_t i = 0, n = iNombre(); i < n; i++) {
        cMotCle *pMot = pMotCle(i);
        // Except keywords get no highlight and do not advance the cycle: normal, except, normal
        // get the first flag, 0 and the second flag.
        if (pMot->bSauf) {
            pMot->iSurbrillance = 0;
        } else {
            pMot->iSurbrillance = auSurbrillances[uCycle];
            uCycle = (uCycle + 1) % (sizeof auSurbrillances / sizeof auSurbrillances[0]);
        }
    }
}

int cMotifRecherche::iTeste(eTest eGenre, const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules,
                            int32_t *aiResultats) {
    const unsigned char *pucTable = pucTablePliage(iModePliage);
    // Without a table for the mode, or without a text, the text is passed on unfolded.
    if (!pucTable || !pszCherche) return iTesteTextePlie(eGenre, pszCherche, pszAffiche, pCellules, aiResultats);
    // A verse text longer than the working buffer is folded into a buffer of its
    // own, so that it is searched whole.
    size_t uLongueur = std::strlen(pszCherche);
    char *pszPlie = szTamponVerset;
    char *pszTas = nullptr;
    if (uLongueur >= TAILLE_TAMPON_VERSET) {
        pszTas = static_cast<char *>(std::malloc(uLongueur + 1));
        if (!pszTas) {
            // Without memory the verse fails: no keyword holds.
            if (aiResultats)
                for (int32_t i = 0, n = iNombre(); i < n; i++) aiResultats[i] = 0;
            return 0;
        }
        pszPlie = pszTas;
    }
    for (size_t i = 0; i < uLongueur; i++)
        pszPlie[i] = static_cast<char>(pucTable[static_cast<unsigned char>(pszCherche[i])]);
    pszPlie[uLongueur] = '\0';
    int iResultat = iTesteTextePlie(eGenre, pszPlie, pszAffiche, pCellules, aiResultats);
    std::free(pszTas);
    return iResultat;
}

int cMotifRecherche::iTesteTextePlie(eTest eGenre, const char *pszPlie, const char *pszAffiche,
                                     cProprietesChaine *pCellules, int32_t *aiResultats) {
    const int bToutes = eGenre == COMPTE_OCCURRENCES || eGenre == COMPTE_PAR_MOT;
    const int bArretSurEchec = eGenre == TESTE_PREMIERES || eGenre == COMPTE_OCCURRENCES;
    int iTotal = 0, bSatisfait = 0, bArret = 0;
    // -1 so that, in ordered logic, the first keyword starts its search at 0.
    int32_t iPremierePrecedente = -1;
    for (int32_t i = 0, n = iNombre(); i < n; i++) {
        if (bArret) {
            if (aiResultats) aiResultats[i] = 0;
            continue;
        }
        cMotCle *pMot = pMotCle(i);
        if (bLogiqueOrdonnee) {
            // Each keyword starts at least one byte after the first occurrence of
            // the one before it (or at 0 when that one was not found).
            pMot->iPremiere = -1;
            pMot->iDepart = iPremierePrecedente + 1;
        }
        int r = bToutes ? pMot->iChercheToutes(pszPlie, pszAffiche, pCellules)
                        : pMot->iCherchePremiere(pszPlie, pszAffiche, pCellules);
        if (bLogiqueOrdonnee) iPremierePrecedente = pMot->iPremiere;
        // TESTE_PRESENCES stores 1 for any nonzero result, including the -1 of an absent except
        // keyword.
        if (aiResultats) aiResultats[i] = eGenre == TESTE_PRESENCES ? r != 0 : r;
        // An except keyword adds nothing: it gives -1 when absent and 0 when found.
        if (r > 0) iTotal += r;
        if (r != 0) bSatisfait = 1;
        if (bLogiqueET) {
            // Under ET, a keyword that fails ends the verse at once only in TESTE_PREMIERES and
            // COMPTE_OCCURRENCES; the other two go on so each keyword gets its result.
            if (r == 0 && bArretSurEchec) return 0;
        } else if (r != 0 && !bToutesOccurrences) {
            // Under OU, the first keyword that holds ends the search unless every occurrence is
            // wanted; the keywords after it are given 0.
            bArret = 1;
        }
    }
    if (eGenre == COMPTE_PAR_MOT) return 0;
    if (!bLogiqueET) {
        if (!bSatisfait) return 0;
        if (eGenre == TESTE_PRESENCES) return -1;
    }
    // Example: OU with "ab" found once and "-cd" absent gives iTotal 1 and returns 1; with only
    // "-cd" absent, iTotal is 0 and -1 is returned.
    return iTotal ? iTotal : -1;
}

// A bare substring search: no word-start or word-end rule and no iDepart apply, so a keyword can
// be present here and still not be accepted by its own search; callers draw conclusions only from
// absence.
int cMotifRecherche::bMotPresent(cMotCle *pMot, const char *pszPlie, size_t uLongueur) {
    // An empty keyword is never found.
    return pMot->iLongueurMot > 0 &&
           pszTrouveSousChaine(pszPlie, uLongueur, pMot->pszCle(), static_cast<size_t>(pMot->iLongueurMot)) != nullptr;
}

int cMotifRecherche::bASauf() {
    for (int32_t i = 0, n = iNombre(); i < n; i++)
        if (pMotCle(i)->bSauf) return 1;
    return 0;
}

int cMotifRecherche::bEchecCertain(const char *pszPlie, size_t uLongueur) {
    // ET fails as soon as one normal keyword is missing; OU fails only when every
    // keyword is a missing normal keyword (an absent except keyword satisfies it).
    for (int32_t i = 0, n = iNombre(); i < n; i++) {
        cMotCle *pMot = pMotCle(i);
        if (bLogiqueET) {
            if (!pMot->bSauf && !bMotPresent(pMot, pszPlie, uLongueur)) return 1;
        } else if (pMot->bSauf || bMotPresent(pMot, pszPlie, uLongueur)) {
            return 0;
        }
    }
    // Reached under ET when every normal keyword is present (0), under OU when every keyword is a
    // missing normal one (1).
    return !bLogiqueET;
}

int cMotifRecherche::bToutNulCertain(const char *pszPlie, size_t uLongueur) {
    for (int32_t i = 0, n = iNombre(); i < n; i++) {
        cMotCle *pMot = pMotCle(i);
        // An except keyword would write -1 when absent, so any except keyword rules out an
        // all-zero result.
        if (pMot->bSauf || bMotPresent(pMot, pszPlie, uLongueur)) return 0;
    }
    return 1;
}

void cMotifRecherche::Dessine(cContexteDessin *pContexte, int32_t dx, int32_t dy) {
    if (!pContexte) return;
    // x moves right by each piece's width; a zero or negative width leaves it where it is.
    int32_t x = iX + dx;
    const int32_t y = iY + dy;
    auto Morceau = [&](const char *pszTexte, uint32_t uDrapeaux) {
        sCouleurs couleurs = CouleursSurbrillance(uDrapeaux);
        pContexte->FixeCouleurs(couleurs.uTexte, couleurs.uFond);
        int32_t iLargeur = iEcritTexteAffiche(pContexte, x, y, pszTexte, static_cast<int32_t>(std::strlen(pszTexte)));
        if (iLargeur > 0) x += iLargeur;
    };
    for (int32_t i = 0, n = iNombre(); i < n; i++) {
        cMotCle *pMot = pMotCle(i);
        if (pMot->bSauf) Morceau("-", 0);
        // The typed form is drawn when there is one, otherwise the folded text.
        Morceau(pMot->pszSaisi ? pMot->pszSaisi : pMot->pszTexte(), pMot->iSurbrillance);
        Morceau(" ", 0);
    }
}

void cMotifRecherche::Ecrit(std::FILE *pFichier) {
    if (!pFichier) return;
    for (int32_t i = 0, n = iNombre(); i < n; i++) {
        cMotCle *pMot = pMotCle(i);
        const char *pszMot = pMot->pszSaisi ? pMot->pszSaisi : pMot->pszTexte();
        // Room for the keyword, a leading '-' and the terminating NUL.
        char *pszImprime = static_cast<char *>(std::malloc(std::strlen(pszMot) + 2));
        // A keyword whose buffer cannot be allocated is left out of the line.
        if (!pszImprime) continue;
        pszImprime[0] = '\0';
        std::fputs(pMot->pszConcateneA(pszImprime), pFichier);
        std::fputs(" ", pFichier);
        std::free(pszImprime);
    }
    std::fputs("\n", pFichier);
}
