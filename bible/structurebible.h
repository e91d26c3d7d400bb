// The check of a Bible file made at start for every file of the folder, without
// reading its text: the header (its CRC, version and fields), the book names
// section (read whole: it is small, and its CRC checked), and the text
// section's length against the bytes the file holds. It finds a file that
// cannot be read, is cut short, is not a Bible, needs a newer program, or has
// a damaged header or book names; a damaged text shows only when the Bible is
// loaded, its CRC being checked as its verses are made.
#pragma once
#include "bible/cartouchebible.h"
#include "bible/diagnosticbible.h"

// The header of the file (owned by the caller, its pszNom null) when its
// structure holds; null otherwise, the reason in diagnostic.
cCartoucheBible *pVerifieStructureBible(const char *pszFichier, sDiagnosticBible &diagnostic);
