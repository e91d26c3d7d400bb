/*
 * Runs the program's main window. bCree registers the class and creates the window with this
 * object as its creation parameter, so the static Procedure can send every later message to
 * lTraiteMessage; the window then serves as the model's view and the engine's display. Painting
 * goes through an off-screen buffer, and the current results can be wrapped to the window's width.
 * The wrapped lines are cached in the results and laid out again whenever the column width
 * changes. Scroll positions are converted between wrapped and plain line numbers so that the same
 * verse stays on top when wrapping is switched or the window is resized. Menu, key and mouse
 * commands all meet in Commande, and a tooltip shows a hovered verse whose end runs past the right
 * edge.
 */
#include "shell/win32/fenetreprincipale.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstring>

#include <new>

#include "bible/dossierbibles.h"
#include "bible/listebibles.h"
#include "bible/win32/dialogueautresbibles.h"
#include "bible/win32/dialogueajoutbible.h"
#include "bible/win32/dialogueconsultation.h"
#include "bible/win32/dialogueinfobible.h"
#include "display/action.h"
#include "display/dessinresultat.h"
#include "display/popupmenu.h"
#include "display/reference.h"
#include "display/versetbibles.h"
#include "display/win32/barresdefilement.h"
#include "display/win32/contextegdi.h"
#include "display/win32/dessinhorsecran.h"
#include "display/win32/impression.h"
#include "display/win32/menucontextuel.h"
#include "display/win32/pressepapierswin32.h"
#include "foundation/systeme.h"
#include "foundation/tablescaracteres.h"
#include "search/resultats.h"
#include "search/win32/dialoguerecherche.h"
#include "search/win32/dialoguetoutesbibles.h"
#include "settings/ihmlangue.h"
#include "settings/optionsmg.h"
#include "settings/win32/dialogueoptions.h"
#include "settings/win32/parametrecoordonneesfenetre.h"
#include "settings/win32/parametretoujoursaupremierplan.h"
#include "settings/win32/parametretransparence.h"
#include "shell/clavier.h"
#include "shell/win32/apropos.h"
#include "shell/win32/lancedocument.h"
#include "shell/win32/menuprincipal.h"
#include "shell/win32/moteurgraphiquewin32.h"
#include "shell/win32/sauveresultat.h"

namespace {

// The smallest client area: the three header lines and one verse, the
// reference column and the start of a verse's text.
const LONG HAUTEUR_CLIENT_MINIMALE = 4 * HAUTEUR_LIGNE;
const LONG LARGEUR_CLIENT_MINIMALE = X_TEXTE_VERSET + 80;

// The tooltip's one tool, its timer, the rest before it shows (ms) and its widest line (pixels).
const UINT_PTR ID_OUTIL_BULLE = 1, MINUTERIE_BULLE = 1;
const UINT DELAI_BULLE = 500;
const int LARGEUR_BULLE = 420;

// Values of the start-up action.
enum : int32_t { DEMARRAGE_RECHERCHE = 1, DEMARRAGE_CONSULTATION = 2 };

// Registers the class with CS_DBLCLKS, without which WM_LBUTTONDBLCLK would never arrive. It uses
// the program icon at both sizes, and finding the class already registered counts as success.
bool bEnregistreClasse(HINSTANCE hInstance, const char *pszClasse, WNDPROC pfnProcedure) {
    WNDCLASSEXA classe = {};
    classe.cbSize = sizeof(classe);
    classe.style = CS_DBLCLKS;
    classe.lpfnWndProc = pfnProcedure;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(ICONE_PROGRAMME));
    classe.hIconSm = static_cast<HICON>(LoadImageA(hInstance, MAKEINTRESOURCEA(ICONE_PROGRAMME), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                                   LR_DEFAULTCOLOR));
    classe.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = nullptr;
    classe.lpszClassName = pszClasse;
    return RegisterClassExA(&classe) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The font the results are shown in: a TrueType font whose measured widths
// match what it draws (the dialog font's do not under every system), so that
// highlighted runs join without gaps.
HFONT hCreePoliceResultats() {
    // A negative height asks for a character height of 13 logical units rather than a cell height.
    return CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Tahoma");
}

// A drawing context on a device context with the font the results are shown
// in, so that laying out and painting measure alike.
class cContexteEcran : public cContexteGDI {
public:
    // Selects the results font, or the stock GUI font when that font could not be created, and
    // keeps the font it replaced so that it can be put back.
    cContexteEcran(HDC hDCVoulu, HFONT hPolice)
        : cContexteGDI(hDCVoulu), hPoliceAvant(SelectObject(hDCVoulu, hPolice ? hPolice : GetStockObject(DEFAULT_GUI_FONT))) {}
    // Puts the earlier font back; RendContexte relies on this happening before the device context
    // is released.
    ~cContexteEcran() override { SelectObject(hDC, hPoliceAvant); }

private:
    HGDIOBJ hPoliceAvant;
};

// The content of a window being asked for its device context.
class cContexteFenetre : public cContexteEcran {
public:
    // Takes the window's device context with GetDC; nothing here releases it, so it must be handed
    // back through RendContexte.
    cContexteFenetre(HWND hFenetreVoulue, HFONT hPolice)
        : cContexteEcran(GetDC(hFenetreVoulue), hPolice), hFenetre(hFenetreVoulue) {}
    ~cContexteFenetre() override {}
    // Kept so that RendContexte can release the device context against the same window it came
    // from.
    HWND hFenetre;
};

}  // namespace

// The results font is created here and may be null. The glyph advances are measured only on the
// first call to pRetourCourant that needs them.
cFenetrePrincipale::cFenetrePrincipale(cMoteurGraphiqueWin32 &moteurVoulu, cModele &modeleVoulu)
    : hFenetre(nullptr), hMenu(nullptr), moteur(moteurVoulu), modele(modeleVoulu), pPremierPlan(nullptr),
      pTransparence(nullptr), hPolice(hCreePoliceResultats()), Repartition(modeleVoulu), avances{},
      bAvancesMesurees(false), hBulle(nullptr), pVersetSurvole(nullptr) {}

