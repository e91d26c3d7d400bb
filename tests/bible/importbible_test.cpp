/*
 * Checks the import side of a Bible. iLitOctetsBible and iLitSourceBible recognise the format and
 * encoding from the bytes, fill an sBibleSource, or refuse with a message that begins with the
 * file's path. The formats are OSIS, Zefania, one verse per line, tab-separated columns, USFM and
 * SWORD export. Book names and codes are resolved by iLivreNomme, and ProposeEnTete suggests the
 * header. iCompileBible and iEcritBibleCompilee produce the compiled Bible, and sFichierDuNom
 * derives its file name. The samples are built by two helpers: asVersets flattens verses into
 * comparable lines, and sUTF16 widens ASCII text to UTF-16.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bible/ajoutbible.h"
#include "bible/importbible.h"
#include "bible/nomslivres.h"
#include "support/dossiertemporaire.h"

namespace {

// "book/chapter:verse text" for each verse, to compare at a glance.
std::vector<std::string> asVersets(const sBibleSource &b) {
    // Lines follow the order of aVersets, so comparisons also check the order of verses.
    std::vector<std::string> as;
    for (const sVersetSource &v : b.aVersets)
        as.push_back(std::to_string(v.iLivre) + "/" + std::to_string(v.iChapitre) + ":" + std::to_string(v.iVerset) +
                     " " + v.sTexte);
    return as;
}

// Each input byte becomes one two-byte code unit, low byte first when bPetitBout. For example 'A'
// gives 'A','\0' little-endian or '\0','A' big-endian. The input is expected to be ASCII, and a
// mark is prepended only when bMarque.
std::string sUTF16(const std::string &sASCII, bool bPetitBout, bool bMarque) {
    std::string s = bMarque ? (bPetitBout ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (char c : sASCII) s += bPetitBout ? std::string{c, '\0'} : std::string{'\0', c};
    return s;
}

// UTF-8 literals are written with escapes: string literals compile to Windows-1252.
const char *const pszOSISElements =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis xmlns=\"http://www.bibletechnologies.net/2003/OSIS/namespace\">"
    "<osisText osisIDWork=\"X\" xml:lang=\"en\"><header><work osisWork=\"X\"><title>Ma &amp; Bible</title>"
    "<creator>Moi</creator></work></header><div type=\"x-testament\"><div type=\"book\" osisID=\"Gen\">"
    "<chapter osisID=\"Gen.1\"><verse osisID=\"Gen.1.1\">In the <w lemma=\"strong:H1\">beginning</w>"
    "<note placement=\"foot\">A note.</note> God.</verse>\n<verse osisID=\"Gen.1.2\">And <transChange "
    "type=\"added\">the</transChange> earth.</verse></chapter></div><div type=\"book\" osisID=\"Tob\"><chapter "
    "osisID=\"Tob.1\"><verse osisID=\"Tob.1.1\">Tobit.</verse></chapter></div><div type=\"book\" osisID=\"Ps\">"
    "<chapter osisID=\"Ps.3\"><verse osisID=\"Ps.3.1\"><title canonical=\"true\" type=\"psalm\">A Psalm of "
    "David.</title> LORD, how.</verse></chapter></div></div></osisText></osis>\n";

// This is OSIS in milestone form: chapter and verse are empty sID/eID elements with the text
// between them, and <lb/> separates words. It has no header, so the expected title is empty.
const char *const pszOSISJalons =
    "<osis><osisText xml:lang=\"fr\"><div type=\"book\" osisID=\"Ps\"><title type=\"main\" short=\"Psaumes\">"
    "Le livre des Psaumes</title><chapter sID=\"Ps.3\" osisID=\"Ps.3\"/><title type=\"psalm\" canonical=\"true\">"
    "Psaume de David.</title><verse sID=\"Ps.3.1\" osisID=\"Ps.3.1\"/>\xC3\x94 \xC3\x89ternel !<verse "
    "eID=\"Ps.3.1\"/><verse sID=\"Ps.3.2\" osisID=\"Ps.3.2\"/>Plusieurs<lb/>disent.<verse eID=\"Ps.3.2\"/>"
    "<chapter eID=\"Ps.3\"/></div></osisText></osis>";

// Zefania numbers books from 1, so bnumber 19 becomes book 18. bnumber 67 lies outside the 66 and
// is counted under its bname.
const char *const pszZefania =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<XMLBIBLE biblename=\"Zef\"><INFORMATION><title>Zefania "
    "Bible</title><language>GER</language></INFORMATION><BIBLEBOOK bnumber=\"19\" bname=\"Psalmen\">"
    "<CHAPTER cnumber=\"3\"><VERS vnumber=\"0\">Ein Psalm.</VERS><VERS vnumber=\"1\">Ach <STYLE css=\"x\">HERR"
    "</STYLE>,<NOTE>note</NOTE> wie<BR/>viele.</VERS></CHAPTER></BIBLEBOOK><BIBLEBOOK bnumber=\"67\" "
    "bname=\"Judit\"><CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">J.</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>";

}  // namespace

TEST(ImportBible, FormatsReconnusAuContenu) {
    // These cases exercise detection from content alone. Zefania in UTF-16BE is found without a
    // mark. A first line that is not a verse becomes the title, and book names take Roman ordinals
    // and abbreviations. Bytes that are not UTF-8 are read as Windows-1252. A lettered subverse
    // joins its verse, and books outside the 66 are skipped in every format.
    struct sCas {
        const char *pszNom;
        std::string sOctets;
        const char *pszFormat;
        std::vector<std::string> asAttendus;
        std::string sTitre;
    } aCas[] = {
        {"OSIS en éléments", pszOSISElements, "OSIS (XML), UTF-8",
         {"0/1:1 In the beginning God.", "0/1:2 And the earth.", "18/3:0 A Psalm of David.", "18/3:1 LORD, how."},
         "Ma & Bible"},
        {"OSIS en jalons", pszOSISJalons, "OSIS (XML), UTF-8",
         {"18/3:0 Psaume de David.", "18/3:1 \xC3\x94 \xC3\x89ternel !", "18/3:2 Plusieurs disent."}, ""},
        {"Zefania", pszZefania, "Zefania (XML), UTF-8", {"18/3:0 Ein Psalm.", "18/3:1 Ach HERR, wie viele."},
         "Zef"},
        {"Zefania en UTF-16 sans marque", sUTF16(pszZefania, false, false), "Zefania (XML), UTF-16BE",
         {"18/3:0 Ein Psalm.", "18/3:1 Ach HERR, wie viele."}, "Zef"},
        {"un verset par ligne, en-tête et livres par nom", "King James Bible\r\n\r\nGenesis 1:1 In the beginning\r\n"
         "1 Samuel 3:4 That the LORD\r\nII Kings 2:1 And it came\r\nPs 3:0 A Psalm.\r\nTobit 1:1 T.\r\n"
         "Rev 22:21 The grace.\r\n",
         "texte, un verset par ligne, UTF-8",
         {"0/1:1 In the beginning", "8/3:4 That the LORD", "11/2:1 And it came", "18/3:0 A Psalm.",
          "65/22:21 The grace."},
         "King James Bible"},
        {"un verset par ligne en Windows-1252, marque UTF-8 absente", "Gen\xE8se 1.1 Au commencement\n"
         "\xC9sa\xEF" "e 1.1 Vision\n",
         "texte, un verset par ligne, Windows-1252", {"0/1:1 Au commencement", "22/1:1 Vision"}, ""},
        {"tabulations, colonnes nommées, parties de versets", "#name\tKJV\n#language\teng\n#columns\t"
         "orig_book_index\torig_chapter\torig_verse\torig_subverse\torder_by\ttext\n01O\t1\t1\t\t10\tIn the\n"
         "01O\t1\t1\tb\t20\tbeginning.\n67A\t1\t1\t\t30\tTobit.\n66N\t22\t21\t\t40\tAmen.\n",
         "texte séparé par des tabulations, UTF-8", {"0/1:1 In the beginning.", "65/22:21 Amen."}, "KJV"},
        {"tabulations en UTF-16 avec marque", sUTF16("Gen\t1\t1\tIn the beginning\nJohn\t3\t16\tFor God\n", true, true),
         "texte séparé par des tabulations, UTF-16LE", {"0/1:1 In the beginning", "42/3:16 For God"}, ""},
        {"livre USFM seul, marque UTF-8", "\xEF\xBB\xBF\\id JHN\n\\c 1\n\\p\n\\v 1 Au commencement.\n",
         "USFM, UTF-8", {"42/1:1 Au commencement."}, ""},
        {"export SWORD", "$$$Genesis 1:1\nIn the <w>beginning</w>.\n", "export SWORD (mod2imp), UTF-8",
         {"0/1:1 In the beginning."}, ""},
    };
    // Bytes are read directly, with no file; sFormat must name both the format and the encoding
    // that were found.
    for (const sCas &cas : aCas) {
        sBibleSource b;
        std::string sFormat, sErreur;
        EXPECT_EQ(iLitOctetsBible(cas.sOctets, b, sFormat, sErreur), LECTURE_REUSSIE) << cas.pszNom << " : " << sErreur;
        EXPECT_EQ(sFormat, cas.pszFormat) << cas.pszNom;
        EXPECT_EQ(asVersets(b), cas.asAttendus) << cas.pszNom;
        EXPECT_EQ(b.sTitre, cas.sTitre) << cas.pszNom;
    }
}

TEST(ImportBible, NomsLivresSautesEtEnTete) {
    sBibleSource b;
    std::string sFormat, sErreur;
    ASSERT_EQ(iLitOctetsBible(pszOSISElements, b, sFormat, sErreur), LECTURE_REUSSIE);
    // Tob is not among the 66, so its single verse is counted under its OSIS code.
    EXPECT_EQ(b.aLivresIgnores["Tob"], 1);
    EXPECT_EQ(b.sLangue, "en");
    std::string sNom, sAuteur, sInformations;
    // The suggested name and author come from the source's title and creator.
    ProposeEnTete(b, "/x/y.xml", sNom, sAuteur, sInformations);
    EXPECT_EQ(sNom, "Ma & Bible");
    EXPECT_EQ(sAuteur, "Moi");
    // Without a title, the file's name; a long title cut to the 35 characters of the menu.
    b.sTitre.clear();
    // Without a title, the file name is used without its folder and last extension: '/x/Ma
    // Bible.osis.xml' gives 'Ma Bible.osis'.
    ProposeEnTete(b, "/x/Ma Bible.osis.xml", sNom, sAuteur, sInformations);
    EXPECT_EQ(sNom, "Ma Bible.osis");
    // The title is 30 ASCII characters followed by 6 two-byte ones, 36 characters in all. It is
    // cut to 35 characters, 30 + 5, on a character boundary, so no UTF-8 sequence is split.
    b.sTitre = std::string(30, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    ProposeEnTete(b, "", sNom, sAuteur, sInformations);
    EXPECT_EQ(sNom, std::string(30, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");

    // The English Bible's unnamed books take English names; Zefania names its own.
    sOptionsCompilation options;
    cEcrivainBible ecrivain;
    std::vector<std::string> asErreurs, asAvertissements;
    ASSERT_EQ(iCompileBible(b, options, ecrivain, asErreurs, asAvertissements), COMPILATION_REUSSIE);
    // The second member of aNoms[i] is book i's name. This source names no books and its language
    // is 'en', so the names come from the English list.
    EXPECT_EQ(ecrivain.aNoms[0].second, "Genesis");
    EXPECT_EQ(ecrivain.aNoms[65].second, "Revelation");
    // The compile warns about the skipped books, and Tob must appear in that warning.
    ASSERT_NE(asAvertissements.front().find("Tob"), std::string::npos);

    sBibleSource z;
    ASSERT_EQ(iLitOctetsBible(pszZefania, z, sFormat, sErreur), LECTURE_REUSSIE);
    EXPECT_EQ(z.aLivresIgnores["Judit"], 1);
    ASSERT_EQ(iCompileBible(z, options, ecrivain, asErreurs, asAvertissements), COMPILATION_REUSSIE);
    // The Psalms keep the bname 'Psalmen'. Genesis, absent from this Zefania source, still gets a
    // name.
    EXPECT_EQ(ecrivain.aNoms[18].second, "Psalmen");
    EXPECT_EQ(ecrivain.aNoms[0].second, "1. Mose");
}

TEST(ImportBible, LivresParCodeEtParNom) {
    struct {
        const char *pszNom;
        int iLivre;
    } aCas[] = {
        {"Gen", 0},   {"GEN", 0},          {"Gen\xC3\xA8se", 0}, {"genese", 0},     {"Exod", 1},
        {"1Sam", 8},  {"I Samuel", 8},     {"1. Samuel", 8},     {"2 Rois", 11},    {"III John", 63},
        {"Ps", 18},   {"Psalms", 18},      {"Psaumes", 18},      {"Salmos", 18},    {"Isaiah", 22},
        {"\xC3\x89sa\xC3\xAF" "e", 22}, {"Matt", 39},   {"Phil", 49},        {"Phlm", 56},      {"Jude", 64},
        {"Judg", 6},  {"Offenbarung", 65}, {"Revelation of John", 65}, {"Apocalypse", 65},
        {"Jo", -1},  {"Tobit", -1},       {"Xyz", -1},          {"", -1},
    };
    // Matching accepts OSIS and USFM codes in any case, names with or without accents, ordinals in
    // Roman, Arabic or with a period, and several languages. Jude (64) and Judg (6) are told
    // apart. 'Jo', Tobit, an unknown name and an empty string give -1.
    for (const auto &cas : aCas) EXPECT_EQ(iLivreNomme(cas.pszNom), cas.iLivre) << cas.pszNom;
    // A book known to lie outside the 66 is recognised as such, unlike a name that matches
    // nothing.
    EXPECT_TRUE(bLivreHorsCanon("1 Maccabees"));
    EXPECT_FALSE(bLivreHorsCanon("Xyz"));
    // A language name or code selects a book-name list; -1 means there is no list for it.
    EXPECT_EQ(iLangueLivres("English (King James Version)"), LANGUE_LIVRES_ANGLAIS);
    EXPECT_EQ(iLangueLivres("es-ES"), LANGUE_LIVRES_ESPAGNOL);
    EXPECT_EQ(iLangueLivres("grc"), -1);
}

TEST(ImportBible, EntreesRefuseesAvecLeurRaison) {
    cDossierTemporaire dossier;
    // This is a PNG signature padded with zeros. The explicit length 16 keeps the embedded null
    // bytes that a plain literal would cut off.
    std::string sPNG = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + std::string(64, '\0');
    struct sCas {
        const char *pszNom;
        std::string sOctets;
        const char *pszErreur;
    } aCas[] = {
        {"vide", "", "le fichier est vide"},
        {"blancs seuls", " \r\n\t\n", "le fichier est vide"},
        {"image PNG", sPNG, "format inconnu"},
        {"XML d'un autre genre", "<?xml version=\"1.0\"?><html><body/></html>", "format inconnu"},
        {"OSIS tronqué dans une balise", std::string(pszOSISElements).substr(0, 400), "fichier OSIS tronqué (ligne 2)"},
        {"OSIS sans sa fin", std::string(pszOSISElements).substr(0, std::string(pszOSISElements).find("</osisText>")),
         "</osis> manque"},
        {"Zefania tronqué", std::string(pszZefania).substr(0, 300), "fichier Zefania tronqué"},
        {"livre inconnu", "Genesis 1:1 In the beginning\nGenesis 1:2 And\nXyz 1:3 Unknown\n",
         "ligne 3 : livre inconnu \xAB Xyz \xBB"},
        {"ligne qui n'est pas un verset", "Gen 1:1 Au commencement\nSuite perdue\n", "ligne 2 : pas un verset"},
        {"verset donné deux fois", "Gen 1:1 A\nExod 1:1 B\nGen 1:1 C\n", "verset donné deux fois : GEN 1:1"},
        {"tabulations sans chapitre", "Gen\t1\t1\tA\nGen\tx\t2\tB\n", "ligne 2 : pas un verset"},
    };
    // Every case overwrites the same 'source' file. The error must contain the case's reason and
    // start with that file's path (find returns 0).
    for (const sCas &cas : aCas) {
        dossier.Ecrit("source", cas.sOctets);
        sBibleSource b;
        std::string sFormat, sErreur;
        EXPECT_EQ(iLitSourceBible(dossier.Chemin("source"), b, sFormat, sErreur), LECTURE_ERREUR)
            << cas.pszNom << " : " << asVersets(b).size();
        EXPECT_NE(sErreur.find(cas.pszErreur), std::string::npos) << cas.pszNom << " : " << sErreur;
        EXPECT_EQ(sErreur.find(dossier.Chemin("source")), 0u) << cas.pszNom << " : " << sErreur;
    }

    // A file of 200 MB is refused before it is read (sparse: it costs no disk).
    std::filesystem::resize_file(dossier.Chemin("source"), 200u * 1024 * 1024);
    sBibleSource b;
    std::string sFormat, sErreur;
    EXPECT_EQ(iLitSourceBible(dossier.Chemin("source"), b, sFormat, sErreur), LECTURE_ERREUR);
    EXPECT_NE(sErreur.find("fichier trop gros (200 Mo"), std::string::npos) << sErreur;

    // Two USFM files of the same book.
    std::filesystem::create_directory(dossier.chemin / "usfm");
    dossier.Ecrit("usfm/01-GEN.sfm", "\\id GEN\n\\c 1\n\\v 1 A\n");
    dossier.Ecrit("usfm/02-GEN.usfm", "\\id GEN\n\\c 2\n\\v 1 B\n");
    // A folder is read as USFM files, one per book; two files with the same \id are refused with
    // both names in the message.
    EXPECT_EQ(iLitSourceBible(dossier.Chemin("usfm"), b, sFormat, sErreur), LECTURE_ERREUR);
    EXPECT_EQ(sErreur, "deux fichiers pour le même livre GEN : 01-GEN.sfm et 02-GEN.usfm");
}

TEST(ImportBible, CaracteresHorsWindows1252) {
    // A few Greek verses: refused before anything is written, then written with "?" once accepted.
    const char *pszGrec = "<osis><osisText xml:lang=\"grc\"><div type=\"book\" osisID=\"John\"><chapter osisID=\"John.1\">"
                          "<verse osisID=\"John.1.1\">\xE1\xBC\x98\xCE\xBD \xE1\xBC\x80\xCF\x81\xCF\x87\xE1\xBF\x87 "
                          "\xE1\xBC\xA6\xCE\xBD \xE1\xBD\x81 \xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82</verse>"
                          "<verse osisID=\"John.1.2\">\xCE\xBF\xE1\xBD\x97\xCF\x84\xCE\xBF\xCF\x82</verse>"
                          "</chapter></div></osisText></osis>";
    sBibleSource b;
    std::string sFormat, sErreur;
    // Reading keeps the Greek text as it is; unknown characters are checked only when the Bible is
    // written.
    ASSERT_EQ(iLitOctetsBible(pszGrec, b, sFormat, sErreur), LECTURE_REUSSIE) << sErreur;
    cDossierTemporaire dossier;
    sOptionsCompilation options;
    std::vector<std::string> asAvertissements;
    sCaracteresInconnus inconnus;
    // Without bRemplacerInconnus, writing stops with COMPILATION_INCONNUS and fills inconnus. The
    // folder must stay empty: no target and no leftover file.
    EXPECT_EQ(iEcritBibleCompilee(b, options, dossier.Chemin("grec.kvx"), sErreur, asAvertissements, &inconnus),
              COMPILATION_INCONNUS);
    EXPECT_FALSE(dossier.bExiste("grec.kvx"));
    EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin));
    // 19 characters without a Windows-1252 form are counted across both verses.
    EXPECT_EQ(inconnus.iNombre, 19);
    // The message fills the template with the count, one example character and the reference of
    // the verse holding it.
    EXPECT_EQ(sMessageInconnus(KVX_MESSAGE_INCONNUS, inconnus),
              "Ce texte contient 19 caract\xC3\xA8res que la concordance ne sait pas afficher, par exemple "
              "\xE2\x80\xB9 \xE1\xBC\x98 \xE2\x80\xBA dans Jean 1:1.");
    inconnus.iNombre = 1234567;
    // Counts are grouped by thousands with spaces: 1234567 is printed as '1 234 567'.
    EXPECT_NE(sMessageInconnus("%s", inconnus).find("1 234 567"), std::string::npos);

    options.bRemplacerInconnus = true;
    // With replacement allowed, each unknown character is written as '?', and no grec.kvx.tmp is
    // left beside the file.
    ASSERT_EQ(iEcritBibleCompilee(b, options, dossier.Chemin("grec.kvx"), sErreur, asAvertissements, &inconnus),
              COMPILATION_REUSSIE);
    EXPECT_NE(dossier.Lit("grec.kvx").find("?? ???? ?? ? ?????"), std::string::npos);
    EXPECT_FALSE(dossier.bExiste("grec.kvx.tmp"));
}

TEST(ImportBible, NomsDeFichiers) {
    // Characters that cannot appear in a file name become '_', and surrounding spaces and trailing
    // dots are trimmed before '.kvx' is added. A name that ends up empty gives an empty string,
    // not '.kvx'.
    EXPECT_EQ(sFichierDuNom("KJV (OSIS)"), "KJV (OSIS).kvx");
    EXPECT_EQ(sFichierDuNom("a/b:c*d?\"e<f>g|h\\i"), "a_b_c_d__e_f_g_h_i.kvx");
    EXPECT_EQ(sFichierDuNom("  Bible. "), "Bible.kvx");
    EXPECT_EQ(sFichierDuNom(" . "), "");
}
