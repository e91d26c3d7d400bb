#include "search/recherche.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/listeobjets.h"
#include "foundation/systeme.h"
#include "search/motcle.h"
#include "search/motifrecherche.h"
#include "search/occurrencesbloc.h"
#include "search/resultats.h"
#include "search/souschaine.h"
#include "search/stats.h"
#include "search/tables.h"
#include "settings/listeparametres.h"
#include "settings/parametrebool.h"

namespace {
const char *const TITRE_ERREUR_RECHERCHE = "ERREUR INTERNE RECHERCHE";
// Shorter lists (the verses of a result) are folded verse by verse at each search.
const int32_t NOMBRE_MIN_VERSETS_GARDES = 1000;

const char *pszTexte(cTexteEnrichi *pTexte) {
    const char *psz = pTexte ? pTexte->pszTexte() : nullptr;
    return psz ? psz : "";
}

int bArgumentsValides(cListeObjets *pVersets, cMotifRecherche *pMotif) {
    if (!pVersets) iBoiteMessage("Pas de verset.", TITRE_ERREUR_RECHERCHE, BOITE_OK);
    if (!pMotif) iBoiteMessage("Pas de motif de recherche.", TITRE_ERREUR_RECHERCHE, BOITE_OK);
    return pVersets && pMotif;
}

// Tests one verse without marking it: a result makes the highlights of the
// verses it shows when they are drawn. pszPlie is its searched text already
// folded, or null to let the pattern fold it.
int iTesteVerset(cReference *pVerset, const char *pszPlie, cMotifRecherche *pMotif, cMotifRecherche::eTest eGenre,
                 int32_t *aiLigne) {
    const char *pszAffiche = pszTexte(pVerset->pTexte());
    if (pszPlie) return pMotif->iTesteTextePlie(eGenre, pszPlie, pszAffiche, nullptr, aiLigne);
    const char *pszCherche = pMotif->bIgnorePonctuation ? pszTexte(pVerset->pTexteSansPonctuation()) : pszAffiche;
    if (eGenre == cMotifRecherche::COMPTE_PAR_MOT) return pMotif->iCompteParMot(pszCherche, pszAffiche, nullptr, aiLigne);
    return pMotif->iCompteOccurrences(pszCherche, pszAffiche, nullptr);
}

// Appends the verses kept to a result set. Every block of the list but the
// last is full, so appending to the last block appends to the list; it is
// remembered instead of being walked to for each verse.
class cAjoutResultats {
public:
    explicit cAjoutResultats(cResultats *pResultats) : pDernierBloc(pResultats) {}

    void Retient(cReference *pVerset) {
        while (pDernierBloc->pSuite) pDernierBloc = pDernierBloc->pSuite;
        pDernierBloc->iAjoute(pVerset);
    }

private:
    cListeObjets *pDernierBloc;
};

// Marks the verses whose folded text holds the word somewhere.
void MarqueVersetsContenant(const char *pszBloc, const uint32_t *puDebuts, int32_t iNombre, const char *pszMot,
                            size_t m, unsigned char *pucMarques) {
    if (m == 0) return;
    const size_t uTotal = puDebuts[iNombre];
    size_t uPosition = 0;
    int32_t v = 0;
    while (uPosition < uTotal) {
        const char *f = pszTrouveSousChaine(pszBloc + uPosition, uTotal - uPosition, pszMot, m);
        if (!f) break;
        const uint32_t uTrouve = static_cast<uint32_t>(f - pszBloc);
        if (uTrouve >= puDebuts[v + 1]) {
            // The verse holding it: the last one that starts at or before it.
            int32_t iBas = v + 1, iHaut = iNombre - 1;
            while (iBas < iHaut) {
                int32_t iMilieu = iBas + (iHaut - iBas + 1) / 2;
                if (puDebuts[iMilieu] <= uTrouve)
                    iBas = iMilieu;
                else
                    iHaut = iMilieu - 1;
            }
            v = iBas;
        }
        pucMarques[v] = 1;
        uPosition = puDebuts[v + 1];  // one occurrence is enough to mark a verse
    }
}
}  // namespace

// Walks the verses of a list in order and gives, for each, its searched text
// folded with the pattern's mode and whether testing it can change anything:
// a verse that is not a candidate surely fails (plain run) or surely gives a
// row of zeros (range run), and its test is skipped.
class cParcoursVersets {
public:
    cParcoursVersets(cRecherche &moteurVoulu, cListeObjets *pVersets, cMotifRecherche *pMotifVoulu, int bParMotVoulu)
        : pVerset(nullptr), pszPlie(nullptr), bCandidat(0), moteur(moteurVoulu), pMotif(pMotifVoulu),
          bParMot(bParMotVoulu), lecture(pMotifVoulu->iModePliage, pMotifVoulu->bIgnorePonctuation), pTextes(nullptr),
          pszBloc(nullptr), bMarquesExactes(0), i(-1), pBloc(pVersets), j(-1) {
        pTextes = moteur.pTextes(pVersets);
        if (pTextes) pszBloc = pTextes->pszBloc(pMotif->iModePliage, pMotif->bIgnorePonctuation);
        if (!pszBloc || !bMarqueCandidats()) pTextes = nullptr;
    }

