/*
 * Tests cFichierINI, which loads a whole INI file into pszContenu. LitCle and LitLigne read from
 * that text, and EcritCle edits it in place and sets bContenuModifie. EcritFichier and
 * SauveSiCharge write the text out through a ".tmp" file beside the target. The destructor writes
 * out any text still marked as changed, so tests that must not touch the disk clear the flag
 * first. Every byte that is not rewritten stays as it was, whatever the line endings, NUL bytes or
 * encoding.
 */
#include "settings/fichierini.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dossiertemporaire.h"

namespace {

const char *const SECTION = "Dididororuv Tessaradon";

struct sEcriture {
    const char *pszSection;
    const char *pszCle;
    const char *pszValeur;
};

// pszAvant null means the file is removed and not created again, so the case starts from no file
// at all.
struct sCasEcriture {
    const char *pszNom;
    const char *pszAvant;  // null: no file
    std::vector<sEcriture> aEcritures;
    const char *pszApres;
};

class FichierINI : public testing::Test {
protected:
    cDossierTemporaire dossier;
    // sFichier is initialised after dossier because it is declared after it; moving it above would
    // make it read a folder that is not built yet.
    std::string sFichier = dossier.Chemin("essai.ini");
};

TEST_F(FichierINI, EcritureDeCles) {
    // One example: "  Source = 1 " becomes "  Source=0". The leading spaces stay, and the rest of
    // the line is rewritten. A new key goes after the section's last key, before any blank line
    // and the next header. A header followed by text is not a header, so a second [S] is added at
    // the end.
    const sCasEcriture aCas[] = {
        {"fichier absent", nullptr, {{SECTION, "Source", "1"}}, "[Dididororuv Tessaradon]\r\nSource=1\r\n"},
        {"seconde cle apres la premiere", nullptr, {{SECTION, "Source", "1"}, {SECTION, "Livre", "5"}},
         "[Dididororuv Tessaradon]\r\nSource=1\r\nLivre=5\r\n"},
        {"cle existante remplacee depuis son premier octet",
         "* commentaire\r\n[S]\r\n  Source = 1 \r\n* fin\r\nX=2\r\n", {{"S", "Source", "0"}},
         "* commentaire\r\n[S]\r\n  Source=0\r\n* fin\r\nX=2\r\n"},
        {"derniere ligne sans fin de ligne", "[S]\r\na=1", {{"S", "b", "2"}}, "[S]\r\na=1\r\nb=2"},
        {"entete seul sans fin de ligne", "[S]", {{"S", "k", "v"}}, "[S]\r\nk=v"},
        // A CR alone does not end the last line: the new key needs its own.
        {"derniere ligne finie par un CR seul", "[S]\r\na=1\r", {{"S", "b", "2"}, {"S", "b", "3"}},
         "[S]\r\na=1\r\r\nb=3\r\n"},
        {"cle absente avant une autre section", "[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n", {{"S", "c", "3"}},
         "[S]\r\na=1\r\nc=3\r\n\r\n[T]\r\nb=2\r\n"},
        {"section vide", "[S]\r\n\r\n[T]\r\n", {{"S", "k", "v"}}, "[S]\r\n\r\nk=v\r\n[T]\r\n"},
        {"nouvelle section a la fin", "x=1\r\n", {{"T", "k", "v"}}, "x=1\r\n\r\n[T]\r\nk=v\r\n"},
        {"texte apres le crochet: pas un entete", "[S] x\r\na=1\r\n", {{"S", "a", "2"}},
         "[S] x\r\na=1\r\n\r\n[S]\r\na=2\r\n"},
        // A CR alone does not end a line: the text after it is on the header's line.
        {"texte apres un CR seul: pas un entete", "[S]\ra=1\r\n", {{"S", "a", "2"}},
         "[S]\ra=1\r\n\r\n[S]\r\na=2\r\n"},
        {"entete suivi de CR CR LF", "[S]\r\r\na=1\r\n", {{"S", "a", "2"}}, "[S]\r\r\na=2\r\n"},
        {"cle prefixe d'une autre", "[S]\r\nSourceX=1\r\n", {{"S", "Source", "2"}},
         "[S]\r\nSourceX=1\r\nSource=2\r\n"},
        {"nom seul suivi de CR LF", "[S]\r\nSource\r\nX=1\r\n", {{"S", "Source", "2"}}, "[S]\r\nSource=2\r\nX=1\r\n"},
        {"nom seul en fin de texte", "[S]\r\nSource", {{"S", "Source", "2"}}, "[S]\r\nSource=2\r\n"},
        {"nom seul suivi d'un LF nu", "[S]\nSource\nX=1\n", {{"S", "Source", "2"}}, "[S]\nSource\nX=1\nSource=2\r\n"},
        {"commentaire ignore", "[S]\r\n*Source=1\r\n", {{"S", "Source", "2"}}, "[S]\r\n*Source=1\r\nSource=2\r\n"},
    };
    for (const sCasEcriture &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        // The previous case's object wrote its changed text on destruction, so the file is removed
        // to give each case the start it names.
        std::remove(sFichier.c_str());
        if (cas.pszAvant) dossier.Ecrit("essai.ini", cas.pszAvant);
        cFichierINI fichier(sFichier.c_str());
        for (const sEcriture &e : cas.aEcritures) EXPECT_EQ(0, fichier.EcritCle(e.pszSection, e.pszCle, e.pszValeur));
        ASSERT_NE(nullptr, fichier.pszContenu);
        EXPECT_EQ(std::string(cas.pszApres), fichier.pszContenu);
        // Every case changes the text, so each one must leave it marked as changed.
        EXPECT_EQ(1, fichier.bContenuModifie);
    }
}

TEST_F(FichierINI, LectureDeCles) {
    dossier.Ecrit("essai.ini",
                  "[S]\r\n"
                  "Nombre = 42  \r\n"
                  "Guillemets=\"a\\tb\" \r\n"
                  "*Cache=1\r\n"
                  "Egal=a=b\n"
                  "Vide=\r\n"
                  "Seul\r\n"
                  "[T]\r\n"
                  "k=v");
    struct sCas {
        const char *pszSection, *pszCle;
        int iResultat;
        const char *pszValeur;
    } aCas[] = {
        {"S", "Nombre", 0, "42"},          {"S", "Guillemets", 0, "\"a\\tb\""}, {"S", "Egal", 0, "a=b"},
        {"S", "Vide", 0, ""},              {"S", "Cache", 13, "inchangé"},     {"S", "Seul", 13, "inchangé"},
        {"X", "Nombre", 10, "inchangé"},   {"T", "k", 0, "v"},                 {"T", "absente", 11, "inchangé"},
    };
    cFichierINI fichier(sFichier.c_str());
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(std::string(cas.pszSection) + "/" + cas.pszCle);
        char szValeur[32] = "inchangé";
        EXPECT_EQ(cas.iResultat, fichier.LitCle(cas.pszSection, cas.pszCle, szValeur, sizeof szValeur));
        EXPECT_STREQ(cas.pszValeur, szValeur);
    }
    char szCourt[3] = "zz";
    // A size of 0 still returns 0 but writes nothing, not even a NUL.
    EXPECT_EQ(0, fichier.LitCle("S", "Nombre", szCourt, 0));
    EXPECT_STREQ("zz", szCourt);
    // A size of 3 gives two bytes plus the NUL, so the quoted value comes back as "\"a.
    EXPECT_EQ(0, fichier.LitCle("S", "Guillemets", szCourt, sizeof szCourt));
    EXPECT_STREQ("\"a", szCourt);
    // Reading alone never marks the text as changed.
    EXPECT_EQ(0, fichier.bContenuModifie);
}

