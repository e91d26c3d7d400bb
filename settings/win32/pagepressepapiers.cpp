/*
 * Clipboard page: the reference position, the separator and quoting, with a preview that the page
 * paints itself. Each relevant WM_COMMAND goes through bCommande, which updates the separator
 * box's state and calls RafraichitApercu. That function rebuilds szApercu from the current
 * controls with ConstruitApercuPressePapiers and invalidates rectApercu, and bPeint then draws it.
 * The record is read in Initialise, which also normalises the position, and it is written in
 * Applique.
 */
#include "settings/win32/pagepressepapiers.h"

#include "resources/identifiants.h"

cPagePressePapiers::cPagePressePapiers(sEchangeOptions &echangeOptions)
    : cPageOptions(echangeOptions, 4, DLG_OPTIONS_PAGE5), szApercu(), rectApercu() {}

void cPagePressePapiers::Initialise() {
    // Any position other than -1 (before) or 0 (none) is shown as after, and the record is set to
    // 1 to match.
    int iPosition = RAD_REFERENCE_APRES;
    if (Echange.iPositionReference == -1)
        iPosition = RAD_REFERENCE_AVANT;
    else if (Echange.iPositionReference == 0)
        iPosition = RAD_REFERENCE_AUCUNE;
    else
        Echange.iPositionReference = 1;
    CocheRadio(RAD_REFERENCE_AVANT, RAD_REFERENCE_AUCUNE, iPosition);
    // Space and tab have their own buttons; any other code selects Autre, whose character is shown
    // from szSeparateur.
    const int iSeparateur = Echange.iSeparateur == ' '    ? RAD_SEPARATEUR_ESPACE
                            : Echange.iSeparateur == '\t' ? RAD_SEPARATEUR_TABULATION
                                                          : RAD_SEPARATEUR_AUTRE;
    CocheRadio(RAD_SEPARATEUR_ESPACE, RAD_SEPARATEUR_AUTRE, iSeparateur);
    // The edit box's state follows the separator chosen.
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(iSeparateur, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hPage, iSeparateur)));
    SetDlgItemTextA(hPage, EDT_SEPARATEUR, Echange.szSeparateur);
    Coche(CHK_GUILLEMETS, Echange.bGuillemets);
    Coche(CHK_PARENTHESES, Echange.bParentheses);
    RECT client;
    GetClientRect(hPage, &client);
    // The preview is the middle 80% of the width and the band from 85% to 95% of the height. For a
    // 400 by 300 client area this gives left 40, top 255, right 360 and bottom 285.
    rectApercu.left = client.right / 10;
    rectApercu.top = client.bottom * 85 / 100;
    rectApercu.right = client.right * 9 / 10;
    rectApercu.bottom = client.bottom * 95 / 100;
    Traduit(GRP_POSITION_REFERENCE, RAD_SEPARATEUR_AUTRE);
    Traduit(CHK_GUILLEMETS, CHK_PARENTHESES);
    AjusteGroupe(GRP_POSITION_REFERENCE);
    AjusteGroupe(GRP_SEPARATEUR);
    // Built last, because it reads the controls set above.
    RafraichitApercu();
}

void cPagePressePapiers::Applique() {
    Echange.iPositionReference = bCoche(RAD_REFERENCE_AVANT) ? -1 : bCoche(RAD_REFERENCE_APRES) ? 1 : 0;
    // At most three characters of the box are read.
    char szAutre[4] = "";
    GetDlgItemTextA(hPage, EDT_SEPARATEUR, szAutre, sizeof szAutre);
    // The choice and the box's text are turned into one character code, and szSeparateur is then
    // set to that single character.
    Echange.iSeparateur = iCodeSeparateur(ChoixSeparateur(), szAutre);
    Echange.szSeparateur[0] = static_cast<char>(Echange.iSeparateur);
    Echange.szSeparateur[1] = '\0';
    Echange.bGuillemets = bCoche(CHK_GUILLEMETS);
    Echange.bParentheses = bCoche(CHK_PARENTHESES);
}

