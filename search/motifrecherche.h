// A search pattern: the typed expression turned into keywords, and the test that
// decides, verse by verse, whether a verse satisfies it and how many occurrences
// it holds. The class chooses the logic: all keywords (ET) or at least one (OU),
// in any order or in order. The pattern is also the first header line of its
// result, each keyword drawn in its highlight colour.
#pragma once
#include <cstddef>

#include "display/objetaffichable.h"
#include "foundation/listeobjets.h"

class cMotCle;
class cProprietesChaine;

// Kinds of expression.
enum : int32_t { MOTIF_MOTS_CLES = 1, MOTIF_EXPRESSION_EXACTE = 2 };

// Size of the working buffer into which each test folds the verse text.
enum : size_t { TAILLE_TAMPON_VERSET = 2048 };

class cMotifRecherche : public cObjetAffichable, public cListeObjets {
public:
    ~cMotifRecherche() override;

    int32_t iType() override { return TYPE_MOTIF_RECHERCHE; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }
    // Each keyword in turn: "-" for an except keyword, the keyword as typed in
    // its highlight colours, then a space.
    void Dessine(cContexteDessin *pContexte, int32_t dx, int32_t dy) override;
    int32_t iNombreLignes() override { return 1; }
    // One line: every keyword as printed, each followed by a space.
    void Ecrit(std::FILE *pFichier) override;

    // Stores the settings and builds the keywords. 0 done; 4 no keyword; 13 empty
    // exact expression; 3 the exact expression's keyword could not be allocated.
    int iInitialise(const char *pszExpressionVoulue, int32_t iModePliageVoulu, int bMoinsEgalSaufVoulu,
                    int bAlignementDebutVoulu, int bAlignementFinVoulu, int bIgnorePonctuationVoulu,
                    int32_t iMotifCommeVoulu, int bETVoulu, int bToutesOccurrencesVoulu, int bOrdonneVoulu);

    // The four tests of a verse: searched text (the verse text, or its text
    // without punctuation when punctuation is ignored), displayed text, and the
    // verse's highlight cells.
    // First occurrence of each keyword: 0 the verse fails, else the number of
    // keywords found, -1 when only except keywords hold.
    virtual int iTestePremieres(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules) = 0;
    // As iTestePremieres, also writing 1 or 0 per keyword (condition held or not).
    virtual int iTestePresences(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules,
                                int32_t *aiPresences) = 0;
    // Every occurrence: 0 the verse fails, else the total found, -1 when nothing counted.
    virtual int iCompteOccurrences(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules) = 0;
    // Every occurrence, each keyword's result written per keyword; returns 0.
    virtual int iCompteParMot(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules,
                              int32_t *aiResultats) = 0;

    cMotCle *pMotCle(int32_t iPosition);

    // What the search runs use: the tests on a searched text already folded with
    // this pattern's folding mode, and two quick checks on such a text, which
    // only look for each keyword anywhere in it.
    enum eTest { TESTE_PREMIERES, TESTE_PRESENCES, COMPTE_OCCURRENCES, COMPTE_PAR_MOT };
    int iTesteTextePlie(eTest eGenre, const char *pszPlie, const char *pszAffiche, cProprietesChaine *pCellules,
                        int32_t *aiResultats);
    // True when iCompteOccurrences surely gives 0 for this text (it then writes nothing).
    int bEchecCertain(const char *pszPlie, size_t uLongueur);
    // True when iCompteParMot surely writes only zeros for this text.
    int bToutNulCertain(const char *pszPlie, size_t uLongueur);
    // True when the pattern holds an except keyword.
    int bASauf();
    // The logic of the class: all keywords (1) or at least one (0).
    int bLogiqueToutes() const { return bLogiqueET; }

    char *pszExpression;
    int32_t iModePliage;
    int bMoinsEgalSauf;
    int bAlignementDebut;
    int bAlignementFin;
    int bIgnorePonctuation;
    int32_t iMotifComme;
    int bET;
    int bToutesOccurrences;
    int bOrdonne;

protected:
    cMotifRecherche(int bLogiqueETVoulue, int bLogiqueOrdonneeVoulue);
    // Folds the searched text into the working buffer, then iTesteTextePlie.
    int iTeste(eTest eGenre, const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules,
               int32_t *aiResultats);

private:
    cMotCle *pNouveauMotCle(const char *pszSource, int32_t n, int bSauf);
    void AjouteMotCle(const char *pszSource, int32_t n, int bSauf);
    void RetireDoublons();
    void DonneSurbrillances();
    int bMotPresent(cMotCle *pMot, const char *pszPlie, size_t uLongueur);

    const int bLogiqueET;
    const int bLogiqueOrdonnee;
};

// The four classes differ only by their logic.
template <int32_t TYPE, int ET, int ORDONNE>
class cMotifRechercheLogique : public cMotifRecherche {
public:
    cMotifRechercheLogique() : cMotifRecherche(ET, ORDONNE) {}
    int32_t iType() override { return TYPE; }
    int iTestePremieres(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules) override {
        return iTeste(TESTE_PREMIERES, pszCherche, pszAffiche, pCellules, nullptr);
    }
    int iTestePresences(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules,
                        int32_t *aiPresences) override {
        return iTeste(TESTE_PRESENCES, pszCherche, pszAffiche, pCellules, aiPresences);
    }
    int iCompteOccurrences(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules) override {
        return iTeste(COMPTE_OCCURRENCES, pszCherche, pszAffiche, pCellules, nullptr);
    }
    int iCompteParMot(const char *pszCherche, const char *pszAffiche, cProprietesChaine *pCellules,
                      int32_t *aiResultats) override {
        return iTeste(COMPTE_PAR_MOT, pszCherche, pszAffiche, pCellules, aiResultats);
    }
};

class cMotifRechercheETNonordonne final : public cMotifRechercheLogique<TYPE_MOTIF_RECHERCHE_ET_NONORDONNE, 1, 0> {};
class cMotifRechercheETOrdonne final : public cMotifRechercheLogique<TYPE_MOTIF_RECHERCHE_ET_ORDONNE, 1, 1> {};
class cMotifRechercheOUNonordonne final : public cMotifRechercheLogique<TYPE_MOTIF_RECHERCHE_OU_NONORDONNE, 0, 0> {};
class cMotifRechercheOUOrdonne final : public cMotifRechercheLogique<TYPE_MOTIF_RECHERCHE_OU_ORDONNE, 0, 1> {};