TEST_F(FichierINI, CodesDeLectureSansCle) {
    struct sCas {
        const char *pszTexte;
        int iResultat;
    } aCas[] = {
        {"[S]\r\nk=v\r\n\r\n[T]\r\n", 12},
        {"[S]\r\nk=v\r\n[T]\r\nx=1\r\n", 13},
        // An absent key must not take the value of the line where it would go.
        {"[S]\r\nk=v\r\n[T] a=b\r\n", 13},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszTexte);
        dossier.Ecrit("essai.ini", cas.pszTexte);
        cFichierINI fichier(sFichier.c_str());
        char szValeur[16] = "inchangé";
        EXPECT_EQ(cas.iResultat, fichier.LitCle("S", "absente", szValeur, sizeof szValeur));
        EXPECT_STREQ("inchangé", szValeur);
    }
    cFichierINI absent(dossier.Chemin("absent.ini").c_str());
    char szValeur[8] = "x";
    // A file that does not exist gives 1, and nothing is loaded.
    EXPECT_EQ(1, absent.LitCle("S", "k", szValeur, sizeof szValeur));
    EXPECT_EQ(nullptr, absent.pszContenu);
}

TEST_F(FichierINI, TrouveSection) {
    // "[A]b" is not a header, and "  [A]  " is one, spaces and all. The position skips the blank
    // lines after it, whether they end in CR LF or a bare LF.
    dossier.Ecrit("essai.ini", "[A]b\r\n  [A]  \r\n\r\n\nk=v\r\n");
    cFichierINI fichier(sFichier.c_str());
    char *pPosition = nullptr;
    EXPECT_EQ(0, fichier.TrouveSection("A", &pPosition));
    ASSERT_NE(nullptr, pPosition);
    EXPECT_STREQ("k=v\r\n", pPosition);
    // An absent section still returns 0 but sets the position to null.
    EXPECT_EQ(0, fichier.TrouveSection("B", &pPosition));
    EXPECT_EQ(nullptr, pPosition);
    cFichierINI absent(dossier.Chemin("absent.ini").c_str());
    EXPECT_EQ(1, absent.TrouveSection("A", &pPosition));
}

