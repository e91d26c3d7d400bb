/*
 * Keeps check, enable and show flags for each control identifier from ID_RECH_LEGENDE to
 * ID_RECH_AFFICHES, and applies the dialog's rules to them. Initialise copies the model's settings
 * into the flags, then replays clicks so that dependent controls follow. Clic propagates one
 * change, sometimes by calling itself for another control. Reglages reads the flags back into a
 * settings value and skips controls marked absent. Valide hands that value to the model, records
 * the expression and saves.
 */
#include "search/etatrecherche.h"

#include <cstdio>

#include "display/action.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "settings/ihmlangue.h"
#include "settings/listeparametres.h"
#include "settings/parametrelongint.h"
#include "settings/optionsmodele.h"

namespace {

// A result is shown and holds at least one verse.
int bResultatNonVide(cModele &modele) {
    // Each pointer is tested before the next one is followed: no current action, or one without
    // results, counts as empty.
    return modele.pActionCourante && modele.pActionCourante->pResultats &&
           modele.pActionCourante->pResultats->iNombre() > 0;
}

// The range width typed: digits with blanks around them, within 32 bits; -1
// when the text is not such a number.
int64_t iLargeurLue(const char *pszTexte) {
    if (!pszTexte) return -1;
    const char *p = pszTexte;
    while (*p == ' ') p++;
    // Leading blanks are skipped, but at least one digit must follow: "  " and "-3" both give -1.
    if (*p < '0' || *p > '9') return -1;
    int64_t iValeur = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        iValeur = iValeur * 10 + (*p - '0');
        // Checked after every digit, so the 64-bit value exceeds 32 bits by at most one digit and
        // cannot overflow: "2147483648" gives -1.
        if (iValeur > INT32_MAX) return -1;
    }
    while (*p == ' ') p++;
    // Trailing blanks are allowed and anything else is not: " 12 " gives 12, "1 2" gives -1.
    return *p ? -1 : iValeur;
}

}  // namespace

cEtatRecherche::cEtatRecherche() : Legendes(LEGENDES_RESSOURCE), bAffichesPossibles(0), Inconnu{0, 0, 0} {
    szEtendue[0] = '\0';
    for (int32_t i = 0; i <= DERNIER - PREMIER; i++) {
        aControles[i] = sEtatControle{0, 1, 1};
        abPresents[i] = 1;
    }
}

sEtatControle &cEtatRecherche::Controle(int32_t iControle) {
    if (iControle < PREMIER || iControle > DERNIER) {
        // Reset on each call, so a write to an unknown identifier lands in this spare slot, and a
        // read of one always gives zeros rather than an earlier write.
        Inconnu = sEtatControle{0, 0, 0};
        return Inconnu;
    }
    return aControles[iControle - PREMIER];
}

void cEtatRecherche::MarqueAbsent(int32_t iControle) {
    if (iControle >= PREMIER && iControle <= DERNIER) abPresents[iControle - PREMIER] = 0;
}

int cEtatRecherche::bPresent(int32_t iControle) const {
    return iControle >= PREMIER && iControle <= DERNIER && abPresents[iControle - PREMIER];
}

int cEtatRecherche::bAffichesPossible(cModele &modele) {
    // Only the option value 1 rules it out; without an options object it stays possible whenever a
    // result is shown.
    return bResultatNonVide(modele) && !(modele.pOptions && modele.pOptions->liValeur(OPTION_TOUTE_LA_BIBLE) == 1);
}

const char *cEtatRecherche::pszLegende(int32_t iControle) const {
    // Null tells the window to keep the template's caption. This holds until Clic on MOTS_CLES or
    // EXACTE sets a kind.
    if (Legendes == LEGENDES_RESSOURCE) return nullptr;
    const bool bMotsCles = Legendes == LEGENDES_MOTS_CLES;
    cIHMLangue &langue = IHMLangue();
    switch (iControle) {
    case ID_RECH_LEGENDE:
        return bMotsCles ? langue.LibelleDefaut(ID_RECH_LEGENDE, "Mots c&lés :")
                         : langue.LibelleDefaut(LIB_RECH_LEGENDE_EXPRESSION, "E&xpression :");
    case ID_RECH_DEBUTS:
        return bMotsCles ? langue.LibelleDefaut(ID_RECH_DEBUTS, "Les mots clés sont des &débuts de mots")
                         : langue.LibelleDefaut(LIB_RECH_DEBUT_EXPRESSION, "L'expression doit débuter à un &début de mot");
    case ID_RECH_FINS:
        return bMotsCles ? langue.LibelleDefaut(ID_RECH_FINS, "Les mots clés sont des &fins de mots")
                         : langue.LibelleDefaut(LIB_RECH_FIN_EXPRESSION, "L'expression doit finir à une &fin de mot");
    default:
        return nullptr;
    }
}

void cEtatRecherche::ChoisitRadio(int32_t iCoche, int32_t iDecoche) {
    Coche(iCoche, 1);
    Coche(iDecoche, 0);
}

