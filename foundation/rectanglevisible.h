// A window rectangle brought back within reach: the placement stored for a
// window may come from a monitor that is gone, or from a hand-edited file.
#pragma once
#include "foundation/objet.h"

// The rectangle, no larger than the work area; when it then meets the work
// area it is kept where it is, otherwise it is moved into it, at the nearest
// place. Sums that would not fit in 32 bits are bounded.
sRectangle RectangleVisible(const sRectangle &rectFenetre, const sRectangle &zoneTravail);
