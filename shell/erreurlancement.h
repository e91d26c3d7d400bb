// The message shown when the shell cannot open a document, a web page or an
// e-mail: caption "Erreur lancement" (label 5600), a text for each of the
// shell's error codes in the current language (labels 5601-5612; the code
// itself for any other), then the target: a help page's full path, so that
// the user can open it by hand.
#pragma once

// The text for a shell error code in the current language; null for a code without one.
const char *pszTexteErreurLancement(long iCode);
// The message box (no owner, OK only).
void AfficheErreurLancement(const char *pszCible, long iCode);
