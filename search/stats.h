// The statistics of one result: number of verses found and of occurrences, and
// the line that shows them under the pattern in the result's header, with what
// the result is: the Bible it comes from, the verses a search was limited to,
// or the passage it shows.
#pragma once
#include "display/zone.h"

enum : int32_t { HAUTEUR_STATS = 40, TAILLE_TEXTE_STATS = 256, TAILLE_NOM_STATS = 96 };

class cStats : public cZone {
public:
    // Zone (0, 0, 0, 40), counts unknown (-1), empty text.
    cStats();

    int32_t iType() override { return TYPE_STATS; }
    // Draws the text in the colours last set in the context.
    void Dessine(cContexteDessin *pContexte, int32_t dx, int32_t dy) override;
    int32_t iNombreLignes() override { return 2; }
    // The text followed by a blank line.
    void Ecrit(std::FILE *pFichier) override;

    // Builds the statistics line: "n versets trouvés (m occurrences de mot clé)",
    // with " parmi les N versets affichés" after the count when the search was
    // limited to them; a passage reads "Livre 3 : n versets" instead; the
    // Bible's name ends it. A number of verses or a kind of -1 keeps the stored one. The zone becomes
    // 40 high and as wide as the text plus 1 (0 when measuring fails). Returns 1
    // when the text could be measured, else 0.
    int bConstruitLigne(cContexteDessin *pContexte, int32_t iNombreVersetsVoulu, int bAfficheOccurrences,
                        int32_t iGenreVoulu);

    int32_t iNombreVersets;
    int32_t iNombreOccurrences;
    int32_t iGenreRecherche;  // 1 keywords, otherwise exact expression
    int32_t iNombreParmi;     // verses the search was limited to; -1 for a whole Bible
    char szPassage[TAILLE_NOM_STATS];  // the passage shown ("Genèse 1"), empty for another result
    char szBible[TAILLE_NOM_STATS];    // the name of the result's Bible, empty when unknown
    char szTexte[TAILLE_TEXTE_STATS];
};
