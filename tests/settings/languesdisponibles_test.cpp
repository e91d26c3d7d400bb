#include "settings/languesdisponibles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/dossiertemporaire.h"

namespace {

std::string Langue(const char *pszNom) {
    return std::string("[Tessaradon Dididororuv]\r\n") + (pszNom ? std::string("NOM=") + pszNom + "\r\n" : "") +
           "1=OK\r\n";
}

std::string Liste(const std::vector<sLangueDisponible> &langues) {
    std::string s;
    for (const auto &langue : langues) s += langue.sFichier + "=" + langue.sNom + ";";
    return s;
}

// The French file first whatever its place in the listing, the others by
// their declared names; files that are not language files (no declared name,
// no label, random bytes), other files, hidden files and folders left out.
TEST(LanguesDisponibles, FrancaisPuisNomsDeclares) {
    cDossierTemporaire dossier;
    dossier.Ecrit("Zulu.lng", Langue("Afrikaans"));
    dossier.Ecrit("English.kvx.lng", Langue("English"));
    dossier.Ecrit("Fran\xE7" "ais.kvx.lng", Langue("Fran\xE7" "ais (Canada)"));
    dossier.Ecrit("Deutsch.kvx.lng", Langue(nullptr));
    dossier.Ecrit("SansLibelle.lng", "[Tessaradon Dididororuv]\r\nNOM=Vide\r\n");
    std::string sAleatoire;
    for (int i = 0; i < 4096; i++) sAleatoire += static_cast<char>((i * 7919 + 13) % 251);
    dossier.Ecrit("Aleatoire.lng", sAleatoire);
    dossier.Ecrit(".cache.lng", Langue("Cach\xE9"));
    dossier.Ecrit("notes.txt", Langue("Texte"));
    std::filesystem::create_directory(dossier.Chemin("dossier.lng"));
    EXPECT_EQ("Fran\xE7" "ais.kvx.lng=Fran\xE7" "ais (Canada);Zulu.lng=Afrikaans;English.kvx.lng=English;",
              Liste(ListeLanguesDisponibles(dossier.Chemin("").c_str())));
}

// French is built in: offered even without its file, or without any folder.
TEST(LanguesDisponibles, FrancaisToujoursPropose) {
    cDossierTemporaire dossier;
    dossier.Ecrit("English.kvx.lng", Langue("English"));
    EXPECT_EQ("Fran\xE7" "ais.kvx.lng=Fran\xE7" "ais;English.kvx.lng=English;",
              Liste(ListeLanguesDisponibles(dossier.Chemin("").c_str())));
    EXPECT_EQ("Fran\xE7" "ais.kvx.lng=Fran\xE7" "ais;",
              Liste(ListeLanguesDisponibles(dossier.Chemin("absent").c_str())));
}

}  // namespace
