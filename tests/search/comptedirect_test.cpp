// The live count of the search dialog: on the real French Bible, for random
// expressions and settings, it finds what the search run on OK then shows,
// and it leaves the verses' check marks as they were.
#include "search/comptedirect.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bible/labible.h"
#include "display/action.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "settings/listeparametres.h"
#include "settings/magasinmemoire.h"
#include "settings/optionsmodele.h"
#include "support/biblefrancaise.h"
#include "support/dossiertemporaire.h"
#include "support/lanceavecreglages.h"

namespace {

class CompteDirect : public testing::Test {
protected:
    // The character tables are built once for the whole suite, before any test constructs a model.
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }
    void SetUp() override {
        KVX_SAUTE_SANS_BIBLE_FRANCAISE();
        // Each test opens its model on this temporary folder through dossier.chemin, so the Bible
        // file has to be written before the model is built.
        dossier.Ecrit("Tessaradon-Dididororuv.kvx", sBibleFrancaise());
    }

    // The check marks of the result shown (OK's search unchecks them), to see
    // that a count leaves them alone.
    static std::vector<int> Empreinte(cModele &modele) {
        // Empty when no action is current or it has no results, so two fingerprints taken before
        // any search compare equal as empty vectors; otherwise there is one 0/1 entry per result
        // verse, in result order.
        std::vector<int> a;
        cResultats *p = modele.pActionCourante ? modele.pActionCourante->pResultats : nullptr;
        for (int32_t i = 0; p && i < p->iNombre(); i++) a.push_back(p->pVerset(i)->bCoche);
        return a;
    }

    cDossierTemporaire dossier;
    cMagasinMemoire magasin;
};

// Words of the Bible taken at random, some cut to a word start, some with an
// uppercase first letter or a "-".
std::string sExpressionAuHasard(cLaBible &bible, std::mt19937 &alea) {
    std::string s;
    // Between 1 and 3 words, each taken from its own randomly drawn verse.
    const int iMots = 1 + static_cast<int>(alea() % 3);
    for (int m = 0; m < iMots; m++) {
        const char *pszTexte = bible.pVerset(static_cast<int32_t>(alea() % bible.iNombre()))->pTexte()->pszTexte();
        std::vector<std::string> asMots;
        std::string sMot;
        // The loop also visits the terminating zero, so the last word is flushed before the break.
        for (const char *p = pszTexte;; p++) {
            const unsigned char c = static_cast<unsigned char>(*p);
            // ASCII letters and bytes from 0xC0 up count as word bytes; any other byte ends the
            // current word.
            if (c && (std::isalpha(c) || c >= 0xC0)) {
                sMot += *p;
                continue;
            }
            // Only words of 3 bytes or more are kept, so the resize to 3 below can only shorten a
            // word.
            if (sMot.size() > 2) asMots.push_back(sMot);
            sMot.clear();
            if (!c) break;
        }
        // A verse without such a word adds nothing; if every draw fails, the expression stays
        // empty and the count and the search below both get the empty text.
        if (asMots.empty()) continue;
        std::string sChoisi = asMots[alea() % asMots.size()];
        if (alea() % 4 == 0) sChoisi.resize(3);
        // One word in five is prefixed with "-"; the cut above happens first, so the dash never
        // counts among the 3 bytes kept.
        if (alea() % 5 == 0) sChoisi = "-" + sChoisi;
        s += (s.empty() ? "" : " ") + sChoisi;
    }
    return s;
}

}  // namespace

