// One verse as shown in the results window: its reference, its text as read
// and without punctuation, and its check mark. The Bible owns its verses;
// result sets only point to them, so a check mark shows in every result, and
// each result makes the verse's highlight runs when it draws it.
#pragma once
#include <cstddef>

#include <cstdint>

#include "display/texteenrichi.h"

class cListeObjets;
class cNomsLivres;

// Geometry of a verse line in the results window.
enum : int32_t {
    HAUTEUR_LIGNE = 20,
    LARGEUR_CASE_A_COCHER = 20,  // pixels 0 to 19
    X_REFERENCE = 20,
    X_TEXTE_VERSET = 240,
    // Longest psalm-title label kept in a reference.
    LONGUEUR_LIBELLE_SOUS_TITRE = 51,
};

// Commands that reach display objects.
enum : uint32_t {
    COMMANDE_COPIER_VERSET = 1004,
    COMMANDE_AJOUTER_VERSET = 1005,
    COMMANDE_COPIER_AFFICHES = 1010,
    COMMANDE_COPIER_COCHES = 1011,
    COMMANDE_CLIC = 1020,
    COMMANDE_DOUBLE_CLIC = 1021,
    COMMANDE_COCHER_AFFICHES = 1601,
    COMMANDE_DECOCHER_AFFICHES = 1602,
};

// A verse is its text: it is the rich text (cTexteEnrichi) that pTexte gives,
// with the reference and the check mark beside it, 24 bytes in all, so that the
// verses of a Bible take little more than their text. It is placed by the
// result that shows it, not by a rectangle of its own. Its rarely used parts
// (the text without punctuation, the print lines) live in a side table
// (annexesversets.h).
class cReference : public cTexteEnrichi {
public:
    // The text is a copy of the given text.
    cReference(uint16_t usLivre, uint16_t usChapitre, uint16_t usVerset, const char *pszTexteVerset);
    // The text stays where it is, in a block that outlives the verse (a
    // Bible's text section).
    cReference(uint16_t usLivre, uint16_t usChapitre, uint16_t usVerset, char *pszTexteBloc, cTexteEnrichi::sEmprunt)
        : cTexteEnrichi(pszTexteBloc, cTexteEnrichi::sEmprunt()), iLivre(usLivre), iChapitre(usChapitre),
          iVerset(usVerset), bCoche(0), ucDrapeaux(TEXTE_EMPRUNTE) {}
    ~cReference() override;

    int32_t iType() override { return TYPE_REFERENCE; }
    // A click on the check box column (x up to 19) inverts the check mark and
    // narrows the repaint rectangle to that box; a double click beyond it copies
    // the verse, as 1004 does; 1005 adds the verse to the clipboard; any other
    // command beeps.
    int bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *pRectangle) override;

    // Writes the reference: book name then " chapter:verse", " verse" for a book
    // without chapters, or " chapter:(label)" for a psalm title, the label cut to
    // iLongueurLibelle characters. Psalms use the singular name. Always
    // NUL-terminated (cut to the buffer); returns the buffer.
    char *pszTexteReference(cNomsLivres &noms, char *pszTexte, size_t uTaille,
                            int32_t iLongueurLibelle = LONGUEUR_LIBELLE_SOUS_TITRE);
    // The book's name as the reference writes it (a psalm in the singular); null outside the books.
    const char *pszNomLivre(cNomsLivres &noms);

    // The verse text exactly as in the Bible: what is drawn, copied and printed.
    cTexteEnrichi *pTexte() { return this; }
    // The text without punctuation, made the first time it is asked for: a
    // search of a whole Bible reads its folded copies instead (cTextesPlies),
    // so most verses never need it. Null only when memory runs out.
    cTexteEnrichi *pTexteSansPonctuation();
    // The text broken into print lines (cIntervalle), owned; null until a print
    // job wraps the verse.
    cListeObjets *pLignes();
    // Gives the verse its print lines (it owns them from then on, and deletes
    // the former ones). 0 done; 1 memory ran out (the lines stay the caller's).
    int iFixeLignes(cListeObjets *pNouvelles);

    uint16_t iLivre;
    uint16_t iChapitre;
    uint16_t iVerset;
    // The check mark: 0 or 1.
    uint8_t bCoche;

private:
    enum : uint8_t { TEXTE_EMPRUNTE = 1, ANNEXE = 2 };
    uint8_t ucDrapeaux;

    cReference(const cReference &) = delete;
    cReference &operator=(const cReference &) = delete;
};