// The position and quote buttons need nothing more than the preview refresh. Unknown controls
// return false without a refresh.
bool cPagePressePapiers::bCommande(int iControle, int iNotification) {
    switch (iControle) {
    case RAD_REFERENCE_AVANT:
    case RAD_REFERENCE_APRES:
    case RAD_REFERENCE_AUCUNE:
    case CHK_GUILLEMETS:
    case CHK_PARENTHESES:
        break;
    case RAD_SEPARATEUR_ESPACE:
    case RAD_SEPARATEUR_TABULATION:
        // The box is disabled only when Autre is not the checked choice.
        if (ChoixSeparateur() != SEPARATEUR_AUTRE) EnableWindow(GetDlgItem(hPage, EDT_SEPARATEUR), FALSE);
        break;
    case RAD_SEPARATEUR_AUTRE:
        if (bCoche(RAD_SEPARATEUR_AUTRE)) {
            EnableWindow(GetDlgItem(hPage, EDT_SEPARATEUR), TRUE);
            // With wParam 0 and lParam FALSE, the focus moves to the next control in the tab
            // order.
            SendMessageA(hPage, WM_NEXTDLGCTL, 0, FALSE);
        }
        break;
    case EDT_SEPARATEUR:
        // Other edit notifications are left alone. The SetDlgItemTextA in GardePremierCaractere
        // sends EN_CHANGE again; that time the text has one character and is not cut.
        if (iNotification != EN_CHANGE) return false;
        GardePremierCaractere();
        break;
    default:
        return false;
    }
    RafraichitApercu();
    return true;
}

eChoixSeparateur cPagePressePapiers::ChoixSeparateur() {
    if (bCoche(RAD_SEPARATEUR_ESPACE)) return SEPARATEUR_ESPACE;
    if (bCoche(RAD_SEPARATEUR_TABULATION)) return SEPARATEUR_TABULATION;
    return SEPARATEUR_AUTRE;
}

void cPagePressePapiers::GardePremierCaractere() {
    char szTexte[8] = "";
    // The call returns the number of characters copied; 0 or 1 needs no trimming. For example,
    // "ab" (2) becomes "a".
    if (GetDlgItemTextA(hPage, EDT_SEPARATEUR, szTexte, sizeof szTexte) <= 1) return;
    szTexte[1] = '\0';
    SetDlgItemTextA(hPage, EDT_SEPARATEUR, szTexte);
    // Selected, so that the next character typed replaces it.
    SendDlgItemMessageA(hPage, EDT_SEPARATEUR, EM_SETSEL, 0, -1);
}

void cPagePressePapiers::RafraichitApercu() {
    // The default is one space. A tab is shown as four spaces, since ExtTextOutA does not expand
    // tabs.
    char szSeparateur[8] = " ";
    const eChoixSeparateur choix = ChoixSeparateur();
    if (choix == SEPARATEUR_TABULATION)
        lstrcpynA(szSeparateur, "    ", sizeof szSeparateur);
    else if (choix == SEPARATEUR_AUTRE)
        GetDlgItemTextA(hPage, EDT_SEPARATEUR, szSeparateur, 2);
    // Same coding as the record: -1 before, 0 none, 1 after.
    const int32_t iPosition = bCoche(RAD_REFERENCE_AVANT) ? -1 : bCoche(RAD_REFERENCE_AUCUNE) ? 0 : 1;
    ConstruitApercuPressePapiers(szApercu, sizeof szApercu, iPosition, szSeparateur, bCoche(CHK_GUILLEMETS),
                                 bCoche(CHK_PARENTHESES));
    // FALSE: the background is not erased, because bPeint fills the rectangle white itself.
    InvalidateRect(hPage, &rectApercu, FALSE);
}

bool cPagePressePapiers::bPeint() {
    PAINTSTRUCT peinture;
    HDC hContexte = BeginPaint(hPage, &peinture);
    // Returning false leaves WM_PAINT to the dialog's default handling.
    if (!hContexte) return false;
    // A sunken frame around the preview sets it apart from a white page.
    RECT cadre = rectApercu;
    InflateRect(&cadre, 1, 1);
    DrawEdge(hContexte, &cadre, BDR_SUNKENOUTER, BF_RECT);
    FillRect(hContexte, &rectApercu, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The dialog's font, so the preview looks like the controls; without one, the device context's
    // default font is used.
    HGDIOBJ hPolice = reinterpret_cast<HGDIOBJ>(SendMessageA(hPage, WM_GETFONT, 0, 0));
    HGDIOBJ hAncienne = hPolice ? SelectObject(hContexte, hPolice) : nullptr;
    SetBkColor(hContexte, RGB(255, 255, 255));
    SetTextColor(hContexte, RGB(0, 0, 0));
    // ETO_CLIPPED keeps a long preview inside rectApercu; the text starts 8 pixels in and 4 down.
    ExtTextOutA(hContexte, rectApercu.left + 8, rectApercu.top + 4, ETO_CLIPPED, &rectApercu, szApercu,
                static_cast<UINT>(lstrlenA(szApercu)), nullptr);
    if (hAncienne) SelectObject(hContexte, hAncienne);
    EndPaint(hPage, &peinture);
    return true;
}
