// The catalogue of Bibles: every valid Bible file of a folder, loaded, sorted
// by language (strcmp order; equal languages are all kept).
#pragma once
#include "bible/fichierbible.h"
#include "foundation/listedechaines.h"

#include <string>

class cListeBibles : public cListeTrieeDeChaines {
public:
    cListeBibles();

    int32_t iType() override { return TYPE_LISTE_BIBLES; }
    // Position of the entry read from this file (strcmp when bSensibleCasse,
    // else _stricmp), -1 when the catalogue is empty, -2 when not found. The
    // catalogue is ordered by language, not by file name, so every entry is
    // compared: halving would miss a file whose place breaks the name order.
    virtual int32_t iChercheFichier(const char *pszFichier, int bSensibleCasse);

    cFichierBible *pFichier(int32_t iPosition) { return static_cast<cFichierBible *>(pObjet(iPosition)); }
    // The name under which entry i is shown in menus and lists: its declared
    // name, followed by " (FILE)" when another entry declares the same name
    // (copies, two editions), so that they can be told apart. Equal names are
    // neighbours in the catalogue's order. Empty outside the catalogue.
    std::string sNomAffiche(int32_t i);

    // The message of each file refused while the catalogue was drawn up, in
    // the order of the listing; shown together once the catalogue is done.
    cListeDeChaines Refus;
};

// The language part of a declared name: "Français (Segond 1910)" gives
// "Français"; a name without a bracket is its own language.
std::string sLangueDuNom(const char *pszNom);

// Name of the default Bible file.
#define NOM_BIBLE_PAR_DEFAUT "Tessaradon-Dididororuv.kvx"

// Loads every Bible file of the folder (null: the working directory) into the
// catalogue: names of 5 characters or more, not starting with ".", ending in
// ".kvx" in any case, directories skipped. 0 when the folder could be listed.
// A refused file adds its message to the catalogue's Refus; nothing is shown.
// With bEntetesSeuls only their headers and structure are checked
// (pVerifieStructureBible): the catalogue is then in its order, and each entry
// is loaded when first used (cFichierBible::iChargeBible).
int iChercheBibles(cListeBibles *pBibles, const char *pszDossier = nullptr, int bEntetesSeuls = 0);

// The Bible to make current at start: the default file when the search finds
// it, else entry 0; -1 with an empty or missing catalogue.
int32_t iBibleInitiale(cListeBibles *pBibles);
