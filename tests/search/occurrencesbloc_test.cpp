// One keyword counted over the folded block of a whole verse list, against the
// word rules as a verse by itself applies them: where punctuation was removed
// from the block, the text as displayed has punctuation there.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bible/labible.h"
#include "display/reference.h"
#include "foundation/listeobjets.h"
#include "foundation/tablescaracteres.h"
#include "search/modele.h"
#include "search/motcle.h"
#include "search/motcleics.h"
#include "search/motifrecherche.h"
#include "search/occurrencesbloc.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "search/textesplies.h"
#include "support/biblefrancaise.h"
#include "support/dossiertemporaire.h"

namespace {
class TextesDUneListe : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }

    void Versets(const std::vector<std::string> &aTextes) {
        for (const std::string &s : aTextes)
            versets.iAjoute(new cReference(0, 1, static_cast<uint16_t>(versets.iNombre() + 1), s.c_str()));
        ASSERT_EQ(textes.iEnregistre(&versets), 0);
    }

    // The block of a mode as text, each verse's NUL shown as '|'.
    std::string sBloc(int32_t iMode, int bSansPonctuation) {
        const char *psz = textes.pszBloc(iMode, bSansPonctuation);
        if (!psz) return "(rien)";
        std::string s(psz, textes.puDebuts(bSansPonctuation)[textes.iNombre]);
        for (char &c : s)
            if (!c) c = '|';
        return s;
    }

    std::vector<uint32_t> Coupes() {
        return std::vector<uint32_t>(textes.puCoupes(), textes.puCoupes() + textes.uNombreCoupes());
    }

    // Every verse holding the keyword, with its count: "0:2 1:1".
    std::string sOccurrences(const char *pszMot, int iMode, int bSansPonctuation, int bDebut, int bFin) {
        const int32_t n = static_cast<int32_t>(std::strlen(pszMot));
        std::unique_ptr<cMotCle> pMot(bSansPonctuation ? new cMotCleICS(pszMot, n, 0, bDebut, bFin, iMode)
                                                       : new cMotCle(pszMot, n, 0, bDebut, bFin, iMode));
        const char *pszBloc = textes.pszBloc(iMode, bSansPonctuation);
        if (!pszBloc) return "(rien)";
        cOccurrencesBloc occurrences(pszBloc, textes.puDebuts(bSansPonctuation), textes.iNombre,
                                     bSansPonctuation ? textes.puCoupes() : nullptr, textes.uNombreCoupes(), *pMot);
        std::string s;
        int32_t iVerset = 0, iNombre = 0;
        while (occurrences.bSuivant(iVerset, iNombre))
            s += (s.empty() ? "" : " ") + std::to_string(iVerset) + ":" + std::to_string(iNombre);
        return s;
    }

    cListeObjets versets{0, 1};
    cTextesPlies textes;
};
}  // namespace

TEST_F(TextesDUneListe, LesCoupesSuiventLaPonctuationRetireeQuelQueSoitLOrdreDesBlocs) {
    Versets({"ab, cd. ab:ab", "x'ab ab", "«ab» a.b", "", "..."});
    const std::vector<uint32_t> aAttendues = {2, 5, 8, 12, 18, 20, 22, 25, 25, 25};
    EXPECT_EQ(sBloc(0, 1), "ab cd abab|xab ab|ab ab|||");
    EXPECT_EQ(Coupes(), aAttendues);
    // The other blocks, made afterwards, leave the places as they are.
    EXPECT_EQ(sBloc(3, 0), "AB, CD. AB:AB|X'AB AB|«AB» A.B||...|");
    EXPECT_EQ(sBloc(3, 1), "AB CD ABAB|XAB AB|AB AB|||");
    EXPECT_EQ(Coupes(), aAttendues);

    // Made first, the block with punctuation does not make them.
    cTextesPlies autres;
    ASSERT_EQ(autres.iEnregistre(&versets), 0);
    ASSERT_NE(autres.pszBloc(1, 0), nullptr);
    EXPECT_EQ(autres.uNombreCoupes(), 0u);
    ASSERT_NE(autres.pszBloc(2, 1), nullptr);
    EXPECT_EQ(std::vector<uint32_t>(autres.puCoupes(), autres.puCoupes() + autres.uNombreCoupes()), aAttendues);
}

// Verses far longer than usual make the block grow while it is folded: every
// block still holds each verse as read by itself, and the places where the
// punctuation went are those of each verse shifted to its start.
TEST_F(TextesDUneListe, DeLongsVersetsFontGrandirLeBlocSansRienPerdre) {
    const std::string sMotif = "\xC9lie, dit: \xAB Amen! \xBB ";
    std::vector<std::string> aTextes;
    for (size_t i = 0; i < 40; i++) {
        std::string s;
        while (s.size() < (i * 997) % 5000) s += sMotif;
        aTextes.push_back(s.substr(0, (i * 997) % 5000));
    }
    Versets(aTextes);
    for (int bSansPonctuation : {1, 0})
        for (int32_t iMode = 0; iMode <= 3; iMode++) {
            const cLecturePliee lecture(iMode, bSansPonctuation);
            std::string sAttendu;
            std::vector<uint32_t> aCoupes;
            for (const std::string &sTexte : aTextes) {
                std::vector<char> aPlie(sTexte.size() + 1);
                for (size_t i = 0, k = 0; i < sTexte.size(); i++) {
                    if (aiPonctuation[static_cast<unsigned char>(sTexte[i])])
                        aCoupes.push_back(static_cast<uint32_t>(sAttendu.size() + k));
                    else
                        k++;
                }
                sAttendu += std::string(aPlie.data(), lecture.uCopie(aPlie.data(), sTexte.c_str(), sTexte.size()));
                sAttendu += '|';
            }
            EXPECT_EQ(sBloc(iMode, bSansPonctuation), sAttendu) << "mode " << iMode << ", " << bSansPonctuation;
            if (bSansPonctuation) {
                EXPECT_EQ(Coupes(), aCoupes);
            }
        }
}

