// The version resource as the program carries it (the test program links the
// same resources): French, Windows-1252, accented texts intact.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

std::vector<char> aInformationsVersion() {
    char szModule[MAX_PATH + 1] = "";  // MAX_PATH + 1 bytes
    GetModuleFileNameA(nullptr, szModule, sizeof(szModule));
    DWORD uInutile = 0;
    std::vector<char> aInfos(GetFileVersionInfoSizeA(szModule, &uInutile));
    if (aInfos.empty() || !GetFileVersionInfoA(szModule, 0, static_cast<DWORD>(aInfos.size()), aInfos.data()))
        aInfos.clear();
    return aInfos;
}

std::string sValeur(std::vector<char> &aInfos, const char *pszChemin) {
    char *pszValeur = nullptr;
    UINT uLongueur = 0;
    if (!VerQueryValueA(aInfos.data(), pszChemin, reinterpret_cast<void **>(&pszValeur), &uLongueur) || !pszValeur)
        return "<absente>";
    return pszValeur;
}

TEST(RessourceVersion, FrancaisEnWindows1252) {
    std::vector<char> aInfos = aInformationsVersion();
    ASSERT_FALSE(aInfos.empty());
    WORD *pusTraduction = nullptr;
    UINT uTaille = 0;
    ASSERT_TRUE(VerQueryValueA(aInfos.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void **>(&pusTraduction),
                               &uTaille));
    ASSERT_EQ(4u, uTaille);
    EXPECT_EQ(0x040C, pusTraduction[0]);
    EXPECT_EQ(1252, pusTraduction[1]);

    EXPECT_EQ("Dididororuv Tessaradon", sValeur(aInfos, "\\StringFileInfo\\040C04E4\\ProductName"));
    EXPECT_EQ("5.0.2", sValeur(aInfos, "\\StringFileInfo\\040C04E4\\ProductVersion"));
    // The resource scripts are UTF-8 sources: "©" must arrive as the one byte 0xA9.
    EXPECT_EQ("\xA9 Tessaradon", sValeur(aInfos, "\\StringFileInfo\\040C04E4\\LegalCopyright"));
}

}  // namespace
