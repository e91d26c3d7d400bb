// The search model: the search settings chosen by the user, the history of
// expressions, the catalogue of Bibles and the current one, the navigation
// history of the results shown, and the search engine. It launches a search
// from its settings, handles the commands about the current Bible and keeps
// its settings in the preference store.
#pragma once
#include <cstdint>
#include <vector>

#include "display/copieversets.h"
#include "display/listeactions.h"
#include "search/historique.h"
#include "search/recherche.h"
#include "search/reglagesrecherche.h"
#include "settings/sauvegardemodele.h"

class cAction;
class cContexteDessin;
class cLaBible;
class cListeBibles;
class cNomsLivres;
class cOptionsModele;
class cReference;
class cResultats;
class cStats;
class cVueResultats;

// The program's version "a.b.c", empty when it cannot be read; filled when the
// model is created.
extern char szVersionProgramme[12];

enum : uint32_t {
    COMMANDE_BIBLE_PREMIERE = 1301,
    COMMANDE_BIBLE_DERNIERE = 1399,
    COMMANDE_VERSETS_COCHES = 1604,
};

// Results of Lance.
enum : int {
    LANCE_FAIT = 0,
    LANCE_ALLOCATION = 1,
    LANCE_MOTIF_VIDE = 2,
    LANCE_SANS_BIBLE = 3,
};

enum eDeplacement { DEPLACEMENT_PREMIER, DEPLACEMENT_PRECEDENT, DEPLACEMENT_SUIVANT, DEPLACEMENT_DERNIER };

// The model is also what copied verses take their layout and book names from:
// the latest model created is the copy source, until it is deleted.
// Loaded Bibles that nothing refers to, kept when another Bible is chosen, so
// that going back to a recent one is instant; those used longest ago go.
enum : int32_t { BIBLES_LIBRES_GARDEES = 4 };

// Why a passage could not be shown.
enum : int { PASSAGE_AFFICHE = 0, PASSAGE_SANS_BIBLE = 1, PASSAGE_ABSENT = 2, PASSAGE_MEMOIRE = 3 };

class cModele : public cObjet, public cSauvegardeModele, public cSourceCopie {
public:
    // Checks the Bible files of the folder (null: the working directory)
    // without loading their text, chooses the current Bible and loads it, and
    // reads the stored settings and history. A Bible refused as it loads here
    // joins the catalogue's Refus (shown in the one box at start) and leaves
    // the catalogue; the next one is chosen.
    explicit cModele(const char *pszDossier = nullptr);
    // The same with a catalogue already drawn up, which the model then owns.
    explicit cModele(cListeBibles *pCatalogue);
    // Saves everything, then deletes the history, the Bibles and the options.
    ~cModele() override;