// A hand-written preference file: every byte that is not rewritten stays.
TEST_F(FichierINI, EditionGardeLeResteOctetPourOctet) {
    // Lines end in LF in one section and CR LF in the others, and the section holds a comment, a
    // tab-indented key and a quoted value.
    const std::string sAvant =
        "* Préférences de la Dididororuv\r\n"
        "\r\n"
        "[Autre]\n"
        "Inconnue = garde\n"
        "\n"
        "[Dididororuv Tessaradon]\r\n"
        "* la source\r\n"
        "Source=1\r\n"
        "\tIgnorer la casse =  0\n"
        "Clé inconnue=\"texte\" \\n\r\n"
        "\r\n"
        "[Fin]\r\n"
        "x=y";
    dossier.Ecrit("essai.ini", sAvant);
    {
        cFichierINI fichier(sFichier.c_str());
        EXPECT_EQ(0, fichier.EcritCle(SECTION, "Source", "0"));
        // The leading tab and the name stay, and " =  0\n" is rewritten "=1\r\n", so the rewritten
        // line ends in CR LF.
        EXPECT_EQ(0, fichier.EcritCle(SECTION, "Ignorer la casse", "1"));
        // Livre goes after "Clé inconnue", the section's last key, before the blank line.
        EXPECT_EQ(0, fichier.EcritCle(SECTION, "Livre", "18"));
        // Writing the current text returns 0 and clears the changed mark.
        EXPECT_EQ(0, fichier.EcritFichier(fichier.pszContenu));
        EXPECT_EQ(0, fichier.bContenuModifie);
        // Once the mark is cleared, a second write returns 46 and is not 0.
        EXPECT_EQ(46, fichier.EcritFichier(fichier.pszContenu));
    }
    const std::string sApres =
        "* Préférences de la Dididororuv\r\n"
        "\r\n"
        "[Autre]\n"
        "Inconnue = garde\n"
        "\n"
        "[Dididororuv Tessaradon]\r\n"
        "* la source\r\n"
        "Source=0\r\n"
        "\tIgnorer la casse=1\r\n"
        "Clé inconnue=\"texte\" \\n\r\n"
        "Livre=18\r\n"
        "\r\n"
        "[Fin]\r\n"
        "x=y";
    EXPECT_EQ(sApres, dossier.Lit("essai.ini"));
    // The temporary file is gone after a successful write.
    EXPECT_FALSE(dossier.bExiste("essai.ini.tmp"));
    cFichierINI relu(sFichier.c_str());
    char szValeur[16] = "";
    EXPECT_EQ(0, relu.LitCle(SECTION, "Ignorer la casse", szValeur, sizeof szValeur));
    EXPECT_STREQ("1", szValeur);
}

