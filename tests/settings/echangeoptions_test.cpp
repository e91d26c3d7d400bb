/*
 * Tests how the sEchangeOptions record moves option values in both directions.
 * RemplitEchangeOptions fills the record from a cOptionsMG list and a cOptionsModele list.
 * RecopieEchangeOptions writes it back in listed order and skips any value out of range.
 * iCodeSeparateur turns a separator choice and its text into one character code.
 * ConstruitApercuPressePapiers builds the sample line for the clipboard settings from position,
 * separator, guillemets and parentheses.
 */
#include "settings/echangeoptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/optionsmg.h"
#include "settings/optionsmodele.h"

namespace {

// Option lists that log the names they are asked to change, in order.
class cOptionsMGJournal : public cOptionsMG {
public:
    // Logs the name first, then forwards to the base class so the value is still stored. pJournal
    // must be set before any call, because the vector is written through it.
    void Modifie(const char *pszNom, int32_t iValeur) override {
        pJournal->push_back(pszNom);
        cOptionsMG::Modifie(pszNom, iValeur);
    }
    // Both journal lists point at one vector, so the log shows the order of changes across the two
    // lists.
    std::vector<std::string> *pJournal = nullptr;
};

class cOptionsModeleJournal : public cOptionsModele {
public:
    void Modifie(const char *pszNom, int32_t iValeur) override {
        pJournal->push_back(pszNom);
        cOptionsModele::Modifie(pszNom, iValeur);
    }
    std::vector<std::string> *pJournal = nullptr;
};

// The record's fields as numbers, to compare two records whatever their padding.
std::vector<int> aChamps(const sEchangeOptions &e) {
    // Each field is read as an int, so two records compare equal when their values match, whatever
    // their padding bytes hold. The separator's two chars are compared one by one.
    return {e.bMemoriserEmplacement, e.bMemoriserDimensions, e.iOngletParDefaut, e.iActionDemarrage,
            e.bRetourALaLigne,       e.bSurbrillances,        e.bOccurrences,         e.bDecocherRecherche, e.bDecocherConsultation,
            e.bToujoursToutelaBible, e.bOuToutesOccurrences, e.iPositionReference, e.iSeparateur,
            e.szSeparateur[0],       e.szSeparateur[1],      e.bGuillemets,      e.bParentheses,
            e.bRegistreChoisi};
}

TEST(EchangeOptions, RempliDesValeursParDefaut) {
    cOptionsMG optionsMG;
    cOptionsModele optionsModele;
    sEchangeOptions echange = {};
    // Fills from freshly built lists, so each value checked below is the default those lists give.
    RemplitEchangeOptions(echange, optionsMG, optionsModele, 1);
    EXPECT_EQ(0, echange.bMemoriserEmplacement);
    EXPECT_EQ(0, echange.bMemoriserDimensions);
    EXPECT_EQ(3, echange.iOngletParDefaut);
    EXPECT_EQ(1, echange.iActionDemarrage);
    EXPECT_EQ(0, echange.bRetourALaLigne);
    EXPECT_EQ(1, echange.bSurbrillances);
    EXPECT_EQ(1, echange.bOccurrences);
    EXPECT_EQ(1, echange.bDecocherRecherche);
    EXPECT_EQ(0, echange.bDecocherConsultation);
    EXPECT_EQ(0, echange.bToujoursToutelaBible);
    EXPECT_EQ(0, echange.bOuToutesOccurrences);
    EXPECT_EQ(1, echange.iPositionReference);
    EXPECT_EQ(32, echange.iSeparateur);
    EXPECT_STREQ(" ", echange.szSeparateur);
    EXPECT_EQ(1, echange.bGuillemets);
    EXPECT_EQ(1, echange.bParentheses);
    EXPECT_EQ(1, echange.bRegistreChoisi);
}

// Every value goes back in the order the options are listed, and a fresh fill
// gives the same record again.
TEST(EchangeOptions, RecopieDansLOrdreEtAllerRetour) {
    std::vector<std::string> aJournal;
    cOptionsMGJournal optionsMG;
    cOptionsModeleJournal optionsModele;
    optionsMG.pJournal = &aJournal;
    optionsModele.pJournal = &aJournal;
    // Each field differs from its default where it can: tab 0, action 2, position -1, and
    // separator 0xE9 written as a char.
    const sEchangeOptions echange = {1, 1, 0, 2, 1, 0, 0, 0, 1, 1, 1, -1, 0xE9, {'\xE9', 0}, 0, 0, 0, ""};
    RecopieEchangeOptions(echange, optionsMG, optionsModele);
    const std::vector<std::string> aOrdre = {
        OPTION_MEMORISER_EMPLACEMENT,   OPTION_MEMORISER_DIMENSIONS,        OPTION_ONGLET_PAR_DEFAUT,
        OPTION_ACTION_DEMARRAGE,        OPTION_RETOUR_A_LA_LIGNE,           OPTION_AFFICHER_SURBRILLANCES,
        OPTION_AFFICHER_OCCURRENCES,    OPTION_DECOCHER_AVANT_RECHERCHE,    OPTION_DECOCHER_AVANT_CONSULTATION,
        OPTION_TOUTE_LA_BIBLE,          OPTION_OU_TOUTES_OCCURRENCES,
    };
    // The log holds only the eleven names in aOrdre, in that order. The clipboard values are
    // checked through OptionsPressePapiers instead.
    EXPECT_EQ(aOrdre, aJournal);
    // A separator above 127 is its unsigned code, not a negative number.
    EXPECT_EQ(0xE9, optionsModele.OptionsPressePapiers.liValeur(OPTION_PP_SEPARATEUR));
    sEchangeOptions relu = {};
    RemplitEchangeOptions(relu, optionsMG, optionsModele, 0);
    // Filling a new record from the lists just written must give back every field of the record
    // that was copied in.
    EXPECT_EQ(aChamps(echange), aChamps(relu));
}

TEST(EchangeOptions, ValeursHorsPlageIgnorees) {
    cOptionsMG optionsMG;
    cOptionsModele optionsModele;
    sEchangeOptions echange = {};
    RemplitEchangeOptions(echange, optionsMG, optionsModele, 1);
    // None of these four values is accepted: tab 5, action -1, reference position 2 (the preview
    // cases use only -1, 0 and 1) and separator code 8.
    echange.iOngletParDefaut = 5;
    echange.iActionDemarrage = -1;
    echange.iPositionReference = 2;
    echange.iSeparateur = 8;
    RecopieEchangeOptions(echange, optionsMG, optionsModele);
    // Each option keeps the default it had before the copy: 3, 1, 1 and 32.
    EXPECT_EQ(3, optionsMG.liValeur(OPTION_ONGLET_PAR_DEFAUT));
    EXPECT_EQ(1, optionsMG.liValeur(OPTION_ACTION_DEMARRAGE));
    EXPECT_EQ(1, optionsModele.OptionsPressePapiers.liValeur(OPTION_PP_POSITION_REFERENCE));
    EXPECT_EQ(32, optionsModele.OptionsPressePapiers.liValeur(OPTION_PP_SEPARATEUR));
}

TEST(EchangeOptions, CodeDuSeparateur) {
    const struct {
        eChoixSeparateur choix;
        const char *pszAutre;
        int iAttendu;
    } aCas[] = {
        {SEPARATEUR_ESPACE, ";", 32},  {SEPARATEUR_TABULATION, ";", 9}, {SEPARATEUR_AUTRE, ";", 59},
        {SEPARATEUR_AUTRE, "", 32},    {SEPARATEUR_AUTRE, nullptr, 32}, {SEPARATEUR_AUTRE, "-x", '-'},
        {SEPARATEUR_AUTRE, "\xBB", 0xBB},
    };
    // With SEPARATEUR_AUTRE the code comes from the first byte of the text. For example, "-x"
    // gives '-', and "\xBB" gives 0xBB as an unsigned value. An empty or null text falls back to a
    // space, 32.
    for (const auto &cas : aCas)
        EXPECT_EQ(cas.iAttendu, iCodeSeparateur(cas.choix, cas.pszAutre)) << cas.choix << " " << cas.pszAutre;
}

TEST(EchangeOptions, ApercuPressePapiers) {
    const struct {
        int32_t iPosition;
        const char *pszSeparateur;
        int32_t bGuillemets, bParentheses;
        const char *pszAttendu;
    } aCas[] = {
        {-1, " ", 0, 0, "Livre 12:34 Texte d'un verset."},
        {-1, " ", 1, 1, "(Livre 12:34) « Texte d'un verset. »"},
        {-1, "    ", 1, 0, "Livre 12:34    « Texte d'un verset. »"},
        {-1, ";", 0, 1, "(Livre 12:34);Texte d'un verset."},
        {1, " ", 0, 0, "Texte d'un verset. Livre 12:34"},
        {1, " ", 1, 1, "« Texte d'un verset. » (Livre 12:34)"},
        {1, "    ", 0, 1, "Texte d'un verset.    (Livre 12:34)"},
        {1, "", 1, 0, "« Texte d'un verset. »Livre 12:34"},
        {0, " ", 0, 1, "Texte d'un verset."},
        {0, ";", 1, 1, "« Texte d'un verset. »"},
    };
    // Position -1 puts the reference first, 1 puts it after the text, and 0 leaves it out,
    // together with its separator and parentheses. Guillemets go round the text and parentheses
    // round the reference. The separator is copied as given, so "" joins the two parts directly.
    for (const auto &cas : aCas) {
        char szApercu[200];
        ConstruitApercuPressePapiers(szApercu, sizeof szApercu, cas.iPosition, cas.pszSeparateur, cas.bGuillemets,
                                     cas.bParentheses);
        EXPECT_STREQ(cas.pszAttendu, szApercu)
            << cas.iPosition << " [" << cas.pszSeparateur << "] " << cas.bGuillemets << cas.bParentheses;
    }
    char szCourt[8];
    // An 8-byte buffer cuts the preview to what fits with its NUL; the parts that would follow are
    // dropped.
    ConstruitApercuPressePapiers(szCourt, sizeof szCourt, 1, " ", 1, 1);
    EXPECT_STREQ("« Texte", szCourt);
}

}  // namespace
