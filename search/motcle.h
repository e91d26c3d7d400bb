// One keyword (or one whole exact expression) prepared for matching against the
// text of a verse: folded once at construction, then searched in verse texts
// folded the same way. Matching marks the matched characters in highlight cells.
#pragma once
#include <cstdint>

#include "foundation/chaine.h"

class cProprietesChaine;

class cMotCle : public cChaine {
public:
    // The first n bytes of the source, folded with the mode's table. bDebutMot and
    // bFinMot are requested, and kept only when the searched text begins (ends)
    // with a letter.
    cMotCle(const char *pszSource, int32_t n, int bSaufVoulu, int bDebutVoulu, int bFinVoulu, int32_t iModePliage);
    ~cMotCle() override;

    int32_t iType() override { return TYPE_MOT_CLE; }
    // Appends "-" for an except keyword, then the keyword as typed.
    char *pszConcateneA(char *pszDestination) override;

    // First accepted occurrence in the searched text from iDepart on. A normal
    // keyword returns 1 when found (its span written into the cells, iPremiere
    // set) and 0 otherwise; an except keyword returns 0 when found, -1 when not.
    virtual int iCherchePremiere(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules);
    // Every accepted occurrence, overlapping ones included: their number for a
    // normal keyword; 0 (found) or -1 (absent) for an except keyword.
    virtual int iChercheToutes(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules);

    char *pszSaisi;
    int32_t iLongueurMot;
    int bSauf;
    int bDebutMot;
    int bFinMot;
    uint32_t iSurbrillance;
    int32_t iDepart;
    int32_t iPremiere;

protected:
    // Where matching starts in a searched text of length uLongueur, or null when
    // nothing can match (empty keyword, start outside the text).
    const char *pszDebutRecherche(const char *pszCherche, size_t &uLongueur) const;
    // The next occurrence of the searched text at or after p, accepted or not.
    const char *pszOccurrence(const char *p, const char *pszFin) const;
    // The result once the search is over, from the number of accepted occurrences.
    int iResultat(int iNombre) const { return bSauf ? (iNombre ? 0 : -1) : iNombre; }
    void FixeDrapeauxAlignement(int bDebutVoulu, int bFinVoulu);
    void Marque(cProprietesChaine *pCellules, int32_t iDebut, int32_t iLongueur, int32_t iPosition, int bToutes);

private:
    // Word-start and word-end rules on the searched text.
    int bAccepte(const char *pszCherche, const char *f) const;
    int iCherche(const char *pszCherche, cProprietesChaine *pCellules, int bToutes);
};
