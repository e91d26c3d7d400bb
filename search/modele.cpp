/*
 * Holds the program's search state: the catalogue of Bibles and the chosen one, the navigation
 * list of shown results, the search settings and the history, all persisted in the preference
 * store. Searches go through pCherche, which builds a pattern from the settings, picks the scope
 * and calls the engine. Lance and iLanceBible show the result through pAfficheDe, while the count
 * functions delete it. Bibles load on demand through pBibleChargee, which stamps each use.
 * LibereBiblesInutilisees and LibereBibleLue release loaded Bibles that the current choice, the
 * navigation list and the check marks no longer hold, after the engine drops its copies.
 */
#include "search/modele.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "bible/fichierbible.h"
#include "bible/labible.h"
#include "bible/listebibles.h"
#include "bible/refusbibles.h"
#include "display/action.h"
#include "display/contextelargeurfixe.h"
#include "display/couleurssurbrillance.h"
#include "display/miseenpage.h"
#include "display/reference.h"
#include "display/vueresultats.h"
#include "foundation/systeme.h"
#include "search/motcle.h"
#include "search/motifrecherche.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "settings/listeparametres.h"
#include "settings/magasin.h"
#include "settings/optionsmodele.h"

char szVersionProgramme[12];

namespace {

const int32_t LONGUEUR_HISTORIQUE = 1000;
// Largest verse number accepted when reading the stored position; a greater value resets the verse
// to -1.
const int32_t VERSET_MAX = 175;

// Stored names of the model's own settings.
const char *const pszSource = "Source";
const char *const pszIgnorerCasse = "Ignorer la casse";
const char *const pszIgnorerAccents = "Ignorer les accents";
const char *const pszMoinsEgalSauf = "MoinsÉgalSauf";
const char *const pszDebutsDeMots = "Alignement aux débuts de mots";
const char *const pszFinsDeMots = "Alignement aux fins de mots";
const char *const pszCaracteresSpeciaux = "Ignorer les caractères spéciaux";
const char *const pszDansLOrdre = "Rechercher les mots clés dans l'ordre";
const char *const pszMotifComme = "Motif comme";
const char *const pszETLogique = "ET Logique";
const char *const pszLivre = "Livre";
const char *const pszChapitre = "Chapitre";
const char *const pszVerset = "Verset";

template <class T> void LitEntier(const char *pszNom, T &valeur) {
    // Starts from the current value, so a name missing from the store, or a failed read, leaves
    // the field unchanged.
    int32_t iLu = valeur;
    if (MagasinPreferences().LitEntier(pszNom, &iLu) == 0) valeur = static_cast<T>(iLu);
}

// The two flags pick one of four pattern classes: ET with order, ET without, OU with order, OU
// without.
cMotifRecherche *pNouveauMotif(int bET, int bOrdre) {
    if (bET && bOrdre) return new (std::nothrow) cMotifRechercheETOrdonne();
    if (bET) return new (std::nothrow) cMotifRechercheETNonordonne();
    if (bOrdre) return new (std::nothrow) cMotifRechercheOUOrdonne();
    return new (std::nothrow) cMotifRechercheOUNonordonne();
}

cListeBibles *pCatalogueDuDossier(const char *pszDossier) {
    cListeBibles *pCatalogue = new (std::nothrow) cListeBibles();
    if (pCatalogue) iChercheBibles(pCatalogue, pszDossier, 1);
    return pCatalogue;
}

void AjouteRefus(cListeBibles &bibles, const cFichierBible &fichier) {
    cChaine *pMessage = new (std::nothrow) cChaine(fichier.sMessageRefus().c_str());
    // The list takes the message on success; on refusal the message is freed here.
    if (pMessage && bibles.Refus.iAjoute(pMessage) != 0) delete pMessage;
}

int bVersetCoche(cLaBible &bible) {
    // Any checked verse keeps a Bible loaded, since the check marks are held in its verses.
    for (int32_t k = 0, n = bible.iNombre(); k < n; k++)
        if (bible.pVerset(k)->bCoche) return 1;
    return 0;
}

}  // namespace

// Delegates with a catalogue built from the folder; a failed allocation leaves pBibles null.
cModele::cModele(const char *pszDossier) : cModele(pCatalogueDuDossier(pszDossier)) {}

