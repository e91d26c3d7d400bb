// Turns a Bible read from a source (UTF-8) into the content of a Bible file:
// header fields from the options, the books' own names, the verses converted
// to Windows-1252. Used by the Bible compiler and by the tests.
#pragma once
#include <string>
#include <vector>

#include "bible/ecrivainbible.h"
#include "bible/sourcebible.h"

struct sOptionsCompilation {
    // Header texts, UTF-8; at most 35, 250 and 80 bytes once converted.
    std::string sLangue = "Bible";
    std::string sInformations;
    std::string sAuteur;
    int aiVersionBible[3] = {1, 0, 0};
    int aiVersionRequise[3] = {5, 0, 0};
    // Generation date and time; a date of 0/0/0 is unknown.
    int iJour = 0, iMois = 0, iAnnee = 0;
    int iHeure = 0, iMinute = 0, iSeconde = 0;
    // Name of one psalm (UTF-8); empty: the name of the Psalms without its
    // final "s" ("Psaumes" gives "Psaume").
    std::string sNomPsaume;
    bool bSectionNoms = true;
};

// Fills the writer. 0 when the Bible can be written; otherwise 1, with the
// reasons in asErreurs. asAvertissements receives what was changed on the way
// (characters replaced, names cut, books skipped). Texts in Windows-1252.
int iCompileBible(const sBibleSource &source, const sOptionsCompilation &options, cEcrivainBible &ecrivain,
                  std::vector<std::string> &asErreurs, std::vector<std::string> &asAvertissements);
