// An entry of the catalogue of Bibles: the file name and its loaded Bible; the
// entry's text is the Bible's language, by which the catalogue is sorted.
#pragma once
#include "foundation/chaine.h"

class cLaBible;

enum : int32_t { TAILLE_NOM_FICHIER_BIBLE = 264 };

class cFichierBible : public cChaine {
public:
    // Loads the Bible of the file pszNom, found in the folder pszDossier (null
    // or "." for the working directory). *pbSucces is set when it is valid.
    cFichierBible(const char *pszNom, int *pbSucces, const char *pszDossier = nullptr);
    ~cFichierBible() override;

    int32_t iType() override { return TYPE_FICHIER_BIBLE; }

    char szFichier[TAILLE_NOM_FICHIER_BIBLE];
    cLaBible *pBible;

private:
    cFichierBible(const cFichierBible &) = delete;
    cFichierBible &operator=(const cFichierBible &) = delete;
};