cModele::cModele(cListeBibles *pCatalogue)
    : pOptions(new (std::nothrow) cOptionsModele()),
      pHistorique(nullptr),
      pActionCourante(nullptr),
      pVersets(nullptr),
      iDialogueX(0),
      iDialogueY(0),
      pNavigation(nullptr),
      iBible(-1),
      uUsages(0),
      pVue(nullptr) {
    // Installed as the copy source first; the destructor removes it only if it is still the one
    // installed.
    pInstalleSourceCopie(this);
    szExpression[0] = '\0';
    iSource = 0;
    iModePliage = 0;
    iIgnoreCasse = 1;
    iIgnoreAccents = 0;
    bMoinsEgalSauf = 1;
    bDebutsDeMots = 1;
    bFinsDeMots = 0;
    bIgnoreCaracteresSpeciaux = 1;
    iMotifComme = 1;
    bETLogique = 1;
    bDansLOrdre = 0;
    iLivre = iChapitre = iVerset = -1;
    // Copied into a 12-byte global, so a longer version string is truncated.
    std::snprintf(szVersionProgramme, sizeof szVersionProgramme, "%s", ServicesSysteme().pszVersionProgramme());

    pBibles = pCatalogue;
    pNavigation = new (std::nothrow) cListeActions();
    // No result refers to an entry yet: one that cannot be loaded leaves.
    while (pBibles && pBibles->iNombre() > 0) {
        const int32_t i = iBibleInitiale(pBibles);
        cFichierBible *pFichier = pBibles->pFichier(i);
        if (pFichier->iChargeBible() == 0) {
            bChoisitBible(i);
            break;
        }
        AjouteRefus(*pBibles, *pFichier);
        pBibles->iRetire(i);
        delete pFichier;
    }

    // The history is created before LitReglages so that its entries are read along with the
    // settings.
    pHistorique = new (std::nothrow) cHistorique(LONGUEUR_HISTORIQUE);
    LitReglages();
}

cModele::~cModele() {
    // No other model takes over: a model left installed could be gone already.
    if (pSourceCopieInstallee() == this) pInstalleSourceCopie(nullptr);
    delete pNavigation;
    pNavigation = nullptr;
    pActionCourante = nullptr;
    // Sauve writes only fields, the history and the options, so it can run after the navigation
    // list is gone, but it must come before the history is deleted.
    Sauve();
    delete pHistorique;
    pHistorique = nullptr;
    // The engine keeps folded copies of the verse texts it searched.
    Moteur.OublieTextes(nullptr);
    delete pBibles;
    pBibles = nullptr;
    pVersets = nullptr;
    // Bibles displaced by bAjouteBible belong to the model and are freed only here.
    for (cLaBible *pBible : apBiblesRemplacees) delete pBible;
    apBiblesRemplacees.clear();
    delete pOptions;
    pOptions = nullptr;
}

