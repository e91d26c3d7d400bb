/*
 * Tests the reading of a Bible's header. Each header is written with cEcrivainBible, wrapped as a
 * section in a temporary file, read by cCartoucheBible, then diagnosed so the refusal text can be
 * checked. The cases cover each field read back, the flags and date checks, refusals with and
 * without a valid CRC, a cut at every byte and a section too short to open. No case expects a
 * message box.
 */
#include <gtest/gtest.h>

#include <string>

#include "bible/cartouchebible.h"
#include "bible/ecrivainbible.h"
#include "bible/fichiertemporaire.h"
#include "support/enregistreur.h"

namespace {

// What one read leaves: the reader's error code, the boxes recorded, the diagnosis and its
// formatted text.
struct sLecture {
    // Stays -1 until the reader writes its code; the tests expect 0 for a header read without
    // error.
    int32_t iErreur = -1;
    // Message boxes shown while reading: none, the reader only diagnoses.
    std::vector<sMessage> aMessages;
    sDiagnosticBible diagnostic;
    // The message that the file's refusal gives, naming it.
    std::string sRefus;
};

// Reads the header of a file holding the given header content.
sLecture LitCartouche(const std::string &sContenu, cCartoucheBible **ppCartouche = nullptr,
                      const char *pszVersion = "5.0.2") {
    // Records message boxes while it lives; its sVersion is the program version that the header's
    // required version is compared with.
    cEnregistreurMessages messages;
    messages.sVersion = pszVersion;
    cFichierTemporaire fichier(cEcrivainBible::sSection(sContenu, 2));
    sLecture lecture;
    cCartoucheBible *pCartouche = new cCartoucheBible("essai.kvx", fichier.pOuvre(), &lecture.iErreur);
    // Cleared first so the diagnosis starts from nothing.
    EffaceDiagnostic(lecture.diagnostic);
    pCartouche->Diagnostique(lecture.diagnostic);
    char szMessage[TAILLE_MESSAGE_BIBLE];
    iFormateDiagnostic(szMessage, sizeof szMessage, "essai.kvx", lecture.diagnostic);
    lecture.sRefus = szMessage;
    // A caller that asks for the header owns it and must delete it.
    if (ppCartouche)
        *ppCartouche = pCartouche;
    else
        delete pCartouche;
    // Copied last, so boxes shown during the diagnosis are counted too.
    lecture.aMessages = messages.aMessages;
    return lecture;
}

// The first line of every refusal of a file that is not a Bible.
const std::string PAS_BIBLE = "essai.kvx : ce fichier n'est pas une Bible.\n";

}  // namespace

// Each field written is expected back unchanged, apart from the language, which is cut to 35
// characters.
TEST(CartoucheBible, LitChaqueChamp) {
    cEcrivainBible e;
    e.Cartouche.aucVersionCartouche[0] = 3;
    e.Cartouche.aucVersionCartouche[1] = 4;
    e.Cartouche.ucDrapeaux = 3;
    e.Cartouche.ucVersionMajeure = 7;
    e.Cartouche.ucVersionMineure = 8;
    e.Cartouche.usVersionSecondaire = 0x1234;
    e.Cartouche.ucJour = 29;
    e.Cartouche.ucMois = 2;
    e.Cartouche.usAnnee = 2005;
    e.Cartouche.ucHeure = 23;
    e.Cartouche.ucMinute = 59;
    e.Cartouche.ucSeconde = 58;
    e.Cartouche.sLangue = std::string(40, 'L');
    e.Cartouche.sInformations = "infos";
    e.Cartouche.sAuteur = "auteur";
    cCartoucheBible *p = nullptr;
    sLecture lecture = LitCartouche(e.sContenuCartouche(), &p);
    EXPECT_EQ(lecture.iErreur, 0);
    EXPECT_TRUE(lecture.aMessages.empty());
    EXPECT_EQ(p->abVersionCartouche[0], 3);
    EXPECT_EQ(p->abVersionCartouche[1], 4);
    EXPECT_STREQ(p->szVersionRequise, "5.0.0");
    // Flags 3 give 2 here, as they do in the flag cases below.
    EXPECT_EQ(p->bSectionNoms, 2);
    EXPECT_EQ(p->ucVersionMajeure, 7);
    EXPECT_EQ(p->ucVersionMineure, 8);
    EXPECT_EQ(p->usVersionSecondaire, 0x1234);
    EXPECT_EQ(p->ucJour, 29);
    EXPECT_EQ(p->ucMois, 2);
    EXPECT_EQ(p->usAnnee, 2005);
    EXPECT_EQ(p->ucHeure, 23);
    EXPECT_EQ(p->ucMinute, 59);
    EXPECT_EQ(p->ucSeconde, 58);
    EXPECT_EQ(std::string(p->szLangue), std::string(35, 'L'));
    EXPECT_STREQ(p->szInformations, "infos");
    EXPECT_STREQ(p->szAuteur, "auteur");
    delete p;
}

