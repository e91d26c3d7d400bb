// The message shown when the shell cannot open a document, a web page or an
// e-mail: caption "Erreur lancement <target>", a French text for each of the
// shell's error codes, the code itself for any other.
#pragma once

// The text for a shell error code; null for a code without one.
const char *pszTexteErreurLancement(long iCode);
// The message box (no owner, OK only).
void AfficheErreurLancement(const char *pszCible, long iCode);
