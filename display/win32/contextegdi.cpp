#include "display/win32/contextegdi.h"

#include <string>
#include <vector>

namespace {

// The program's texts are Windows-1252 whatever the system's code page is:
// they are drawn and measured as Unicode converted from that code page, so
// that accented letters show right and measure as they are drawn.
std::wstring TexteUnicode(const char *pszTexte, int32_t n) {
    std::wstring texte(static_cast<size_t>(n), L'\0');
    const int iLongueur = MultiByteToWideChar(1252, 0, pszTexte, n, &texte[0], n);
    texte.resize(iLongueur > 0 ? static_cast<size_t>(iLongueur) : 0);
    return texte;
}

}  // namespace

int32_t cContexteGDI::iLargeurTexte(const char *pszTexte, int32_t n) {
    if (!pszTexte || n < 0) return -1;
    if (n == 0) return 0;
    const std::wstring texte = TexteUnicode(pszTexte, n);
    SIZE taille;
    if (!GetTextExtentPoint32W(hDC, texte.c_str(), static_cast<int>(texte.size()), &taille)) return -1;
    return taille.cx;
}

void cContexteGDI::FixeCouleurs(uint32_t uTexte, uint32_t uFond) {
    SetTextColor(hDC, uTexte);
    SetBkColor(hDC, uFond);
    SetBkMode(hDC, OPAQUE);
}

void cContexteGDI::EcritTexte(int32_t x, int32_t y, const char *pszTexte, int32_t n) {
    if (!pszTexte || n <= 0) return;
    const std::wstring texte = TexteUnicode(pszTexte, n);
    const int iLongueur = static_cast<int>(texte.size());
    // Each character is placed at the advance that measuring gives, so that
    // the text ends where its measured width says and the next piece joins it
    // (some systems draw with advances of their own otherwise).
    std::vector<INT> aiFins(texte.size()), aiAvances(texte.size());
    SIZE taille;
    if (iLongueur == 0 || !GetTextExtentExPointW(hDC, texte.c_str(), iLongueur, 0, nullptr, aiFins.data(), &taille)) {
        TextOutW(hDC, x, y, texte.c_str(), iLongueur);
        return;
    }
    for (int i = 0; i < iLongueur; i++) aiAvances[i] = aiFins[i] - (i ? aiFins[i - 1] : 0);
    ExtTextOutW(hDC, x, y, 0, nullptr, texte.c_str(), static_cast<UINT>(iLongueur), aiAvances.data());
}

void cContexteGDI::Ligne(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    MoveToEx(hDC, x1, y1, nullptr);
    LineTo(hDC, x2, y2);
}