TEST(CartoucheBible, DrapeauxDateEtHeure) {
    // Each case writes flags, date and time, then expects an error code, the names value and the
    // date and time as read. With flags 1 the names value is 0; with 3 or 255 it is 2. Impossible
    // dates (30 February, 31 April, month 13, year 0) clear day, month and year together, while 29
    // February 2001 is kept. An hour of 24 with minute 60 clears both but keeps the second. A
    // second of 60 clears only the second.
    struct sCas {
        const char *pszNom;
        unsigned char ucDrapeaux, ucJour, ucMois;
        uint16_t usAnnee;
        unsigned char ucHeure, ucMinute, ucSeconde;
        int32_t iErreur;
        int32_t bNoms;
        unsigned char ucJourLu, ucMoisLu;
        uint16_t usAnneeLue;
        unsigned char ucHeureLue, ucMinuteLue, ucSecondeLue;
    } aCas[] = {
        {"drapeaux 1", 1, 1, 1, 2000, 0, 0, 0, 0, 0, 1, 1, 2000, 0, 0, 0},
        {"drapeaux 3", 3, 1, 1, 2000, 0, 0, 0, 0, 2, 1, 1, 2000, 0, 0, 0},
        {"drapeaux 255", 255, 1, 1, 2000, 0, 0, 0, 0, 2, 1, 1, 2000, 0, 0, 0},
        {"30 février", 1, 30, 2, 2005, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"29 février", 1, 29, 2, 2001, 0, 0, 0, 0, 0, 29, 2, 2001, 0, 0, 0},
        {"31 avril", 1, 31, 4, 2001, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"mois 13", 1, 5, 13, 2001, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"année 0", 1, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"heure 24, minute 60", 1, 5, 5, 2001, 24, 60, 59, 0, 0, 5, 5, 2001, 0, 0, 59},
        {"seconde 60", 1, 5, 5, 2001, 12, 30, 60, 0, 0, 5, 5, 2001, 12, 30, 0},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        cEcrivainBible e;
        e.Cartouche.ucDrapeaux = cas.ucDrapeaux;
        e.Cartouche.ucJour = cas.ucJour;
        e.Cartouche.ucMois = cas.ucMois;
        e.Cartouche.usAnnee = cas.usAnnee;
        e.Cartouche.ucHeure = cas.ucHeure;
        e.Cartouche.ucMinute = cas.ucMinute;
        e.Cartouche.ucSeconde = cas.ucSeconde;
        cCartoucheBible *p = nullptr;
        sLecture lecture = LitCartouche(e.sContenuCartouche(), &p);
        // ASSERT ends the whole test at the first case whose code differs.
        ASSERT_EQ(lecture.iErreur, cas.iErreur);
        EXPECT_EQ(p->bSectionNoms, cas.bNoms);
        EXPECT_EQ(p->ucJour, cas.ucJourLu);
        EXPECT_EQ(p->ucMois, cas.ucMoisLu);
        EXPECT_EQ(p->usAnnee, cas.usAnneeLue);
        EXPECT_EQ(p->ucHeure, cas.ucHeureLue);
        EXPECT_EQ(p->ucMinute, cas.ucMinuteLue);
        EXPECT_EQ(p->ucSeconde, cas.ucSecondeLue);
        delete p;
    }
}