void cModele::LitReglages() {
    LitEntier(pszSource, iSource);
    LitEntier(pszIgnorerCasse, iIgnoreCasse);
    LitEntier(pszIgnorerAccents, iIgnoreAccents);
    LitEntier(pszMoinsEgalSauf, bMoinsEgalSauf);
    LitEntier(pszDebutsDeMots, bDebutsDeMots);
    LitEntier(pszFinsDeMots, bFinsDeMots);
    LitEntier(pszCaracteresSpeciaux, bIgnoreCaracteresSpeciaux);
    LitEntier(pszDansLOrdre, bDansLOrdre);
    LitEntier(pszMotifComme, iMotifComme);
    LitEntier(pszETLogique, bETLogique);
    // Wider than the 16-bit fields, so that an out-of-range stored value is
    // caught before it is cut.
    int32_t iLivreLu = iLivre, iChapitreLu = iChapitre, iVersetLu = iVerset;
    LitEntier(pszLivre, iLivreLu);
    LitEntier(pszChapitre, iChapitreLu);
    LitEntier(pszVerset, iVersetLu);
    // Stored values out of range fall back: the scope to the whole Bible, the kind to keywords.
    if (iSource != 0 && iSource != 1) iSource = 0;
    if (iMotifComme != 1 && iMotifComme != 2) iMotifComme = 1;
    if (pHistorique) pHistorique->LitHistorique();

    if (iLivreLu < -1 || iLivreLu >= NOMBRE_LIVRES) iLivreLu = -1;
    if (iChapitreLu < -1) {
        iChapitreLu = -1;
    } else if (iLivreLu >= 0) {
        int32_t n = pVersets ? pVersets->ausChapitresLivre[iLivreLu] : 0;
        // A chapter past the book's last one is clamped: for a book of 5 chapters, 9 becomes 4;
        // with no Bible loaded it becomes 0.
        if (iChapitreLu >= n) iChapitreLu = pVersets && n > 0 ? n - 1 : 0;
    }
    if (iVersetLu < -1 || iVersetLu > VERSET_MAX) iVersetLu = -1;
    iLivre = static_cast<int16_t>(iLivreLu);
    iChapitre = static_cast<int16_t>(iChapitreLu);
    iVerset = static_cast<int16_t>(iVersetLu);
    // A verse that the loaded Bible lacks for that book and chapter is cleared, as is any verse
    // when no Bible is loaded.
    if (iLivre >= 0 && iVerset >= 0 && !(pVersets && pVersets->bPassageValide(iLivre, iChapitre, iVerset)))
        iVerset = -1;

    if (pOptions) {
        pOptions->LitTout();
        // The stored highlight option is applied at once.
        AfficheSurbrillances(pOptions->liValeur(OPTION_AFFICHER_SURBRILLANCES) != 0);
    }
}

void cModele::Sauve() {
    cMagasinPreferences &magasin = MagasinPreferences();
    magasin.EcritEntier(pszSource, iSource);
    magasin.EcritEntier(pszIgnorerCasse, iIgnoreCasse);
    magasin.EcritEntier(pszIgnorerAccents, iIgnoreAccents);
    magasin.EcritEntier(pszMoinsEgalSauf, bMoinsEgalSauf);
    magasin.EcritEntier(pszDebutsDeMots, bDebutsDeMots);
    magasin.EcritEntier(pszFinsDeMots, bFinsDeMots);
    magasin.EcritEntier(pszCaracteresSpeciaux, bIgnoreCaracteresSpeciaux);
    magasin.EcritEntier(pszDansLOrdre, bDansLOrdre);
    magasin.EcritEntier(pszMotifComme, iMotifComme);
    magasin.EcritEntier(pszETLogique, bETLogique);
    if (pHistorique) pHistorique->EcritHistorique();
    magasin.EcritEntier(pszLivre, iLivre);
    magasin.EcritEntier(pszChapitre, iChapitre);
    magasin.EcritEntier(pszVerset, iVerset);
    if (pOptions) pOptions->EcritTout();
}

int cModele::bChoisitBible(int32_t i) {
    // Choosing the current Bible again returns 0 without reloading or releasing anything.
    if (!pBibles || i < 0 || i >= pBibles->iNombre() || i == iBible) return 0;
    cLaBible *pBible = pBibleChargee(i);
    if (!pBible) return 0;
    iBible = i;
    pVersets = pBible;
    // iBible is already set, so the newly current Bible is excluded from this trimming.
    LibereBiblesInutilisees(BIBLES_LIBRES_GARDEES);
    return 1;
}

cLaBible *cModele::pBibleChargee(int32_t i) {
    cFichierBible *pFichier = pBibles && i >= 0 && i < pBibles->iNombre() ? pBibles->pFichier(i) : nullptr;
    if (!pFichier) return nullptr;
    // Stamped before loading, so even a file that fails counts as used. LibereBiblesInutilisees
    // sorts on this stamp.
    pFichier->uDernierUsage = ++uUsages;
    // A file already refused is not retried and shows no message again.
    if (pFichier->pBible || pFichier->bRefusee()) return pFichier->pBible;
    if (pFichier->iChargeBible() != 0) {
        iBoiteMessage(pFichier->sMessageRefus().c_str(), pszTitreLectureBible());
        return nullptr;
    }
    return pFichier->pBible;
}

