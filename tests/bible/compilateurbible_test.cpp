/*
 * Checks the path a Bible takes from source text to compiled file. First the Windows-1252
 * conversion. Then the USFM and SWORD export readers, which fill an sBibleSource with numbered
 * verses, book names, skipped books and remarks. Then iCompileBible, whose bytes ChargeBible
 * reloads as a cLaBible to check the header, names and text. Sources are compared through
 * asVersets, so each expectation reads as book/chapter:verse text with zero-based book numbers: 0
 * for Genesis, 18 for the Psalms, 65 for the last book. Refusals are checked through the return
 * value and the exact message; the last test runs only when a real USFM folder exists.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bible/chargebible.h"
#include "bible/compilateurbible.h"
#include "bible/conversioncp1252.h"
#include "bible/sourcebible.h"
#include "display/reference.h"
#include "display/texteenrichi.h"

namespace {

// "book/chapter:verse text" for each verse of a source, to compare at a glance.
std::vector<std::string> asVersets(const sBibleSource &b) {
    // Lines follow the order of aVersets, so a comparison also checks the order in which a reader
    // appends verses.
    std::vector<std::string> as;
    for (const sVersetSource &v : b.aVersets)
        as.push_back(std::to_string(v.iLivre) + "/" + std::to_string(v.iChapitre) + ":" + std::to_string(v.iVerset) +
                     " " + v.sTexte);
    return as;
}

}  // namespace

// Each character with a Windows-1252 form becomes that byte, and some typography becomes plain
// ASCII. Each character without a form becomes one '?': two U+05D0 and one input tallied under
// U+FFFD, so iNombreRemplaces is 3.
TEST(ConversionCP1252, TypographieEtCaracteresHorsPage) {
    cConversionCP1252 conversion;
    // UTF-8 bytes written out, since literals compile to Windows-1252.
    std::string sSource = "l\xE2\x80\x99homme \xE2\x80\x9C" "dit\xE2\x80\x9D \xC2\xAB" "a\xC2\xA0\xC2\xBB "
                          "\xC3\xA9\xC5\x93\xE2\x80\xA6\xE2\x80\x94\xE2\x82\xAC \xD7\x90\xD7\x90 \xFF!";
    std::string sAttendu = "l'homme \"dit\" \xAB" "a \xBB \xE9\x9C\x85\x97\x80 ?? ?!";
    EXPECT_EQ(conversion.sVersCP1252(sSource), sAttendu);
    EXPECT_EQ(conversion.iNombreRemplaces, 3);
    EXPECT_EQ(conversion.aRemplaces[0x5D0], 2);
    EXPECT_EQ(conversion.aRemplaces[0xFFFD], 1);
    // The report lists each replaced code point with its count, in the form found here: U+05D0 x2.
    std::string sRapport = conversion.sRapport();
    EXPECT_NE(sRapport.find("U+05D0 x2"), std::string::npos) << sRapport;
    // The static reverse conversion takes Windows-1252 bytes back to UTF-8, one character at a
    // time.
    EXPECT_EQ(cConversionCP1252::sVersUTF8("\xE9\x80"), "\xC3\xA9\xE2\x82\xAC");
}

// LitLivreUSFM appends to the source it is given, so the three calls in this test accumulate into
// one b.
TEST(LecteurUSFM, VersetsTitresEtMarqueursIgnores) {
    sBibleSource b;
    LitLivreUSFM("\\id PSA test\n\\h PSAUMES\n\\toc1 Les Psaumes\n\\toc2 Psaumes\n\\mt1 LES PSAUMES\n"
                 "\\ip Introduction ignor\xC3\xA9" "e.\n\\c 3\n\\r (2 S 15.)\n\\d Psaume de David. \\x + \\xo 3:1 \\xt 2 S 15:16.\\x*Fuite.\n"
                 "\\q\n\\v 1 O \\nd \\w \xC3\x89ternel|strong=\"H3068\"\\w*\\nd*, que\n\\q mes ennemis\\f + \\fr 3:1 \\ft Note.\\f* sont nombreux!\n"
                 "\\s Un titre de section\n\\p Suite du verset 1.\n\\v 2-3 Deux \\wj versets\\wj* ; a|b.\n\\c 4\n\\v 1 Quatre.\n",
                 b);
    // The \d title becomes verse 0 of Psalm 3 without its cross-reference. Footnotes, \w
    // attributes and the \s heading vanish, and the \p text after the heading stays with verse 1.
    // The range 2-3 is stored under 2, and a bare '|' outside \w stays in the text.
    EXPECT_EQ(asVersets(b), (std::vector<std::string>{
                                "18/3:0 Psaume de David. Fuite.",
                                "18/3:1 O \xC3\x89ternel, que mes ennemis sont nombreux! Suite du verset 1.",
                                "18/3:2 Deux versets ; a|b.",
                                "18/4:1 Quatre.",
                            }));
    // The book takes its name from \toc2, not from \h, \toc1 or \mt1.
    EXPECT_EQ(b.asNomsLivres[18], "Psaumes");

    // A book outside the 66 is counted, not read; "\d" outside the Psalms is dropped.
    LitLivreUSFM("\\id TOB\n\\c 1\n\\v 1 a\n\\v 2 b\n", b);
    // Here \h is '~' and \toc2 is missing, and the expected name comes from \toc1.
    LitLivreUSFM("\\id HAB\n\\h ~\n\\toc1 Habacuc\n\\c 3\n\\d Pri\xC3\xA8re.\n\\v 1 Texte.\n", b);
    EXPECT_EQ(b.aLivresIgnores["TOB"], 2);
    // The \d of Habakkuk (book 34) is dropped, so only verse 1 is appended, after the Psalms
    // verses already in b.
    EXPECT_EQ(asVersets(b).back(), "34/3:1 Texte.");
    EXPECT_EQ(b.asNomsLivres[34], "Habacuc");
}

TEST(LecteurUSFM, MarqueursSansTexteDeVerset) {
    // In these cases \qa headings go, and the \ts, \qt and \zaln markers leave only their words.
    // The \ca, \va and \vp numbers vanish, and an \esb box is left out up to \esbe. '~' becomes a
    // space, and \xt and \ndx keep their words. An unclosed note swallows text only up to the next
    // \v or \c, which can leave a verse holding just its trailing space.
    struct sCas {
        const char *pszNom;
        const char *pszSource;
        std::vector<std::string> asAttendus;
    } aCas[] = {
        {"titres acrostiches", "\\id PSA\n\\c 119\n\\qa ALEPH\n\\q1 \\v 1 Heureux.\n\\qa BETH\n\\q1 \\v 9 Comment.\n",
         {"18/119:1 Heureux.", "18/119:9 Comment."}},
        {"jalons", "\\id GEN\n\\c 1\n\\ts\\*\n\\p \\v 1 Au \\qt-s |who=\"Dieu\"\\*commencement\\qt-e\\* Dieu.\n"
                   "\\v 2 \\zaln-s |x-strong=\"H1\"\\*\\w La|x-occurrence=\"1\"\\w*\\zaln-e\\* terre\n\\ts\\*\ninforme.\n",
         {"0/1:1 Au commencement Dieu.", "0/1:2 La terre informe."}},
        {"numéros d'autres versions", "\\id GEN\n\\c 2\n\\ca 3\\ca*\n\\p \\v 1 \\va 4\\va*\\vp 1a\\vp*Texte.\n",
         {"0/2:1 Texte."}},
        {"encadré", "\\id GEN\n\\c 1\n\\p \\v 5 Avant.\n\\esb \\s Encadr\xC3\xA9\n\\p Hors du texte.\n\\esbe\n"
                    "\\p Suite.\n\\v 6 Six.\n",
         {"0/1:5 Avant. Suite.", "0/1:6 Six."}},
        {"note non fermée", "\\id GEN\n\\c 1\n\\p \\v 1 Un\\f + \\ft note sans fin\n\\v 2 Deux.\n\\c 2\n\\v 1 \\x + Trois.\n\\c 3\n\\v 1 Quatre.\n",
         {"0/1:1 Un", "0/1:2 Deux.", "0/2:1 ", "0/3:1 Quatre."}},
        {"espace insécable", "\\id GEN\n\\c 1\n\\p \\v 1 Dieu~dit~: Que.\n", {"0/1:1 Dieu dit : Que."}},
        {"références et index dans le texte", "\\id GEN\n\\c 1\n\\p \\v 1 Voir \\xt Ex 1:1\\xt* et \\ndx Dieu\\ndx* ici.\n",
         {"0/1:1 Voir Ex 1:1 et Dieu ici."}},
    };
    // Each case starts from an empty source, so verses of one case cannot show up in the next;
    // SCOPED_TRACE names the failing case.
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        sBibleSource b;
        LitLivreUSFM(cas.pszSource, b);
        EXPECT_EQ(asVersets(b), cas.asAttendus);
    }
    // The notes left open are reported.
    sBibleSource b;
    // A footnote still open at the next \v is reported once, with the book code, chapter and verse
    // where it began.
    LitLivreUSFM("\\id GEN\n\\c 1\n\\v 1 Un\\f + note\n\\v 2 Deux.\n", b);
    EXPECT_EQ(b.asRemarques, std::vector<std::string>{"Note non fermée : GEN 1:1"});
}

// Each '$$$key' line opens an entry whose text is the next line. The module heading is skipped,
// and 0:0 and chapter:0 entries carry introductions and chapter marks rather than verses.
TEST(LecteurSWORD, BalisesNotesEtTitresDePsaumes) {
    sBibleSource b;
    LitExportSWORD(
        "$$$[ Module Heading ]\n\n"
        "$$$Genesis 0:0\n<div type=\"book\" sID=\"g\"/> <milestone n=\"GENESIS\" type=\"x-usfm-h\"/> "
        "<milestone n=\"Genesis\" type=\"x-usfm-toc2\"/> <title type=\"main\">The First Book</title>\n"
        "$$$Genesis 1:0\n<chapter n=\"1\"/>\n"
        "$$$Genesis 1:1\nIn the <w lemma=\"strong:H7225\">beginning</w> God &amp; <transChange type=\"added\">it</transChange>."
        "<note placement=\"foot\"><reference>1.1 </reference>A note.</note>\n"
        "$$$Psalms 3:1\n<title canonical=\"true\" type=\"psalm\">A <w>Psalm</w> of David.</title> <l level=\"1\"/>LORD,"
        "<l eID=\"x\"/><l sID=\"y\"/>how many!\n"
        "$$$Tobit 1:1\nIgnored.\n"
        "$$$Matthew 17:21\n\n"
        "$$$Revelation of John 22:21\nAmen. <div eID=\"r\" type=\"book\"/> <div sID=\"g2\" type=\"glossary\"/>Glossary text.\n",
        b);
    // Lemma and note markup vanish, &amp; is decoded and added words keep their text. The psalm
    // title becomes verse 0, and line markers between two words leave one space. Tobit is counted,
    // not stored, and the empty Matthew 17:21 is omitted. Text after the book's closing div, the
    // glossary, is dropped.
    EXPECT_EQ(asVersets(b), (std::vector<std::string>{
                                "0/1:1 In the beginning God & it.",
                                "18/3:0 A Psalm of David.",
                                "18/3:1 LORD, how many!",
                                "65/22:21 Amen.",
                            }));
    // Genesis is named by the toc2 milestone of its 0:0 entry. Neither the Psalms nor the last
    // book has one, hence the first remark, which lists them by SWORD key.
    EXPECT_EQ(b.asNomsLivres[0], "Genesis");
    EXPECT_EQ(b.aLivresIgnores["Tobit"], 1);
    // The second remark counts the verses left out because their entry was empty.
    EXPECT_EQ(b.asRemarques, (std::vector<std::string>{
                                 "Livres sans nom dans le module, nommés par leur clé SWORD : Psalms, Revelation of John",
                                 "1 verset(s) vide(s) dans la source, omis",
                             }));
}

// Where markup alone separates two words, the printed text has a space; where
// it sits inside a word or beside punctuation, none.
TEST(LecteurSWORD, FrontieresDeMots) {
    struct sCas {
        const char *pszNom;
        const char *pszVerset;
        const char *pszAttendu;
    } aCas[] = {
        {"note entre deux mots", "<w>God</w><note placement=\"foot\">Elohim.</note><w>created</w> all.",
         "God created all."},
        {"note après une virgule", "conceived,<note>or</note><w>and</w> gave", "conceived, and gave"},
        {"note sans mots balisés", "land of<note n=\"a\">x</note>Tubias.", "land of Tubias."},
        {"note avant une ponctuation", "<w>God</w><note>x</note>, and<note>y</note>\xE2\x80\x9D", "God, and\xE2\x80\x9D"},
        {"note avant un guillemet ouvrant", "said,<note>x</note>\xE2\x80\x9CLet", "said, \xE2\x80\x9CLet"},
        {"ajout entre deux mots", "pasados</transChange><w>a\xC3\xBAn</w> de</w><transChange type=\"added\">la casa</transChange>",
         "pasados a\xC3\xBAn de la casa"},
        {"ajout et mot imbriqués", "Estas</w><transChange type=\"added\"><w>son</w></transChange> de que</w></transChange><w>Salom\xC3\xB3n</w>",
         "Estas son de que Salom\xC3\xB3n"},
        {"fin de citation puis mot", ".\xE2\x80\x9D</q><w>Then</w>", ".\xE2\x80\x9D Then"},
        {"mot coupé par une fermeture", "be <w>give</w>n. with <w>tear</w>s", "be given. with tears"},
        {"ajout collé au mot", "pregunt\xC3\xA1ndo<transChange type=\"added\">le</transChange>",
         "pregunt\xC3\xA1ndole"},
        {"ouvertures après une ponctuation", "\xE2\x80\x9C<w>Let</w> (<w>which</w>) \xC2\xBF<w>Qui\xC3\xA9n</w>? Beth-<w>meon</w>",
         "\xE2\x80\x9CLet (which) \xC2\xBFQui\xC3\xA9n? Beth-meon"},
        {"tiret cadratin", "<w>Lord</w><note>x</note>\xE2\x80\x94<w>he</w>", "Lord\xE2\x80\x94he"},
        {"nom divin en capitales", "the <transChange><divineName><w>Lord</w></divineName></transChange>'s word",
         "the LORD's word"},
        {"interlocuteur écarté", "<speaker>Beloved</speaker> <l/>Let him kiss me", "Let him kiss me"},
        {"pied-de-mouche écarté", "\xC2\xB6 And God said, \xC2\xB6Let", "And God said, Let"},
    };
    // Each case is a single Genesis 1:1 entry, so exactly one verse must come out before its text
    // is compared.
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        sBibleSource b;
        LitExportSWORD(std::string("$$$Genesis 1:1\n") + cas.pszVerset + "\n", b);
        ASSERT_EQ(b.aVersets.size(), 1u);
        EXPECT_EQ(b.aVersets[0].sTexte, cas.pszAttendu);
    }
    // On request, the pilcrows stay.
    sBibleSource b;
    // The third argument keeps the pilcrows that the last case above strips together with the
    // space after them.
    LitExportSWORD("$$$Genesis 1:6\n\xC2\xB6 And God said\n", b, true);
    ASSERT_EQ(b.aVersets.size(), 1u);
    EXPECT_EQ(b.aVersets[0].sTexte, "\xC2\xB6 And God said");
}

// A book takes the name its own introduction gives it, whatever the entry that
// holds that introduction; a book outside the 66 found there is counted.
TEST(LecteurSWORD, NomsDesLivresParIdentite) {
    sBibleSource b;
    LitExportSWORD(
        "$$$Genesis 0:0\n<div sID=\"p\" type=\"front\"/> <milestone n=\"Preface\" type=\"x-usfm-toc2\"/> Preface text."
        "<div eID=\"p\" type=\"front\"/> <div osisID=\"Gen\" sID=\"g\" type=\"book\"/> "
        "<milestone n=\"Genesis\" type=\"x-usfm-h\"/><milestone n=\"The First Book of Moses\" type=\"x-usfm-toc1\"/>\n"
        "$$$Genesis 1:1\nIn the beginning.\n"
        "$$$Hosea 0:0\n<div osisID=\"DanGr\" sID=\"d\" type=\"book\"/> <milestone n=\"Daniel (Greek)\" type=\"x-usfm-toc2\"/>"
        "<chapter n=\"1\"/>In the third year.\n"
        "$$$Hosea 1:1\nThe word.\n"
        "$$$Psalms 0:0\n<milestone n=\"Salmos\" type=\"x-usfm-toc2\"/>\n"
        "$$$Psalms 1:1\nBienaventurado.\n"
        "$$$Psalms 119:1\n<title canonical=\"true\" type=\"psalm\">ALEPH</title>Blessed.\n"
        "$$$Psalms 119:9\n<title canonical=\"true\" type=\"psalm\">BETH</title>How.\n"
        "$$$Revelation of John 0:0\n<div osisID=\"Rev\" sID=\"r\" type=\"book\"/><milestone n=\"Revelation\" type=\"x-usfm-toc2\"/>\n"
        "$$$Revelation of John 22:21\nAmen. <div eID=\"r\" type=\"book\"/> <div type=\"glossary\"/>"
        "<milestone n=\"Glossary\" type=\"x-usfm-toc2\"/>Words.\n",
        b);
    // Genesis is named by the x-usfm-h milestone after its book div, ahead of toc1. The Preface's
    // toc2 belongs to front matter before that div, and it does not name Genesis.
    EXPECT_EQ(b.asNomsLivres[0], "Genesis");
    // The Hosea 0:0 entry opens a Greek Daniel, which is outside the 66: its name goes to
    // aLivresIgnores with 0 verses. Hosea stays unnamed and gets its SWORD key, hence the remark.
    EXPECT_EQ(b.asNomsLivres[27], "Hosea");
    // A toc2 milestone with no book div in the entry still names the Psalms.
    EXPECT_EQ(b.asNomsLivres[18], "Salmos");
    // The glossary milestone after Revelation's closing div does not rename it.
    EXPECT_EQ(b.asNomsLivres[65], "Revelation");
    EXPECT_EQ(b.aLivresIgnores, (std::map<std::string, int>{{"Daniel (Greek)", 0}}));
    // A psalm title becomes verse 0 only for ALEPH, which comes with verse 1. The title of verse 9
    // is dropped.
    EXPECT_EQ(asVersets(b), (std::vector<std::string>{
                                "0/1:1 In the beginning.",
                                "27/1:1 The word.",
                                "18/1:1 Bienaventurado.",
                                "18/119:0 ALEPH",
                                "18/119:1 Blessed.",
                                "18/119:9 How.",
                                "65/22:21 Amen.",
                            }));
    EXPECT_EQ(b.asRemarques,
              std::vector<std::string>{"Livres sans nom dans le module, nommés par leur clé SWORD : Hosea"});

    // The compiler reports the books left out.
    b.aLivresIgnores["Tobit"] = 14;
    cEcrivainBible ecrivain;
    std::vector<std::string> asErreurs, asAvertissements;
    // 0 means the compile succeeded; the warnings are filled even then.
    ASSERT_EQ(iCompileBible(b, sOptionsCompilation(), ecrivain, asErreurs, asAvertissements), 0);
    EXPECT_EQ(asAvertissements[0], "2 livres hors des 66 ignorés (14 versets) : Daniel (Greek), Tobit");
}

TEST(CompilateurBible, EnTeteNomsEtRefus) {
    sBibleSource source;
    source.asNomsLivres[0] = "Gen\xC3\xA8se";
    source.asNomsLivres[18] = "Psaumes";
    // Each verse is given as book, chapter, verse and text; Psalm 3 has a verse 0 title.
    source.aVersets = {{0, 1, 1, "Au commencement\xE2\x80\xA6"}, {18, 3, 0, "Titre."}, {18, 3, 1, "Verset."}};
    sOptionsCompilation options;
    options.sLangue = "Fran\xC3\xA7" "ais (Segond 1910)";
    options.sAuteur = "Louis Segond";
    // The comma operator chains the assignments on one line.
    options.iJour = 13, options.iMois = 12, options.iAnnee = 2026;
    cEcrivainBible ecrivain;
    std::vector<std::string> asErreurs, asAvertissements;
    ASSERT_EQ(iCompileBible(source, options, ecrivain, asErreurs, asAvertissements), 0);
    EXPECT_TRUE(asErreurs.empty());

    // ChargeBible writes the compiled bytes to a temporary file and loads them, so these checks
    // see the file as a reader would.
    sBibleChargee chargee = ChargeBible(ecrivain.sFichier());
    cLaBible &bible = *chargee.pBible;
    ASSERT_EQ(bible.bValide, 1);
    EXPECT_STREQ(bible.pCartouche->szLangue, "Français (Segond 1910)");
    // No option in this test sets the required version, so this pins the value the compiler
    // writes.
    EXPECT_STREQ(bible.pCartouche->szVersionRequise, "5.0.0");
    EXPECT_EQ(bible.pCartouche->ucJour, 13);
    EXPECT_STREQ(bible.aszNomsLivres[0], "Genèse");
    // Only 'Psaumes' was given as a book name, yet the loaded Bible reports 'Psaume' as the name
    // for one psalm.
    EXPECT_STREQ(bible.szNomPsaume, "Psaume");
    EXPECT_STREQ(bible.pVerset(0)->pTexte()->pszTexte(), "Au commencement…");
    // Position 1 is the Psalm 3 title, stored with verse number 0.
    EXPECT_EQ(bible.pVerset(1)->iVerset, 0);

    // Each limit is tested on both sides: a text of 2047 bytes and a language of 35 bytes pass,
    // and one byte more is refused. Verse 300 leaves the 0-255 range, and book 5 is reported as
    // JOS. Verse 0 is allowed only in the Psalms (18), so PRO (19) 1:0 fails.
    struct sCas {
        const char *pszNom;
        int iLivre, iChapitre, iVerset;
        size_t uLongueurTexte;
        size_t uLongueurLangue;
        const char *pszErreur;
    } aCas[] = {
        {"verset trop long", 0, 1, 1, 2048, 5, "Verset trop long (plus de 2047 octets) : GEN 1:1"},
        {"verset de 2047 octets", 0, 1, 1, 2047, 5, nullptr},
        {"verset 300", 5, 1, 300, 1, 5, "Numéro hors du format (livre 0-65, chapitre et verset 0-255) : JOS 1:300"},
        {"titre hors des psaumes", 19, 1, 0, 1, 5, "Verset 0 hors des psaumes : PRO 1:0"},
        {"langue trop longue", 0, 1, 1, 1, 36, "Nom de langue trop long : 36 octets, au plus 35"},
        {"langue de 35 octets", 0, 1, 1, 1, 35, nullptr},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        sBibleSource s;
        s.aVersets.push_back(sVersetSource{cas.iLivre, cas.iChapitre, cas.iVerset, std::string(cas.uLongueurTexte, 'x')});
        sOptionsCompilation o;
        o.sLangue = std::string(cas.uLongueurLangue, 'L');
        cEcrivainBible e;
        std::vector<std::string> asE, asA;
        // A refusal returns 1 and leaves exactly one message in the error list.
        EXPECT_EQ(iCompileBible(s, o, e, asE, asA), cas.pszErreur ? 1 : 0);
        if (cas.pszErreur) {
            ASSERT_EQ(asE.size(), 1u);
            EXPECT_EQ(asE[0], cas.pszErreur);
        }
    }
}

TEST(CompilateurBible, DateEtHeureHorsLimites) {
    struct sCas {
        int iJour, iMois, iAnnee, iHeure, iMinute, iSeconde;
        const char *pszErreur;
    } aCas[] = {
        {29, 2, 2024, 23, 59, 59, nullptr},
        {0, 0, 0, 0, 0, 0, nullptr},  // date unknown
        {30, 2, 2024, 12, 0, 0, "Date invalide : 30/2/2024"},
        {1, 13, 2024, 12, 0, 0, "Date invalide : 1/13/2024"},
        {1, 1, 70000, 12, 0, 0, "Date invalide : 1/1/70000"},
        {1, 1, 2024, 24, 0, 0, "Heure invalide : 24:0:0"},
        {1, 1, 2024, 12, 60, 0, "Heure invalide : 12:60:0"},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszErreur ? cas.pszErreur : "valide");
        sBibleSource s;
        s.aVersets.push_back(sVersetSource{0, 1, 1, "x"});
        sOptionsCompilation o;
        o.iJour = cas.iJour, o.iMois = cas.iMois, o.iAnnee = cas.iAnnee;
        o.iHeure = cas.iHeure, o.iMinute = cas.iMinute, o.iSeconde = cas.iSeconde;
        cEcrivainBible e;
        std::vector<std::string> asE, asA;
        EXPECT_EQ(iCompileBible(s, o, e, asE, asA), cas.pszErreur ? 1 : 0);
        if (cas.pszErreur) {
            ASSERT_EQ(asE.size(), 1u);
            EXPECT_EQ(asE[0], cas.pszErreur);
        }
    }
}

TEST(CompilateurBible, BibleFrancaiseReelle) {
    // KVX_DONNEES_BIBLE is a macro naming the source folder; when the folder is missing the test
    // is skipped rather than failed.
    if (!std::filesystem::is_directory(KVX_DONNEES_BIBLE))
        GTEST_SKIP() << "Bible française absente (" << KVX_DONNEES_BIBLE << ") : test sauté";
    sBibleSource source;
    std::string sErreur;
    ASSERT_EQ(iLitDossierUSFM(KVX_DONNEES_BIBLE, source, sErreur), 0) << sErreur;
    sOptionsCompilation options;
    options.sLangue = "Fran\xC3\xA7" "ais (Segond 1910)";
    cEcrivainBible ecrivain;
    std::vector<std::string> asErreurs, asAvertissements;
    ASSERT_EQ(iCompileBible(source, options, ecrivain, asErreurs, asAvertissements), 0);
    // gtest evaluates the streamed message only on failure, so asVersements[0] is read only when
    // the vector is not empty.
    EXPECT_TRUE(asAvertissements.empty()) << asAvertissements[0];

    sBibleChargee chargee = ChargeBible(ecrivain.sFichier());
    cLaBible &b = *chargee.pBible;
    ASSERT_EQ(b.bValide, 1);
    EXPECT_TRUE(chargee.aMessages.empty());
    // Verse and chapter totals are pinned for this source; any verse lost or split by the reader
    // changes them.
    EXPECT_EQ(b.iNombre(), 31170);
    EXPECT_EQ(b.iNombreChapitresLus(), 1189);
    EXPECT_STREQ(b.pVerset(0)->pTexte()->pszTexte(), "Au commencement, Dieu créa les cieux et la terre.");
    EXPECT_STREQ(b.aszNomsLivres[0], "Genèse");
    EXPECT_STREQ(b.aszNomsLivres[18], "Psaumes");
    EXPECT_STREQ(b.szNomPsaume, "Psaume");
    EXPECT_STREQ(b.aszNomsLivres[65], "Apocalypse");
    EXPECT_EQ(b.ausChapitresLivre[18], 150);
    // Psalm 119 has 176 verses: the last at verse position 175, none after.
    ASSERT_TRUE(b.bPassageValide(18, 118, 175));
    EXPECT_FALSE(b.bPassageValide(18, 118, 176));
    // iPosition takes a zero-based book, chapter and verse position and returns an index over all
    // verses. The stored iVerset is the printed number: position 175 of chapter 118 holds verse
    // 176.
    EXPECT_EQ(b.pVerset(b.iPosition(18, 118, 175))->iVerset, 176);
    // Each of the 66 books must keep at least one verse.
    for (int i = 0; i < 66; i++) EXPECT_GT(b.aiVersetsLivre[i], 0) << i;

    // Words kept apart where markers sat between them, each book under its own
    // name, no marker or pilcrow left in any verse.
    struct sCas {
        int iLivre, iChapitre, iVerset;
        const char *pszTexte;
    } aCas[] = {
        {0, 1, 3, "Dieu dit: Que la lumière soit! Et la lumière fut."},
        {39, 3, 15, "Jésus lui répondit: Laisse faire maintenant, car il est convenable que nous accomplissions ainsi "
                    "tout ce qui est juste. Et Jean ne lui résista plus."},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszTexte);
        // Cases are written with one-based chapters and verses, while bPassageValide and iPosition
        // take zero-based ones, hence the -1.
        ASSERT_TRUE(b.bPassageValide(cas.iLivre, cas.iChapitre - 1, cas.iVerset - 1));
        EXPECT_STREQ(b.pVerset(b.iPosition(cas.iLivre, cas.iChapitre - 1, cas.iVerset - 1))->pTexte()->pszTexte(),
                     cas.pszTexte);
    }
    EXPECT_STREQ(b.aszNomsLivres[27], "Osée");
    // Every verse is scanned for a leftover backslash, the pilcrow byte or a double space. ASSERT
    // stops at the first offender instead of reporting thousands.
    for (int32_t i = 0; i < b.iNombre(); i++) {
        const char *psz = b.pVerset(i)->pTexte()->pszTexte();
        ASSERT_EQ(std::strpbrk(psz, "\\\xB6"), nullptr) << psz;
        ASSERT_EQ(std::strstr(psz, "  "), nullptr) << psz;
    }
}
