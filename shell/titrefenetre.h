// Title of the main window, also the name of its window class: the product
// name, " v", the version, " — " and the publisher's web address, built from the
// program's version information; the plain product name when it cannot be read.
#pragma once
#include <cstddef>

// Writes the title into pszTitre (always NUL-terminated when uTaille > 0).
void ConstruitTitreFenetre(char *pszTitre, size_t uTaille);
