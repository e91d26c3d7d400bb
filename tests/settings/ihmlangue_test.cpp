/*
 * Tests for cIHMLangue, which reads one section of a language file into a list of labels sorted by
 * number, plus a name and a required version. Each fixture test gets a temporary folder and its
 * own language object; pCharge rewrites one file there and reloads it, so loops can try several
 * contents in turn. Later tests check saving the current language through the preference store,
 * and the check that makes a label fall back to its French default format in iFormateLibelle.
 * Tests that load into the global IHMLangue() reload the default file at the end, because the
 * other tests share that object.
 */
#include "settings/ihmlangue.h"

#include <gtest/gtest.h>

#include <string>

#include "support/dossiertemporaire.h"
#include "settings/formatlibelle.h"
#include "settings/magasinmemoire.h"
#include "support/enregistreur.h"

namespace {

class Langue : public testing::Test {
protected:
    // Writes a language file and loads it into a fresh language.
    cIHMLangue *pCharge(const std::string &sOctets) {
        // The same file name is rewritten on every call, and ChargeFichier drops the previous
        // labels, so each call starts from the new content alone.
        dossier.Ecrit("essai.lng", sOctets);
        langue.ChargeFichier(sFichier.c_str());
        return &langue;
    }
    cDossierTemporaire dossier;
    // This relies on declaration order: dossier is constructed before sFichier, so Chemin can be
    // called here.
    std::string sFichier = dossier.Chemin("essai.lng");
    // Starts with no labels: AjoutsHorsOrdreEtDoublons expects index 2 for 200 among exactly its
    // own six numbers.
    cIHMLangue langue{nullptr};
};

TEST_F(Langue, FormatDuFichier) {
    // Lines before the section header or after the next header are ignored. A bare "\n" ends a
    // line as well as "\r\n". The name and version keys match in any case ("nom", "VERSION").
    pCharge("5010 = avant la section\r\n"
            "[Tessaradon Dididororuv]\r\n"
            "5020 = Last error\r\n"
            "05020 = x\r\n"
            "123456 = y\r\n"
            "* 1201 = commentaire\r\n"
            "1202 = \"  entre guillemets \"\r\n"
            "1203 = \"ouvert\r\n"
            "1204 = apres la mauvaise ligne\\tavec tab\n"
            "1205 = barre finale\\\r\n"
            "12a = pas un numero\r\n"
            "1206 =\r\n"
            "nom = Anglais\r\n"
            "Dididororuv VERSION = 12.3.4\r\n"
            "[Autre]\r\n"
            "1207 = hors section\r\n");
    // "05020" and "123456" neither replace 5020 nor add a label: the count of 3 below leaves room
    // only for 5020, 1202 and 1204.
    EXPECT_STREQ("Last error", langue.Libelle(5020));
    EXPECT_EQ(nullptr, langue.Libelle(5010));
    EXPECT_EQ(nullptr, langue.Libelle(1201));
    // The quotes are removed and the spaces inside them kept.
    EXPECT_STREQ("  entre guillemets ", langue.Libelle(1202));
    // An unclosed quote drops only its own line; 1204 on the next line is still read, with its
    // "\t" escape translated.
    EXPECT_EQ(nullptr, langue.Libelle(1203));
    EXPECT_STREQ("apres la mauvaise ligne\tavec tab", langue.Libelle(1204));
    EXPECT_EQ(nullptr, langue.Libelle(1205));
    EXPECT_EQ(nullptr, langue.Libelle(1206));
    EXPECT_EQ(nullptr, langue.Libelle(1207));
    // Only 5020, 1202 and 1204 are stored; the name and version lines are not labels.
    EXPECT_EQ(3, langue.iNombre());
    ASSERT_NE(nullptr, langue.pNomLangue);
    EXPECT_STREQ("Anglais", langue.pNomLangue->pszTexte());
    EXPECT_STREQ("12.3.4", langue.szVersionRequise);
    EXPECT_STREQ(sFichier.c_str(), langue.pFichierCourant->pszTexte());
}

// As the cases show, the first group may have one to three digits, a second group of two digits is
// refused, and trailing letters are refused. Any failure leaves an empty string even after an
// earlier load succeeded, so each load clears the version.
TEST_F(Langue, FormeDeLaVersion) {
    const struct {
        const char *pszValeur;
        const char *pszAttendu;
    } aCas[] = {{"12.3.4", "12.3.4"}, {"1.2.3", "1.2.3"}, {"123.4.5", "123.4.5"}, {"1.23.4", ""},
                {"1.2", ""},          {"1234.5.6", ""},   {"a.2.3", ""},         {"1.2.3a", ""}};
    for (const auto &cas : aCas) {
        SCOPED_TRACE(cas.pszValeur);
        pCharge(std::string("[Tessaradon Dididororuv]\nDididororuv version=") + cas.pszValeur + "\n");
        EXPECT_STREQ(cas.pszAttendu, langue.szVersionRequise);
    }
}

TEST_F(Langue, ValeurLongueCoupeeAUneTailleSure) {
    const std::string sLongue(5000, 'a');
    // 5000 bytes on one line; the cut must not spill the rest of that line into label 8.
    pCharge("[Tessaradon Dididororuv]\n7=" + sLongue + "\n8=suivant\n");
    ASSERT_NE(nullptr, langue.Libelle(7));
    EXPECT_EQ(sLongue.substr(0, 2048), langue.Libelle(7));
    EXPECT_STREQ("suivant", langue.Libelle(8));
}

TEST_F(Langue, FichierAbsentOuSansSection) {
    // A missing file yields no labels, and IndiceLibelle on an empty list gives -1.
    langue.ChargeFichier(dossier.Chemin("absent.lng").c_str());
    EXPECT_EQ(0, langue.iNombre());
    EXPECT_EQ(-1, langue.IndiceLibelle(5));
    // LibelleDefaut returns the default pointer it was given, null included, when the number has
    // no label.
    EXPECT_STREQ("défaut", langue.LibelleDefaut(5, "défaut"));
    EXPECT_EQ(nullptr, langue.LibelleDefaut(5, nullptr));
    // A file with only another section gives no labels at all.
    pCharge("[Autre]\n5=x\n");
    EXPECT_EQ(0, langue.iNombre());
}

TEST_F(Langue, RechargeVideLesLibelles) {
    pCharge("[Tessaradon Dididororuv]\nNOM=Premier\n1=un\n2=deux\n");
    // Quotes or escapes that leave nothing give no label and no name.
    pCharge("[Tessaradon Dididororuv]\n2=zwei\n3=\"\"\n4=\\x\nNOM=\"\"\n");
    EXPECT_EQ(nullptr, langue.Libelle(3));
    EXPECT_EQ(nullptr, langue.Libelle(4));
    EXPECT_EQ(nullptr, langue.Libelle(1));
    EXPECT_STREQ("zwei", langue.Libelle(2));
    // The name stays until a file gives another one.
    EXPECT_STREQ("Premier", langue.pNomLangue->pszTexte());
}

// AjouteLibelle inserts in number order whatever the order of the calls, and refuses a number
// already present with -1000.
TEST_F(Langue, AjoutsHorsOrdreEtDoublons) {
    const int32_t aiNumeros[] = {300, 100, 200, 50, 250, 400};
    for (int32_t iNumero : aiNumeros)
        EXPECT_EQ(0, langue.AjouteLibelle(new cIHMLibelle(iNumero, std::to_string(iNumero).c_str())));
    cIHMLibelle doublon(200, "doublon");
    EXPECT_EQ(-1000, langue.AjouteLibelle(&doublon));
    for (int32_t i = 0; i + 1 < langue.iNombre(); i++)
        EXPECT_LT(static_cast<cIHMLibelle *>(langue.pObjet(i))->iNumero,
                  static_cast<cIHMLibelle *>(langue.pObjet(i + 1))->iNumero);
    for (int32_t iNumero : aiNumeros) EXPECT_EQ(std::to_string(iNumero), langue.Libelle(iNumero));
    // 150 is absent and gets a negative result; 200 is third in 50, 100, 200, 250, 300, 400, so
    // its index is 2.
    EXPECT_EQ(-2, langue.IndiceLibelle(150));
    EXPECT_EQ(2, langue.IndiceLibelle(200));

    // The recorder collects the messages reported while it exists; a plain cChaine is refused by
    // iAjoute with -1 and one message, whose exact text and title are fixed here.
    cEnregistreurMessages enregistreur;
    cChaine intrus("intrus");
    EXPECT_EQ(-1, langue.iAjoute(&intrus));
    ASSERT_EQ(1u, enregistreur.aMessages.size());
    EXPECT_EQ("5", enregistreur.aMessages[0].sTexte);
    EXPECT_EQ("Objet non inséré", enregistreur.aMessages[0].sTitre);
}

TEST_F(Langue, LibellesAjoutesALaDemande) {
    pCharge("[Tessaradon Dididororuv]\n1202=Imprimer\n");
    // A missing number gets "MI" plus the number padded to four digits (7 gives "MI0007"), and
    // that text is stored, so Libelle returns it afterwards.
    EXPECT_STREQ("MI1201", langue.LibelleOuMI(1201));
    EXPECT_STREQ("MI1201", langue.Libelle(1201));
    EXPECT_STREQ("MI0007", langue.LibelleOuMI(7));
    EXPECT_STREQ("Imprimer", langue.LibelleOuMI(1202));
    // LibelleAjoute keeps an existing label and stores its text only for a new number.
    EXPECT_STREQ("Imprimer", langue.LibelleAjoute(1202, "autre"));
    EXPECT_STREQ("ajouté", langue.LibelleAjoute(9000, "ajouté"));
    EXPECT_STREQ("ajouté", langue.Libelle(9000));

    char szTampon[5] = "xxxx";
    // For a missing number CopieLibelle returns 1 and leaves the buffer unchanged.
    EXPECT_EQ(1, langue.CopieLibelle(1, szTampon, sizeof szTampon));
    EXPECT_STREQ("xxxx", szTampon);
    // The copy is cut to size minus one plus the terminator: "Imprimer" in 5 bytes gives "Impr".
    EXPECT_EQ(0, langue.CopieLibelle(1202, szTampon, sizeof szTampon));
    EXPECT_STREQ("Impr", szTampon);
}

TEST_F(Langue, LangueCouranteParLeMagasin) {
    // Installs itself as the preference store until the end of the test.
    cMagasinMemoire magasin;
    pCharge("[Tessaradon Dididororuv]\n1=un\n");
    // With no stored entry the result is 2, the same code LitChaine gives for a missing name, and
    // the labels already loaded stay.
    EXPECT_EQ(2, langue.ChargeLangueCourante());
    EXPECT_STREQ("un", langue.Libelle(1));
    EXPECT_EQ(0, langue.SauveLangue());
    EXPECT_EQ(sFichier, magasin.aChaines["Langue - Courante"]);
    // Loading null leaves no current file, and saving then stores an empty string.
    langue.ChargeFichier(nullptr);
    EXPECT_EQ(0, langue.SauveLangue());
    EXPECT_EQ("", magasin.aChaines["Langue - Courante"]);
    magasin.aChaines["Langue - Courante"] = sFichier;
    EXPECT_EQ(0, langue.ChargeLangueCourante());
    EXPECT_STREQ("un", langue.Libelle(1));
}

// A chosen file that can no longer be read (gone, random bytes, no label) is
// said once, with its full path, and stays the stored choice; an empty choice
// or the built-in French file say nothing.
TEST_F(Langue, LangueChoisieIllisibleSignaleeEtGardee) {
    cMagasinMemoire magasin;
    std::string sAleatoire;
    // Fills 2048 bytes that do not form a language file.
    for (int i = 0; i < 2048; i++) sAleatoire += static_cast<char>((i * 7919 + 13) % 251);
    dossier.Ecrit("aleatoire.lng", sAleatoire);
    dossier.Ecrit("vide.lng", "[Tessaradon Dididororuv]\r\nNOM=Vide\r\n");
    // Makes the temporary folder current, so the relative choices below resolve inside it.
    cDossierCourant courant(dossier.chemin);
    struct sCas {
        const char *pszChoix;
        size_t uMessages;
    } const aCas[] = {{"absent.lng", 1}, {"aleatoire.lng", 1}, {"vide.lng", 1}, {"", 0}, {KVX_FICHIER_LANGUE_DEFAUT, 0}};
    for (const sCas &cas : aCas) {
        cEnregistreurMessages enregistreur;
        magasin.aChaines["Langue - Courante"] = cas.pszChoix;
        langue.ChargeLangueCourante();
        ASSERT_EQ(enregistreur.aMessages.size(), cas.uMessages) << cas.pszChoix;
        if (cas.uMessages) {
            // The message gives the resolved full path inside « », not the relative name that was
            // stored.
            EXPECT_NE(enregistreur.aMessages[0].sTexte.find("« " + dossier.Chemin(cas.pszChoix) + " »"),
                      std::string::npos)
                << enregistreur.aMessages[0].sTexte;
        }
        EXPECT_EQ(0, langue.SauveLangue());
        // The stored choice is written back as given, relative and unchanged, even when loading it
        // failed.
        EXPECT_EQ(cas.pszChoix, magasin.aChaines["Langue - Courante"]);
    }
}

TEST_F(Langue, GrandFichierDansLeDesordre) {
    std::string sOctets = "[Tessaradon Dididororuv]\r\n";
    // Each step subtracts 9 modulo 100000, and 9 shares no factor with 100000, so every number
    // appears once per cycle. Lines of about 50 bytes reach 10 MiB only after the cycle repeats,
    // so the count of 100000 shows the repeated numbers add nothing.
    for (int32_t i = 99999; sOctets.size() < 10u * 1024 * 1024; i = (i + 99991) % 100000)
        sOctets += std::to_string(i) + "=libellé numéro " + std::to_string(i) + " un peu long pour remplir\r\n";
    pCharge(sOctets);
    EXPECT_EQ(100000, langue.iNombre());
    EXPECT_STREQ("libellé numéro 12345 un peu long pour remplir", langue.Libelle(12345));
}

TEST_F(Langue, FichiersInhabituels) {
    // An empty file, NUL bytes, lines ended by "\r" alone, and a header with no line end all give
    // no label 2.
    const std::string aOctets[] = {"", std::string(1000, '\0'), "[Tessaradon Dididororuv]\r1=un\r2=deux\r",
                                   "[Tessaradon Dididororuv]"};
    for (const std::string &sOctets : aOctets) {
        pCharge(sOctets);
        EXPECT_EQ(nullptr, langue.Libelle(2));
    }
}

TEST(LangueGlobale, CreeeAvecLeFichierParDefaut) {
    ASSERT_NE(nullptr, IHMLangue().pFichierCourant);
    EXPECT_STREQ("Fran\xE7" "ais.kvx.lng", IHMLangue().pFichierCourant->pszTexte());
}

// A language file supplies text, never code.
TEST(FormatLibelle, RegleDeCompatibilite) {
    // A label is accepted only with the same conversions, in the same order, as the default. "%%"
    // counts as literal text; width, "*", length modifiers, another letter, a lone "%", or a null
    // text all refuse the label.
    const struct {
        const char *pszTexte, *pszDefaut;
        bool bCompatible;
    } aCas[] = {
        {"%d verses found", "%d versets trouvés", true},
        {"OT-Book %d (100%%)", "AT-Livre %d", true},
        {"%d of %s", "%d occurrences de %s", true},
        {"%s of %d", "%d occurrences de %s", false},
        {"%s%s%s%s", "Cette Bible est en %s.", false},
        {"%n%s", "Cette Bible est en %s.", false},
        {"%1000000d", "%d versets trouvés", false},
        {"%*d", "%d versets trouvés", false},
        {"%i", "%d", false},
        {"%ld", "%d", false},
        {"100% sure %d", "%d", false},
        {"lone %", "%d", false},
        {"no conversion", "%d", false},
        {"no conversion", "plain", true},
        {"%5.2f", "%5.2f", true},
        {nullptr, "%d", false},
    };
    for (const auto &cas : aCas) {
        SCOPED_TRACE(cas.pszTexte ? cas.pszTexte : "(null)");
        EXPECT_EQ(cas.bCompatible, bFormatCompatible(cas.pszTexte, cas.pszDefaut));
    }
}

TEST_F(Langue, FormatageDUnFichierHostile) {
    dossier.Ecrit("hostile.lng",
                  "[Tessaradon Dididororuv]\n"
                  "100=%s%s%s%s\n"
                  "101=%n\n"
                  "102=%1000000d\n"
                  "103=%\n"
                  "104=%d verses found\n");
    IHMLangue().ChargeFichier(dossier.Chemin("hostile.lng").c_str());
    char szTexte[64];
    // The label "%s%s%s%s" is refused, so the default format is used; the result is the whole
    // formatted length, as with snprintf.
    EXPECT_EQ(28, iFormateLibelle(szTexte, sizeof szTexte, 100, "Cette Bible est en %s.", "français"));
    EXPECT_STREQ("Cette Bible est en français.", szTexte);
    iFormateLibelle(szTexte, sizeof szTexte, 101, "%d occurrences de %s", 3, "Dieu");
    EXPECT_STREQ("3 occurrences de Dieu", szTexte);
    iFormateLibelle(szTexte, sizeof szTexte, 102, "%d versets trouvés", 12);
    EXPECT_STREQ("12 versets trouvés", szTexte);
    iFormateLibelle(szTexte, sizeof szTexte, 103, "AT-Livre %d", 4);
    EXPECT_STREQ("AT-Livre 4", szTexte);
    iFormateLibelle(szTexte, sizeof szTexte, 104, "%d versets trouvés", 12);
    EXPECT_STREQ("12 verses found", szTexte);
    iFormateLibelle(szTexte, sizeof szTexte, 999, "sans libellé %d", 1);
    EXPECT_STREQ("sans libellé 1", szTexte);
    char szCourt[4];
    // "12 verses found" is 15 bytes; a 4-byte buffer keeps "12 " and still returns 15.
    EXPECT_EQ(15, iFormateLibelle(szCourt, sizeof szCourt, 104, "%d versets trouvés", 12));
    EXPECT_STREQ("12 ", szCourt);
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
}

// Labels read from a file, escapes translated, then used for "%d versets trouvés".
TEST_F(Langue, FormatageDeLibellesHostiles) {
    // The label is cut to "%d" plus 2046 bytes of 'y'. Formatted, it gives 2048 bytes, of which
    // the 64-byte buffer keeps "12" and 61 bytes of 'y'.
    const std::string sLong = "%d" + std::string(3000, 'y');
    const struct {
        const char *pszLigne;
        std::string sAttendu;
    } aCas[] = {
        {"%*d", "12 versets trouvés"},
        {"%.999d", "12 versets trouvés"},
        {"%lld", "12 versets trouvés"},
        {"%-d", "12 versets trouvés"},
        {"%1$d", "12 versets trouvés"},
        {"%%d", "12 versets trouvés"},
        {"\\x25n%d", "12 versets trouvés"},  // the escape makes "%n%d"
        {"100%% de %d", "100% de 12"},
        {sLong.c_str(), "12" + std::string(61, 'y')},
    };
    for (const auto &cas : aCas) {
        SCOPED_TRACE(cas.pszLigne);
        dossier.Ecrit("hostile.lng", std::string("[Tessaradon Dididororuv]\n5002=") + cas.pszLigne + "\n");
        IHMLangue().ChargeFichier(dossier.Chemin("hostile.lng").c_str());
        ASSERT_NE(nullptr, IHMLangue().Libelle(5002));
        char szTexte[64];
        const int iLongueur = iFormateLibelle(szTexte, sizeof szTexte, 5002, "%d versets trouvés", 12);
        EXPECT_EQ(cas.sAttendu, szTexte);
        // The whole text's length: a label cut to 2048 bytes, longer than the buffer.
        const int iAttendue = cas.pszLigne == sLong.c_str() ? 2 + 2046 : static_cast<int>(cas.sAttendu.size());
        EXPECT_EQ(iAttendue, iLongueur);
    }
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
}

}  // namespace