    int bSuivant() { return pTextes ? bSuivantGarde() : bSuivantDirect(); }

    cReference *pVerset;
    const char *pszPlie;
    int bCandidat;

private:
    // Marks the verses that hold at least one of the keywords that a verse
    // must hold to give anything: the longest normal keyword with the ET logic
    // of the plain run; any normal keyword otherwise. An except keyword there
    // makes every verse a candidate.
    int bMarqueCandidats() {
        const int32_t n = pTextes->iNombre;
        if (moteur.iTailleMarques < n) {
            unsigned char *pucNouvelles = static_cast<unsigned char *>(std::realloc(moteur.pucMarques, n));
            if (!pucNouvelles) return 0;
            moteur.pucMarques = pucNouvelles;
            moteur.iTailleMarques = n;
        }
        unsigned char *pucMarques = moteur.pucMarques;
        const uint32_t *puDebuts = pTextes->puDebuts(pMotif->bIgnorePonctuation);
        const int32_t K = pMotif->iNombre();
        cMotCle *pPlusLong = nullptr;
        int bTous = 0;
        if (pMotif->bLogiqueToutes() && !bParMot) {
            for (int32_t k = 0; k < K; k++) {
                cMotCle *pMot = pMotif->pMotCle(k);
                if (!pMot->bSauf && (!pPlusLong || pMot->iLongueurMot > pPlusLong->iLongueurMot)) pPlusLong = pMot;
            }
            bTous = pPlusLong == nullptr;
        } else {
            bTous = pMotif->bASauf();
        }
        std::memset(pucMarques, bTous ? 1 : 0, static_cast<size_t>(n));
        if (bTous) return 1;
        // The marks alone decide when they looked for every keyword that counts:
        // the only keyword of an ET pattern, or any keyword without except ones.
        bMarquesExactes = !pPlusLong || K == 1;
        for (int32_t k = 0; k < K; k++) {
            cMotCle *pMot = pMotif->pMotCle(k);
            if (pPlusLong && pMot != pPlusLong) continue;
            MarqueVersetsContenant(pszBloc, puDebuts, n, pMot->pszCle(), static_cast<size_t>(pMot->iLongueurMot),
                                   pucMarques);
        }
        return 1;
    }

    int bSuivantGarde() {
        if (++i >= pTextes->iNombre) return 0;
        pVerset = pTextes->pVerset(i);
        bCandidat = moteur.pucMarques[i];
        if (bCandidat) {
            const uint32_t *puDebuts = pTextes->puDebuts(pMotif->bIgnorePonctuation);
            pszPlie = pszBloc + puDebuts[i];
            if (!bMarquesExactes) bCandidat = !bCertain(pszPlie, puDebuts[i + 1] - puDebuts[i] - 1);
        }
        return 1;
    }

    int bSuivantDirect() {
        for (;;) {
            while (pBloc && ++j >= pBloc->iNombreBloc) {
                pBloc = pBloc->pSuite;
                j = -1;
            }
            if (!pBloc) return 0;
            cObjet *pObjet = pBloc->ppListe[j];
            if (pObjet && pObjet->iType() == TYPE_REFERENCE) break;
        }
        pVerset = static_cast<cReference *>(pBloc->ppListe[j]);
        // The searched text, folded and without punctuation as the pattern asks.
        const char *pszAffiche = pszTexte(pVerset->pTexte());
        size_t uLongueur = std::strlen(pszAffiche);
        pszPlie = pszAffiche;
        if (lecture.bTransforme()) {
            char *pszTampon = moteur.pszTamponPliage(uLongueur + 1);
            if (!pszTampon) {
                // Without memory the pattern folds the verse itself.
                pszPlie = nullptr;
                bCandidat = 1;
                return 1;
            }
            uLongueur = lecture.uCopie(pszTampon, pszAffiche, uLongueur);
            pszPlie = pszTampon;
        }
        bCandidat = !bCertain(pszPlie, uLongueur);
        return 1;
    }

    int bCertain(const char *psz, size_t uLongueur) {
        return bParMot ? pMotif->bToutNulCertain(psz, uLongueur) : pMotif->bEchecCertain(psz, uLongueur);
    }

    cRecherche &moteur;
    cMotifRecherche *pMotif;
    const int bParMot;
    const cLecturePliee lecture;
    cTextesPlies *pTextes;
    const char *pszBloc;
    int bMarquesExactes;
    int32_t i;
    cListeObjets *pBloc;
    int32_t j;
};