int cModele::bBibleDansLHistorique(int32_t i) {
    for (int32_t k = 0, n = pNavigation ? pNavigation->iNombre() : 0; k < n; k++) {
        cAction *pAction = static_cast<cAction *>(pNavigation->pObjet(k));
        // A Bible that a navigation entry refers to stays loaded, since pDeplace can make that
        // entry current again.
        if (pAction && pAction->iBible == i) return 1;
    }
    return 0;
}

void cModele::LibereBiblesInutilisees(int32_t iGardees) {
    if (!pBibles) return;
    std::vector<cFichierBible *> apLibres;
    for (int32_t i = 0, n = pBibles->iNombre(); i < n; i++) {
        cFichierBible *pFichier = pBibles->pFichier(i);
        if (i != iBible && pFichier && pFichier->pBible && !bBibleDansLHistorique(i)) apLibres.push_back(pFichier);
    }
    // Nothing is freed while the idle loaded Bibles number iGardees or fewer.
    if (static_cast<int32_t>(apLibres.size()) <= iGardees) return;
    // Used last first: the first iGardees stay, and only the others' check
    // marks are looked at: a change of Bible usually reads one Bible at most.
    std::sort(apLibres.begin(), apLibres.end(),
              [](const cFichierBible *a, const cFichierBible *b) { return a->uDernierUsage > b->uDernierUsage; });
    // A negative count keeps none of them.
    for (size_t k = static_cast<size_t>(iGardees < 0 ? 0 : iGardees); k < apLibres.size(); k++) {
        cFichierBible *pFichier = apLibres[k];
        // Checked verses keep a Bible loaded even past the kept count.
        if (bVersetCoche(*pFichier->pBible)) continue;
        // The engine keeps folded copies of the texts it searched.
        Moteur.OublieTextes(pFichier->pBible);
        pFichier->LibereBible();
    }
}

void cModele::LibereBibleLue(int32_t i) {
    cFichierBible *pFichier = pBibles && i >= 0 && i < pBibles->iNombre() ? pBibles->pFichier(i) : nullptr;
    // Same conditions as the bulk release, without the kept count: a Bible that is current, in the
    // navigation list or has a checked verse stays.
    if (i == iBible || !pFichier || !pFichier->pBible || bBibleDansLHistorique(i) || bVersetCoche(*pFichier->pBible))
        return;
    Moteur.OublieTextes(pFichier->pBible);
    pFichier->LibereBible();
}

int cModele::bAjouteBible(const char *pszFichier, const char *pszDossier) {
    if (!pBibles) return 0;
    int bSucces = 0;
    // bSucces reports whether the file could be read; the object exists even when it could not.
    auto *pNouvelle = new (std::nothrow) cFichierBible(pszFichier, &bSucces, pszDossier);
    if (!pNouvelle || !bSucces) {
        // Reading shows nothing itself: the refused file is told here, by name.
        if (pNouvelle) iBoiteMessage(pNouvelle->sMessageRefus().c_str(), pszTitreLectureBible());
        delete pNouvelle;
        return 0;
    }
    int32_t i = pBibles->iChercheFichier(pszFichier, 0);
    if (i >= 0) {
        // The same file name moves the new content into the existing entry, whose position shown
        // results refer to. The old Bible is kept until destruction.
        cLaBible *pAncienne = pBibles->pFichier(i)->pRemplaceBible(*pNouvelle);
        delete pNouvelle;
        if (pAncienne) apBiblesRemplacees.push_back(pAncienne);
        if (i == iBible) iBible = -1;  // chosen again below, with its new verses
    } else {
        i = pBibles->iNombre();
        // Appended while the menu has room (1301 to 1399): the sorted insertion would
        // move the Bibles that results already shown refer to by position.
        if (i >= 99 || pBibles->cListeObjetsTypes::iAjoute(pNouvelle) != 0) {
            delete pNouvelle;
            return 0;
        }
    }
    // Returns whether the new or replaced Bible became current; a replaced current Bible is chosen
    // again because iBible was reset.
    return bChoisitBible(i);
}

cNomsLivres *cModele::pNomsBible(int32_t i) { return pBibleChargee(i); }

cListeParametres *cModele::pOptionsCopie() { return pOptions ? &pOptions->OptionsPressePapiers : nullptr; }