TEST_F(FichierINI, EcritureSurDisque) {
    {
        cFichierINI fichier(sFichier.c_str());
        // With nothing loaded, EcritFichier(nullptr) returns 45. SauveSiCharge returns 0 and
        // creates no file.
        EXPECT_EQ(45, fichier.EcritFichier(nullptr));
        EXPECT_EQ(0, fichier.SauveSiCharge());
        EXPECT_FALSE(dossier.bExiste("essai.ini"));
        EXPECT_EQ(0, fichier.EcritCle("S", "k", "v"));
        // EcritCle only edits memory; the file appears only when the object is destroyed.
        EXPECT_FALSE(dossier.bExiste("essai.ini"));
    }
    // Destruction writes a changed text out.
    EXPECT_EQ("[S]\r\nk=v\r\n", dossier.Lit("essai.ini"));
    cFichierINI fichier(sFichier.c_str());
    EXPECT_EQ(0, fichier.EcritCle("S", "k", "w"));
    EXPECT_EQ(0, fichier.SauveSiCharge());
    EXPECT_EQ("[S]\r\nk=w\r\n", dossier.Lit("essai.ini"));
}

// When the new text cannot be written, the old file stays whole and the text
// stays marked as changed, so that a later save can still write it.
TEST_F(FichierINI, EchecDEcritureGardeLAncienFichier) {
    dossier.Ecrit("essai.ini", "[S]\r\nk=ancien\r\n");
    std::filesystem::create_directory(dossier.chemin / "essai.ini.tmp");
    cFichierINI fichier(sFichier.c_str());
    EXPECT_EQ(0, fichier.EcritCle("S", "k", "nouveau"));
    // A folder at the ".tmp" path makes the write return 44, and the text stays marked as changed.
    EXPECT_EQ(44, fichier.EcritFichier(fichier.pszContenu));
    EXPECT_EQ(1, fichier.bContenuModifie);
    EXPECT_EQ("[S]\r\nk=ancien\r\n", dossier.Lit("essai.ini"));
    std::filesystem::remove(dossier.chemin / "essai.ini.tmp");
    // Once that folder is removed, the kept text is saved by a plain SauveSiCharge.
    EXPECT_EQ(0, fichier.SauveSiCharge());
    EXPECT_EQ("[S]\r\nk=nouveau\r\n", dossier.Lit("essai.ini"));

    cFichierINI sansDossier(dossier.Chemin("absent/essai.ini").c_str());
    EXPECT_EQ(0, sansDossier.EcritCle("S", "k", "v"));
    EXPECT_EQ(44, sansDossier.SauveSiCharge());
    // The mark is cleared so the destructor does not try again to write into the absent folder.
    sansDossier.bContenuModifie = 0;
}

TEST_F(FichierINI, NomDeFichierAccentue) {
    const std::string sNom = dossier.Chemin("Préférences.ini");
    {
        // The second save replaces a file that already exists under an accented name.
        cFichierINI fichier(sNom.c_str());
        EXPECT_EQ(0, fichier.EcritCle("S", "k", "v"));
        EXPECT_EQ(0, fichier.SauveSiCharge());
        EXPECT_EQ(0, fichier.EcritCle("S", "k", "w"));
        EXPECT_EQ(0, fichier.SauveSiCharge());
    }
    cFichierINI relu(sNom.c_str());
    char szValeur[4] = "";
    EXPECT_EQ(0, relu.LitCle("S", "k", szValeur, sizeof szValeur));
    EXPECT_STREQ("w", szValeur);
}