cRecherche::cRecherche()
    : pOptions(new (std::nothrow) cListeParametres()),
      bGardeTextes(1),
      auUsage{},
      uHorloge(0),
      pucMarques(nullptr),
      iTailleMarques(0),
      pszTampon(nullptr),
      uTailleTampon(0) {
    if (!pOptions) return;
    for (cParametre *pParametre : {static_cast<cParametre *>(new (std::nothrow) cParametreBOOL(KVX_CLE_AVEC_PLAGE, 0, 0, 0)),
                                   static_cast<cParametre *>(new (std::nothrow) cParametreLongInt(
                                       KVX_CLE_ETENDUE_PLAGE, 0, 1, 31226, 2, 2))})
        if (pParametre && pOptions->AjouteParametre(pParametre) != 0) delete pParametre;
    pOptions->LitTout();
}

cRecherche::~cRecherche() {
    if (pOptions) pOptions->EcritTout();
    delete pOptions;
    std::free(pucMarques);
    std::free(pszTampon);
}

char *cRecherche::pszTamponPliage(size_t uLongueur) {
    if (uLongueur > uTailleTampon) {
        size_t uTaille = uLongueur < 4096 ? 4096 : uLongueur;
        char *pszNouveau = static_cast<char *>(std::realloc(pszTampon, uTaille));
        if (!pszNouveau) return nullptr;
        pszTampon = pszNouveau;
        uTailleTampon = uTaille;
    }
    return pszTampon;
}

cTextesPlies *cRecherche::pTextes(cListeObjets *pVersets) {
    if (!bGardeTextes || !pVersets || pVersets->iType() == TYPE_RESULTATS ||
        pVersets->iNombre() < NOMBRE_MIN_VERSETS_GARDES)
        return nullptr;
    uHorloge++;
    int iMoinsUtilise = 0;
    for (int k = 0; k < NOMBRE_LISTES_GARDEES; k++) {
        if (aTextes[k].pListe == pVersets) {
            if (aTextes[k].bCorrespond(pVersets)) {
                auUsage[k] = uHorloge;
                return &aTextes[k];
            }
            iMoinsUtilise = k;  // the same list changed: its texts are made again
            break;
        }
        if (auUsage[k] < auUsage[iMoinsUtilise]) iMoinsUtilise = k;
    }
    if (aTextes[iMoinsUtilise].iEnregistre(pVersets) != 0) return nullptr;
    auUsage[iMoinsUtilise] = uHorloge;
    return &aTextes[iMoinsUtilise];
}

void cRecherche::OublieTextes(cListeObjets *pVersets) {
    for (int k = 0; k < NOMBRE_LISTES_GARDEES; k++)
        if (!pVersets || aTextes[k].pListe == pVersets) {
            aTextes[k].iEnregistre(nullptr);
            auUsage[k] = 0;
        }
}

size_t cRecherche::uMemoireTextes() const {
    size_t uTotal = 0;
    for (int k = 0; k < NOMBRE_LISTES_GARDEES; k++) uTotal += aTextes[k].uMemoire();
    return uTotal;
}

int cRecherche::bChercheUnMot(cListeObjets *pVersets, cMotifRecherche *pMotif, int bDecocher, cResultats *pResultats) {
    cMotCle *pMot = pMotif->iNombre() == 1 ? pMotif->pMotCle(0) : nullptr;
    if (!pMot || pMot->bSauf || pMot->iLongueurMot <= 0) return 0;
    cTextesPlies *pListe = pTextes(pVersets);
    const char *pszBloc = pListe ? pListe->pszBloc(pMotif->iModePliage, pMotif->bIgnorePonctuation) : nullptr;
    if (!pszBloc) return 0;
    const int bSansPonctuation = pMotif->bIgnorePonctuation;
    cOccurrencesBloc occurrences(pszBloc, pListe->puDebuts(bSansPonctuation), pListe->iNombre,
                                 bSansPonctuation ? pListe->puCoupes() : nullptr, pListe->uNombreCoupes(), *pMot);
    cAjoutResultats ajout(pResultats);
    int iTotal = 0;
    int32_t iVerset = 0, iOccurrences = 0;
    while (occurrences.bSuivant(iVerset, iOccurrences)) {
        ajout.Retient(pListe->pVerset(iVerset));
        iTotal += iOccurrences;
    }
    pResultats->pStats->iNombreOccurrences = iTotal;
    if (bDecocher)
        for (int32_t i = 0; i < pListe->iNombre; i++) pListe->pVerset(i)->bCoche = 0;
    return 1;
}