void cEtatRecherche::Initialise(cModele &modele) {
    bAffichesPossibles = bAffichesPossible(modele);
    // The model itself drops to the whole Bible, not just the dialog, so Valide cannot write back
    // a scope the dialog could not offer.
    if (modele.iSource == 1 && !bAffichesPossibles) modele.iSource = 0;
    if (modele.iSource == 1)
        ChoisitRadio(ID_RECH_AFFICHES, ID_RECH_TOUTE_BIBLE);
    else
        ChoisitRadio(ID_RECH_TOUTE_BIBLE, ID_RECH_AFFICHES);
    Active(ID_RECH_AFFICHES, bAffichesPossibles);

    const char *pszRecente = modele.pHistorique ? modele.pHistorique->pszEntree(0) : nullptr;
    // %s copies the entry truncated to the buffer; an empty history gives an empty expression.
    std::snprintf(modele.szExpression, sizeof modele.szExpression, "%s", pszRecente ? pszRecente : "");

    Coche(ID_RECH_CASSE, modele.iIgnoreCasse != 0);
    Coche(ID_RECH_ACCENTS, modele.iIgnoreAccents != 0);
    Coche(ID_RECH_DEBUTS, modele.bDebutsDeMots != 0);
    Coche(ID_RECH_FINS, modele.bFinsDeMots != 0);
    Coche(ID_RECH_MOTS_ENTIERS, modele.bDebutsDeMots && modele.bFinsDeMots);
    Coche(ID_RECH_PONCTUATION, modele.bIgnoreCaracteresSpeciaux != 0);

    if (modele.bETLogique) {
        ChoisitRadio(ID_RECH_ET, ID_RECH_OU);
        // The radio is set first, then Clic runs for its side effects, here enabling the order
        // box.
        Clic(ID_RECH_ET);
    } else {
        ChoisitRadio(ID_RECH_OU, ID_RECH_ET);
        Clic(ID_RECH_OU);
    }
    if (modele.iMotifComme == 1) {
        ChoisitRadio(ID_RECH_MOTS_CLES, ID_RECH_EXACTE);
        Clic(ID_RECH_MOTS_CLES);
    } else if (modele.iMotifComme == 2) {
        ChoisitRadio(ID_RECH_EXACTE, ID_RECH_MOTS_CLES);
        Clic(ID_RECH_EXACTE);
    }

    Coche(ID_RECH_SAUF, modele.bMoinsEgalSauf != 0);
    Coche(ID_RECH_ORDRE, modele.bDansLOrdre != 0);
    cListeParametres *pPlage = modele.Moteur.pOptions;
    Coche(ID_RECH_PLAGE, pPlage && pPlage->liValeur(KVX_CLE_AVEC_PLAGE) == 1);
    std::snprintf(szEtendue, sizeof szEtendue, "%d",
                  static_cast<int>(pPlage ? pPlage->liValeur(KVX_CLE_ETENDUE_PLAGE) : 0));
    // Replayed last, after the logic and order boxes are set. A checked range then forces ET and
    // clears order; otherwise the three range controls are disabled.
    Clic(ID_RECH_PLAGE);
}

void cEtatRecherche::Clic(int32_t iControle) {
    switch (iControle) {
    case ID_RECH_MOTS_CLES:
        ChoisitRadio(ID_RECH_MOTS_CLES, ID_RECH_EXACTE);
        Legendes = LEGENDES_MOTS_CLES;
        // Whole words is enabled and shown again, keeping its check, before DEBUTS is replayed,
        // which rechecks it from the two alignment boxes.
        Controle(ID_RECH_MOTS_ENTIERS) = sEtatControle{bCoche(ID_RECH_MOTS_ENTIERS), 1, 1};
        Clic(ID_RECH_DEBUTS);
        Active(ID_RECH_SAUF, 1);
        Coche(ID_RECH_SAUF, 1);
        for (int32_t i = ID_RECH_GROUPE_LOGIQUE; i <= ID_RECH_VERSETS_TEXTE; i++) Controle(i).bVisible = 1;
        break;
    case ID_RECH_EXACTE:
        ChoisitRadio(ID_RECH_EXACTE, ID_RECH_MOTS_CLES);
        Legendes = LEGENDES_EXPRESSION;
        // For an exact expression whole words is hidden, disabled and unchecked, while DEBUTS and
        // FINS keep their checks.
        Controle(ID_RECH_MOTS_ENTIERS) = sEtatControle{0, 0, 0};
        Active(ID_RECH_SAUF, 0);
        Coche(ID_RECH_SAUF, 0);
        for (int32_t i = ID_RECH_GROUPE_LOGIQUE; i <= ID_RECH_VERSETS_TEXTE; i++) Controle(i).bVisible = 0;
        break;
    case ID_RECH_MOTS_ENTIERS:
        Coche(ID_RECH_DEBUTS, bCoche(ID_RECH_MOTS_ENTIERS));
        Coche(ID_RECH_FINS, bCoche(ID_RECH_MOTS_ENTIERS));
        break;
    case ID_RECH_DEBUTS:
    case ID_RECH_FINS:
        // This runs only while whole words is enabled, which EXACTE turns off; for an exact
        // expression the two boxes stay independent.
        if (Controle(ID_RECH_MOTS_ENTIERS).bActif)
            Coche(ID_RECH_MOTS_ENTIERS, bCoche(ID_RECH_DEBUTS) && bCoche(ID_RECH_FINS));
        break;
    case ID_RECH_ET:
        ChoisitRadio(ID_RECH_ET, ID_RECH_OU);
        Active(ID_RECH_ORDRE, 1);
        break;
    case ID_RECH_OU:
        ChoisitRadio(ID_RECH_OU, ID_RECH_ET);
        // OU excludes both order and range: both are cleared, and the range click then disables
        // its fields.
        Coche(ID_RECH_ORDRE, 0);
        Active(ID_RECH_ORDRE, 0);
        Coche(ID_RECH_PLAGE, 0);
        Clic(ID_RECH_PLAGE);
        break;
    case ID_RECH_ORDRE:
        if (bCoche(ID_RECH_ORDRE)) {
            // Order and range exclude each other: checking order clears the range and disables its
            // fields.
            Coche(ID_RECH_PLAGE, 0);
            Clic(ID_RECH_PLAGE);
        }
        break;
    case ID_RECH_PLAGE:
        if (bCoche(ID_RECH_PLAGE)) {
            // A range needs ET without order. Clic(ID_RECH_ET) then re-enables the order box, and
            // it does not click the range again, so the recursion stops here.
            ChoisitRadio(ID_RECH_ET, ID_RECH_OU);
            Coche(ID_RECH_ORDRE, 0);
            Clic(ID_RECH_ET);
        }
        for (int32_t i : {ID_RECH_PLAGE_TEXTE, ID_RECH_ETENDUE, ID_RECH_VERSETS_TEXTE})
            Active(i, bCoche(ID_RECH_PLAGE));
        break;
    case ID_RECH_TOUTE_BIBLE:
        ChoisitRadio(ID_RECH_TOUTE_BIBLE, ID_RECH_AFFICHES);
        break;
    case ID_RECH_AFFICHES:
        ChoisitRadio(ID_RECH_AFFICHES, ID_RECH_TOUTE_BIBLE);
        break;
    default:
        break;
    }
}