// Undoes bCree's links; the clipboard owner is cleared only while it still names this window. The
// window, if still alive, is destroyed before the font is deleted, so that no paint can select a
// deleted font.
cFenetrePrincipale::~cFenetrePrincipale() {
    if (PressePapiersProgrammeWin32().hProprietaire == hFenetre) PressePapiersProgrammeWin32().hProprietaire = nullptr;
    modele.FixeVue(nullptr);
    moteur.AttacheAffichage(nullptr, nullptr);
    if (hFenetre && IsWindow(hFenetre)) DestroyWindow(hFenetre);
    if (hPolice) DeleteObject(hPolice);
}

// The class is named after the title. This object travels as the creation parameter for Procedure
// to store. On any failure it returns false before the engine, the clipboard or the model has been
// linked to the window.
bool cFenetrePrincipale::bCree(HINSTANCE hInstance, const char *pszTitre) {
    if (!bEnregistreClasse(hInstance, pszTitre, Procedure)) return false;
    hFenetre = CreateWindowExA(0, pszTitre, pszTitre, WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, hInstance, this);
    if (!hFenetre) return false;
    moteur.hFenetre = hFenetre;
    PressePapiersProgrammeWin32().hProprietaire = hFenetre;
    modele.FixeVue(this);
    moteur.AttacheAffichage(&modele, this);
    return true;
}

// When layered windows are available, alpha 0 makes the window fully transparent. The placement
// setting passes to the options store only when iAjoute returns 0, and it then reads the stored
// coordinates; otherwise it is deleted here.
void cFenetrePrincipale::AppliquePlacement() {
    // Invisible until placed: the window must not show up first at its
    // default place and then jump.
    if (moteur.pfnSetLayeredWindowAttributes) {
        SetWindowLongPtrA(hFenetre, GWL_EXSTYLE, GetWindowLongPtrA(hFenetre, GWL_EXSTYLE) | WS_EX_LAYERED);
        reinterpret_cast<tSetLayeredWindowAttributes>(moteur.pfnSetLayeredWindowAttributes)(hFenetre, 0, 0,
                                                                                             LWA_ALPHA);
    }
    auto *pPlacement = new (std::nothrow) cParametreCoordonneesFenetre(OPTION_POSITION_FENETRE_PRINCIPALE, hFenetre);
    if (pPlacement && moteur.pOptionsMG && moteur.pOptionsMG->iAjoute(pPlacement) == 0)
        pPlacement->LitParametre();
    else
        delete pPlacement;
}

void cFenetrePrincipale::InstalleMenu(HINSTANCE hInstance) {
    // The transparency items are offered only when the layered-window function was found.
    hMenu = hConstruitMenuPrincipal(hInstance, modele.pBibles, modele.iBible,
                                    moteur.pfnSetLayeredWindowAttributes != nullptr);
    CocheRetour();
    SetMenu(hFenetre, hMenu);
}

// Returns an empty string when no language file is current. CMD_OPTIONS compares the values before
// and after the dialog to detect a change of language.
std::string cFenetrePrincipale::sFichierLangue() {
    cChaine *pFichier = IHMLangue().pFichierCourant;
    return pFichier && pFichier->pszTexte() ? pFichier->pszTexte() : "";
}

// The new menu is set on the window before the old one is destroyed, so the window never holds a
// destroyed menu. The topmost and transparency settings are applied again, and save and print are
// enabled again only while results are shown.
void cFenetrePrincipale::ReconstruitMenu() {
    HMENU hAncien = hMenu;
    InstalleMenu(GetModuleHandleA(nullptr));
    if (hAncien) DestroyMenu(hAncien);
    if (pPremierPlan) pPremierPlan->Applique();
    if (pTransparence) pTransparence->Applique();
    if (hMenu && pResultatsCourants()) {
        ActiveCommande(hMenu, CMD_ENREGISTRER, true);
        ActiveCommande(hMenu, CMD_IMPRIMER, true);
    }
}

void cFenetrePrincipale::AppliqueParametresFenetre() {
    if (!moteur.pOptionsMG) return;
    // A setting refused by the options store is deleted and its pointer left null, which turns
    // BasculePremierPlan and ChoisitTransparence into no-ops.
    pPremierPlan = new (std::nothrow) cParametreToujoursAuPremierPlan(OPTION_TOUJOURS_AU_PREMIER_PLAN, hFenetre);
    if (pPremierPlan && moteur.pOptionsMG->iAjoute(pPremierPlan) == 0) {
        pPremierPlan->LitParametre();
    } else {
        delete pPremierPlan;
        pPremierPlan = nullptr;
    }
    pTransparence = new (std::nothrow) cParametreTransparence(OPTION_DEGRE_TRANSPARENCE, hFenetre);
    if (pTransparence && moteur.pOptionsMG->iAjoute(pTransparence) == 0) {
        // The function pointer is given before LitParametre reads the stored value.
        pTransparence->pfnSetLayeredWindowAttributes =
            reinterpret_cast<tSetLayeredWindowAttributes>(moteur.pfnSetLayeredWindowAttributes);
        pTransparence->LitParametre();
    } else {
        delete pTransparence;
        pTransparence = nullptr;
    }
}

// Gives the positions in plain lines. When wrapping is on and lines have been laid out, the
// vertical bar counts wrapped lines, so its value is turned back into a plain line; the horizontal
// position is 0 because the wrapped view is placed without sideways scrolling. iBasEntete() /
// PIXELS_LIGNE is the number of header lines: a header ending at 3 * PIXELS_LIGNE gives 3.
sPositionsDefilement cFenetrePrincipale::PositionsDefilement() {
    const sPositionsDefilement positions = {iPositionBarre(hFenetre, SB_HORZ), iPositionBarre(hFenetre, SB_VERT)};
    cResultats *pResultats = pResultatsCourants();
    // The lines the bars were set for, even when the width changed since.
    if (!bRetour() || !pResultats || !pResultats->pRetour || pResultats->pRetour->iLargeur < 0) return positions;
    return {0, iPositionUneLigne(*pResultats->pRetour, pResultats->iBasEntete() / PIXELS_LIGNE, positions.iV)};
}

