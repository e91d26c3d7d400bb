// The 66 books in their canonical order (0 Genesis to 65 Revelation), found by
// their USFM code, by the English name under which SWORD exports them, or by
// their OSIS name ("Gen", "Hos").
#pragma once
#include <string>

// Book 0 to 65; -1 for a code of another book (introductions, deuterocanonical
// books, anything else).
int iLivreUSFM(const std::string &sCode);
int iLivreSWORD(const std::string &sNom);
int iLivreOSIS(const std::string &sNom);
// English name of a book 0 to 65 as SWORD exports it ("Genesis"), empty outside.
const char *pszNomSWORD(int iLivre);
// USFM code of a book 0 to 65 ("GEN"), empty outside.
const char *pszCodeLivre(int iLivre);