// Names for copying come from the Bible of the shown result, which may differ from the current
// one.
cNomsLivres *cModele::pNomsCopie() { return pNomsBible(pActionCourante ? pActionCourante->iBible : iBible); }

int cModele::bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) {
    // The Bible menu commands map to catalogue positions, starting with position 0 for the first
    // command.
    if (uCommande >= COMMANDE_BIBLE_PREMIERE && uCommande <= COMMANDE_BIBLE_DERNIERE)
        return bChoisitBible(static_cast<int32_t>(uCommande - COMMANDE_BIBLE_PREMIERE));
    switch (uCommande) {
    case COMMANDE_DECOCHER_BIBLE:
        return pVersets ? pVersets->bTraiteCommande(uCommande, x, y, pRectangle) : 0;
    case COMMANDE_VERSETS_COCHES:
        if (!pVersets) return 0;
        pAffiche(pVersets->pVersetsCoches(), 1, 0);
        // The checked verses become the shown result, so the next search can take them as its
        // scope.
        iSource = 1;
        return 1;
    default:
        return pActionCourante ? pActionCourante->bTraiteCommande(uCommande, x, y, pRectangle) : 0;
    }
}

sPositionsDefilement cModele::PositionsVue() {
    return pVue ? pVue->PositionsDefilement() : sPositionsDefilement{0, 0};
}

void cModele::MetEnPage(cResultats *pResultats, int bAfficheOccurrences) {
    // A view lends its drawing context, which is given back after layout. Without a view a
    // fixed-width context is used, so layout works without a window.
    cContexteDessin *pContexte = pVue ? pVue->pPrendContexte() : nullptr;
    if (pContexte) {
        MiseEnPage(pResultats, pContexte, bAfficheOccurrences, iMotifComme);
        pVue->RendContexte(pContexte);
    } else {
        cContexteLargeurFixe contexte;
        MiseEnPage(pResultats, &contexte, bAfficheOccurrences, iMotifComme);
    }
}

cAction *cModele::pAffiche(cResultats *pResultats, int bEffaceSurbrillances, int bAfficheOccurrences) {
    return pAfficheDe(iBible, pResultats, bEffaceSurbrillances, bAfficheOccurrences);
}

cAction *cModele::pAfficheDe(int32_t iBibleResultat, cResultats *pResultats, int bEffaceSurbrillances,
                             int bAfficheOccurrences) {
    // Takes ownership of pResultats and deletes it when it cannot be shown.
    if (!pResultats || !pNavigation) {
        delete pResultats;
        return nullptr;
    }
    // The statistics line names the Bible, as its menu item does.
    cFichierBible *pFichier = pBibles && iBibleResultat >= 0 ? pBibles->pFichier(iBibleResultat) : nullptr;
    if (pResultats->pStats && pFichier && pFichier->pszTexte())
        std::snprintf(pResultats->pStats->szBible, sizeof pResultats->pStats->szBible, "%s", pFichier->pszTexte());
    cAction *pAction =
        pNavigation->pAjouteEnGardantPosition(pResultats, iBibleResultat, bEffaceSurbrillances, PositionsVue());
    // The navigation list's current entry becomes the model's current action, whether or not
    // adding succeeded.
    pActionCourante = pNavigation->pCourante();
    if (pAction) MetEnPage(pResultats, bAfficheOccurrences);
    return pAction;
}

cAction *cModele::pAffichePassage(int *piRaison) {
    int iRaison = PASSAGE_AFFICHE;
    cAction *pAction = nullptr;
    if (!pVersets) {
        iRaison = PASSAGE_SANS_BIBLE;
    } else {
        // Without options: no unchecking, and occurrences are shown.
        const int bDecoche = pOptions ? pOptions->liValeur(OPTION_DECOCHER_AVANT_CONSULTATION) : 0;
        const int bOccurrences = pOptions ? pOptions->liValeur(OPTION_AFFICHER_OCCURRENCES) : 1;
        cResultats *pPassage = pVersets->pPassage(iLivre, iChapitre, iVerset, bDecoche);
        // An empty passage is reported as absent. A null passage reaches pAffiche, which returns
        // null, so the reason becomes PASSAGE_MEMOIRE.
        if (pPassage && pPassage->iNombre() == 0) {
            delete pPassage;
            iRaison = PASSAGE_ABSENT;
        } else {
            if (pPassage && pPassage->pStats) DecritPassage(*pPassage->pStats, pPassage->pVerset(0));
            pAction = pAffiche(pPassage, 0, bOccurrences);
            // Showing a passage makes the shown verses the scope of the next search.
            if (pAction) iSource = 1;
            else iRaison = PASSAGE_MEMOIRE;
        }
    }
    if (piRaison) *piRaison = iRaison;
    return pAction;
}