struct sCasLigne {
    const char *pszLigne;
    int iResultat;
    int32_t iDrapeaux;
    const char *pszCle;
    const char *pszValeur;
};

TEST(LitLigne, DrapeauxEtEchappements) {
    // Each flag bit marks one thing about the line: 1 blank, 2 comment, 4 no '=', 8 empty key, 16
    // key cut, 32 unclosed quote (which also returns 4), 64 value of only spaces, 128 trailing
    // backslash, and 256 value cut. Escapes follow the table's expectations. For example, \65
    // reads as decimal 65, 'A'. \256 stops at 25, because 256 is above a byte, and leaves '6'. A
    // leading 0 reads octal, so \0400 gives 040, a space, then '0'. \0 ends the value.
    const sCasLigne aCas[] = {
        {"   \t \r\n", 0, 1, "", ""},
        {"* commentaire=1\n", 0, 2, "", ""},
        {"sans egal\n", 0, 4, "", ""},
        {"  = valeur\n", 0, 8, "", ""},
        {"une cle bien trop longue=v\n", 0, 16, "une cle", "v"},
        {"cle=\"ouvert\n", 4, 32, "cle", ""},
        {"cle=\"\n", 4, 32, "cle", ""},
        {"cle= \t\n", 0, 64, "cle", ""},
        {"cle=abc\\\n", 0, 128, "cle", "abc\\"},
        {"cle=0123456789ABCDEFGH\n", 0, 256, "cle", "0123456789ABCDE"},
        {"cle=01234567890123\\n\n", 0, 256 | 128, "cle", "01234567890123\\"},
        {"  nom \r=  \" a b \"  \r\n", 0, 0, "nom", " a b "},
        {"\tnom\t=v\n", 0, 0, "nom\t", "v"},
        {"e=\\\\\\r\\n\\t\\q\n", 0, 0, "e", "\\\r\n\tq"},
        {"e=\\x41\\x4a\\X4A\n", 0, 0, "e", "AJJ"},
        {"e=\\x4A\\x\n", 0, 0, "e", "\x04" "A"},
        {"e=\\65\\2555\n", 0, 0, "e", "A\xFF" "5"},
        {"e=\\256\\9z\n", 0, 0, "e", "\x19" "6\tz"},
        {"e=\\0101\\0\n", 0, 0, "e", "A"},
        {"e=\\0400\\07a\n", 0, 0, "e", " 0\aa"},
    };
    for (const sCasLigne &cas : aCas) {
        SCOPED_TRACE(cas.pszLigne);
        std::string sTexte = cas.pszLigne;
        char *pCurseur = &sTexte[0];
        // The 8-byte key and 16-byte value buffers set the cut points: 7 key bytes and 15 value
        // bytes.
        char szCle[8] = "";
        char szValeur[16] = "";
        // Both outputs start at -1, so each check proves the function wrote them.
        int32_t iDrapeaux = -1, bSection = -1;
        cFichierINI fichier("inutilise.ini");
        EXPECT_EQ(cas.iResultat, fichier.LitLigne(&pCurseur, szCle, sizeof szCle, szValeur, sizeof szValeur,
                                                  &iDrapeaux, &bSection));
        EXPECT_EQ(cas.iDrapeaux, iDrapeaux);
        EXPECT_EQ(0, bSection);
        EXPECT_STREQ(cas.pszCle, szCle);
        EXPECT_STREQ(cas.pszValeur, szValeur);
        ASSERT_NE(nullptr, pCurseur);
        // After one line the cursor stops on that line's LF.
        EXPECT_EQ('\n', *pCurseur);
    }
}