TEST_F(CompteDirect, LumiereAvantOK) {
    cModele modele(dossier.chemin.string().c_str());
    // The dialog's settings at the first opening: case ignored.
    sReglagesRecherche r = modele.Reglages();
    // The folding mode is the sum of the model's two constants, as the dialog sets it when first
    // opened.
    r.iModePliage = modele.iIgnoreCasse + modele.iIgnoreAccents;
    char szLigne[128];
    LigneCompteDirect(modele, "lumière", r, szLigne, sizeof szLigne);
    EXPECT_STREQ(szLigne, "171 versets, 193 occurrences");
    LigneCompteDirect(modele, "zzzqx", r, szLigne, sizeof szLigne);
    EXPECT_STREQ(szLigne, "Aucun verset");
    // Blank input gives an empty line, while input with no searchable word gives a message, so the
    // two cases stay apart.
    LigneCompteDirect(modele, "  ", r, szLigne, sizeof szLigne);
    EXPECT_STREQ(szLigne, "");
    LigneCompteDirect(modele, "- ,", r, szLigne, sizeof szLigne);
    EXPECT_STREQ(szLigne, "Rien à chercher dans cette expression");
    // Without the occurrences in the statistics line, none in the count.
    modele.pOptions->Modifie(OPTION_AFFICHER_OCCURRENCES, 0);
    LigneCompteDirect(modele, "lumière", r, szLigne, sizeof szLigne);
    EXPECT_STREQ(szLigne, "171 versets");
    EXPECT_EQ(modele.pActionCourante, nullptr) << "compter ne montre rien";
}

TEST_F(CompteDirect, EgalAuxStatistiquesDeOKAuHasard) {
    cModele modele(dossier.chemin.string().c_str());
    ASSERT_NE(modele.pVersets, nullptr);
    // A fixed seed makes every failing trial replayable from the index shown by SCOPED_TRACE.
    std::mt19937 alea(20261213);
    for (int iEssai = 0; iEssai < 60; iEssai++) {
        const std::string sExpression = sExpressionAuHasard(*modele.pVersets, alea);
        sReglagesRecherche r = modele.Reglages();
        // iSource is 1 one time in three; further down, the range is on one time in four, with a
        // width of 1 to 4.
        r.iSource = static_cast<int32_t>(alea() % 3 == 0);
        r.iModePliage = static_cast<int32_t>(alea() % 4);
        r.bMoinsEgalSauf = static_cast<int32_t>(alea() % 2);
        r.bDebutsDeMots = static_cast<int32_t>(alea() % 2);
        r.bFinsDeMots = static_cast<int32_t>(alea() % 2);
        r.bIgnoreCaracteresSpeciaux = static_cast<int32_t>(alea() % 2);
        r.iMotifComme = 1 + static_cast<int32_t>(alea() % 2);
        r.bETLogique = static_cast<int32_t>(alea() % 2);
        r.bDansLOrdre = static_cast<int32_t>(alea() % 2);
        r.bAvecPlage = static_cast<int32_t>(alea() % 4 == 0);
        r.iEtenduePlage = 1 + static_cast<int32_t>(alea() % 4);
        SCOPED_TRACE(sExpression + " essai " + std::to_string(iEssai));

        // Once a result is shown, every other verse of it is checked, so the fingerprint holds
        // marks that a count could clear.
        if (cResultats *pMontre = modele.pActionCourante ? modele.pActionCourante->pResultats : nullptr)
            for (int32_t i = 0; i < pMontre->iNombre(); i += 2) pMontre->pVerset(i)->bCoche = 1;
        const std::vector<int> avant = Empreinte(modele);
        // -2 is a start value that iCompte has to overwrite whenever it returns LANCE_FAIT, or the
        // comparisons at the end of the loop fail.
        int32_t iVersets = -2, iOccurrences = -2;
        const int iCode = modele.iCompte(sExpression.c_str(), r, &iVersets, &iOccurrences);
        EXPECT_EQ(Empreinte(modele), avant) << "coches changées par le compte";

        cAction *pAvant = modele.pActionCourante;
        // The count and OK's search have to agree on the return code before any numbers are
        // compared.
        ASSERT_EQ(iLanceAvecReglages(modele, sExpression.c_str(), r), iCode);
        if (iCode != LANCE_FAIT) {
            EXPECT_EQ(modele.pActionCourante, pAvant);
            continue;
        }
        cResultats *pMontre = modele.pActionCourante->pResultats;
        EXPECT_EQ(iVersets, pMontre->iNombre());
        EXPECT_EQ(iOccurrences, pMontre->pStats->iNombreOccurrences);
    }
}
