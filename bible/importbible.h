// Reading a Bible from any source the compiler knows: a folder of USFM books,
// or one file whose format is recognised from its content (USFM book, SWORD
// export, OSIS, Zefania, one verse a line, tab-separated), in UTF-8 with or
// without a byte-order mark, UTF-16 or Windows-1252.
#pragma once
#include <string>

#include "bible/sourcebible.h"

enum : int {
    FORMAT_INCONNU = 0,
    FORMAT_USFM,
    FORMAT_SWORD,
    FORMAT_OSIS,
    FORMAT_ZEFANIA,
    FORMAT_VERSETS,
    FORMAT_TABULATIONS,
};

// Largest source file read: a whole Bible with every markup is far smaller;
// reading more would only exhaust the memory.
const long long TAILLE_SOURCE_MAX = 100LL * 1024 * 1024;

// The format of a UTF-8 text, FORMAT_INCONNU when none fits.
int iFormatDuTexte(const std::string &sUTF8);
// Its name as told to the user ("OSIS (XML)", ...).
const char *pszNomFormat(int iFormat);

// Reads a file or a folder. LECTURE_REUSSIE with the Bible and sFormat (format
// and encoding read, "OSIS (XML), UTF-8"); LECTURE_ERREUR with the reason in
// sErreur (UTF-8, naming the file and the line when known); LECTURE_ANNULEE.
// The verses come out grouped by book in canonical order; a verse given twice
// is an error.
int iLitSourceBible(const std::string &sChemin, sBibleSource &bible, std::string &sFormat, std::string &sErreur);
// The same for the bytes of one file.
int iLitOctetsBible(const std::string &sOctets, sBibleSource &bible, std::string &sFormat, std::string &sErreur);

// Header texts proposed for a Bible read from sChemin (UTF-8): its name in the
// Bibles menu (the source's title, else the file's name), author and
// information, each cut to the room the header gives it.
void ProposeEnTete(const sBibleSource &bible, const std::string &sChemin, std::string &sNom, std::string &sAuteur,
                   std::string &sInformations);
