/*
 * Tests the CRC-32 routines and cLecteurSectionFichier, which reads one length-prefixed section
 * from an open FILE. Each case writes bytes to a cFichierTemporaire and opens it. It then builds a
 * reader with the width of the length field; the constructor reports a code through its
 * out-parameter. Next, iLit, iLitChaine or iLitLigne consume the content. iVerifieCRC comes last
 * and checks the four bytes after the content. cEnregistreurMessages captures shown messages, so
 * most tests assert that reading shows none and leaves error text in szTechnique.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bible/crc32.h"
#include "bible/ecrivainbible.h"
#include "bible/lecteursectionfichier.h"
#include "bible/fichiertemporaire.h"
#include "support/enregistreur.h"

namespace {

// Each int becomes one char, so zero bytes and values above 127 can sit inside the string, which a
// string literal could not hold as easily.
std::string sOctets(std::initializer_list<int> octets) {
    std::string s;
    for (int i : octets) s += static_cast<char>(i);
    return s;
}

// A line as iLitLigne takes it: three number bytes, the text, then a line feed.
std::string sLigne(int iLivre, int iChapitre, int iVerset, const std::string &sTexte) {
    return sOctets({iLivre, iChapitre, iVerset}) + sTexte + "\n";
}

}  // namespace

// The fast updates (eight bytes at a time, carry-less multiplication where the
// processor has it) give the byte-by-byte values for every
// length, alignment and way of cutting a buffer into pieces.
TEST(CRC32, ParTranchesCommeOctetParOctet) {
    std::string s;
    // 1000 bytes with no short repeat, so a wrong table entry or a misaligned fast step changes
    // the result.
    for (int i = 0; i < 1000; i++) s += static_cast<char>((i * 131 + i / 7) & 0xFF);
    // Reference value: the plain table-driven reflected CRC, with the register starting at all
    // ones and inverted at the end.
    auto uOctetParOctet = [](const char *p, size_t n) {
        uint32_t u = 0xFFFFFFFFu;
        for (size_t i = 0; i < n; i++) u = (u >> 8) ^ cCRC32::auTable[(u ^ static_cast<unsigned char>(p[i])) & 0xFF];
        return ~u;
    };
    // Starting offsets 0 to 8 put the data at every alignment modulo 8, and every length up to 700
    // minus the offset is tried.
    for (size_t uDebut = 0; uDebut < 9; uDebut++)
        for (size_t n = 0; n + uDebut <= 700; n++)
            ASSERT_EQ(uCRC32(s.data() + uDebut, n), uOctetParOctet(s.data() + uDebut, n)) << uDebut << " " << n;
    // Piece sizes fall below, on and past the 8 and 16 byte steps. MetAJour leaves the register
    // uninverted between calls, so the caller inverts it once at the end.
    for (int32_t iMorceau : {1, 3, 8, 15, 16, 17, 333}) {
        uint32_t u = 0xFFFFFFFFu;
        for (size_t i = 0; i < s.size(); i += static_cast<size_t>(iMorceau))
            cCRC32::MetAJour(u, s.data() + i,
                             static_cast<int32_t>(std::min(s.size() - i, static_cast<size_t>(iMorceau))));
        EXPECT_EQ(~u, uOctetParOctet(s.data(), s.size())) << iMorceau;
    }
}

TEST(CRC32, ValeursConnuesEtTable) {
    // 0xCBF43926 is the standard CRC-32 check value for "123456789". An empty input gives 0
    // because the all-ones start is inverted straight back.
    EXPECT_EQ(uCRC32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(uCRC32("", 0), 0u);
    uint32_t uRegistre = 0x12345678u;
    // A null pointer or a zero length must leave the running register as it was.
    cCRC32::MetAJour(uRegistre, nullptr, 5);
    cCRC32::MetAJour(uRegistre, "abc", 0);
    EXPECT_EQ(uRegistre, 0x12345678u);

    cEnregistreurMessages messages;
    // With no argument, the built-in table is checked. The damaged copy below flips one bit of
    // entry 77, which fails the check and shows one message.
    EXPECT_EQ(bVerifieTableCRC32(), 1);
    EXPECT_TRUE(messages.aMessages.empty());
    uint32_t auAbimee[256];
    std::memcpy(auAbimee, cCRC32::auTable, sizeof auAbimee);
    auAbimee[77] ^= 0x100;
    EXPECT_EQ(bVerifieTableCRC32(auAbimee), 0);
    ASSERT_EQ(messages.aMessages.size(), 1u);
    EXPECT_EQ(messages.aMessages[0].sTexte, "Non valide");
    EXPECT_EQ(messages.aMessages[0].sTitre, "Table CRC32");
}

// A section's length field counts itself, the content and the four CRC bytes. Example: width 2 and
// length 10 leave 10 - 2 - 4 = 4 bytes of content. A length below width + 4 gives code 6. A length
// field cut short gives 3 for width 2 and 4 for width 4. Width 3 gives 5.
TEST(LecteurSection, CodesDeConstruction) {
    struct sCas {
        const char *pszNom;
        std::string sOctets;
        int iLargeur;
        int32_t iCode;
        uint32_t uReste;
    } aCas[] = {
        {"longueur 4 de 8: vide", sOctets({8, 0, 0, 0}), 4, 0, 0},
        {"longueur 2 de 10", sOctets({10, 0}), 2, 0, 4},
        {"longueur 2 de 5", sOctets({5, 0}), 2, 6, 0},
        {"longueur 4 de 7", sOctets({7, 0, 0, 0}), 4, 6, 0},
        {"longueur 2 de 1", sOctets({1, 0}), 2, 6, 0},
        {"longueur 2 coupée", sOctets({9}), 2, 3, 0},
        {"longueur 4 coupée", sOctets({9, 0, 0}), 4, 4, 0},
        {"largeur 3", sOctets({9, 0, 0}), 3, 5, 0},
        {"fichier vide", "", 2, 3, 0},
    };
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        cFichierTemporaire fichier(cas.sOctets);
        int32_t iErreur = -1;
        cLecteurSectionFichier lecteur(fichier.pOuvre(), static_cast<unsigned char>(cas.iLargeur), &iErreur);
        EXPECT_EQ(iErreur, cas.iCode);
        EXPECT_EQ(lecteur.uReste, cas.uReste);
    }
    int32_t iErreur = -1;
    // A null file gives code 1 before anything is read.
    cLecteurSectionFichier lecteurNul(nullptr, 2, &iErreur);
    EXPECT_EQ(iErreur, 1);

    // A file already at its end.
    cFichierTemporaire fichier("x");
    FILE *pFichier = fichier.pOuvre();
    char acTampon[4];
    // Asking for 4 bytes from a one-byte file leaves the stream at its end, which the constructor
    // reports as code 2.
    EXPECT_EQ(std::fread(acTampon, 1, 4, pFichier), 1u);
    cLecteurSectionFichier lecteurFin(pFichier, 4, &iErreur);
    EXPECT_EQ(iErreur, 2);
}

TEST(LecteurSection, LitBorneAuContenuEtVerifieLeCRC) {
    // The trailing "suite" checks that the reader stops exactly after the CRC and does not read
    // ahead.
    std::string sFichier = cEcrivainBible::sSection("abc", 2) + "suite";
    cFichierTemporaire fichier(sFichier);
    FILE *pFichier = fichier.pOuvre();
    int32_t iErreur = -1;
    cLecteurSectionFichier lecteur(pFichier, 2, &iErreur);
    ASSERT_EQ(iErreur, 0);
    EXPECT_EQ(lecteur.bFinSection, 1);  // a 2-byte section starts flagged ended

    // Unread content: code 100, nothing read.
    EXPECT_EQ(lecteur.iVerifieCRC(&iErreur), 1);
    EXPECT_EQ(iErreur, 100);

    char acTampon[16] = {};
    // Asked for 10 bytes, iLit returns only the 3 left in the content.
    EXPECT_EQ(lecteur.iLit(acTampon, 10), 3);
    EXPECT_EQ(std::string(acTampon), "abc");
    EXPECT_EQ(lecteur.bFinSection, 1);
    EXPECT_EQ(lecteur.iLit(acTampon, 10), 0);
    EXPECT_EQ(lecteur.iVerifieCRC(&iErreur), 0);
    EXPECT_EQ(iErreur, 0);
    // The file is left just after the section.
    char acSuite[6] = {};
    // The stream's position after iVerifieCRC is just past the four CRC bytes.
    EXPECT_EQ(std::fread(acSuite, 1, 5, pFichier), 5u);
    EXPECT_EQ(std::string(acSuite), "suite");
}

TEST(LecteurSection, SectionVideLitLeCRCDirectement) {
    cFichierTemporaire fichier(cEcrivainBible::sSection("", 4));
    int32_t iErreur = -1;
    cLecteurSectionFichier lecteur(fichier.pOuvre(), 4, &iErreur);
    ASSERT_EQ(iErreur, 0);
    EXPECT_EQ(lecteur.uReste, 0u);
    // Unlike the two-byte case with content, a width-4 empty section does not start with
    // bFinSection set. iLitLigne still returns 1 at once.
    EXPECT_EQ(lecteur.bFinSection, 0);
    char acLigne[TAILLE_TAMPON_LIGNE];
    EXPECT_EQ(lecteur.iLitLigne(acLigne, &iErreur), 1);
    EXPECT_EQ(lecteur.iVerifieCRC(&iErreur), 0);
    EXPECT_EQ(iErreur, 0);
}

// The two short cases cut off all or half of the CRC and give code 3 with bTronque set. "CRC faux"
// keeps the length and content but stores 1,0,0,0.
TEST(LecteurSection, ErreursDuCRC) {
    cEnregistreurMessages messages;
    std::string sBonne = cEcrivainBible::sSection("xyz", 2);
    struct sCas {
        const char *pszNom;
        std::string sOctets;
        int iResultat;
        int32_t iCode;
        int bTronque;
        std::string sTechnique;
    } aCas[] = {
        {"juste", sBonne, 0, 0, 0, ""},
        {"sans CRC", sBonne.substr(0, 5), 1, 3, 1, ""},
        {"CRC coupé", sBonne.substr(0, 7), 1, 3, 1, ""},
        {"CRC faux", sBonne.substr(0, 5) + sOctets({1, 0, 0, 0}), 1, 0, 0, ""},
    };
    char szTechnique[48];
    // The expected text shows that the CRC covers the first 5 bytes, length field included. It
    // also shows that the stored bytes 1,0,0,0 are read little-endian as 0x1.
    std::snprintf(szTechnique, sizeof szTechnique, "CRC %#x, attendu 0x1", uCRC32(sBonne.data(), 5));
    aCas[3].sTechnique = szTechnique;
    for (const sCas &cas : aCas) {
        SCOPED_TRACE(cas.pszNom);
        messages.aMessages.clear();
        cFichierTemporaire fichier(cas.sOctets);
        int32_t iErreur = -1;
        cLecteurSectionFichier lecteur(fichier.pOuvre(), 2, &iErreur);
        ASSERT_EQ(iErreur, 0);
        char acTampon[3];
        ASSERT_EQ(lecteur.iLit(acTampon, 3), 3);
        EXPECT_EQ(lecteur.iVerifieCRC(&iErreur), cas.iResultat);
        EXPECT_EQ(iErreur, cas.iCode);
        EXPECT_EQ(lecteur.bTronque(), cas.bTronque);
        EXPECT_EQ(lecteur.szTechnique, cas.sTechnique);
        // No CRC error shows a message; reporting is left to the caller.
        EXPECT_TRUE(messages.aMessages.empty());
    }
}

TEST(LecteurSection, FinDeFichierAvantLeCRC) {
    cEnregistreurMessages messages;
    // The length promises 10 bytes of content; the file holds 3.
    cFichierTemporaire fichier(sOctets({16, 0}) + "abc");
    int32_t iErreur = -1;
    cLecteurSectionFichier lecteur(fichier.pOuvre(), 2, &iErreur);
    ASSERT_EQ(iErreur, 0);
    char acTampon[10];
    EXPECT_EQ(lecteur.iLit(acTampon, 10), 3);
    EXPECT_EQ(lecteur.bFinSection, 1);
    EXPECT_EQ(lecteur.iVerifieCRC(&iErreur), 1);
    // The content ended early, so the CRC is not reached: code 100, and bTronque marks the file as
    // cut.
    EXPECT_EQ(iErreur, 100);
    EXPECT_EQ(lecteur.bTronque(), 1);
    EXPECT_TRUE(messages.aMessages.empty());
}

TEST(LecteurSection, ChainesComptees) {
    cEnregistreurMessages messages;
    std::string s40(40, 'L');
    std::string sContenu = cEcrivainBible::sChaineComptee(s40) + cEcrivainBible::sChaineComptee("court");
    cFichierTemporaire fichier(cEcrivainBible::sSection(sContenu, 2));
    int32_t iErreur = -1;
    cLecteurSectionFichier lecteur(fichier.pOuvre(), 2, &iErreur);
    char szTampon[36];
    // A 36-byte buffer holds at most 35 characters and a terminator. The 5 extra bytes are skipped
    // so the next count byte is read in place.
    EXPECT_EQ(lecteur.iLitChaine(szTampon, 36), 0);
    EXPECT_EQ(std::string(szTampon), std::string(35, 'L'));
    EXPECT_EQ(lecteur.iLitChaine(szTampon, 36), 0);
    EXPECT_EQ(std::string(szTampon), "court");
    // The five dropped bytes are in the CRC all the same.
    EXPECT_EQ(lecteur.iVerifieCRC(&iErreur), 0);
    EXPECT_TRUE(messages.aMessages.empty());

    // A string cut by the end of the section.
    cFichierTemporaire coupe(cEcrivainBible::sSection(sOctets({9}) + "abc", 2));
    cLecteurSectionFichier lecteurCoupe(coupe.pOuvre(), 2, &iErreur);
    EXPECT_EQ(lecteurCoupe.iLitChaine(szTampon, 36), 1);
    EXPECT_EQ(std::string(szTampon), "abc");
    // szTechnique gives the bytes found over the count byte's value.
    EXPECT_STREQ(lecteurCoupe.szTechnique, "3/9");
    EXPECT_EQ(lecteurCoupe.bTronque(), 0);
    // Nothing left for the length byte: failure all the same.
    EXPECT_EQ(lecteurCoupe.iLitChaine(szTampon, 36), 1);
    EXPECT_TRUE(messages.aMessages.empty());
}

TEST(LecteurSection, LignesAvecOctetsBinairesEtFinDeSection) {
    cEnregistreurMessages messages;
    // The third line is cut to 10 bytes: three number bytes and "dernier", without its line feed.
    // The first line's number bytes equal the line feed value, so only a line feed after the three
    // bytes ends a line.
    std::string sContenu = sLigne(10, 10, 10, "Texte") + sLigne(0, 1, 2, "") + sLigne(1, 2, 3, "dernier").substr(0, 10);
    cFichierTemporaire fichier(cEcrivainBible::sSection(sContenu, 4));
    int32_t iErreur = 0;
    cLecteurSectionFichier lecteur(fichier.pOuvre(), 4, &iErreur);
    ASSERT_EQ(iErreur, 0);
    char acLigne[TAILLE_TAMPON_LIGNE];
    ASSERT_EQ(lecteur.iLitLigne(acLigne, &iErreur), 0);
    EXPECT_EQ(std::string(acLigne, 8), sOctets({10, 10, 10}) + "Texte");
    // The line feed is replaced by a terminator.
    EXPECT_EQ(acLigne[8], 0);
    // A line of the three numbers and its line feed.
    ASSERT_EQ(lecteur.iLitLigne(acLigne, &iErreur), 0);
    EXPECT_EQ(std::string(acLigne, 4), sOctets({0, 1, 2, 0}));
    // The last line, without a line feed, is reported as the end of the section.
    ASSERT_EQ(lecteur.iLitLigne(acLigne, &iErreur), 1);
    EXPECT_EQ(std::string(acLigne + 3), "dernier");
    EXPECT_EQ(lecteur.iLitLigne(acLigne, &iErreur), 1);
    EXPECT_EQ(iErreur, 0);
    EXPECT_EQ(lecteur.iVerifieCRC(&iErreur), 0);
    EXPECT_TRUE(messages.aMessages.empty());
}

TEST(LecteurSection, LongueurMaximaleDesLignes) {
    // iLongueur counts the three number bytes, the text and the line feed. The 'z' at the end
    // shows whether the text was kept whole.
    for (int iLongueur : {2051, 2052, 5000}) {
        SCOPED_TRACE(iLongueur);
        cEnregistreurMessages messages;
        std::string sTexte(static_cast<size_t>(iLongueur - 4), 'a');
        sTexte.back() = 'z';
        std::string sContenu = sLigne(5, 6, 7, sTexte) + sLigne(8, 9, 1, "suivante");
        cFichierTemporaire fichier(cEcrivainBible::sSection(sContenu, 4));
        int32_t iErreur = 0;
        cLecteurSectionFichier lecteur(fichier.pOuvre(), 4, &iErreur);
        char acLigne[TAILLE_TAMPON_LIGNE];
        ASSERT_EQ(lecteur.iLitLigne(acLigne, &iErreur), 0);
        if (iLongueur <= LONGUEUR_MAX_LIGNE) {
            EXPECT_EQ(iErreur, 0);
            EXPECT_EQ(std::string(acLigne + 3), sTexte);
            EXPECT_TRUE(messages.aMessages.empty());
        } else {
            // Over the limit the call still returns 0. It sets code 1, keeps the first 2051 bytes
            // and writes the length against the limit into szTechnique.
            EXPECT_EQ(iErreur, 1);
            EXPECT_EQ(std::strlen(acLigne), 2051u);
            EXPECT_TRUE(messages.aMessages.empty());
            EXPECT_EQ(lecteur.szTechnique, std::to_string(iLongueur) + " > 2051");
        }
        // The rest of the long line is dropped: the next line is read whole.
        iErreur = 0;
        ASSERT_EQ(lecteur.iLitLigne(acLigne, &iErreur), 0);
        EXPECT_EQ(std::string(acLigne + 3), "suivante");
        EXPECT_EQ(lecteur.iVerifieCRC(&iErreur), 0);
    }
}

TEST(LecteurSection, GrandeSectionLueParBlocs) {
    // Enough lines to need several blocks; each comes back whole and the CRC holds.
    std::string sContenu;
    // Extra 'x's vary the line lengths, so lines straddle block boundaries. i % 256 also makes
    // number bytes of 0 and 10.
    for (int i = 0; i < 3000; i++) sContenu += sLigne(i % 66, 10, i % 256, "verset " + std::to_string(i) + std::string(static_cast<size_t>(i % 90), 'x'));
    cFichierTemporaire fichier(cEcrivainBible::sSection(sContenu, 4) + "après");
    FILE *pFichier = fichier.pOuvre();
    int32_t iErreur = 0;
    cLecteurSectionFichier lecteur(pFichier, 4, &iErreur);
    char acLigne[TAILLE_TAMPON_LIGNE];
    int i = 0;
    while (lecteur.iLitLigne(acLigne, &iErreur) == 0) {
        ASSERT_EQ(static_cast<unsigned char>(acLigne[0]), i % 66);
        ASSERT_EQ(std::string(acLigne + 3), "verset " + std::to_string(i) + std::string(static_cast<size_t>(i % 90), 'x'));
        i++;
    }
    // The loop ends on the first nonzero result, so all 3000 lines must come back before the end
    // of the section.
    EXPECT_EQ(i, 3000);
    EXPECT_EQ(lecteur.iVerifieCRC(&iErreur), 0);
    char acSuite[8] = {};
    EXPECT_EQ(std::fread(acSuite, 1, 7, pFichier), 5u);
    EXPECT_EQ(std::string(acSuite), "après");
}
