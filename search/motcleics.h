// A keyword for searches that ignore punctuation: its searched text has no
// punctuation and is matched against the punctuation-free verse text; each
// occurrence is carried back onto the displayed text, where the highlight also
// covers the punctuation inside it and the keyword's own punctuation around it.
#pragma once
#include "search/motcle.h"

class cMotCleICS : public cMotCle {
public:
    cMotCleICS(const char *pszSource, int32_t n, int bSaufVoulu, int bDebutVoulu, int bFinVoulu, int32_t iModePliage);

    int32_t iType() override { return TYPE_MOT_CLE_ICS; }
    // The searched text is the folded punctuation-free verse text; the displayed
    // text is the verse as shown, whose cells receive the highlight.
    int iCherchePremiere(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules) override;
    int iChercheToutes(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules) override;

    // Bounds of the typed keyword's core: before it its leading punctuation,
    // from pszFinSaisi on its trailing punctuation.
    const char *pszDebutSaisi;
    const char *pszFinSaisi;

private:
    int iCherche(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules, int bToutes);
};