// Turns a client point into content coordinates. In the wrapped view the scrolled-off wrapped
// lines are added to y in pixels, and PointUneLigne then maps that wrapped point back onto the
// plain layout.
void cFenetrePrincipale::PointContenu(int32_t *px, int32_t *py) {
    cResultats *pResultats = pResultatsCourants();
    if (!bRetour() || !pResultats || !pResultats->pRetour || pResultats->pRetour->iLargeur < 0) {
        cVueResultats::PointContenu(px, py);
        return;
    }
    *py += PIXELS_LIGNE * iPositionBarre(hFenetre, SB_VERT);
    PointUneLigne(*pResultats->pRetour, pResultats->iBasEntete() / PIXELS_LIGNE, px, py);
}

void cFenetrePrincipale::RectangleClient(sRectangle *pRectangle) {
    // Without wrapped lines the base class decides what to repaint.
    if (!pRetourCourant()) {
        cVueResultats::RectangleClient(pRectangle);
        return;
    }
    // A verse spans several lines: the whole client area is repainted.
    RECT client = {};
    GetClientRect(hFenetre, &client);
    *pRectangle = {0, 0, client.right, client.bottom};
}

// Wrapping is on only when an options store exists and holds 1; without one it is always off.
bool cFenetrePrincipale::bRetour() {
    return moteur.pOptionsMG && moteur.pOptionsMG->liValeur(OPTION_RETOUR_A_LA_LIGNE) == 1;
}

// Measures the glyph advances once per window and then wraps the results to the column width. The
// wrapped lines are kept in the results and laid out again only when the width differs from the
// one they were made for. Any failure returns null, and callers then draw plain lines. A failed
// measurement leaves bAvancesMesurees false, so the next call tries again.
cRetourLignes *cFenetrePrincipale::pRetourCourant() {
    cResultats *pResultats = pResultatsCourants();
    if (!pResultats || !bRetour()) return nullptr;
    if (!bAvancesMesurees) {
        cContexteDessin *pContexte = pPrendContexte();
        if (!pContexte) return nullptr;
        bAvancesMesurees = bMesureAvances(*pContexte, avances);
        RendContexte(pContexte);
        if (!bAvancesMesurees) return nullptr;
    }
    RECT client = {};
    GetClientRect(hFenetre, &client);
    const int32_t iLargeur = iLargeurColonne(client.right);
    // Created on first need and stored in the results for later calls.
    if (!pResultats->pRetour) pResultats->pRetour = new (std::nothrow) cRetourLignes;
    cRetourLignes *pRetour = pResultats->pRetour;
    if (!pRetour || (pRetour->iLargeur != iLargeur && !pRetour->bCalcule(*pResultats, avances, iLargeur)))
        return nullptr;
    return pRetour;
}

// Hides the tooltip and forgets the hovered verse, because whatever lay under the cursor has
// moved. iPositionV always comes in as a plain line; in the wrapped view iLigneRetour turns it
// into the wrapped line where that position now starts. The whole client area is then invalidated.
void cFenetrePrincipale::PlaceVue(int32_t iPositionH, int32_t iPositionV) {
    CacheBulle();
    pVersetSurvole = nullptr;
    cResultats *pResultats = pResultatsCourants();
    // Needs the lines at the current width to size the bars; the second call then picks up any
    // width the bars themselves changed.
    ReinitialiseBarres(hFenetre, pResultats, pRetourCourant());
    // Showing or hiding a bar may have changed the width, and the lines with it.
    if (const cRetourLignes *pRetour = pRetourCourant()) {
        iPositionH = 0;
        iPositionV = iLigneRetour(*pRetour, pResultats->iBasEntete() / PIXELS_LIGNE, iPositionV);
    }
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = iPositionH;
    SetScrollInfo(hFenetre, SB_HORZ, &info, TRUE);
    info.nPos = iPositionV;
    SetScrollInfo(hFenetre, SB_VERT, &info, TRUE);
    InvalidateRect(hFenetre, nullptr, TRUE);
}

// When wrapping is off, or the lines already fit the new column width, only the bars are adjusted.
void cFenetrePrincipale::Redimensionne(int32_t iLargeur, int32_t iHauteur) {
    cResultats *pResultats = pResultatsCourants();
    if (!bRetour() || !pResultats || (pResultats->pRetour && pResultats->pRetour->iLargeur == iLargeurColonne(iLargeur))) {
        AjusteBarres(hFenetre, pResultats, iLargeur, iHauteur);
        return;
    }
    // Wrapped again at the new width, the same verse on top.
    const sPositionsDefilement positions = PositionsDefilement();
    PlaceVue(positions.iH, positions.iV);
}

// The positions are read before the option flips, because PositionsDefilement reads them in
// whichever mode bRetour() reports.
void cFenetrePrincipale::BasculeRetour() {
    if (!moteur.pOptionsMG) return;
    const sPositionsDefilement positions = PositionsDefilement();
    moteur.pOptionsMG->Modifie(OPTION_RETOUR_A_LA_LIGNE, bRetour() ? 0 : 1);
    CocheRetour();
    if (pResultatsCourants()) PlaceVue(positions.iH, positions.iV);
}

