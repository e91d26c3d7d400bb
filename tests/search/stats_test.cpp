// The statistics line of a result: what was found, among which verses, the
// passage shown and the Bible, in French and in English.
#include "search/stats.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "display/contextelargeurfixe.h"
#include "settings/ihmlangue.h"

namespace {

struct sCasStats {
    int32_t iVersets, iOccurrences, iParmi;
    const char *pszPassage, *pszBible;
    const char *pszFrancais, *pszAnglais;
};

const sCasStats aCas[] = {
    {3, 4, -1, "", "", "3 versets trouvés (4 occurrences de mot clé)", "3 verses found (4 occurrences of keyword)"},
    {3, 4, -1, "", "KJV", "3 versets trouvés (4 occurrences de mot clé) — KJV",
     "3 verses found (4 occurrences of keyword) — KJV"},
    {2, 2, 31, "", "Français", "2 versets trouvés parmi les 31 versets affichés (2 occurrences de mot clé) — Français",
     "2 verses found among the 31 verses shown (2 occurrences of keyword) — Français"},
    {1, 1, 1, "", "", "1 verset trouvé parmi le verset affiché (1 occurrence de mot clé)",
     "1 verse found among the verse shown (1 occurrence of keyword)"},
    {0, 0, 31, "", "Français", "Aucun verset trouvé parmi les 31 versets affichés. — Français",
     "No verse found among the 31 verses shown. — Français"},
    {0, 0, 1, "", "", "Aucun verset trouvé parmi le verset affiché.", "No verse found among the verse shown."},
    {0, 0, -1, "", "KJV", "Aucun verset trouvé. — KJV", "No verse found. — KJV"},
    {31, -1, -1, "Genèse 1", "Français", "Genèse 1 : 31 versets — Français", "Genèse 1: 31 verses — Français"},
    {1, -1, -1, "Jean 3:16", "", "Jean 3:16 : 1 verset", "Jean 3:16: 1 verse"},
};

std::string sLigne(const sCasStats &cas) {
    cStats stats;
    stats.iNombreOccurrences = cas.iOccurrences;
    stats.iNombreParmi = cas.iParmi;
    std::snprintf(stats.szPassage, sizeof stats.szPassage, "%s", cas.pszPassage);
    std::snprintf(stats.szBible, sizeof stats.szBible, "%s", cas.pszBible);
    cContexteLargeurFixe contexte;
    EXPECT_TRUE(stats.bConstruitLigne(&contexte, cas.iVersets, 1, 1));
    EXPECT_EQ(stats.iLargeur, 8 * static_cast<int32_t>(std::string(stats.szTexte).size()) + 1);
    return stats.szTexte;
}

}  // namespace

TEST(Stats, LigneEnFrancaisPuisEnAnglais) {
    for (const sCasStats &cas : aCas) EXPECT_EQ(sLigne(cas), cas.pszFrancais);
    ASSERT_EQ(0, IHMLangue().ChargeFichier(KVX_DOSSIER_LANGUES "/English.kvx.lng"));
    for (const sCasStats &cas : aCas) EXPECT_EQ(sLigne(cas), cas.pszAnglais);
    IHMLangue().ChargeFichier(KVX_FICHIER_LANGUE_DEFAUT);
}