void cModele::DecritPassage(cStats &stats, cReference *pPremier) {
    stats.szPassage[0] = '\0';
    if (!pPremier || !pVersets) return;
    const size_t uTaille = sizeof stats.szPassage;
    // The stored selection picks the form: without a chapter the book name, without a verse the
    // book and chapter such as "Book 3", otherwise a full reference.
    if (iChapitre < 0 || pPremier->iChapitre == 0) {
        // A whole book, or the only chapter of a book without chapters.
        const char *pszLivre = pVersets->pszNomLivre(pPremier->iLivre);
        std::snprintf(stats.szPassage, uTaille, "%s", pszLivre ? pszLivre : "");
    } else if (iVerset < 0) {
        const char *pszLivre = pPremier->pszNomLivre(*pVersets);
        std::snprintf(stats.szPassage, uTaille, "%s %d", pszLivre ? pszLivre : "", pPremier->iChapitre);
    } else {
        pPremier->pszTexteReference(*pVersets, stats.szPassage, uTaille);
    }
}

void cModele::ReconstruitStatistiques() {
    if (!pNavigation) return;
    cContexteDessin *pContexte = pVue ? pVue->pPrendContexte() : nullptr;
    // The fixed context is always built but used only when the view lends none.
    cContexteLargeurFixe contexteFixe;
    const int bOccurrences = pOptions ? pOptions->liValeur(OPTION_AFFICHER_OCCURRENCES) : 1;
    for (int32_t i = 0, n = pNavigation->iNombre(); i < n; i++) {
        cAction *pAction = static_cast<cAction *>(pNavigation->pObjet(i));
        if (pAction && pAction->pResultats && pAction->pResultats->pStats)
            pAction->pResultats->pStats->bConstruitLigne(pContexte ? pContexte : &contexteFixe, -1, bOccurrences, -1);
    }
    if (pContexte) pVue->RendContexte(pContexte);
}

sReglagesRecherche cModele::Reglages() {
    cListeParametres *pPlage = Moteur.pOptions;
    // The range flag and width come from the engine's options rather than model fields; both are 0
    // without those options.
    return sReglagesRecherche{iSource,
                              iModePliage,
                              bMoinsEgalSauf,
                              bDebutsDeMots,
                              bFinsDeMots,
                              bIgnoreCaracteresSpeciaux,
                              iMotifComme,
                              bETLogique,
                              bDansLOrdre,
                              pPlage ? pPlage->liValeur(KVX_CLE_AVEC_PLAGE) : 0,
                              pPlage ? pPlage->liValeur(KVX_CLE_ETENDUE_PLAGE) : 0};
}

void cModele::PrendReglages(const sReglagesRecherche &r) {
    iSource = r.iSource;
    // Case and accents are split from the mode bits: mode 3 sets both, and mode 2 sets accents
    // only, to 2 rather than 1.
    iIgnoreCasse = r.iModePliage & 1;
    iIgnoreAccents = r.iModePliage & 2;
    iModePliage = r.iModePliage;
    bMoinsEgalSauf = r.bMoinsEgalSauf;
    bDebutsDeMots = r.bDebutsDeMots;
    bFinsDeMots = r.bFinsDeMots;
    bIgnoreCaracteresSpeciaux = r.bIgnoreCaracteresSpeciaux;
    bETLogique = r.bETLogique;
    bDansLOrdre = r.bDansLOrdre;
    iMotifComme = r.iMotifComme;
    if (cListeParametres *pPlage = Moteur.pOptions) {
        // Written into the engine's options, where Reglages reads them back.
        pPlage->Modifie(KVX_CLE_AVEC_PLAGE, r.bAvecPlage);
        pPlage->Modifie(KVX_CLE_ETENDUE_PLAGE, r.iEtenduePlage);
    }
}