// Makes a tracking tooltip with absolute placement, so it appears where TTM_TRACKPOSITION puts it
// rather than over a tool rectangle. The tool starts with empty text that MontreBulle fills in,
// and lines wrap at LARGEUR_BULLE.
void cFenetrePrincipale::CreeBulle() {
    hBulle = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hFenetre, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    if (!hBulle) return;
    TTTOOLINFOA outil = {};
    outil.cbSize = sizeof(outil);
    outil.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    outil.hwnd = hFenetre;
    outil.uId = ID_OUTIL_BULLE;
    outil.lpszText = const_cast<char *>("");
    SendMessageA(hBulle, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&outil));
    // Without a maximum width the tooltip would not wrap its text onto several lines.
    SendMessageA(hBulle, TTM_SETMAXTIPWIDTH, 0, LARGEUR_BULLE);
}

// Only the plain view looks up the verse under the cursor; in the wrapped view pVerset stays null,
// which hides any tooltip. Moving within the same verse returns early so the delay does not
// restart. A new verse starts the delay timer and asks for WM_MOUSELEAVE, which hides the tooltip
// again.
void cFenetrePrincipale::SurvoleVerset(int32_t x, int32_t y) {
    cReference *pVerset = nullptr;
    if (cResultats *pResultats = pResultatsCourants()) {
        if (!bRetour()) {
            PointContenu(&x, &y);
            pVerset = pResultats->pVersetEn(y);
        }
    }
    if (pVerset == pVersetSurvole) return;
    CacheBulle();
    pVersetSurvole = pVerset;
    if (!pVerset) return;
    SetTimer(hFenetre, MINUTERIE_BULLE, DELAI_BULLE, nullptr);
    TRACKMOUSEEVENT suivi = {sizeof(suivi), TME_LEAVE, hFenetre, 0};
    TrackMouseEvent(&suivi);
}

// The timer is killed first so it fires only once. The verse is measured with the results font,
// and the context is returned on every path; RendContexte accepts null.
void cFenetrePrincipale::MontreBulle() {
    KillTimer(hFenetre, MINUTERIE_BULLE);
    if (!pVersetSurvole || bRetour()) return;
    const char *pszTexte = pVersetSurvole->pTexte()->pszTexte();
    cContexteDessin *pContexte = pPrendContexte();
    if (!pszTexte || !pContexte) {
        RendContexte(pContexte);
        return;
    }
    const int32_t iLargeur = pContexte->iLargeurTexte(pszTexte, static_cast<int32_t>(std::strlen(pszTexte)));
    RendContexte(pContexte);
    RECT client = {};
    GetClientRect(hFenetre, &client);
    // Only a verse whose end lies past the right edge.
    if (iLargeur < 0 || X_TEXTE_VERSET - PIXELS_COLONNE * iPositionBarre(hFenetre, SB_HORZ) + iLargeur <= client.right)
        return;
    // Made when first needed: an owned popup from the start keeps Wine from
    // putting the window itself always on top.
    if (!hBulle) CreeBulle();
    if (!hBulle) return;
    // sBulle is a member, so the text stays alive while the tooltip shows it.
    sBulle.assign(pszTexte);
    // Each byte is replaced by its entry in aucAffichage before reaching the tooltip.
    for (char &c : sBulle) c = static_cast<char>(aucAffichage[static_cast<unsigned char>(c)]);
    TTTOOLINFOA outil = {};
    outil.cbSize = sizeof(outil);
    outil.hwnd = hFenetre;
    outil.uId = ID_OUTIL_BULLE;
    outil.lpszText = &sBulle[0];
    SendMessageA(hBulle, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&outil));
    POINT curseur = {};
    GetCursorPos(&curseur);
    // Screen coordinates, as TTF_ABSOLUTE expects, placed 12 pixels right of and 20 below the
    // cursor so the tooltip does not cover it.
    SendMessageA(hBulle, TTM_TRACKPOSITION, 0, MAKELPARAM(curseur.x + 12, curseur.y + 20));
    SendMessageA(hBulle, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&outil));
}

// Also kills the pending timer, so a tooltip already scheduled cannot appear after a key, a scroll
// or a click.
void cFenetrePrincipale::CacheBulle() {
    KillTimer(hFenetre, MINUTERIE_BULLE);
    if (!hBulle) return;
    TTTOOLINFOA outil = {};
    outil.cbSize = sizeof(outil);
    outil.hwnd = hFenetre;
    outil.uId = ID_OUTIL_BULLE;
    SendMessageA(hBulle, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&outil));
}

void cFenetrePrincipale::CocheRetour() {
    if (hMenu) CheckMenuItem(hMenu, CMD_RETOUR_A_LA_LIGNE, MF_BYCOMMAND | (bRetour() ? MF_CHECKED : MF_UNCHECKED));
}

// Hands out a context on the window's device context with the results font. It returns null when
// allocation or GetDC fails, and every context it returns must go back through RendContexte.
cContexteDessin *cFenetrePrincipale::pPrendContexte() {
    auto *pContexte = new (std::nothrow) cContexteFenetre(hFenetre, hPolice);
    if (pContexte && !pContexte->hDC) {
        delete pContexte;
        return nullptr;
    }
    return pContexte;
}

// The static_cast holds only for contexts made by pPrendContexte. Deleting first lets the
// destructor put the old font back before ReleaseDC.
void cFenetrePrincipale::RendContexte(cContexteDessin *pContexte) {
    auto *pContexteFenetre = static_cast<cContexteFenetre *>(pContexte);
    if (!pContexteFenetre) return;
    HDC hDC = pContexteFenetre->hDC;
    HWND hFenetreContexte = pContexteFenetre->hFenetre;
    delete pContexteFenetre;
    ReleaseDC(hFenetreContexte, hDC);
}

void cFenetrePrincipale::Invalide(const sRectangle &rectangle) {
    // The repaint rectangle names its last pixels: the window wants them excluded.
    RECT r = {rectangle.iGauche, rectangle.iHaut, rectangle.iDroite + 1, rectangle.iBas + 1};
    InvalidateRect(hFenetre, &r, TRUE);
}

cResultats *cFenetrePrincipale::pResultatsCourants() {
    return modele.pActionCourante ? modele.pActionCourante->pResultats : nullptr;
}