TEST(LitLigne, CurseurEtSections) {
    cFichierINI fichier("inutilise.ini");
    char szCle[8], szValeur[8];
    int32_t iDrapeaux = 0, bSection = 0;
    // A null cursor pointer returns 1, and a null cursor returns 2.
    EXPECT_EQ(1, fichier.LitLigne(nullptr, szCle, 8, szValeur, 8, &iDrapeaux, &bSection));
    char *pCurseur = nullptr;
    EXPECT_EQ(2, fichier.LitLigne(&pCurseur, szCle, 8, szValeur, 8, &iDrapeaux, &bSection));

    std::string sTexte = "  [Section]\na=1";
    pCurseur = &sTexte[0];
    // On a header line bSection becomes 1 and the cursor stays where it was, at the line's first
    // byte.
    EXPECT_EQ(0, fichier.LitLigne(&pCurseur, szCle, 8, szValeur, 8, &iDrapeaux, &bSection));
    EXPECT_EQ(1, bSection);
    EXPECT_EQ(&sTexte[0], pCurseur);
    // Index 12 is the 'a' just after "  [Section]\n", which is 2 + 9 + 1 bytes.
    pCurseur = &sTexte[12];
    EXPECT_EQ(0, fichier.LitLigne(&pCurseur, szCle, 8, szValeur, 8, &iDrapeaux, &bSection));
    EXPECT_EQ(0, bSection);
    // A last line without LF leaves the cursor null.
    EXPECT_EQ(nullptr, pCurseur);
    EXPECT_STREQ("a", szCle);
    EXPECT_STREQ("1", szValeur);
}

// Odd files give defined results: no crash, no hang, nothing invented.
TEST_F(FichierINI, FichiersInhabituels) {
    // The NUL at index 1 ends the loaded C string, so the section after it is never seen.
    static const char szApresNul[] = "x\0[Dididororuv Tessaradon]\r\nLivre=1\r\n";
    struct sCas {
        const char *pszNom;
        std::string sOctets;
    } aCas[] = {
        {"vide", ""},
        {"octets nuls", std::string(4096, '\0')},
        {"section apres un NUL", std::string(szApresNul, sizeof szApresNul - 1)},
        // Without LF the whole text is one line, so it holds no header: the
        // section is added at the end, where later writes find it again.
        {"fins de ligne CR seules", "[Dididororuv Tessaradon]\rSource=1\rLivre=2\r"},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        dossier.Ecrit("essai.ini", cas.sOctets);
        cFichierINI fichier(sFichier.c_str());
        // Seven letters and the NUL fill the 8-byte buffer exactly.
        char szValeur[8] = "inchang";
        EXPECT_NE(0, fichier.LitCle(SECTION, "Livre", szValeur, sizeof szValeur));
        EXPECT_STREQ("inchang", szValeur);
        EXPECT_EQ(0, fichier.EcritCle(SECTION, "Livre", "3"));
        // c_str() keeps only the bytes before the first NUL. The new text must begin with exactly
        // those bytes.
        const std::string sVisible = cas.sOctets.c_str();
        EXPECT_EQ(sVisible, std::string(fichier.pszContenu).substr(0, sVisible.size()));
        // The key written can be read back at once.
        EXPECT_EQ(0, fichier.LitCle(SECTION, "Livre", szValeur, sizeof szValeur));
        EXPECT_STREQ("3", szValeur);
        // Cleared so the destructor leaves the file alone before the next case writes it.
        fichier.bContenuModifie = 0;
    }
}

TEST_F(FichierINI, GrandFichier) {
    std::string sOctets = "[Autre]\r\n";
    const std::string sLigne = "Une clé quelconque=une valeur d'une certaine longueur pour remplir\r\n";
    while (sOctets.size() < 10u * 1024 * 1024) sOctets += sLigne;
    sOctets += "[Dididororuv Tessaradon]\r\nSource=1\r\n";
    dossier.Ecrit("essai.ini", sOctets);
    cFichierINI fichier(sFichier.c_str());
    char szValeur[8] = "";
    EXPECT_EQ(0, fichier.LitCle(SECTION, "Source", szValeur, sizeof szValeur));
    EXPECT_STREQ("1", szValeur);
    EXPECT_EQ(0, fichier.EcritCle(SECTION, "Source", "0"));
    EXPECT_EQ(0, fichier.SauveSiCharge());
    // "1" becomes "0", the same length, so the saved file keeps its size.
    EXPECT_EQ(sOctets.size(), dossier.Lit("essai.ini").size());
}

}  // namespace