cListeObjets *cModele::pPortee(const sReglagesRecherche &reglages, int32_t *piBiblePortee) {
    // Searching the verses shown gives a result of the Bible they come from,
    // which need not be the one asked for.
    if (reglages.iSource == 1 && pActionCourante && pActionCourante->pResultats &&
        pActionCourante->pResultats->iNombre() > 0) {
        *piBiblePortee = pActionCourante->iBible;
        return pActionCourante->pResultats;
    }
    // Otherwise the whole Bible asked for, or null when it is not loaded.
    return pBibleEntiere(*piBiblePortee);
}

cLaBible *cModele::pBibleEntiere(int32_t i) {
    // The current Bible comes from pVersets. Another comes from its file only if already loaded,
    // since nothing here loads it.
    if (i == iBible) return pVersets;
    cFichierBible *pFichier = pBibles && i >= 0 ? pBibles->pFichier(i) : nullptr;
    return pFichier ? pFichier->pBible : nullptr;
}

cResultats *cModele::pCherche(const char *pszExpression, const sReglagesRecherche &r, int bDecocher,
                              int32_t *piBiblePortee, int *piCode) {
    // The code starts as LANCE_ALLOCATION, so a failed pattern allocation and a null engine result
    // both report it.
    cMotifRecherche *pMotif = pNouveauMotif(r.bETLogique, r.bDansLOrdre);
    *piCode = LANCE_ALLOCATION;
    if (!pMotif) return nullptr;
    int bToutes = pOptions ? pOptions->liValeur(OPTION_OU_TOUTES_OCCURRENCES) : 0;
    // A non-zero return means the expression holds nothing to search.
    if (pMotif->iInitialise(pszExpression, r.iModePliage, r.bMoinsEgalSauf, r.bDebutsDeMots, r.bFinsDeMots,
                            r.bIgnoreCaracteresSpeciaux, r.iMotifComme, r.bETLogique, bToutes, r.bDansLOrdre) != 0) {
        delete pMotif;
        *piCode = LANCE_MOTIF_VIDE;
        return nullptr;
    }
    cListeObjets *pListe = pPortee(r, piBiblePortee);
    if (!pListe) {
        delete pMotif;
        *piCode = LANCE_SANS_BIBLE;
        return nullptr;
    }
    if (!r.bDansLOrdre)
        for (int32_t i = 0, n = pMotif->iNombre(); i < n; i++)
            if (cMotCle *pMot = pMotif->pMotCle(i)) pMot->iDepart = 0;
    cResultats *pResultats = r.bAvecPlage ? Moteur.pChercheSurPlage(pListe, pMotif, bDecocher, r.iEtenduePlage)
                                          : Moteur.pCherche(pListe, pMotif, bDecocher);
    if (!pResultats) {
        delete pMotif;
        return nullptr;
    }
    // When the scope was the shown verses rather than the whole Bible, the statistics note how
    // many verses that scope held.
    if (pListe != pBibleEntiere(*piBiblePortee) && pResultats->pStats)
        pResultats->pStats->iNombreParmi = pListe->iNombre();
    *piCode = LANCE_FAIT;
    return pResultats;
}

// Searches the current Bible with the model's own expression and settings.
int cModele::Lance() { return iLanceDans(iBible, szExpression, Reglages()); }

int cModele::iLanceDans(int32_t iBibleCherchee, const char *pszExpression, const sReglagesRecherche &reglages) {
    int32_t iBiblePortee = iBibleCherchee;
    int iCode = LANCE_FAIT;
    cResultats *pResultats =
        pCherche(pszExpression, reglages, pOptions ? pOptions->liValeur(OPTION_DECOCHER_AVANT_RECHERCHE) : 1,
                 &iBiblePortee, &iCode);
    if (!pResultats) return iCode;
    // Without a history entry the result is gone and nothing new is shown.
    if (!pAfficheDe(iBiblePortee, pResultats, 0, pOptions ? pOptions->liValeur(OPTION_AFFICHER_OCCURRENCES) : 1))
        return LANCE_ALLOCATION;
    return LANCE_FAIT;
}