// Uses the verse last clicked and clears it, so asking again needs a new click. The reference
// stays empty when the current Bible has no book names.
void cFenetrePrincipale::MontreVersetBibles() {
    cResultats *pResultats = pResultatsCourants();
    cReference *pVerset = pResultats ? pResultats->pDernierClique : nullptr;
    if (!pVerset || !modele.pBibles) return;
    pResultats->pDernierClique = nullptr;
    cSectionAttente attente;
    char szReference[128];  // 128 bytes
    szReference[0] = '\0';
    if (cNomsLivres *pNoms = modele.pNomsBible(modele.pActionCourante->iBible))
        pVerset->pszTexteReference(*pNoms, szReference, sizeof szReference);
    // Each Bible loaded for its verse alone is dropped again at once, so that a
    // hundred Bibles never stand in memory together.
    std::vector<sVersetBible> versets =
        VersetDansLesBibles(*modele.pBibles, pVerset->iLivre, pVerset->iChapitre, pVerset->iVerset,
                            [this](int32_t i) { modele.LibereBibleLue(i); });
    VersetBibles.bOuvre(hFenetre, versets, szReference);
}

// A new result starts scrolled to the top, enables save and print, and refreshes the book
// distribution dialog.
void cFenetrePrincipale::MontreNouveauResultat() {
    PlaceVue(0, 0);
    if (hMenu) {
        ActiveCommande(hMenu, CMD_ENREGISTRER, true);
        ActiveCommande(hMenu, CMD_IMPRIMER, true);
    }
    Repartition.Actualise();
}

// The pointer arrives with WM_NCCREATE. Messages sent before it, such as WM_GETMINMAXINFO, find no
// user data and go to DefWindowProcA. hFenetre is refreshed on every message, so it is set while
// CreateWindowExA is still running.
LRESULT CALLBACK cFenetrePrincipale::Procedure(HWND hFenetreMessage, UINT uMessage, WPARAM wParam, LPARAM lParam) {
    if (uMessage == WM_NCCREATE) {
        auto *pCreation = reinterpret_cast<CREATESTRUCTA *>(lParam);
        SetWindowLongPtrA(hFenetreMessage, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreation->lpCreateParams));
    }
    auto *pFenetre = reinterpret_cast<cFenetrePrincipale *>(GetWindowLongPtrA(hFenetreMessage, GWLP_USERDATA));
    if (!pFenetre) return DefWindowProcA(hFenetreMessage, uMessage, wParam, lParam);
    pFenetre->hFenetre = hFenetreMessage;
    pFenetre->moteur.hFenetre = hFenetreMessage;
    return pFenetre->lTraiteMessage(uMessage, wParam, lParam);
}

