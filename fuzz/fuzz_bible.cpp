// A Bible file of any content: loading it never crashes, hangs or reads out of
// bounds, and a Bible that loads answers passages within its verses. The check
// made at start never refuses a Bible that loads, and says why it refuses one.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bible/crc32.h"
#include "bible/labible.h"
#include "bible/structurebible.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/systeme.h"
#include "search/resultats.h"

namespace {

// abort makes the fuzzer record the input as a crash.
void Verifie(bool bCondition) {
    if (!bCondition) std::abort();
}

// Message boxes are counted, never shown.
class cServicesMuets : public cServicesSysteme {
public:
    int iBoiteMessage(const char *pszTexte, const char *pszTitre, unsigned, void *) override {
        Verifie(pszTexte && pszTitre);
        iMessages++;
        return REPONSE_OK;
    }
    void Bip(unsigned) override {}
    void TexteErreurSysteme(unsigned long, char *pszTexte, size_t uTaille) override {
        if (uTaille) pszTexte[0] = 0;
    }
    const char *pszVersionProgramme() override { return "5.0.2"; }
    const char *pszNomProduit() override { return KVX_NOM_PRODUIT; }
    int iMessages = 0;
};

// The process id keeps fuzzing processes running side by side from writing the same file; the path
// is built once.
const std::string &sFichier() {
    static const std::string s =
        (std::filesystem::temp_directory_path() / ("fuzz-bible-" + std::to_string(getpid()) + ".kvx")).string();
    return s;
}

// The same bytes with the CRC of every section recomputed, so that the fuzzer
// also reaches the fields and lines behind each CRC.
std::string sCRCReparees(const uint8_t *pDonnees, size_t uTaille) {
    std::string s(reinterpret_cast<const char *>(pDonnees), uTaille);
    size_t uDebut = 0;
    // Sections one and two start with a 2-byte little-endian length, section three with a 4-byte
    // one. Each length covers its own 4-byte CRC at the end. Section two is skipped unless byte 7
    // has bit value 2 set. For example, leading bytes 10 00 give a 16-byte section: the CRC of
    // bytes 0 to 11 goes into 12 to 15 and the next section starts at 16.
    for (int iSection = 0; iSection < 3; iSection++) {
        size_t uLargeur = iSection == 2 ? 4 : 2;
        if (iSection == 1 && (s.size() < 8 || (static_cast<unsigned char>(s[7]) & 2) == 0)) continue;
        if (uDebut + uLargeur > s.size()) break;
        uint32_t uLongueur = 0;
        for (size_t i = 0; i < uLargeur; i++) uLongueur |= static_cast<uint32_t>(static_cast<unsigned char>(s[uDebut + i])) << (8 * i);
        // A length too short to hold its field and CRC, or one running past the end, stops the
        // repair and leaves the remaining bytes as they came.
        if (uLongueur < uLargeur + 4 || uDebut + uLongueur > s.size()) break;
        uint32_t uCRC = uCRC32(s.data() + uDebut, uLongueur - 4);
        for (size_t i = 0; i < 4; i++) s[uDebut + uLongueur - 4 + i] = static_cast<char>(uCRC >> (8 * i));
        uDebut += uLongueur;
    }
    return s;
}

void Charge(const std::string &sOctets) {
    FILE *pFichier = std::fopen(sFichier().c_str(), "wb");
    // An input whose file cannot be created is skipped rather than failed.
    if (!pFichier) return;
    std::fwrite(sOctets.data(), 1, sOctets.size(), pFichier);
    std::fclose(pFichier);

    cServicesMuets services;
    // The muted services replace the current ones for the load, so any message box is counted;
    // they are put back only after the Bible is destroyed.
    cServicesSysteme *pPrecedents = pInstalleServicesSysteme(&services);
    {
        cLaBible bible(sFichier().c_str());
        // Reading shows nothing itself, and every refusal has its reason.
        Verifie(services.iMessages == 0);
        Verifie(bible.bValide || bible.Diagnostic.iCause != CAUSE_BIBLE_AUCUNE);
        int32_t iVersets = bible.iNombre();
        Verifie(iVersets >= 0);
        sDiagnosticBible diagnostic;
        EffaceDiagnostic(diagnostic);
        cCartoucheBible *pStructure = pVerifieStructureBible(sFichier().c_str(), diagnostic);
        // The structure check must return a cartouche exactly when its diagnostic names no cause.
        Verifie(pStructure ? diagnostic.iCause == CAUSE_BIBLE_AUCUNE : diagnostic.iCause != CAUSE_BIBLE_AUCUNE);
        Verifie(!bible.bValide || pStructure);
        Verifie(services.iMessages == 0);
        delete pStructure;
        if (bible.bValide) {
            Verifie(bible.iNombreChapitresLus() <= NOMBRE_CHAPITRES_MAX);
            // Negative, zero and out-of-range books, chapters and verses check that bad references
            // still give a result set and never read outside the loaded verses.
            for (int16_t sLivre : {0, 18, 39, 64, 65, 66, -1}) {
                for (int16_t sChapitre : {-1, 0, 1, 9, 149, 200}) {
                    for (int16_t sVerset : {-1, 0, 1, 175}) {
                        // A negative verse goes to bPassageValide as 0 but to pPassage unchanged.
                        int bValide = bible.bPassageValide(sLivre, sChapitre, sVerset < 0 ? 0 : sVerset);
                        cResultats *pPassage = bible.pPassage(sLivre, sChapitre, sVerset, 1);
                        Verifie(pPassage != nullptr);
                        Verifie(!bValide || pPassage->iNombre() >= 1);
                        Verifie(pPassage->iNombre() <= iVersets);
                        delete pPassage;
                    }
                }
            }
            // Checking only the last verse must leave exactly one checked verse, or none when the
            // Bible is empty.
            if (iVersets > 0) bible.pVerset(iVersets - 1)->bCoche = 1;
            cResultats *pCoches = bible.pVersetsCoches();
            Verifie(pCoches && pCoches->iNombre() == (iVersets > 0 ? 1 : 0));
            delete pCoches;
            sRectangle rectangle = {0, 0, 100, 100};
            Verifie(bible.bTraiteCommande(COMMANDE_DECOCHER_BIBLE, 0, 0, &rectangle) == 1);
        }
    }
    pInstalleServicesSysteme(pPrecedents);
    std::remove(sFichier().c_str());
}

}  // namespace

// Each input is tried twice: first as given, then with its section CRCs made correct.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pDonnees, size_t uTaille) {
    Charge(std::string(reinterpret_cast<const char *>(pDonnees), uTaille));
    Charge(sCRCReparees(pDonnees, uTaille));
    return 0;
}