int cModele::iCompte(const char *pszExpression, const sReglagesRecherche &reglages, int32_t *piVersets,
                     int32_t *piOccurrences) {
    return iCompteDans(iBible, pszExpression, reglages, piVersets, piOccurrences);
}

int cModele::iCompteDans(int32_t iBibleCherchee, const char *pszExpression, const sReglagesRecherche &reglages,
                         int32_t *piVersets, int32_t *piOccurrences) {
    int32_t iBiblePortee = iBibleCherchee;
    int iCode = LANCE_FAIT;
    // bDecocher is 0, so a count leaves check marks alone.
    cResultats *pResultats = pCherche(pszExpression, reglages, 0, &iBiblePortee, &iCode);
    if (!pResultats) return iCode;
    *piVersets = pResultats->iNombre();
    *piOccurrences = pResultats->pStats ? pResultats->pStats->iNombreOccurrences : -1;
    // The result is deleted at once, so a count leaves nothing shown.
    delete pResultats;
    return LANCE_FAIT;
}

int cModele::iCompteBible(int32_t i, const char *pszExpression, const sReglagesRecherche &reglages,
                          int32_t *piVersets, int32_t *piOccurrences) {
    if (!bChargeBible(i)) return LANCE_SANS_BIBLE;
    sReglagesRecherche toute = reglages;
    // Forced to the whole Bible, since the shown verses belong to a single Bible.
    toute.iSource = 0;
    return iCompteDans(i, pszExpression, toute, piVersets, piOccurrences);
}

int cModele::iLanceBible(int32_t i, const char *pszExpression, const sReglagesRecherche &reglages) {
    if (!bChargeBible(i)) return LANCE_SANS_BIBLE;
    // Loaded first, then chosen, so the current Bible follows the one searched.
    if (i != iBible && !bChoisitBible(i)) return LANCE_SANS_BIBLE;
    // Skipped when the caller passed szExpression itself, since snprintf must not copy a buffer
    // onto itself.
    if (pszExpression != szExpression) std::snprintf(szExpression, sizeof szExpression, "%s", pszExpression);
    sReglagesRecherche toute = reglages;
    toute.iSource = 0;
    return iLanceDans(i, szExpression, toute);
}

int cModele::bChargeBible(int32_t i) { return pBibleChargee(i) != nullptr; }

cAction *cModele::pDeplace(eDeplacement deplacement, sPositionsDefilement &positions) {
    if (!pNavigation) return nullptr;
    cAction *pCible = nullptr;
    switch (deplacement) {
    case DEPLACEMENT_PREMIER: pCible = pNavigation->pPremier(positions); break;
    case DEPLACEMENT_PRECEDENT: pCible = pNavigation->pPrecedent(positions); break;
    case DEPLACEMENT_SUIVANT: pCible = pNavigation->pSuivant(positions); break;
    case DEPLACEMENT_DERNIER: pCible = pNavigation->pDernier(positions); break;
    }
    // A move with no target leaves the current action as it was.
    if (pCible) pActionCourante = pCible;
    return pCible;
}

int cModele::bRafraichitApresOptions() {
    if (!pOptions) return 0;
    int bModifie = 0;
    for (int32_t i = 0, n = pOptions->iNombre(); i < n; i++)
        if (cParametre *pParametre = pOptions->pParametre(i))
            if (pParametre->EstModifie()) bModifie = 1;
    if (bModifie) {
        AfficheSurbrillances(pOptions->liValeur(OPTION_AFFICHER_SURBRILLANCES) != 0);
        if (pActionCourante && pActionCourante->pResultats && pActionCourante->pResultats->pStats) {
            cContexteDessin *pContexte = pVue ? pVue->pPrendContexte() : nullptr;
            cContexteLargeurFixe contexteFixe;
            pActionCourante->pResultats->pStats->bConstruitLigne(
                pContexte ? pContexte : &contexteFixe, -1, pOptions->liValeur(OPTION_AFFICHER_OCCURRENCES), -1);
            if (pContexte) pVue->RendContexte(pContexte);
        }
    }
    // The marks are cleared whether or not anything changed, so the next call reports only later
    // edits.
    pOptions->OublieModifications();
    return bModifie;
}
