// The scroll bars of the results window. Their state (range, page, position)
// is the only record of the view's position: every move reads it back, lets
// the bar clamp the new position and scrolls the pixels by what really moved.
#pragma once
#include <windows.h>

#include <cstdint>

class cResultats;
class cRetourLignes;

// A new result is shown (or none): both ranges from the result, pages from the
// client area, positions 0; both bars hidden without a result. Repaints all.
// With pRetour, the verses wrapped: the vertical bar counts their lines and
// the horizontal one goes.
void ReinitialiseBarres(HWND hFenetre, cResultats *pResultats, const cRetourLignes *pRetour = nullptr);
// The client area became iLargeur x iHauteur: new pages, and the content
// follows when the bars had to move their positions.
void AjusteBarres(HWND hFenetre, cResultats *pResultats, int32_t iLargeur, int32_t iHauteur);
// A scroll-bar request (SB_ code) for the vertical (SB_VERT) or horizontal bar.
void TraiteDefilement(HWND hFenetre, int iBarre, int32_t iCode);
// Moves the vertical position by iLignes (negative: up).
void DefileLignes(HWND hFenetre, int32_t iLignes);
// Scroll positions of both bars: columns of 8 pixels, lines of 20.
int32_t iPositionBarre(HWND hFenetre, int iBarre);