// A header refused for a value tells the true reason: a newer program needed
// or not a Bible when its CRC holds; damaged when it does not, whatever value
// the damage made.
TEST(CartoucheBible, RefusAvecLeurMessage) {
    // The text for a header that needs a newer program; each case adds the two versions compared.
    const std::string sRecente = "essai.kvx : cette Bible demande une version plus récente du programme.\n"
                                 "Cette Bible nécessite une version plus récente de la Dididororuv.\n"
                                 "La dernière version est disponible sur le site " KVX_SITE_EDITEUR;
    const std::string sErronee =
        PAS_BIBLE + "Dans le cartouche, le numéro de la version requise de la concordance est erroné.";
    // The "comparaison de textes" case expects versions compared as text, so 1.2.0 ranks above
    // 1.10.0. A first number of 10 prints as ':' and still counts as newer than 5.0.2. A second or
    // third number of 10 is refused as erroneous, with codes 5 and 7. Flags 0 or 2 mean the file
    // is not a Bible (code 10).
    struct sCas {
        const char *pszNom;
        unsigned char aucVersion[3];
        unsigned char ucDrapeaux;
        const char *pszProgramme;
        int32_t iErreur;
        std::string sMessage;
    } aCas[] = {
        {"même version", {1, 0, 0}, 1, "1.0.0", 0, ""},
        {"plus récente", {1, 0, 1}, 1, "1.0.0", 8, sRecente + " (1.0.1 > 1.0.0)"},
        {"comparaison de textes", {1, 2, 0}, 1, "1.10.0", 8, sRecente + " (1.2.0 > 1.10.0)"},
        {"premier nombre libre", {10, 0, 0}, 1, "5.0.2", 8, sRecente + " (:.0.0 > 5.0.2)"},
        {"deuxième nombre 10", {1, 10, 0}, 1, "5.0.2", 5, sErronee},
        {"troisième nombre 10", {1, 0, 10}, 1, "5.0.2", 7, sErronee},
        {"drapeaux 2", {1, 0, 0}, 2, "5.0.2", 10, PAS_BIBLE + "Ce fichier n'est pas une Bible."},
        {"drapeaux 0", {1, 0, 0}, 0, "5.0.2", 10, PAS_BIBLE + "Ce fichier n'est pas une Bible."},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        cEcrivainBible e;
        for (int i = 0; i < 3; i++) e.Cartouche.aucVersionRequise[i] = cas.aucVersion[i];
        e.Cartouche.ucDrapeaux = cas.ucDrapeaux;
        // The program version goes to the recorder, so each case is compared with its own version.
        sLecture lecture = LitCartouche(e.sContenuCartouche(), nullptr, cas.pszProgramme);
        EXPECT_EQ(lecture.iErreur, cas.iErreur);
        EXPECT_TRUE(lecture.aMessages.empty());
        if (cas.iErreur == 0) {
            // A header read without error leaves the diagnosis with no cause.
            EXPECT_EQ(lecture.diagnostic.iCause, CAUSE_BIBLE_AUCUNE);
            continue;
        }
        EXPECT_EQ(lecture.sRefus, cas.sMessage);
        // The same value in a header whose CRC no longer holds: damaged.
        std::string sSection = cEcrivainBible::sSection(e.sContenuCartouche(), 2);
        // Flipping the low bit of the section's last byte makes the check fail. The refusal must
        // then say "damaged", whatever value caused the first refusal.
        sSection.back() ^= 1;
        cFichierTemporaire fichier(sSection);
        cEnregistreurMessages messages;
        messages.sVersion = cas.pszProgramme;
        int32_t iErreur = 0;
        cCartoucheBible abime("essai.kvx", fichier.pOuvre(), &iErreur);
        sDiagnosticBible diagnostic;
        EffaceDiagnostic(diagnostic);
        abime.Diagnostique(diagnostic);
        // The CRC error replaces the code the refused value gave on its own.
        EXPECT_EQ(iErreur, ERREUR_CRC_CARTOUCHE);
        EXPECT_EQ(diagnostic.iCause, CAUSE_BIBLE_ABIMEE);
        EXPECT_EQ(diagnostic.iLibelle, 5299);
    }
}

