// One Bible held wholly in memory: the list of its verses (cReference, in file
// order; the verses lie in one array and their texts in one block, the text
// section as read, so that a Bible is a handful of heap blocks) with the tables that give where each book and chapter begins, the
// names of its books, and its header.
#pragma once
#include <cstdint>
#include <cstdio>

#include "bible/cartouchebible.h"
#include "display/nomslivres.h"
#include "foundation/chaine.h"
#include "foundation/listeobjets.h"

class cLecteurSectionFichier;
class cReference;
class cResultats;

// A line of a text section found while reading: where its text starts in the
// block, and its numbers.
struct sLigneLue {
    uint32_t uTexte;
    uint8_t ucLivre;
    uint8_t ucChapitre;
    uint8_t ucVerset;
};

enum : int32_t {
    NOMBRE_LIVRES = 66,
    LIVRE_PSAUMES = 18,
    NOMBRE_CHAPITRES_MAX = 1189,  // the chapters of the 66 books
    NOMBRE_VERSETS_PREVUS = 31226,
    TAILLE_NOM_LIVRE = 36,
    // Value of the book and chapter tables where the file has no line.
    POSITION_ABSENTE = -1,
};

enum : uint32_t { COMMANDE_DECOCHER_BIBLE = 1603 };

// Opens a Bible file and reads its header. 0: *ppFichier is open just after
// the header. Otherwise the file is closed, the reason is in diagnostic, and
// *ppCartouche holds the refused header when one was read.
int iOuvreBible(const char *pszFichier, const char *pszNom, FILE **ppFichier, cCartoucheBible **ppCartouche,
                sDiagnosticBible &diagnostic);

class cLaBible : public cListeObjetsTypes, public cNomsLivres {
public:
    // Loads the file; bValide then says whether the Bible can be used, and
    // Diagnostic why not. Nothing is shown: the caller names the file.
    explicit cLaBible(const char *pszFichier);
    ~cLaBible() override;

    int32_t iType() override { return TYPE_LA_BIBLE; }
    // 1603 clears every check mark and narrows the repaint rectangle to the
    // check-box column; other commands are not handled.
    int bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) override;
    void DecocheTout(sRectangle *pRectangle);

    // A new result set (no pattern) holding a passage: the addressed verse alone
    // when the verse position is 0 or more; otherwise the verses from it on,
    // within its book and, when the chapter position is 0 or more, within its
    // chapter. Negative positions count as 0 for the start. With bDecoche each
    // verse loses its check mark. Having no pattern, it shows its verses
    // without highlight.
    // Empty when the address holds no verse of the book; null when memory runs out.
    cResultats *pPassage(int16_t sLivre, int16_t sChapitre, int16_t sVerset, int bDecoche);
    // A new result set of every checked verse in Bible order, with no
    // occurrence count (-1).
    cResultats *pVersetsCoches();
    // Whether the verse at (book, chapter position, verse position) exists.
    int bPassageValide(int16_t sLivre, int16_t sChapitre, int16_t sVerset);
    // Verse at a list position, null outside.
    cReference *pVerset(int32_t iPosition);
    // List position of (book, chapter position, verse position) from the
    // tables, -1 when the tables give none.
    int32_t iPosition(int16_t sLivre, int16_t sChapitre, int16_t sVerset);
    int32_t iNombreChapitresLus() const { return iChapitres; }

    const char *pszNomLivre(int32_t iLivre) override;
    const char *pszNomPsaume() override { return szNomPsaume; }

    int32_t bValide;
    sDiagnosticBible Diagnostic;
    cCartoucheBible *pCartouche;
    int32_t aiVersetsLivre[NOMBRE_LIVRES];
    char aszNomsLivres[NOMBRE_LIVRES][TAILLE_NOM_LIVRE];
    char szNomPsaume[TAILLE_NOM_LIVRE];
    uint16_t ausChapitresLivre[NOMBRE_LIVRES];
    int32_t aiPremierChapitre[NOMBRE_LIVRES];
    int32_t aiPremierVerset[NOMBRE_CHAPITRES_MAX];

private:
    void Charge(const char *pszFichier);
    // Each returns 0 when the loading may go on.
    int iLitNoms(FILE *pFichier);
    int iLitTexte(FILE *pFichier);
    // A failure of the text: the file cut short, or its text damaged.
    void NoteTexteAbime(const cLecteurSectionFichier &lecteur, int32_t iLibelle, const char *pszDefaut,
                        const char *pszTechnique);
    // The refusal of a line of the text (its label and figures), after
    // iVersetsLus good lines.
    void NoteLigneRefusee(const cLecteurSectionFichier &lecteur, int32_t iLibelle, const char *pszTechnique,
                          int32_t iVersetsLus);
    // Makes the verses of the lines read.
    void CreeVersets(const sLigneLue *aLignes, int32_t iNombreLignes);

    // Number of chapter entries filled in aiPremierVerset.
    int32_t iChapitres;
    // The file name given at construction, which the header's messages name.
    cChaine *pNomFichier;
    // The text section, each verse's text followed by a NUL; owned.
    char *pszTexteBible;
    // The verses, iVersetsCrees of them constructed; owned.
    cReference *aVersets;
    int32_t iVersetsCrees;

    cLaBible(const cLaBible &) = delete;
    cLaBible &operator=(const cLaBible &) = delete;
};