// A NUL byte loses at most the rest of its own line: every other line is read
// and written back.
TEST_F(FichierINI, OctetNulNeCoupeQueSaLigne) {
    // The NUL falls inside "Source=1\0perdu". The saved file drops "perdu" and keeps every other
    // line.
    static const char szOctets[] = "[Dididororuv Tessaradon]\r\nSource=1\0perdu\r\nLangue - Courante=English.kvx.lng\r\n"
                                   "Historique - Mot Clé 000=Dieu\r\n";
    dossier.Ecrit("essai.ini", std::string(szOctets, sizeof szOctets - 1));
    cFichierINI fichier(sFichier.c_str());
    char szValeur[32] = "";
    EXPECT_EQ(0, fichier.LitCle(SECTION, "Source", szValeur, sizeof szValeur));
    EXPECT_STREQ("1", szValeur);
    EXPECT_EQ(0, fichier.LitCle(SECTION, "Langue - Courante", szValeur, sizeof szValeur));
    EXPECT_STREQ("English.kvx.lng", szValeur);
    EXPECT_EQ(0, fichier.EcritCle(SECTION, "Livre", "3"));
    EXPECT_EQ(0, fichier.SauveSiCharge());
    EXPECT_EQ(dossier.Lit("essai.ini"), "[Dididororuv Tessaradon]\r\nSource=1\r\nLangue - Courante=English.kvx.lng\r\n"
                                        "Historique - Mot Clé 000=Dieu\r\nLivre=3\r\n");
}

// A file saved as UTF-8 by an editor, with or without a byte-order mark, is
// read with its accented keys and written back in Windows-1252; a
// Windows-1252 file is never taken for UTF-8.
TEST_F(FichierINI, FichierUTF8LuEtReecritEnWindows1252) {
    // The same keys as sCP1252, but with each accent stored as its two-byte UTF-8 form.
    const std::string sUTF8 = "[Dididororuv Tessaradon]\r\nAction D\xC3\xA9marrage=0\r\n"
                              "Historique - Mot Cl\xC3\xA9 000=\xC3\x89ternel\r\n";
    const std::string sCP1252 = "[Dididororuv Tessaradon]\r\nAction Démarrage=0\r\nHistorique - Mot Clé 000=Éternel\r\n";
    // This file already holds single-byte accents. The table expects its two-byte pair to be read
    // as those two bytes and the file written back as it was.
    const std::string sCP1252Ambigu = "[Dididororuv Tessaradon]\r\nAction Démarrage=0\r\nHistorique - Mot Clé 000=\xC3\xA9\r\n";
    struct sCas {
        const char *pszNom;
        std::string sOctets;
        std::string sHistorique;
        std::string sEcrit;
    } const aCas[] = {
        {"UTF-8", sUTF8, "Éternel", sCP1252},
        {"UTF-8 avec marque", "\xEF\xBB\xBF" + sUTF8, "Éternel", sCP1252},
        {"Windows-1252", sCP1252, "Éternel", sCP1252},
        {"Windows-1252 qui contient une suite UTF-8", sCP1252Ambigu, "\xC3\xA9", sCP1252Ambigu},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        dossier.Ecrit("essai.ini", cas.sOctets);
        cFichierINI fichier(sFichier.c_str());
        char szValeur[32] = "";
        EXPECT_EQ(0, fichier.LitCle(SECTION, "Action Démarrage", szValeur, sizeof szValeur));
        EXPECT_STREQ("0", szValeur);
        EXPECT_EQ(0, fichier.LitCle(SECTION, "Historique - Mot Clé 000", szValeur, sizeof szValeur));
        EXPECT_EQ(cas.sHistorique, szValeur);
        EXPECT_EQ(0, fichier.EcritCle(SECTION, "Action Démarrage", "0"));
        EXPECT_EQ(0, fichier.SauveSiCharge());
        // Rewriting the key with the same value leaves the text equal to what the table expects.
        // In the marked case the byte-order mark is not written back.
        EXPECT_EQ(cas.sEcrit, dossier.Lit("essai.ini"));
    }
}
