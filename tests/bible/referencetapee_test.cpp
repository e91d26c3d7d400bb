// Reading a typed passage: every book by its names and usual abbreviations in
// both languages, the forms people write, and what cannot be read.
#include "bible/referencetapee.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bible/chargebible.h"
#include "bible/livresbible.h"
#include "bible/petitebible.h"
#include "search/tables.h"

namespace {

// French names of the 66 books, indexed by book number from 0 (18 is Psaumes, 42 Jean, 64 Jude);
// they fill the French Bible's names section and are checked against every abbreviation key.
const char *const apszNomsSegond[66] = {
    "Genèse", "Exode", "Lévitique", "Nombres", "Deutéronome", "Josué", "Juges", "Ruth", "I Samuel", "II Samuel",
    "I Rois", "II Rois", "I Chroniques", "II Chroniques", "Esdras", "Néhémie", "Esther", "Job", "Psaumes",
    "Proverbes", "Ecclésiaste", "Cantique", "Ésaïe", "Jérémie", "Lamentations", "Ézékiel", "Daniel", "Osée",
    "Joël", "Amos", "Abdias", "Jonas", "Michée", "Nahum", "Habacuc", "Sophonie", "Aggée", "Zacharie", "Malachie",
    "Matthieu", "Marc", "Luc", "Jean", "Actes", "Romains", "I Corinthiens", "II Corinthiens", "Galates",
    "Éphésiens", "Philippiens", "Colossiens", "I Thessaloniciens", "II Thessaloniciens", "I Timothée",
    "II Timothée", "Tite", "Philémon", "Hébreux", "Jacques", "I Pierre", "II Pierre", "I Jean", "II Jean",
    "III Jean", "Jude", "Apocalypse",
};

// The books given a single chapter here are numbers 30, 56, 62, 63 and 64. In these books a lone
// number that cannot be a chapter is read as a verse, as the "III Jean 2" case expects.
bool bUnChapitre(int iLivre) { return iLivre == 30 || iLivre == 56 || iLivre == 62 || iLivre == 63 || iLivre == 64; }

// Every book with the names given: 14 chapters of 21 verses, Revelation 22,
// Psalms 150 chapters of 6 verses, the books of one chapter 25 verses; Psalm 3
// has a title.
sBibleChargee BibleComplete(bool bFrancais) {
    // Only the language and the names section differ between the two Bibles, so the same reference
    // can be tried against French or English names over an identical text.
    cEcrivainBible e;
    e.Cartouche.sLangue = bFrancais ? "Français" : "English";
    e.bSectionNoms = 1;
    for (int iLivre = 0; iLivre < 66; iLivre++) {
        e.aNoms.push_back({iLivre, bFrancais ? apszNomsSegond[iLivre] : pszNomSWORD(iLivre)});
        // Shapes chosen so the limits can be tested: a common book has 14 chapters of 21 verses,
        // so "Jean 30" has no chapter and "Jean 3:22" has no verse; Revelation reaches 22:21;
        // Psalms has 150 chapters of 6 verses.
        const int iChapitres = bUnChapitre(iLivre) ? 1 : iLivre == 18 ? 150 : iLivre == 65 ? 22 : 14;
        const int iVersets = bUnChapitre(iLivre) ? 25 : iLivre == 18 ? 6 : 21;
        for (int c = 1; c <= iChapitres; c++) {
            // Verse 0 is Psalm 3's title line. It takes the first place in that chapter, so
            // "Psaume 3:1" is expected at verse index 1, where "Jean 3:16" is at index 15.
            if (iLivre == 18 && c == 3) e.iAjouteVerset(iLivre, c, 0, "titre");
            for (int v = 1; v <= iVersets; v++) e.iAjouteVerset(iLivre, c, v, "texte");
        }
    }
    // The written file goes through the normal loader, so these tests read the Bible exactly as a
    // user's file would be read.
    return ChargeBible(e.sFichier());
}

// Both full Bibles are built once for the whole suite and shared by its tests, since each one
// holds several thousand verses.
class ReferenceTapee : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Done before loading or reading any reference, as every test in this file does.
        ConstruitTablesCaracteres();
        pFrancaise = new sBibleChargee(BibleComplete(true));
        pAnglaise = new sBibleChargee(BibleComplete(false));
    }
    // The suite owns the two loaded Bibles and deletes them after the last test.
    static void TearDownTestSuite() {
        delete pFrancaise;
        delete pAnglaise;
    }
    static cLaBible &Francaise() { return *pFrancaise->pBible; }
    static cLaBible &Anglaise() { return *pAnglaise->pBible; }

    static sBibleChargee *pFrancaise;
    static sBibleChargee *pAnglaise;
};
sBibleChargee *ReferenceTapee::pFrancaise = nullptr;
sBibleChargee *ReferenceTapee::pAnglaise = nullptr;

// An expected outcome. Book, chapter and verse are zero-based positions with -1 for "not given",
// and they are checked only when the reading is REFERENCE_LUE.
struct sCas {
    const char *pszTexte;
    eLectureReference lecture;
    int32_t iLivre, iChapitre, iVerset;
};

