/*
 * Tests cServicesSystemeWin32. By default it reads the version text and product name from the
 * running test program's version resource. A file with no version resource, or a missing file,
 * gives empty texts. TexteErreurSysteme writes the system text for an error code into a caller
 * buffer. The text is cut to fit with a terminator, is empty for an unknown code, and a size of
 * zero leaves the buffer untouched.
 */
#include "foundation/win32/systemewin32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "version.h"

namespace {

// The test program carries the program's own version resource.
TEST(ServicesSystemeWin32, LitVersionEtNomDuProduitDuProgramme) {
    cServicesSystemeWin32 services;
    // The version read from the resource must match the text compiled from version.h.
    EXPECT_STREQ(KVX_VERSION_TEXTE, services.pszVersionProgramme());
    EXPECT_STREQ("5.0.2", services.pszVersionProgramme());
    EXPECT_STREQ("Dididororuv Tessaradon", services.pszNomProduit());
}

TEST(ServicesSystemeWin32, SansInformationsDeVersionLesTextesSontVides) {
    char szDossier[MAX_PATH + 1];   // MAX_PATH + 1 bytes
    char szFichier[MAX_PATH + 32];  // MAX_PATH + 32 bytes
    ASSERT_NE(0u, GetTempPathA(sizeof(szDossier), szDossier));
    // The process id in the name keeps concurrent runs from writing the same file.
    std::snprintf(szFichier, sizeof(szFichier), "%skvx_sans_version_%lu.txt", szDossier, GetCurrentProcessId());
    FILE *pFichier = std::fopen(szFichier, "wb");
    ASSERT_NE(nullptr, pFichier);
    std::fputs("pas un programme", pFichier);
    std::fclose(pFichier);

    const char *apszFichiers[] = {szFichier, "Z:\\dossier\\absent\\programme.exe"};
    for (const char *pszFichier : apszFichiers) {
        cServicesSystemeWin32 services(pszFichier);
        EXPECT_STREQ("", services.pszVersionProgramme()) << pszFichier;
        EXPECT_STREQ("", services.pszNomProduit()) << pszFichier;
    }
    DeleteFileA(szFichier);
}

std::string sTexteErreur(unsigned long uCode, size_t uTaille = 512) {
    char szTexte[512];  // 512 bytes
    // Filling with '#' means a missing terminator within uTaille bytes is caught by memchr.
    std::memset(szTexte, '#', sizeof(szTexte));
    cServicesSystemeWin32 services;
    services.TexteErreurSysteme(uCode, szTexte, uTaille);
    EXPECT_NE(nullptr, std::memchr(szTexte, '\0', uTaille)) << "code " << uCode;
    // strnlen keeps the read within uTaille even if no terminator was written.
    return std::string(szTexte, strnlen(szTexte, uTaille));
}

TEST(ServicesSystemeWin32, TexteDUneErreurSystemeConnueOuInconnue) {
    EXPECT_FALSE(sTexteErreur(ERROR_FILE_NOT_FOUND).empty());
    EXPECT_FALSE(sTexteErreur(ERROR_ACCESS_DENIED).empty());
    EXPECT_NE(sTexteErreur(ERROR_FILE_NOT_FOUND), sTexteErreur(ERROR_ACCESS_DENIED));
    // An unknown code gives an empty text.
    EXPECT_EQ("", sTexteErreur(0x2FFFFFFFu));
}

TEST(ServicesSystemeWin32, TexteDErreurTronqueALaTailleDuTampon) {
    std::string sComplet = sTexteErreur(ERROR_FILE_NOT_FOUND);
    ASSERT_GT(sComplet.size(), 6u);
    // A 6-byte buffer keeps the first five characters and the terminator.
    EXPECT_EQ(sComplet.substr(0, 5), sTexteErreur(ERROR_FILE_NOT_FOUND, 6));

    char szTexte[4] = "abc";  // 4 bytes
    cServicesSystemeWin32 services;
    // With size 0 nothing is written, not even a terminator, so "abc" remains.
    services.TexteErreurSysteme(ERROR_FILE_NOT_FOUND, szTexte, 0);
    EXPECT_STREQ("abc", szTexte);
}

}  // namespace