sReglagesRecherche cEtatRecherche::Reglages(cModele &modele, const char *pszEtendue) {
    sReglagesRecherche r = modele.Reglages();
    // The displayed verses are the scope only when that radio is checked and a non-empty result is
    // still shown; otherwise the scope is 0.
    r.iSource = bCoche(ID_RECH_AFFICHES) && bResultatNonVide(modele) ? 1 : 0;
    // Bit 0 is case and bit 1 is accents, so both checked gives 3, which PrendReglages splits back
    // with & 1 and & 2.
    r.iModePliage = (bCoche(ID_RECH_CASSE) ? 1 : 0) + (bCoche(ID_RECH_ACCENTS) ? 2 : 0);
    r.bDebutsDeMots = bCoche(ID_RECH_DEBUTS) ? 1 : 0;
    r.bFinsDeMots = bCoche(ID_RECH_FINS) ? 1 : 0;
    r.bIgnoreCaracteresSpeciaux = bCoche(ID_RECH_PONCTUATION) ? 1 : 0;
    if (bPresent(ID_RECH_ET)) r.bETLogique = bCoche(ID_RECH_ET) ? 1 : 0;
    if (bPresent(ID_RECH_ORDRE)) r.bDansLOrdre = bCoche(ID_RECH_ORDRE) ? 1 : 0;
    if (bPresent(ID_RECH_PLAGE)) r.bAvecPlage = bCoche(ID_RECH_PLAGE) ? 1 : 0;
    // A width the setting refuses leaves the one it has.
    const int64_t iLargeur = bPresent(ID_RECH_ETENDUE) ? iLargeurLue(pszEtendue) : -1;
    cParametreLongInt *pEtendue = modele.Moteur.pOptions ? modele.Moteur.pOptions->pEntierNomme(KVX_CLE_ETENDUE_PLAGE) : nullptr;
    if (pEtendue && iLargeur >= 0 && pEtendue->bDansPlage(static_cast<int32_t>(iLargeur)))
        r.iEtenduePlage = static_cast<int32_t>(iLargeur);
    r.bMoinsEgalSauf = bCoche(ID_RECH_SAUF) ? 1 : 0;
    // With neither radio checked the model's kind stays. An exact expression never treats minus as
    // except, whatever the box shows.
    if (bCoche(ID_RECH_MOTS_CLES)) {
        r.iMotifComme = 1;
    } else if (bCoche(ID_RECH_EXACTE)) {
        r.iMotifComme = 2;
        r.bMoinsEgalSauf = 0;
    }
    return r;
}

void cEtatRecherche::Valide(cModele &modele, const char *pszExpression, const char *pszEtendue) {
    // The settings go in before the save. The expression is truncated to the model's buffer before
    // it enters the history.
    modele.PrendReglages(Reglages(modele, pszEtendue));
    std::snprintf(modele.szExpression, sizeof modele.szExpression, "%s", pszExpression ? pszExpression : "");
    if (modele.pHistorique) modele.pHistorique->AjouteExpression(modele.szExpression);
    modele.Sauve();
}