    int32_t iType() override { return TYPE_MODELE; }
    // 1301-1399 choose a Bible (1 when it changed); 1603 goes to the current
    // Bible; 1604 shows the checked verses; anything else goes to the result shown.
    int bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) override;

    // Runs a search with the current settings and shows its result: LANCE_FAIT,
    // or LANCE_ALLOCATION, LANCE_MOTIF_VIDE (no keyword, empty expression) or
    // LANCE_SANS_BIBLE, nothing being shown then.
    int Lance();
    // The settings Lance searches with: the model's own.
    sReglagesRecherche Reglages();
    // Makes these the model's settings, as the search dialog's OK does.
    void PrendReglages(const sReglagesRecherche &reglages);
    // Counts what a search of the expression with these settings would find,
    // as Lance would find it, without showing it or changing any check mark:
    // the Lance result code, and on LANCE_FAIT the number of verses and of
    // occurrences.
    int iCompte(const char *pszExpression, const sReglagesRecherche &reglages, int32_t *piVersets,
                int32_t *piOccurrences);
    // iCompte over the whole of Bible i of the catalogue, current or not,
    // loaded first when it is not (pBibleChargee): LANCE_SANS_BIBLE when it
    // cannot be (the entry's Diagnostic then says why).
    int iCompteBible(int32_t i, const char *pszExpression, const sReglagesRecherche &reglages, int32_t *piVersets,
                     int32_t *piOccurrences);
    // Makes Bible i current (loading it when needed) and searches the whole of
    // it for the expression with these settings as Lance does: a new history
    // entry; the expression becomes the model's. The Lance result code.
    int iLanceBible(int32_t i, const char *pszExpression, const sReglagesRecherche &reglages);
    // Writes the settings, the history and the options to the preference store;
    // also what the application object calls when it writes everything out.
    void Sauve() override;

    // Shows a new result (a passage, the checked verses): a new history entry,
    // current, laid out. bEffaceSurbrillances shows it without highlight. Null
    // for a null result.
    cAction *pAffiche(cResultats *pResultats, int bEffaceSurbrillances, int bAfficheOccurrences);
    // Shows the passage iLivre, iChapitre, iVerset of the current Bible as a new
    // result, unchecking its verses when "Décocher avant une consultation" is
    // on; the next search is then offered within it. Null when nothing could
    // be shown, piRaison (when given) saying why: no Bible, a passage that
    // holds no verse of this Bible (nothing is then shown), no memory.
    cAction *pAffichePassage(int *piRaison = nullptr);
    // A move in the navigation history. positions: the window's on entry, the
    // target's after a move. Null and nothing changed when it is not possible.
    cAction *pDeplace(eDeplacement deplacement, sPositionsDefilement &positions);
    // After the options dialog: rebuilds the statistics line of the result
    // shown when an option changed, and clears the change marks. True when the
    // window must be repainted.
    int bRafraichitApresOptions();

    // Builds the statistics line of every result of the history again, in the
    // current language.
    void ReconstruitStatistiques();

    // Makes Bible i of the catalogue current, loading it when it is not; 0
    // when it was not possible. The unused Bibles beyond BIBLES_LIBRES_GARDEES
    // are then dropped.
    int bChoisitBible(int32_t i);
    // Bible i of the catalogue, loaded first when it is not (never loaded, or
    // dropped): the one way to a Bible's verses. Null outside the catalogue or
    // when its file is refused: a file whose text turns out damaged here is
    // told once, by name, and stays refused for the session.
    cLaBible *pBibleChargee(int32_t i);
    // Drops the loaded Bibles that nothing refers to: not current, without a
    // result in the navigation history (which the results window, copying,
    // printing and saving show), and without a checked verse. Of those, the
    // iGardees used last are kept without looking at their check marks.
    void LibereBiblesInutilisees(int32_t iGardees = 0);
    // Drops Bible i when nothing refers to it (as above): for an operation over
    // every Bible, once it has read a Bible that it loaded itself, so that the
    // Bibles the user chose last stay loaded and a hundred never stand together.
    void LibereBibleLue(int32_t i);
    // The book names of Bible i of the catalogue (the one a result was made
    // from), null when there is none.
    cNomsLivres *pNomsBible(int32_t i);
    // The clipboard options, and the book names of the Bible of the result shown.
    cListeParametres *pOptionsCopie() override;
    cNomsLivres *pNomsCopie() override;
    // The results window, set by the main window; may stay null.
    void FixeVue(cVueResultats *pVueVoulue) { pVue = pVueVoulue; }

    cRecherche Moteur;
    char szExpression[TAILLE_EXPRESSION];
    int32_t iSource;
    int32_t iModePliage;
    int32_t iIgnoreCasse;
    int32_t iIgnoreAccents;
    int32_t bMoinsEgalSauf;
    int32_t bDebutsDeMots;
    int32_t bFinsDeMots;
    int32_t bIgnoreCaracteresSpeciaux;
    int32_t iMotifComme;
    int32_t bETLogique;
    int32_t bDansLOrdre;
    int16_t iLivre;
    int16_t iChapitre;
    int16_t iVerset;
    cListeBibles *pBibles;
    cOptionsModele *pOptions;
    cHistorique *pHistorique;
    cAction *pActionCourante;
    cLaBible *pVersets;
    int32_t iDialogueX;
    int32_t iDialogueY;
    cListeActions *pNavigation;
    int32_t iBible;

    // Adds the Bible of file pszFichier of folder pszDossier (null: the working
    // directory, where the program reads its Bibles), just written,
    // and makes it current. A file new to the catalogue is appended (results
    // already shown keep their Bible's position); a file the catalogue holds
    // has its entry take the new Bible, the old one staying in memory for the
    // results that show its verses. 1 when done; 0 when the file does not load
    // (its messages shown) or the menu is full.
    int bAjouteBible(const char *pszFichier, const char *pszDossier = nullptr);

private:
    // Bibles replaced by bAjouteBible, kept as long as the model.
    std::vector<cLaBible *> apBiblesRemplacees;
    // Uses of Bibles counted so far, which date each entry's last use.
    uint64_t uUsages;

    // Whether a result of the history refers to Bible i.
    int bBibleDansLHistorique(int32_t i);

    void LitReglages();
    // The search itself, for Lance and iCompte: the result (null with the
    // code in *piCode) and the Bible its verses come from (on entry, the Bible
    // searched whole).
    cResultats *pCherche(const char *pszExpression, const sReglagesRecherche &reglages, int bDecocher,
                         int32_t *piBiblePortee, int *piCode);
    // The verses a search with these settings goes through: the whole of Bible
    // *piBiblePortee, or the verses shown (*piBiblePortee becoming their Bible).
    cListeObjets *pPortee(const sReglagesRecherche &reglages, int32_t *piBiblePortee);
    // The verses of Bible i when it is loaded, else null.
    cLaBible *pBibleEntiere(int32_t i);
    // pBibleChargee: true when Bible i is loaded.
    int bChargeBible(int32_t i);
    // Lance and iCompte with Bible iBibleCherchee as the whole Bible searched.
    int iLanceDans(int32_t iBibleCherchee, const char *pszExpression, const sReglagesRecherche &reglages);
    int iCompteDans(int32_t iBibleCherchee, const char *pszExpression, const sReglagesRecherche &reglages,
                    int32_t *piVersets, int32_t *piOccurrences);
    // Names the passage of the current passage settings whose first verse is pPremier.
    void DecritPassage(cStats &stats, cReference *pPremier);
    // pAffiche for a result made from the verses of Bible iBibleResultat.
    cAction *pAfficheDe(int32_t iBibleResultat, cResultats *pResultats, int bEffaceSurbrillances,
                        int bAfficheOccurrences);
    // Lays a result out with the view's context (or a fixed-width one).
    void MetEnPage(cResultats *pResultats, int bAfficheOccurrences);
    sPositionsDefilement PositionsVue();

    cVueResultats *pVue;

    cModele(const cModele &) = delete;
    cModele &operator=(const cModele &) = delete;
};
