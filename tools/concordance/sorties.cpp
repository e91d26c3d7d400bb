/*
 * Writes a search result in the ways the concordance offers: the program's saved file, coloured
 * verses, tab-separated lines or a table per book. iSortieEnregistrement hands EcritResultatDans
 * either a cEcritureSure stream for a named file or a scratch file whose bytes are read back and
 * shown in UTF-8. SortieVersets and SortieTsv go through the verses with PourChaqueVerset and
 * through each verse's highlight runs with PourChaqueRun. SortieParLivre tabulates the counts from
 * RepartitionLivres. The Windows-1252 text passes through sVersUTF8 only when it is shown, never
 * in the saved file.
 */
#include "sorties.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "display/nomslivres.h"
#include "display/proprietetexte.h"
#include "display/repartitionlivres.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/proprieteschaine.h"
#include "foundation/tablescaracteres.h"
#include "search/motifrecherche.h"
#include "search/resultats.h"
#include "settings/ecrituresure.h"
#include "shell/ecritresultat.h"
#include "utf8.h"

namespace {

// A new scratch file in the system's temporary folder, open for writing and
// reading back (tmpfile() would use the root of the drive on Windows, where a
// user may not write); null when none can be made.
std::FILE *pFichierBrouillon(std::string &sChemin) {
    // Without a temporary folder there is nowhere to write, so the caller gets null at once.
    std::error_code erreur;
    const std::filesystem::path dossier = std::filesystem::temp_directory_path(erreur);
    if (erreur) return nullptr;
    std::random_device alea;
    // A random name already taken is skipped; after 16 tries with no file opened, null is
    // returned.
    for (int iEssai = 0; iEssai < 16; iEssai++) {
        const std::filesystem::path chemin = dossier / ("concordance-" + std::to_string(alea()) + ".tmp");
        if (std::filesystem::exists(chemin, erreur)) continue;
        sChemin = chemin.string();
        // "w+b" lets the same handle be read back after a rewind, with no line-end translation.
        if (std::FILE *pFichier = std::fopen(sChemin.c_str(), "w+b")) return pFichier;
    }
    return nullptr;
}

template <class F> void PourChaqueVerset(cResultats *pResultats, F f) {
    for (int32_t i = 0, n = pResultats->iNombre(); i < n; i++)
        if (cReference *pVerset = pResultats->pVerset(i)) f(pVerset);
}

// Terminal colours of a run, in the screen's order of priority.
const char *pszCouleur(uint32_t uValeur) {
    // The first matching bit wins, so a value carrying both the inverse and a colour bit shows
    // inverse, and yellow beats green.
    if (uValeur & SURBRILLANCE_INVERSE) return "\x1b[7m";
    if (uValeur & SURBRILLANCE_JAUNE) return "\x1b[30;43m";
    if (uValeur & SURBRILLANCE_VERT) return "\x1b[30;42m";
    if (uValeur & SURBRILLANCE_BLEU) return "\x1b[30;106m";
    if (uValeur & SURBRILLANCE_ROSE) return "\x1b[30;105m";
    return nullptr;
}

// The runs with which the result shows the verse.
template <class F> void PourChaqueRun(cResultats *pResultats, cReference *pVerset, F f) {
    cListeObjets runs(0, 1);
    // When the runs cannot be had, the callback is never called and the verse is shown without
    // highlighting.
    if (pResultats->iRunsVerset(pVerset, &runs) != 0) return;
    for (int32_t i = 0, n = runs.iNombre(); i < n; i++) f(static_cast<cProprieteTexte *>(runs.pObjet(i)));
}

}  // namespace

int iSortieEnregistrement(cResultats *pResultats, cNomsLivres *pNoms, const char *pszFichier, std::string &sRaison) {
    if (pszFichier) {
        cEcritureSure ecriture(pszFichier, true);
        if (ecriture.pFlux()) EcritResultatDans(pResultats, pNoms, ecriture.pFlux());
        // Success is known only once iTermine has finished the write; otherwise its reason is
        // passed back in sRaison.
        if (ecriture.iTermine() == 0) return 0;
        sRaison = ecriture.pszRaison();
        return 1;
    }
    // The same text written aside, then shown in UTF-8 with the system's line ends.
    std::string sChemin;
    std::FILE *pTampon = pFichierBrouillon(sChemin);
    if (!pTampon) return 1;
    EcritResultatDans(pResultats, pNoms, pTampon);
    // The scratch file was written from its start, so the position after writing is its byte
    // count; fread may return fewer bytes, hence the resize.
    std::string sTexte(static_cast<size_t>(std::ftell(pTampon)), '\0');
    std::rewind(pTampon);
    sTexte.resize(std::fread(&sTexte[0], 1, sTexte.size(), pTampon));
    std::fclose(pTampon);
    std::error_code erreur;
    // The scratch file is removed whatever happens, and a failure to remove it is ignored.
    std::filesystem::remove(sChemin, erreur);
    std::fputs(sVersUTF8(sTexte).c_str(), stdout);
    return 0;
}

