// The record the options sheet works on: filled from the option lists before
// the sheet opens, shown and collected by its pages, and written back into
// the option lists after OK. The history length is not in it: its page
// changes the history's own parameter.
#pragma once
#include <cstddef>
#include <cstdint>

class cOptionsMG;
class cOptionsModele;

struct sEchangeOptions {
    int32_t bMemoriserEmplacement;
    int32_t bMemoriserDimensions;
    int32_t iOngletParDefaut;
    int32_t iActionDemarrage;
    int32_t bRetourALaLigne;
    int32_t bSurbrillances;
    int32_t bOccurrences;
    int32_t bDecocherRecherche;
    int32_t bDecocherConsultation;
    int32_t bToujoursToutelaBible;
    int32_t bOuToutesOccurrences;
    int16_t iPositionReference;
    uint8_t iSeparateur;
    char szSeparateur[2];
    int32_t bGuillemets;
    int32_t bParentheses;
    int32_t bRegistreChoisi;
    char szFichierLangue[261];  // the language file chosen, as stored under "Langue - Courante"
};

// Fills the record from the option lists and the store in use (bRegistre).
void RemplitEchangeOptions(sEchangeOptions &echange, cOptionsMG &optionsMG, cOptionsModele &optionsModele,
                           int32_t bRegistre);
// Writes every value back with Modifie: the main-window options, the model's,
// then the clipboard's. A value outside a parameter's range is ignored there.
void RecopieEchangeOptions(const sEchangeOptions &echange, cOptionsMG &optionsMG, cOptionsModele &optionsModele);

// How the clipboard page offers the separator between verse and reference.
enum eChoixSeparateur { SEPARATEUR_ESPACE, SEPARATEUR_TABULATION, SEPARATEUR_AUTRE };

// The separator's character code: 32 for a space, 9 for a tab, else the first
// character of pszAutre (a space when it is empty).
uint8_t iCodeSeparateur(eChoixSeparateur choix, const char *pszAutre);

// The sample line of the clipboard page: the verse (label 5036, "« %s »" with
// bGuillemets) and, unless iPosition is 0, the reference (label 5037, "(%s
// 12:34)" with bParentheses, else "%s 12:34") before it (-1) or after it (1),
// joined by pszSeparateur.
void ConstruitApercuPressePapiers(char *pszApercu, size_t uTaille, int32_t iPosition, const char *pszSeparateur,
                                  int32_t bGuillemets, int32_t bParentheses);
