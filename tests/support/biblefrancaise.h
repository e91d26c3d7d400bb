// The real French Bible, compiled once per test process from ../shared/data
// with the project's own compiler: the bytes of its .kvx file, empty when the
// source folder is absent (the test then skips).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "bible/compilateurbible.h"
#include "bible/ecrivainbible.h"
#include "bible/sourcebible.h"

inline const std::string &sBibleFrancaise() {
    static const std::string sOctets = [] {
        if (!std::filesystem::is_directory(KVX_DONNEES_BIBLE)) return std::string();
        sBibleSource source;
        std::string sErreur;
        if (iLitDossierUSFM(KVX_DONNEES_BIBLE, source, sErreur) != 0) return std::string();
        sOptionsCompilation options;
        options.sLangue = "Fran\xC3\xA7" "ais (Segond 1910)";
        cEcrivainBible ecrivain;
        std::vector<std::string> asErreurs, asAvertissements;
        if (iCompileBible(source, options, ecrivain, asErreurs, asAvertissements) != 0) return std::string();
        return ecrivain.sFichier();
    }();
    return sOctets;
}

#define KVX_SAUTE_SANS_BIBLE_FRANCAISE()                                                                     \
    if (sBibleFrancaise().empty()) GTEST_SKIP() << "Bible française absente (" << KVX_DONNEES_BIBLE << ") : test sauté"