TEST_F(TextesDUneListe, UnMotCompteSurLeBlocCommeDansChaqueVerset) {
    Versets({"cet et, l'et", "Et", "mettre", "ab:ab abc «et»", "aaaa", "l'amour, l'Amour", "x.et", "et"});
    struct sCas {
        const char *pszMot;
        int iMode, bSansPonctuation, bDebut, bFin;
        const char *pszAttendu;
    } aCas[] = {
        // "l'et" without punctuation reads "let": the apostrophe removed starts a word.
        {"et", 3, 1, 1, 0, "0:2 1:1 3:1 6:1 7:1"},
        {"et", 3, 0, 1, 0, "0:2 1:1 3:1 6:1 7:1"},
        {"et", 1, 1, 0, 0, "0:3 1:1 2:1 3:1 6:1 7:1"},
        {"et", 0, 1, 1, 1, "0:2 3:1 6:1 7:1"},
        // "ab:ab" reads "abab": the colon removed ends a word.
        {"ab", 3, 1, 0, 1, "3:2"},
        {"ab", 3, 1, 1, 1, "3:2"},
        {"ab", 3, 1, 0, 0, "3:3"},
        // Overlapping occurrences count each.
        {"aa", 0, 0, 0, 0, "4:3"},
        // A keyword with punctuation matches across the punctuation of the text.
        {"l'amour", 3, 1, 1, 1, "5:2"},
        {"l'amour", 0, 1, 1, 1, "5:1"},
        {"xylophone", 3, 1, 1, 0, ""},
    };
    for (const sCas &c : aCas)
        EXPECT_EQ(sOccurrences(c.pszMot, c.iMode, c.bSansPonctuation, c.bDebut, c.bFin), c.pszAttendu)
            << c.pszMot << " mode " << c.iMode << " sans ponctuation " << c.bSansPonctuation << " début " << c.bDebut
            << " fin " << c.bFin;
}

TEST_F(TextesDUneListe, OccurrencesEloigneesDansUneLongueListe) {
    std::vector<std::string> aTextes(3000, "rien, ici");
    aTextes[0] = aTextes[1500] = "un Élu, l'élu";
    aTextes[2999] = "élu";
    Versets(aTextes);
    EXPECT_EQ(sOccurrences("élu", 3, 1, 1, 1), "0:2 1500:2 2999:1");
}

// On the real Bible, one keyword found through the kept block gives what the
// verse-by-verse run gives, for every setting of the word rules.
TEST(UnMotSurLaBibleFrancaise, BlocGardeCommeVersetParVerset) {
    KVX_SAUTE_SANS_BIBLE_FRANCAISE();
    ConstruitTablesCaracteres();
    cDossierTemporaire dossier;
    dossier.Ecrit("Tessaradon-Dididororuv.kvx", sBibleFrancaise());
    cModele modele(dossier.chemin.string().c_str());
    ASSERT_NE(modele.pVersets, nullptr);
    cRecherche garde, direct;
    direct.bGardeTextes = 0;
    auto Resultat = [&](cRecherche &moteur, const char *pszMot, int iMotif, int iMode, int bDebut, int bFin,
                        int bPonctuation) {
        cMotifRecherche *pMotif = new cMotifRechercheETNonordonne();
        pMotif->iInitialise(pszMot, iMode, 1, bDebut, bFin, bPonctuation, iMotif, 1, 0, 0);
        std::unique_ptr<cResultats> pResultats(moteur.pCherche(modele.pVersets, pMotif, 0));
        std::string s = std::to_string(pResultats->pStats->iNombreOccurrences) + " :";
        for (int32_t i = 0; i < pResultats->iNombre(); i++) {
            const cReference *pVerset = pResultats->pVerset(i);
            s += " " + std::to_string(pVerset->iLivre) + "." + std::to_string(pVerset->iChapitre) + "." +
                 std::to_string(pVerset->iVerset);
        }
        return s;
    };
    for (const char *pszMot : {"et", "Éternel", "l'Éternel", "a", "fils de David"})
        for (int iCas = 0; iCas < 16; iCas++) {
            const int iMotif = std::strchr(pszMot, ' ') ? MOTIF_EXPRESSION_EXACTE : MOTIF_MOTS_CLES;
            const int iMode = iCas & 1 ? 3 : 1, bDebut = iCas >> 1 & 1, bFin = iCas >> 2 & 1, bPonctuation = iCas >> 3;
            EXPECT_EQ(Resultat(garde, pszMot, iMotif, iMode, bDebut, bFin, bPonctuation),
                      Resultat(direct, pszMot, iMotif, iMode, bDebut, bFin, bPonctuation))
                << pszMot << " mode " << iMode << " début " << bDebut << " fin " << bFin << " ponctuation "
                << bPonctuation;
        }
}