TEST(CartoucheBible, ChaqueCoupureDonneLeCodeDuChamp) {
    cEcrivainBible e;
    e.Cartouche.sLangue = "Langue";
    e.Cartouche.sInformations = "Infos";
    e.Cartouche.sAuteur = "Auteur";
    const std::string sComplet = e.sContenuCartouche();
    // Code of the field that a content cut after n bytes leaves short.
    const int32_t aiCodeParOctet[] = {1, 2, 3, 4, 6, 9, 11, 12, 13, 13, 14, 15, 16, 16, 17, 18, 19};
    // Texts indexed by error code; the null entries are codes that no cut produces.
    const char *apszTextes[] = {
        nullptr,
        "Impossible de lire le numéro de version du cartouche.",
        "Impossible de lire le numéro de version du cartouche.",
        "Impossible de lire depuis le cartouche le numéro de la version requise de la concordance.",
        "Impossible de lire depuis le cartouche le numéro de la version requise de la concordance.",
        nullptr,
        "Impossible de lire depuis le cartouche le numéro de la version requise de la concordance.",
        nullptr, nullptr,
        "Impossible de lire les drapeaux.",
        nullptr,
        "Impossible de lire le numéro de version majeur de la Bible.",
        "Impossible de lire le numéro de version mineur de la Bible.",
        "Impossible de lire le numéro de version secondaire de la Bible.",
        "Impossible de lire le jour de la date de cette Bible.",
        "Impossible de lire le mois de la date de cette Bible.",
        "Impossible de lire l'année de la date de cette Bible.",
        "Impossible de lire l'heure de la date de cette Bible.",
        "Impossible de lire les minutes de la date de cette Bible.",
        "Impossible de lire les secondes de la date de cette Bible.",
        "Impossible de lire la langue de cette Bible.",
        "Impossible de lire les informations particulières de cette Bible.",
        "Impossible de lire les informations sur l'auteur de cette Bible.",
    };
    // Every length from 0 to one byte short of the whole content is read, so none is complete.
    for (size_t n = 0; n < sComplet.size(); n++) {
        SCOPED_TRACE(n);
        int32_t iAttendu;
        // Past the 17 bytes the table covers, the cut falls in the strings, each taking its length
        // plus one. "Langue" spans 7 bytes (code 20), "Infos" 6 (code 21), and the author the rest
        // (code 22).
        if (n < sizeof aiCodeParOctet / sizeof aiCodeParOctet[0])
            iAttendu = aiCodeParOctet[n];
        else if (n < 17 + 7)
            iAttendu = 20;
        else if (n < 17 + 7 + 6)
            iAttendu = 21;
        else
            iAttendu = 22;
        sLecture lecture = LitCartouche(sComplet.substr(0, n));
        ASSERT_EQ(lecture.iErreur, iAttendu);
        EXPECT_TRUE(lecture.aMessages.empty());
        // The section ends, with its CRC, before the field: not a Bible's
        // header (the file itself is whole).
        EXPECT_EQ(lecture.sRefus.rfind(PAS_BIBLE + apszTextes[iAttendu], 0), 0u) << lecture.sRefus;
    }
    // One spare byte before the CRC.
    sLecture lecture = LitCartouche(sComplet + "x");
    // Code 100 and the CRC text are expected here rather than the code of any field.
    EXPECT_EQ(lecture.iErreur, 100);
    EXPECT_EQ(lecture.sRefus, PAS_BIBLE + "Erreur dans le CRC du cartouche.");
}

TEST(CartoucheBible, SectionQuiNePeutSOuvrir) {
    cEnregistreurMessages messages;
    cFichierTemporaire fichier(std::string("\x05\x00", 2));
    int32_t iErreur = -1;
    cCartoucheBible cartouche("essai.kvx", fichier.pOuvre(), &iErreur);
    // The reader's code is 6, and the diagnosis carries it as the technical detail "6".
    EXPECT_EQ(iErreur, 6);
    EXPECT_TRUE(messages.aMessages.empty());
    sDiagnosticBible diagnostic;
    EffaceDiagnostic(diagnostic);
    cartouche.Diagnostique(diagnostic);
    EXPECT_EQ(diagnostic.iCause, CAUSE_BIBLE_PAS_BIBLE);
    EXPECT_EQ(diagnostic.iLibelle, 5200);
    EXPECT_STREQ(diagnostic.szTechnique, "6");
    // A required version that was never read shows as "?.?.?".
    EXPECT_STREQ(cartouche.szVersionRequise, "?.?.?");
}
