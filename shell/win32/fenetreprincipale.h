// The main window: the results view of the search model. It takes the
// window's messages and routes each command to the object that owns it: the
// application object for clicks and check marks, the search model for Bibles
// and the navigation history, the dialogs for the rest. It paints the current
// result off screen through the portable paint routine and keeps the scroll
// bars, whose state is the only record of the view's position.
#pragma once
#include <windows.h>

#include <string>

#include "display/defilement.h"
#include "display/win32/fenetrerepartition.h"
#include "display/win32/fenetreversetbibles.h"
#include "display/retourligne.h"
#include "display/vueresultats.h"
#include "resources/identifiants.h"
#include "search/modele.h"

class cMoteurGraphiqueWin32;
class cParametreToujoursAuPremierPlan;
class cParametreTransparence;
class cReference;
class cResultats;
class cRetourLignes;

class cFenetrePrincipale : public cVueResultats {
public:
    cFenetrePrincipale(cMoteurGraphiqueWin32 &moteurVoulu, cModele &modeleVoulu);
    ~cFenetrePrincipale() override;

    // Registers the class named pszTitre (if not done yet) and creates the
    // window, not shown. False on failure, with the system's code in GetLastError().
    bool bCree(HINSTANCE hInstance, const char *pszTitre);

    // Start-up, in order: the window stays invisible while the stored
    // placement is applied; the menu bar; the always-on-top and transparency
    // settings. Then command 303 runs the start-up action.
    void AppliquePlacement();
    void InstalleMenu(HINSTANCE hInstance);
    void AppliqueParametresFenetre();

    // The results view the model and the application object work with.
    // With « Retour à la ligne » on, the vertical position is given as the
    // one-line position of the verse at the top, the horizontal one as 0: the
    // navigation history keeps positions that do not depend on the width.
    sPositionsDefilement PositionsDefilement() override;
    void PointContenu(int32_t *px, int32_t *py) override;
    void RectangleClient(sRectangle *pRectangle) override;
    cContexteDessin *pPrendContexte() override;
    void RendContexte(cContexteDessin *pContexte) override;
    void Invalide(const sRectangle &rectangle) override;

    // A new result is shown: scroll bars reset, window repainted, Save and
    // Print enabled from now on; the chart by book follows it.
    void MontreNouveauResultat();

    HWND hFenetre;
    HMENU hMenu;

private:
    static LRESULT CALLBACK Procedure(HWND hFenetreMessage, UINT uMessage, WPARAM wParam, LPARAM lParam);
    LRESULT lTraiteMessage(UINT uMessage, WPARAM wParam, LPARAM lParam);
    void Commande(uint32_t uCommande);
    void Touche(uint32_t uTouche);
    void Peint();
    // The client area, drawn off screen then copied to hDC at once.
    void DessineClient(HDC hDC);
    // Without any Bible: where the program looked and what to do, in the client area.
    void DessineSansBible(HDC hDC, RECT client);
    void Molette(int32_t iValeur);
    // Whether a point of the screen lies in the client area (-1, -1: the
    // keyboard's request, which is).
    bool bDansLaZoneClient(int32_t x, int32_t y);
    // The smallest size the frame can be dragged to.
    void TailleMinimale(MINMAXINFO *pTailles);
    // The lines the menu bar takes in a window of that inner width.
    LONG iLignesMenu(LONG iLargeur);
    void EntreeMenu();
    // The current language file's name, empty when none.
    static std::string sFichierLangue();
    // The menu built again in the current language, with its check marks and
    // enabled commands as they were.
    void ReconstruitMenu();
    void Deplace(eDeplacement deplacement);
    // Whole verses: whether « Retour à la ligne » is on; the current result's
    // lines at the window's width (wrapped again when it changed), null when
    // it is off or nothing is shown.
    bool bRetour();
    cRetourLignes *pRetourCourant();
    // The bars set for the result shown, with the one-line positions given
    // (the verse at iPositionV on top, wrapped or not); repaints all.
    void PlaceVue(int32_t iPositionH, int32_t iPositionV);
    void Redimensionne(int32_t iLargeur, int32_t iHauteur);
    void BasculeRetour();
    void CocheRetour();
    // The tooltip of a verse cut at the right edge (one line per verse): the
    // verse under the mouse is noted on each move, and after a rest its whole
    // text shows, wrapped to a readable width. The tooltip window is made the
    // first time it shows.
    void CreeBulle();
    void SurvoleVerset(int32_t x, int32_t y);
    void MontreBulle();
    void CacheBulle();
    void BasculePremierPlan();
    void ChoisitTransparence(int32_t iCran);
    void ActionDemarrage();
    // A search's new result on screen, the Bible it was made in checked in the menu.
    void MontreResultatRecherche();
    // « Chercher dans toutes les Bibles »: the last expression in every Bible;
    // the Bible chosen in the window becomes current and shows its result.
    void ChercheToutesBibles();
    // « Autres Bibles… »: the list of every Bible; the one chosen becomes current.
    void ChoisitAutreBible();
    // « Ajouter une Bible… »: the Bible written is added to the menu and made current.
    void AjouteBible();
    cResultats *pResultatsCourants();
    // « Ce verset dans toutes les Bibles »: the verse of the context menu in
    // every Bible, in its window; the verse is forgotten afterwards.
    void MontreVersetBibles();

    cMoteurGraphiqueWin32 &moteur;
    cModele &modele;
    cMolette molette;
    // Owned by the main-window option list once added.
    cParametreToujoursAuPremierPlan *pPremierPlan;
    cParametreTransparence *pTransparence;
    HFONT hPolice;
    // The chart "Répartition par livre", open or not.
    cFenetreRepartition Repartition;
    // The window « Ce verset dans toutes les Bibles », open or not.
    cFenetreVersetBibles VersetBibles;
    // The advances of hPolice, measured the first time verses are wrapped.
    sAvances avances;
    bool bAvancesMesurees;
    HWND hBulle;
    cReference *pVersetSurvole;
    std::string sBulle;

    cFenetrePrincipale(const cFenetrePrincipale &) = delete;
    cFenetrePrincipale &operator=(const cFenetrePrincipale &) = delete;
};