void SortieParLivre(cResultats *pResultats, cNomsLivres *pNoms, std::FILE *pSortie) {
    const sRepartitionLivres repartition = RepartitionLivres(pResultats);
    const int32_t *aiVersets = repartition.aiVersets, *aiOccurrences = repartition.aiOccurrences;
    // Rows of the table: the books with verses found, in canonical order, then the total.
    struct sLigne {
        std::string sNom;
        int32_t iVersets, iOccurrences;
    };
    std::vector<sLigne> aLignes;
    sLigne total{"Total", 0, 0};
    for (int32_t i = 0; i < NOMBRE_LIVRES_REPARTITION; i++) {
        // Books with no verse found get no row and add nothing to the total.
        if (!aiVersets[i]) continue;
        const char *pszNom = pNoms ? pNoms->pszNomLivre(i) : nullptr;
        // A book without a name in pNoms is shown by its index, e.g. "18".
        aLignes.push_back({sVersUTF8(pszNom ? pszNom : std::to_string(i)), aiVersets[i], aiOccurrences[i]});
        total.iVersets += aiVersets[i];
        total.iOccurrences += aiOccurrences[i];
    }
    aLignes.push_back(total);
    // Widths in characters, not bytes: a UTF-8 character has one leading byte.
    auto uLargeur = [](const std::string &sTexte) {
        size_t n = 0;
        // Continuation bytes (10xxxxxx) are not counted: "Ésaïe" is 7 bytes but 5 characters.
        for (unsigned char c : sTexte) n += (c & 0xC0) != 0x80;
        return n;
    };
    size_t uColonne = uLargeur("Livre");
    for (const sLigne &l : aLignes) uColonne = std::max(uColonne, uLargeur(l.sNom));
    auto Ecrit = [&](const std::string &sNom, const std::string &sVersets, const std::string &sOccurrences) {
        // uColonne is at least every name's width, so the padding count never goes below zero.
        std::fprintf(pSortie, "%s%s  %7s  %11s\n", sNom.c_str(), std::string(uColonne - uLargeur(sNom), ' ').c_str(),
                     sVersets.c_str(), sOccurrences.c_str());
    };
    std::fputs("\n", pSortie);
    Ecrit("Livre", "Versets", "Occurrences");
    for (const sLigne &l : aLignes) Ecrit(l.sNom, std::to_string(l.iVersets), std::to_string(l.iOccurrences));
}

void SortieVersets(cResultats *pResultats, cNomsLivres *pNoms, std::FILE *pSortie) {
    char szReference[128];
    PourChaqueVerset(pResultats, [&](cReference *pVerset) {
        std::string sLigne = sVersUTF8(pVerset->pszTexteReference(*pNoms, szReference, sizeof szReference)) + "  ";
        std::string sTexte = pVerset->pTexte() && pVerset->pTexte()->pszTexte() ? pVerset->pTexte()->pszTexte() : "";
        // The display table maps byte for byte, so the runs' offsets still point at the same
        // characters.
        for (char &c : sTexte) c = static_cast<char>(aucAffichage[static_cast<unsigned char>(c)]);
        int32_t iFait = 0;
        PourChaqueRun(pResultats, pVerset, [&](cProprieteTexte *pRun) {
            // A run overlapping text already written, or reaching past the verse's end, is skipped
            // rather than cutting the text.
            if (pRun->iDebut < iFait || pRun->iDebut + pRun->iLongueur > static_cast<int32_t>(sTexte.size())) return;
            sLigne += sVersUTF8(sTexte.substr(iFait, pRun->iDebut - iFait));
            const char *pszCouleur = ::pszCouleur(pRun->iValeur);
            std::string sMorceau = sVersUTF8(sTexte.substr(pRun->iDebut, pRun->iLongueur));
            sLigne += pszCouleur ? pszCouleur + sMorceau + "\x1b[0m" : sMorceau;
            iFait = pRun->iDebut + pRun->iLongueur;
        });
        // The text after the last run written, or the whole verse when no run applied.
        sLigne += sVersUTF8(sTexte.substr(static_cast<size_t>(iFait)));
        std::fprintf(pSortie, "%s\n", sLigne.c_str());
    });
}

void SortieTsv(cResultats *pResultats, int bSurPlage, std::FILE *pSortie) {
    PourChaqueVerset(pResultats, [&](cReference *pVerset) {
        std::string sRuns;
        PourChaqueRun(pResultats, pVerset, [&](cProprieteTexte *pRun) {
            // Runs of value 0 are plain text and are left out of the list.
            if (pRun->iValeur == 0) return;
            if (!sRuns.empty()) sRuns += ",";
            sRuns += std::to_string(pRun->iDebut) + ":" + std::to_string(pRun->iLongueur) + ":" +
                     std::to_string(pRun->iValeur);
        });
        const char *pszTexte = pVerset->pTexte() && pVerset->pTexte()->pszTexte() ? pVerset->pTexte()->pszTexte() : "";
        // The occurrence count takes bSurPlage so that a range search counts as it did when
        // searching.
        std::fprintf(pSortie, "%d\t%d\t%d\t%d\t%s\t%s\n", pVerset->iLivre, pVerset->iChapitre, pVerset->iVerset,
                     iOccurrencesVerset(pResultats->pMotif, pVerset, bSurPlage), sRuns.c_str(), sVersUTF8(pszTexte).c_str());
    });
}