// Every case starts from a fresh sReferenceTapee, so a failed reading cannot pass on numbers left
// over from an earlier case.
void Verifie(const sCas &cas, cLaBible &bible) {
    sReferenceTapee r;
    EXPECT_EQ(LitReference(cas.pszTexte, bible, &r), cas.lecture) << cas.pszTexte;
    if (cas.lecture != REFERENCE_LUE) return;
    EXPECT_EQ(r.iLivre, cas.iLivre) << cas.pszTexte;
    EXPECT_EQ(r.iChapitre, cas.iChapitre) << cas.pszTexte;
    EXPECT_EQ(r.iVerset, cas.iVerset) << cas.pszTexte;
}

}  // namespace

// Typed numbers become positions: "Jean 3:16" gives book 42, chapter 2, verse 15. "Jude 1" keeps 1
// as the chapter, while "Jude 3" can only be verse 3, at index 2.
TEST_F(ReferenceTapee, CeQueLesGensEcrivent) {
    const sCas aFrancais[] = {
        {"Jean 3:16", REFERENCE_LUE, 42, 2, 15},
        {"Jean 3.16", REFERENCE_LUE, 42, 2, 15},
        {"jn 3 16", REFERENCE_LUE, 42, 2, 15},
        {"  JEAN 3 v 16  ", REFERENCE_LUE, 42, 2, 15},
        {"Jea 3", REFERENCE_LUE, 42, 2, -1},
        {"Jean 3:", REFERENCE_LUE, 42, 2, -1},
        {"Ps 23", REFERENCE_LUE, 18, 22, -1},
        {"Psaume 3:1", REFERENCE_LUE, 18, 2, 1},  // after the title line
        {"1 Co 13", REFERENCE_LUE, 45, 12, -1},
        {"1Co 13", REFERENCE_LUE, 45, 12, -1},
        {"I Corinthiens 13:4", REFERENCE_LUE, 45, 12, 3},
        {"ii cor. 5", REFERENCE_LUE, 46, 4, -1},
        {"III Jean 2", REFERENCE_LUE, 63, 0, 1},  // one chapter: the number is a verse
        {"Genèse 1", REFERENCE_LUE, 0, 0, -1},
        {"genese", REFERENCE_LUE, 0, -1, -1},
        {"Gn 1:3", REFERENCE_LUE, 0, 0, 2},
        {"Apocalypse 22:21", REFERENCE_LUE, 65, 21, 20},
        {"Jude 3", REFERENCE_LUE, 64, 0, 2},
        {"Jude 1", REFERENCE_LUE, 64, 0, -1},
        {"Cantique des cantiques 2", REFERENCE_LUE, 21, 1, -1},
        {"Jean 30", REFERENCE_CHAPITRE_ABSENT, 0, 0, 0},
        {"Jean 0", REFERENCE_CHAPITRE_ABSENT, 0, 0, 0},
        {"Jean 3:22", REFERENCE_VERSET_ABSENT, 0, 0, 0},
        {"Xyz 1", REFERENCE_LIVRE_INCONNU, 0, 0, 0},
        {"Ju 1", REFERENCE_LIVRE_AMBIGU, 0, 0, 0},
        {"Jean 3:16 x", REFERENCE_ILLISIBLE, 0, 0, 0},
        {"3:16", REFERENCE_ILLISIBLE, 0, 0, 0},
        {"Jean/3", REFERENCE_ILLISIBLE, 0, 0, 0},
        {"   ", REFERENCE_VIDE, 0, 0, 0},
    };
    for (const sCas &cas : aFrancais) Verifie(cas, Francaise());
    // In the English Bible, "Jo" fits more than one book, so the reading is ambiguous; French
    // names are still accepted there.
    const sCas aAnglais[] = {
        {"John 3:16", REFERENCE_LUE, 42, 2, 15},
        {"1 Cor 13", REFERENCE_LUE, 45, 12, -1},
        {"Rev 22:21", REFERENCE_LUE, 65, 21, 20},
        {"Revelation 1", REFERENCE_LUE, 65, 0, -1},
        {"Song 2", REFERENCE_LUE, 21, 1, -1},
        {"2 Kings 4:2", REFERENCE_LUE, 11, 3, 1},
        {"Jean 3:16", REFERENCE_LUE, 42, 2, 15},  // the French names serve too
        {"Jo 1", REFERENCE_LIVRE_AMBIGU, 0, 0, 0},
    };
    for (const sCas &cas : aAnglais) Verifie(cas, Anglaise());
}

