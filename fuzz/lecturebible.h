// What the fuzz targets of the Bible readers share: any input is read by the
// given readers, then by the whole road of an imported file (encodings, format
// recognised, verses checked); nothing crashes, hangs or reads out of bounds,
// a failure says why, and a Bible read holds only the 66 books and compiles.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "bible/compilateurbible.h"
#include "bible/importbible.h"

typedef int (*tLecteurBible)(const std::string &, sBibleSource &, std::string &);

inline void VerifieLecture(bool bCondition) {
    if (!bCondition) std::abort();
}

inline void VerifieBibleLue(const sBibleSource &bible) {
    for (const sVersetSource &v : bible.aVersets) VerifieLecture(v.iLivre >= 0 && v.iLivre < 66);
    sOptionsCompilation options;
    options.bRemplacerInconnus = true;
    cEcrivainBible ecrivain;
    std::vector<std::string> asErreurs, asAvertissements;
    int iResultat = iCompileBible(bible, options, ecrivain, asErreurs, asAvertissements);
    VerifieLecture(iResultat == COMPILATION_REUSSIE || !asErreurs.empty());
}

inline void EssaieLecteurs(const uint8_t *pData, size_t uTaille, std::initializer_list<tLecteurBible> aLecteurs) {
    const std::string sOctets(reinterpret_cast<const char *>(pData), uTaille);
    for (tLecteurBible pfnLecteur : aLecteurs) {
        sBibleSource bible;
        std::string sErreur;
        int iResultat = pfnLecteur(sOctets, bible, sErreur);
        VerifieLecture(iResultat == LECTURE_REUSSIE || (iResultat == LECTURE_ERREUR && !sErreur.empty()));
        if (iResultat == LECTURE_REUSSIE) VerifieBibleLue(bible);
    }
    sBibleSource bible;
    std::string sFormat, sErreur;
    int iResultat = iLitOctetsBible(sOctets, bible, sFormat, sErreur);
    VerifieLecture(iResultat == LECTURE_REUSSIE || (iResultat == LECTURE_ERREUR && !sErreur.empty()));
    if (iResultat == LECTURE_REUSSIE) VerifieBibleLue(bible);
}