cResultats *cRecherche::pCherche(cListeObjets *pVersets, cMotifRecherche *pMotif, int bDecocher) {
    if (!bArgumentsValides(pVersets, pMotif)) return nullptr;
    cResultats *pResultats = new (std::nothrow) cResultats(pMotif);
    if (!pResultats || !pResultats->bValide()) {
        delete pResultats;
        return nullptr;
    }
    if (bChercheUnMot(pVersets, pMotif, bDecocher, pResultats)) return pResultats;
    cAjoutResultats ajout(pResultats);
    int iTotal = 0;
    cParcoursVersets parcours(*this, pVersets, pMotif, 0);
    while (parcours.bSuivant()) {
        cReference *pVerset = parcours.pVerset;
        if (bDecocher) pVerset->bCoche = 0;
        if (!parcours.bCandidat) continue;
        int r = iTesteVerset(pVerset, parcours.pszPlie, pMotif, cMotifRecherche::COMPTE_OCCURRENCES, nullptr);
        if (r > 0) iTotal += r;
        if (r != 0) ajout.Retient(pVerset);
    }
    pResultats->pStats->iNombreOccurrences = iTotal;
    return pResultats;
}

cResultats *cRecherche::pChercheSurPlage(cListeObjets *pVersets, cMotifRecherche *pMotif, int bDecocher, int32_t n) {
    if (n <= 0 || !bArgumentsValides(pVersets, pMotif)) return nullptr;
    const int32_t iNombreVersets = pVersets->iNombre();
    if (iNombreVersets < n) n = iNombreVersets;
    const int32_t K = pMotif->iNombre();
    const size_t uPlaces = static_cast<size_t>(n > 0 ? n : 1);
    const size_t uColonnes = static_cast<size_t>(K > 0 ? K : 1);

    // The window: a ring of n verses with one row of K counts each, and the sums
    // of its columns.
    cReference **apFenetre = static_cast<cReference **>(std::malloc(sizeof(cReference *) * uPlaces));
    int32_t *aiLignes = static_cast<int32_t *>(std::malloc(sizeof(int32_t) * uPlaces * uColonnes));
    int64_t *aliSommes = static_cast<int64_t *>(std::calloc(uColonnes, sizeof(int64_t)));
    cResultats *pResultats = nullptr;
    if (apFenetre && aiLignes && aliSommes) pResultats = new (std::nothrow) cResultats(pMotif);
    if (!pResultats || !pResultats->bValide()) {
        delete pResultats;
        std::free(apFenetre);
        std::free(aiLignes);
        std::free(aliSommes);
        return nullptr;
    }

    pResultats->bSurPlage = 1;
    cAjoutResultats ajout(pResultats);
    int iTotal = 0;
    int32_t iPremier = 0, w = 0;
    cParcoursVersets parcours(*this, pVersets, pMotif, 1);
    while (parcours.bSuivant()) {
        cReference *pVerset = parcours.pVerset;
        if (bDecocher) pVerset->bCoche = 0;
        const int32_t iPlace = (iPremier + w) % n;
        int32_t *aiLigne = aiLignes + static_cast<size_t>(iPlace) * uColonnes;
        apFenetre[iPlace] = pVerset;
        w++;
        if (parcours.bCandidat) {
            iTesteVerset(pVerset, parcours.pszPlie, pMotif, cMotifRecherche::COMPTE_PAR_MOT, aiLigne);
        } else {
            // Surely nothing found: a row of zeros.
            for (int32_t k = 0; k < K; k++) aiLigne[k] = 0;
        }
        int bManquant = 0;
        for (int32_t k = 0; k < K; k++) {
            aliSommes[k] += aiLigne[k];
            if (aliSommes[k] == 0) bManquant = 1;
        }
        if (bManquant) {
            if (w == n) {
                // The oldest verse leaves the full window.
                const int32_t *aiSortante = aiLignes + static_cast<size_t>(iPremier) * uColonnes;
                for (int32_t k = 0; k < K; k++) aliSommes[k] -= aiSortante[k];
                iPremier = (iPremier + 1) % n;
                w--;
            }
            continue;
        }
        // Every keyword occurs in the window: its verses that hold something are kept.
        for (int32_t r = 0; r < w; r++) {
            const int32_t iRang = (iPremier + r) % n;
            const int32_t *aiRang = aiLignes + static_cast<size_t>(iRang) * uColonnes;
            int s = 0;
            for (int32_t k = 0; k < K; k++) s += aiRang[k];
            if (s != 0) {
                ajout.Retient(apFenetre[iRang]);
                iTotal += s;
            }
        }
        iPremier = 0;
        w = 0;
        for (int32_t k = 0; k < K; k++) aliSommes[k] = 0;
    }
    std::free(apFenetre);
    std::free(aiLignes);
    std::free(aliSommes);
    pResultats->pStats->iNombreOccurrences = iTotal;
    return pResultats;
}
