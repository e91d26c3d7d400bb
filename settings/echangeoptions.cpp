/*
 * Moves option values between the three option lists and the flat record the options sheet edits,
 * and builds the clipboard page's sample line. RemplitEchangeOptions reads each option with
 * liValeur and RecopieEchangeOptions writes the same fields back with Modifie. szSeparateur and
 * bRegistreChoisi are filled but not written back, the separator returning through iSeparateur
 * alone. Neither function touches szFichierLangue.
 */
#include "settings/echangeoptions.h"

#include <cstdio>

#include "settings/ihmlangue.h"
#include "settings/optionsmg.h"
#include "settings/optionsmodele.h"

void RemplitEchangeOptions(sEchangeOptions &echange, cOptionsMG &optionsMG, cOptionsModele &optionsModele,
                           int32_t bRegistre) {
    cOptionsPressePapiers &pressePapiers = optionsModele.OptionsPressePapiers;
    echange.bMemoriserEmplacement = optionsMG.liValeur(OPTION_MEMORISER_EMPLACEMENT);
    echange.bMemoriserDimensions = optionsMG.liValeur(OPTION_MEMORISER_DIMENSIONS);
    echange.iOngletParDefaut = optionsMG.liValeur(OPTION_ONGLET_PAR_DEFAUT);
    echange.iActionDemarrage = optionsMG.liValeur(OPTION_ACTION_DEMARRAGE);
    echange.bRetourALaLigne = optionsMG.liValeur(OPTION_RETOUR_A_LA_LIGNE);
    echange.bSurbrillances = optionsModele.liValeur(OPTION_AFFICHER_SURBRILLANCES);
    echange.bOccurrences = optionsModele.liValeur(OPTION_AFFICHER_OCCURRENCES);
    echange.bDecocherRecherche = optionsModele.liValeur(OPTION_DECOCHER_AVANT_RECHERCHE);
    echange.bDecocherConsultation = optionsModele.liValeur(OPTION_DECOCHER_AVANT_CONSULTATION);
    echange.bToujoursToutelaBible = optionsModele.liValeur(OPTION_TOUTE_LA_BIBLE);
    echange.bOuToutesOccurrences = optionsModele.liValeur(OPTION_OU_TOUTES_OCCURRENCES);
    // The casts narrow to the record's field types, taking the stored values to fit them.
    echange.iPositionReference = static_cast<int16_t>(pressePapiers.liValeur(OPTION_PP_POSITION_REFERENCE));
    echange.iSeparateur = static_cast<uint8_t>(pressePapiers.liValeur(OPTION_PP_SEPARATEUR));
    // A one-character string of the same code; a code of 0 would leave it empty.
    echange.szSeparateur[0] = static_cast<char>(echange.iSeparateur);
    echange.szSeparateur[1] = '\0';
    echange.bGuillemets = pressePapiers.liValeur(OPTION_PP_GUILLEMETS);
    echange.bParentheses = pressePapiers.liValeur(OPTION_PP_PARENTHESES);
    echange.bRegistreChoisi = bRegistre;
}

void RecopieEchangeOptions(const sEchangeOptions &echange, cOptionsMG &optionsMG, cOptionsModele &optionsModele) {
    optionsMG.Modifie(OPTION_MEMORISER_EMPLACEMENT, echange.bMemoriserEmplacement);
    optionsMG.Modifie(OPTION_MEMORISER_DIMENSIONS, echange.bMemoriserDimensions);
    optionsMG.Modifie(OPTION_ONGLET_PAR_DEFAUT, echange.iOngletParDefaut);
    optionsMG.Modifie(OPTION_ACTION_DEMARRAGE, echange.iActionDemarrage);
    optionsMG.Modifie(OPTION_RETOUR_A_LA_LIGNE, echange.bRetourALaLigne);
    optionsModele.Modifie(OPTION_AFFICHER_SURBRILLANCES, echange.bSurbrillances);
    optionsModele.Modifie(OPTION_AFFICHER_OCCURRENCES, echange.bOccurrences);
    optionsModele.Modifie(OPTION_DECOCHER_AVANT_RECHERCHE, echange.bDecocherRecherche);
    optionsModele.Modifie(OPTION_DECOCHER_AVANT_CONSULTATION, echange.bDecocherConsultation);
    optionsModele.Modifie(OPTION_TOUTE_LA_BIBLE, echange.bToujoursToutelaBible);
    optionsModele.Modifie(OPTION_OU_TOUTES_OCCURRENCES, echange.bOuToutesOccurrences);
    cOptionsPressePapiers &pressePapiers = optionsModele.OptionsPressePapiers;
    pressePapiers.Modifie(OPTION_PP_POSITION_REFERENCE, echange.iPositionReference);
    // Only the numeric code is written back, so a change to szSeparateur alone is not kept.
    pressePapiers.Modifie(OPTION_PP_SEPARATEUR, echange.iSeparateur);
    pressePapiers.Modifie(OPTION_PP_GUILLEMETS, echange.bGuillemets);
    pressePapiers.Modifie(OPTION_PP_PARENTHESES, echange.bParentheses);
}

uint8_t iCodeSeparateur(eChoixSeparateur choix, const char *pszAutre) {
    if (choix == SEPARATEUR_ESPACE) return ' ';
    if (choix == SEPARATEUR_TABULATION) return '\t';
    // A null or empty text falls back to a space; "; " gives ';', only its first character
    // counting.
    return (pszAutre && pszAutre[0]) ? static_cast<uint8_t>(pszAutre[0]) : ' ';
}

void ConstruitApercuPressePapiers(char *pszApercu, size_t uTaille, int32_t iPosition, const char *pszSeparateur,
                                  int32_t bGuillemets, int32_t bParentheses) {
    // With no buffer or no room, nothing is written.
    if (!pszApercu || uTaille == 0) return;
    const char *pszTexteVerset = IHMLangue().LibelleDefaut(5036, "Texte d'un verset.");
    char szVerset[300];
    // The label is passed as an argument, not as the format, so a '%' in a translation shows as it
    // is.
    std::snprintf(szVerset, sizeof szVerset, bGuillemets ? "« %s »" : "%s", pszTexteVerset);
    if (iPosition == 0) {
        std::snprintf(pszApercu, uTaille, "%s", szVerset);
        return;
    }
    const char *pszLivre = IHMLangue().LibelleDefaut(5037, "Livre");
    char szReference[300];
    std::snprintf(szReference, sizeof szReference, bParentheses ? "(%s 12:34)" : "%s 12:34", pszLivre);
    // A null separator joins the two parts with nothing between them.
    const char *pszSep = pszSeparateur ? pszSeparateur : "";
    // Any negative position puts the reference first, any positive one after. Example: -1,
    // parentheses on, separator " " give "(Livre 12:34) Texte d'un verset."
    if (iPosition < 0)
        std::snprintf(pszApercu, uTaille, "%s%s%s", szReference, pszSep, szVerset);
    else
        std::snprintf(pszApercu, uTaille, "%s%s%s", szVerset, pszSep, szReference);
}
