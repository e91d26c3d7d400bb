// An entry of the catalogue of Bibles: the file name and its Bible, loaded
// wholly or not yet (or no longer); the entry's text is the Bible's language,
// by which the catalogue is sorted.
#pragma once
#include <string>

#include "bible/diagnosticbible.h"
#include "foundation/chaine.h"

class cLaBible;

enum : int32_t { TAILLE_NOM_FICHIER_BIBLE = 264 };

class cFichierBible : public cChaine {
public:
    // Loads the Bible of the file pszNom, found in the folder pszDossier (null
    // or "." for the working directory). *pbSucces is set when it is valid.
    // With bEnteteSeul the file's structure alone is checked and its header
    // read, for the language (pVerifieStructureBible): *pbSucces then says
    // that they were accepted, and pBible stays null until iChargeBible.
    cFichierBible(const char *pszNom, int *pbSucces, const char *pszDossier = nullptr, int bEnteteSeul = 0);
    ~cFichierBible() override;

    // Loads the Bible of an entry read from its header alone: 0 when it is
    // valid; otherwise 1, pBible stays null and Diagnostic says why. A file
    // refused once is refused for the entry's life, without being read again.
    int iChargeBible();
    // Whether the file was refused, at start or when its Bible was loaded.
    int bRefusee() const { return Diagnostic.iCause != CAUSE_BIBLE_AUCUNE; }
    // Deletes the loaded Bible, which iChargeBible makes again: only when no
    // verse of it is referred to any more (results, check marks, windows).
    void LibereBible();
    // The message about this file when it was refused: "FILE : cause ...".
    std::string sMessageRefus() const;

    // Takes the loaded Bible of another entry read from the same file, written
    // again: its language and its Bible. Returns the Bible held so far (null
    // when none), which the caller keeps while results still show its verses.
    cLaBible *pRemplaceBible(cFichierBible &nouvelle);

    int32_t iType() override { return TYPE_FICHIER_BIBLE; }

    char szFichier[TAILLE_NOM_FICHIER_BIBLE];
    cLaBible *pBible;
    // Why the file was refused, when it was.
    sDiagnosticBible Diagnostic;
    // When the Bible was last used, as the model counts its uses: the Bibles
    // used longest ago are dropped first.
    uint64_t uDernierUsage;

private:
    void PrendLangue(const char *pszLangue);

    // The file's path: its name, behind its folder unless that is the working one.
    cChaine *pChemin;

    cFichierBible(const cFichierBible &) = delete;
    cFichierBible &operator=(const cFichierBible &) = delete;
};