// Each name in each Bible's names section must read alone (book only) and with " 1:2" (chapter 0,
// verse 1).
TEST_F(ReferenceTapee, ChaqueLivreParSonNomEtSesAbreviations) {
    for (cLaBible *pBible : {&Francaise(), &Anglaise()})
        for (int iLivre = 0; iLivre < 66; iLivre++) {
            const std::string sNom = pBible->aszNomsLivres[iLivre];
            Verifie({sNom.c_str(), REFERENCE_LUE, iLivre, -1, -1}, *pBible);
            Verifie({(sNom + " 1:2").c_str(), REFERENCE_LUE, iLivre, 0, 1}, *pBible);
        }
    // Each entry of the abbreviation table must work in both Bibles, so abbreviations do not
    // depend on the language of the names section.
    for (size_t i = 0; i < uNombreAbreviationsLivres; i++) {
        const sAbreviationLivre &a = aAbreviationsLivres[i];
        for (cLaBible *pBible : {&Francaise(), &Anglaise()})
            Verifie({(std::string(a.pszNom) + " 1").c_str(), REFERENCE_LUE, a.iLivre, 0, -1}, *pBible);
    }
}

// Checks the abbreviation table itself. Each entry names a valid book and has a non-empty key, and
// no key leads to two books. No key may equal another book's name key in either language. Every
// book must have at least one entry.
TEST_F(ReferenceTapee, LaTableNommeChaqueLivreSansConflit) {
    std::map<std::string, int32_t> livreDeCle;
    bool abNomme[66] = {};
    for (size_t i = 0; i < uNombreAbreviationsLivres; i++) {
        const sAbreviationLivre &a = aAbreviationsLivres[i];
        ASSERT_TRUE(a.iLivre >= 0 && a.iLivre < 66) << a.pszNom;
        abNomme[a.iLivre] = true;
        char szCle[48];
        CleNomLivre(a.pszNom, szCle, sizeof szCle);
        ASSERT_NE(szCle[0], '\0') << a.pszNom;
        // A key that is already present returns the existing entry; a repeat is accepted only if
        // it points to the same book.
        auto [it, bNouvelle] = livreDeCle.emplace(szCle, a.iLivre);
        EXPECT_TRUE(bNouvelle || it->second == a.iLivre) << a.pszNom << " : " << it->second << " et " << a.iLivre;
        // Nor with a book's own name, in either language.
        for (int iLivre = 0; iLivre < 66; iLivre++) {
            for (const char *pszNom : {apszNomsSegond[iLivre], pszNomSWORD(iLivre)}) {
                char szNom[48];
                CleNomLivre(pszNom, szNom, sizeof szNom);
                if (std::string(szNom) == szCle) {
                    EXPECT_EQ(iLivre, a.iLivre) << a.pszNom << " / " << pszNom;
                }
            }
        }
    }
    for (int iLivre = 0; iLivre < 66; iLivre++) EXPECT_TRUE(abNomme[iLivre]) << iLivre;
}

// Empty text is expected to produce an empty message.
TEST_F(ReferenceTapee, LesMessages) {
    struct {
        const char *pszTexte, *pszMessage;
    } aCas[] = {
        {"Jean 30", "Jean n'a pas de chapitre 30"},
        {"Jean 3:40", "Jean 3 n'a pas de verset 40"},
        {"Ju 1", "Juges ou Jude ?"},
        {"Xyz 1", "Aucun livre de ce nom"},
        {"Jean 3:16 x", "Écrire un livre, puis un chapitre et un verset : Jean 3:16"},
        {"", ""},
    };
    for (const auto &cas : aCas) {
        sReferenceTapee r;
        const eLectureReference lecture = LitReference(cas.pszTexte, Francaise(), &r);
        char szMessage[120];
        MessageReference(lecture, r, Francaise(), szMessage, sizeof szMessage);
        EXPECT_STREQ(szMessage, cas.pszMessage) << cas.pszTexte;
    }
}

// Uses the small Bible, where Exodus has no lines and Jude has no chapters. Jude's verses
// therefore come with chapter -1, and "Jude 1:2" has no chapter to go to.
TEST(ReferenceTapeePetiteBible, LivreAbsentEtLivreSansChapitres) {
    // This test has no fixture, so it builds the character tables itself.
    ConstruitTablesCaracteres();
    sBibleChargee chargee = ChargeBible(PetiteBible().sFichier());
    cLaBible &bible = *chargee.pBible;
    Verifie({"Exode 1", REFERENCE_LIVRE_ABSENT, 0, 0, 0}, bible);
    Verifie({"Jude 2", REFERENCE_LUE, 64, -1, 1}, bible);
    Verifie({"Jude", REFERENCE_LUE, 64, -1, -1}, bible);
    Verifie({"Jude 1:2", REFERENCE_CHAPITRE_ABSENT, 0, 0, 0}, bible);
    // Verse 0 of a psalm reaches its title line.
    Verifie({"Ps 3:0", REFERENCE_LUE, 18, 2, 0}, bible);
    sReferenceTapee r;
    char szMessage[120];
    MessageReference(LitReference("Exode 1", bible, &r), r, bible, szMessage, sizeof szMessage);
    // Exodus, book index 1, is named in the message by its number counted from one.
    EXPECT_STREQ(szMessage, "AT-Livre 2 n'est pas dans cette Bible");
}
