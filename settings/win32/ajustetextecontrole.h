// Fits a control's text to its width: the text is cut to its longest prefix
// that leaves room for one more of the font's widest characters. No ellipsis.
#pragma once
#include <windows.h>

void AjusteTexteControle(HWND hControle);