LRESULT cFenetrePrincipale::lTraiteMessage(UINT uMessage, WPARAM wParam, LPARAM lParam) {
    const int32_t x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    switch (uMessage) {
    case WM_COMMAND: Commande(LOWORD(wParam)); return 0;
    case WM_KEYDOWN:
        CacheBulle();
        Touche(static_cast<uint32_t>(wParam));
        return 0;
    case WM_PAINT: Peint(); return 0;
    case WM_PRINTCLIENT: DessineClient(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers the whole client area
    case WM_HSCROLL:
        CacheBulle();
        pVersetSurvole = nullptr;
        TraiteDefilement(hFenetre, SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        CacheBulle();
        pVersetSurvole = nullptr;
        TraiteDefilement(hFenetre, SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL: Molette(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_SIZE: Redimensionne(LOWORD(lParam), HIWORD(lParam)); return 0;
    // A click is first offered as a command. Only when none takes it does a selection start, with
    // the mouse captured so that dragging outside the window still reaches it.
    case WM_LBUTTONDOWN:
        CacheBulle();
        if (!moteur.bTraiteCommande(CMD_CLIC, x, y, nullptr)) {
            SetCapture(hFenetre);
            moteur.CommenceSelection(hFenetre, x, y);
        }
        return 0;
    case WM_MOUSEMOVE:
        // The selection follows the mouse, and the same move also updates the hovered verse.
        if (moteur.pSelection) moteur.pSelection->Deplace(x, y);
        SurvoleVerset(x, y);
        return 0;
    case WM_MOUSELEAVE:
        CacheBulle();
        pVersetSurvole = nullptr;
        return 0;
    case WM_TIMER:
        if (wParam == MINUTERIE_BULLE) MontreBulle();
        return 0;
    case WM_LBUTTONUP:
        if (moteur.pSelection) moteur.pSelection->Termine();
        ReleaseCapture();
        return 0;
    case WM_LBUTTONDBLCLK: moteur.bTraiteCommande(CMD_DOUBLE_CLIC, x, y, nullptr); return 0;
    case WM_CONTEXTMENU:
        // Over the title bar or the frame the system shows the window menu.
        if (!bDansLaZoneClient(x, y)) return DefWindowProcA(hFenetre, uMessage, wParam, lParam);
        AfficheMenuContextuel(hFenetre, modele, x, y, this);
        return 0;
    case WM_GETMINMAXINFO: TailleMinimale(reinterpret_cast<MINMAXINFO *>(lParam)); return 0;
    // The middle button only captures the mouse while held.
    case WM_MBUTTONDOWN: SetCapture(hFenetre); return 0;
    case WM_MBUTTONUP: ReleaseCapture(); return 0;
    case WM_XBUTTONDOWN:
        // The first extra button goes back one result and the other goes forward. TRUE is what the
        // extra-button messages expect.
        Commande(GET_XBUTTON_WPARAM(wParam) == XBUTTON1 ? CMD_RESULTAT_PRECEDENT : CMD_RESULTAT_SUIVANT);
        return TRUE;
    case WM_ACTIVATE:
        // With no results the scroll bars are enabled and hidden before default handling.
        if (!pResultatsCourants()) {
            EnableScrollBar(hFenetre, SB_BOTH, ESB_ENABLE_BOTH);
            ShowScrollBar(hFenetre, SB_BOTH, FALSE);
        }
        return DefWindowProcA(hFenetre, uMessage, wParam, lParam);
    case WM_INITMENU:
        // Only the main menu bar; other menus leave the navigation items as they are.
        if (reinterpret_cast<HMENU>(wParam) == hMenu) EntreeMenu();
        return 0;
    case WM_CLOSE: DestroyWindow(hFenetre); return 0;
    case WM_DESTROY:
        // Settings are saved before the quit message ends the loop.
        moteur.SauveTout();
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProcA(hFenetre, uMessage, wParam, lParam);
    }
}

void cFenetrePrincipale::Commande(uint32_t uCommande) {
    // A Bible command's offset from CMD_BIBLE_PREMIERE is the Bible's index: CMD_BIBLE_PREMIERE +
    // 2 chooses Bible 2.
    if (uCommande >= CMD_BIBLE_PREMIERE && uCommande <= CMD_BIBLE_DERNIERE) {
        cSectionAttente attente;
        if (modele.bTraiteCommande(uCommande, 0, 0, nullptr)) {
            CocheBible(hMenu, modele.iBible);
        } else {
            // A Bible whose text turned out damaged as it loaded stays refused.
            cFichierBible *pFichier = modele.pBibles->pFichier(static_cast<int32_t>(uCommande - CMD_BIBLE_PREMIERE));
            if (pFichier && pFichier->bRefusee()) ActiveCommande(hMenu, uCommande, false);
        }
        return;
    }
    // CMD_OPAQUE itself is handled in the switch as step 0; CMD_OPAQUE + 3 gives step 3.
    if (uCommande > CMD_OPAQUE && uCommande <= CMD_TRANSPARENTE_90) {
        ChoisitTransparence(static_cast<int32_t>(uCommande - CMD_OPAQUE));
        return;
    }
    switch (uCommande) {
    case COMMANDE_DEMARRAGE_ACTION: ActionDemarrage(); break;
    case CMD_QUITTER: SendMessageA(hFenetre, WM_CLOSE, 0, 0); break;
    case CMD_AJOUTER_BIBLE: AjouteBible(); break;
    case CMD_IMPRIMER: Imprime(hFenetre, modele); break;
    case CMD_COCHER_AFFICHES:
    case CMD_DECOCHER_AFFICHES:
    case CMD_DECOCHER_BIBLE:
    case CMD_COPIER_VERSET:
    case CMD_AJOUTER_VERSET:
    case CMD_COPIER_AFFICHES:
    case CMD_COPIER_COCHES: moteur.bTraiteCommande(uCommande, 0, 0, nullptr); break;
    case CMD_AFFICHER_LIVRE:
    case CMD_AFFICHER_CHAPITRE: {
        cSectionAttente attente;
        if (!pAffichePassageMenu(modele, uCommande == CMD_AFFICHER_LIVRE)) break;
        MontreNouveauResultat();
        break;
    }
    case CMD_AFFICHER_COCHES: {
        cSectionAttente attente;
        if (!modele.bTraiteCommande(uCommande, 0, 0, nullptr)) break;
        MontreNouveauResultat();
        break;
    }
    case CMD_LIRE_LA_BIBLE:
        if (iOuvreConsultation(hFenetre, modele) == 1) MontreNouveauResultat();
        break;
    case CMD_A_PROPOS_BIBLE: iOuvreInfoBible(hFenetre, modele); break;
    case CMD_AUTRES_BIBLES: ChoisitAutreBible(); break;
    case CMD_REPARTITION_LIVRES: Repartition.bOuvre(hFenetre); break;
    case CMD_VERSET_TOUTES_BIBLES: MontreVersetBibles(); break;
    case CMD_RESULTAT_PREMIER: Deplace(DEPLACEMENT_PREMIER); break;
    case CMD_RESULTAT_PRECEDENT: Deplace(DEPLACEMENT_PRECEDENT); break;
    case CMD_RESULTAT_SUIVANT: Deplace(DEPLACEMENT_SUIVANT); break;
    case CMD_RESULTAT_DERNIER: Deplace(DEPLACEMENT_DERNIER); break;
    case CMD_OPTIONS: {
        // Language, positions and wrapping are captured before the dialog so that afterwards each
        // change can be detected and the view put back where it was.
        const std::string sLangue = sFichierLangue();
        const sPositionsDefilement positions = PositionsDefilement();
        const bool bRetourAvant = bRetour();
        if (OuvreOptions(hFenetre, moteur, modele) != 1) break;
        if (sFichierLangue() != sLangue) {
            // A new language rebuilds the menu text and the statistics and repaints.
            ReconstruitMenu();
            modele.ReconstruitStatistiques();
            InvalidateRect(hFenetre, nullptr, TRUE);
        }
        if (bRetour() != bRetourAvant) {
            CocheRetour();
            // The positions were read in the old mode, so they are plain lines either way.
            if (pResultatsCourants()) PlaceVue(positions.iH, positions.iV);
        }
        break;
    }
    case CMD_PREMIER_PLAN: BasculePremierPlan(); break;
    case CMD_RETOUR_A_LA_LIGNE: BasculeRetour(); break;
    case CMD_OPAQUE: ChoisitTransparence(0); break;
    case CMD_RECHERCHER:
    case CMD_RECHERCHE_AVANCEE:
        // No search is offered until verses are loaded.
        if (!modele.pVersets) break;
        if (iOuvreRecherche(hFenetre, modele, uCommande == CMD_RECHERCHE_AVANCEE) == 1) MontreResultatRecherche();
        break;
    case CMD_TOUTES_BIBLES: ChercheToutesBibles(); break;
    case CMD_ENREGISTRER: SauveResultat(hFenetre, modele); break;
    case CMD_AIDE: LanceAide(hFenetre, "Tessaradon-Dididororuv-Aide.htm"); break;
    case CMD_SITE: LanceDocument(hFenetre, "http://" KVX_SITE_EDITEUR); break;
    case CMD_ECRIRE: LanceDocument(hFenetre, "mailto:" KVX_COURRIEL_EDITEUR); break;
    case CMD_A_PROPOS: APropos(hFenetre); break;
    default: break;
    }
}

void cFenetrePrincipale::MontreResultatRecherche() {
    // The same search in every Bible may have made another Bible current.
    CocheBible(hMenu, modele.iBible);
    MontreNouveauResultat();
    InvalidateRect(hFenetre, nullptr, TRUE);
}

void cFenetrePrincipale::ChercheToutesBibles() {
    // The last expression searched, with the settings of the search dialog;
    // before any search, the dialog itself, which has the same command.
    if (!modele.pVersets) return;
    const char *pszExpression = modele.pHistorique ? modele.pHistorique->pszEntree(0) : nullptr;
    if (!pszExpression) {
        Commande(CMD_RECHERCHER);
        return;
    }
    sReglagesRecherche reglages = modele.Reglages();
    // The sum of the two flags; for example, 1 and 1 give 2.
    reglages.iModePliage = modele.iIgnoreCasse + modele.iIgnoreAccents;
    // Held in a string of its own so the dialog does not keep a pointer into the history.
    const std::string sExpression = pszExpression;
    if (iOuvreToutesBibles(hFenetre, modele, sExpression.c_str(), reglages) == 1) MontreResultatRecherche();
}

void cFenetrePrincipale::ChoisitAutreBible() {
    if (!modele.pBibles) return;
    cDialogueAutresBibles dialogue(*modele.pBibles, modele.iBible);
    const int32_t iChoisie = dialogue.iOuvre(hFenetre);
    // A negative choice means the dialog was closed without a choice.
    if (iChoisie < 0) return;
    cSectionAttente attente;
    if (modele.bChoisitBible(iChoisie)) CocheBible(hMenu, modele.iBible);
}

void cFenetrePrincipale::AjouteBible() {
    std::string sFichier;
    if (iAjouteBible(hFenetre, sFichier) != IDOK) return;
    cSectionAttente attente;
    // The menu lists the Bibles, so it is rebuilt once a new one is added.
    if (modele.bAjouteBible(sFichier.c_str())) ReconstruitMenu();
}

// Goes through WM_COMMAND so the start-up action takes the same path as the menu; any other stored
// value does nothing.
void cFenetrePrincipale::ActionDemarrage() {
    if (!moteur.pOptionsMG) return;
    switch (moteur.pOptionsMG->liValeur(OPTION_ACTION_DEMARRAGE)) {
    case DEMARRAGE_RECHERCHE: SendMessageA(hFenetre, WM_COMMAND, CMD_RECHERCHER, 0); break;
    case DEMARRAGE_CONSULTATION: SendMessageA(hFenetre, WM_COMMAND, CMD_LIRE_LA_BIBLE, 0); break;
    default: break;
    }
}

// positions is handed to pDeplace and then used to place the view. The wait cursor ends with its
// block, before the view is placed.
void cFenetrePrincipale::Deplace(eDeplacement deplacement) {
    sPositionsDefilement positions = PositionsDefilement();
    {
        cSectionAttente attente;
        if (!modele.pDeplace(deplacement, positions)) return;
    }
    PlaceVue(positions.iH, positions.iV);
    Repartition.Actualise();
}

void cFenetrePrincipale::BasculePremierPlan() {
    if (!pPremierPlan) return;
    // Flips the stored value and applies it to the window.
    pPremierPlan->ChangeValeur(pPremierPlan->Valeur() ? 0 : 1);
    pPremierPlan->Applique();
}

void cFenetrePrincipale::ChoisitTransparence(int32_t iCran) {
    if (!pTransparence || !pTransparence->pfnSetLayeredWindowAttributes) return;
    // Steps 0 to 9 map to 0 to 229: step 3 gives 3 * 255 / 10 = 76, and step 9 gives 229.
    const int32_t iNouvelle = iCran * 255 / 10;
    // Choosing the current value returns before the current item is unchecked.
    if (iNouvelle == pTransparence->Valeur()) return;
    CheckMenuItem(hMenu, cParametreTransparence::uElementMenu(pTransparence->Valeur()), MF_BYCOMMAND | MF_UNCHECKED);
    pTransparence->ChangeValeur(iNouvelle);
    pTransparence->Applique();
}

// Flushes a changed INI file, as Touche does, then enables back and forward to match the
// navigation list.
void cFenetrePrincipale::EntreeMenu() {
    if (!moteur.Magasin.bRegistre && moteur.Magasin.pFichierINI) moteur.Magasin.pFichierINI->SauveSiCharge();
    cListeActions *pNavigation = modele.pNavigation;
    ActiveCommande(hMenu, CMD_RESULTAT_PRECEDENT, pNavigation && pNavigation->bPrecedentPossible());
    ActiveCommande(hMenu, CMD_RESULTAT_SUIVANT, pNavigation && pNavigation->bSuivantPossible());
}

void cFenetrePrincipale::Touche(uint32_t uTouche) {
    // An INI file changed since its last write reaches the disk here, so that
    // little is lost if the program is killed.
    if (!moteur.Magasin.bRegistre && moteur.Magasin.pFichierINI) moteur.Magasin.pFichierINI->SauveSiCharge();
    // A key held down reads negative from GetKeyState.
    const sActionTouche action =
        ActionTouche(uTouche, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0);
    switch (action.genre) {
    case sActionTouche::MINIMISER: ShowWindow(hFenetre, SW_MINIMIZE); break;
    case sActionTouche::COMMANDE: SendMessageA(hFenetre, WM_COMMAND, action.uCommande, 0); break;
    case sActionTouche::DEFILEMENT:
        // Scrolls are posted, not sent, so each runs after this key message is finished.
        for (int32_t i = 0; i < action.iNombreDefilements; i++)
            PostMessageA(hFenetre, action.aDefilements[i].bVertical ? WM_VSCROLL : WM_HSCROLL,
                         static_cast<WPARAM>(action.aDefilements[i].iCode), 0);
        break;
    case sActionTouche::RIEN: break;
    }
}

void cFenetrePrincipale::Molette(int32_t iValeur) {
    UINT uLignes = 3;
    // If the system setting cannot be read, nothing scrolls.
    if (!SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &uLignes, 0)) return;
    if (uLignes == 0 || uLignes == 65535) return;
    const int32_t iPas = molette.iPas(iValeur);
    if (iPas == 0) return;
    // "One screen at a time": a page per notch, as the page keys move.
    if (uLignes == WHEEL_PAGESCROLL) {
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_PAGE;
        if (!GetScrollInfo(hFenetre, SB_VERT, &info)) return;
        uLignes = info.nPage > 0 ? info.nPage : 1;
    }
    // With 3 lines per notch and a step of 1 this asks for -3 lines.
    DefileLignes(hFenetre, -iPas * static_cast<int32_t>(uLignes));
}

bool cFenetrePrincipale::bDansLaZoneClient(int32_t x, int32_t y) {
    // The keyboard's request (Shift+F10, the menu key) comes without a point.
    if (x == -1 && y == -1) return true;
    // The point comes in screen coordinates.
    POINT point = {x, y};
    ScreenToClient(hFenetre, &point);
    RECT client;
    GetClientRect(hFenetre, &client);
    return PtInRect(&client, point) != FALSE;
}

void cFenetrePrincipale::TailleMinimale(MINMAXINFO *pTailles) {
    // The client area keeps the header lines and one verse in height, and in
    // width the check box, the reference and the start of the text; the
    // frame, the title bar, the menu bar (on as many lines as it wraps to at
    // that width) and both scroll bars come on top.
    RECT rect = {0, 0, LARGEUR_CLIENT_MINIMALE + GetSystemMetrics(SM_CXVSCROLL),
                 HAUTEUR_CLIENT_MINIMALE + GetSystemMetrics(SM_CYHSCROLL)};
    AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrA(hFenetre, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(hFenetre, GWL_EXSTYLE)));
    // The menu bar is as wide as the window's client area and vertical bar at their minimum.
    const LONG iLargeurMenu = LARGEUR_CLIENT_MINIMALE + GetSystemMetrics(SM_CXVSCROLL);
    pTailles->ptMinTrackSize.x = rect.right - rect.left;
    pTailles->ptMinTrackSize.y = rect.bottom - rect.top + iLignesMenu(iLargeurMenu) * GetSystemMetrics(SM_CYMENU);
}

// Counts the lines the menu bar takes at a given width. With items 60, 60 and 60 wide in 150, the
// first two fill 120 and the third would reach 180, so it starts a second line: 2. An item wider
// than a whole line still sits alone on an empty line, and items whose rectangle cannot be read
// are skipped.
LONG cFenetrePrincipale::iLignesMenu(LONG iLargeur) {
    if (!hMenu) return 0;
    // The items fill a line each in turn, as the system lays the bar out.
    LONG iLignes = 1, iLigne = 0;
    const int iElements = GetMenuItemCount(hMenu);
    for (int i = 0; i < iElements; i++) {
        RECT rectElement;
        if (!GetMenuItemRect(hFenetre, hMenu, static_cast<UINT>(i), &rectElement)) continue;
        const LONG iElement = rectElement.right - rectElement.left;
        if (iLigne > 0 && iLigne + iElement > iLargeur) {
            iLignes++;
            iLigne = 0;
        }
        iLigne += iElement;
    }
    return iLignes;
}

void cFenetrePrincipale::Peint() {
    PAINTSTRUCT peinture;
    HDC hDC = BeginPaint(hFenetre, &peinture);
    if (!hDC) return;
    DessineClient(hDC);
    EndPaint(hFenetre, &peinture);
}

// Shows the text for a folder without Bibles, naming the current directory, or an empty one if it
// cannot be read. The text wraps inside a 20-pixel margin, and the earlier font is put back.
void cFenetrePrincipale::DessineSansBible(HDC hDC, RECT client) {
    char szDossier[MAX_PATH];  // MAX_PATH bytes
    if (!GetCurrentDirectoryA(sizeof szDossier, szDossier)) szDossier[0] = 0;
    const std::string sTexte = sTexteSansBible(szDossier);
    HGDIOBJ hPoliceAvant = SelectObject(hDC, hPolice);
    SetBkMode(hDC, TRANSPARENT);
    SetTextColor(hDC, GetSysColor(COLOR_WINDOWTEXT));
    RECT zone = {client.left + 20, client.top + 20, client.right - 20, client.bottom - 20};
    DrawTextA(hDC, sTexte.c_str(), -1, &zone, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(hDC, hPoliceAvant);
}

// Everything is drawn into an off-screen bitmap whose whole area is filled first, which is why
// WM_ERASEBKGND need not erase. The wrapped lines are passed only when they could be laid out. The
// no-Bible text appears only without results and with no Bible listed; otherwise the area stays
// blank.
void cFenetrePrincipale::DessineClient(HDC hDC) {
    DessineHorsEcran(hFenetre, hDC, [this](HDC hMemoire, const RECT &client) {
        FillRect(hMemoire, &client, GetSysColorBrush(COLOR_WINDOW));
        if (cResultats *pResultats = pResultatsCourants()) {
            const sRetourAffiche retour = {pRetourCourant(), &avances};
            cContexteEcran contexte(hMemoire, hPolice);
            DessineResultat(*pResultats, modele.pNomsBible(modele.pActionCourante->iBible), contexte,
                            iPositionBarre(hFenetre, SB_HORZ), iPositionBarre(hFenetre, SB_VERT), client.right,
                            client.bottom, retour.pLignes ? &retour : nullptr);
        } else if (!modele.pBibles || modele.pBibles->iNombre() == 0) {
            DessineSansBible(hMemoire, client);
        }
    });
}
