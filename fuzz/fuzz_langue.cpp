// Language files of any content: loading never crashes, the labels come out
// sorted with sizes the loader promises, and using them as formats is safe.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "settings/formatlibelle.h"
#include "settings/ihmlangue.h"

namespace {

void Verifie(bool bCondition) {
    if (!bCondition) std::abort();
}

// The name is drawn once, so every input of the run reuses the same file.
const std::string &sFichierEssai() {
    static const std::string sChemin =
        (std::filesystem::temp_directory_path() / ("kvx-fuzz-langue-" + std::to_string(std::rand()) + ".lng")).string();
    return sChemin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pDonnees, size_t uTaille) {
    const std::string &sChemin = sFichierEssai();
    std::FILE *pFichier = std::fopen(sChemin.c_str(), "wb");
    if (!pFichier) return 0;
    std::fwrite(pDonnees, 1, uTaille, pFichier);
    std::fclose(pFichier);

    cIHMLangue &langue = IHMLangue();
    langue.ChargeFichier(sChemin.c_str());
    // The file is removed right after loading, so the checks below use only what the loader kept.
    std::remove(sChemin.c_str());

    // Numbers must rise strictly, so duplicate labels are refused, and they must stay between 0
    // and 99999.
    int32_t iPrecedent = -1;
    for (int32_t i = 0; i < langue.iNombre(); i++) {
        cIHMLibelle *pLibelle = static_cast<cIHMLibelle *>(langue.pObjet(i));
        Verifie(pLibelle && pLibelle->iNumero > iPrecedent && pLibelle->iNumero <= 99999);
        Verifie(std::strlen(pLibelle->pszTexte()) <= 2048);
        iPrecedent = pLibelle->iNumero;
        char szTexte[128];
        // Label texts from the file may stand in for these formats; formatting with these argument
        // types must stay inside the 128 bytes.
        iFormateLibelle(szTexte, sizeof szTexte, pLibelle->iNumero, "%d occurrences de %s", 3, "Dieu");
        iFormateLibelle(szTexte, sizeof szTexte, pLibelle->iNumero, "%5.2f %c", 1.5, 'x');
    }
    Verifie(std::strlen(langue.szVersionRequise) <= 7);
    // Label 1201 must still answer whatever the file held.
    Verifie(langue.LibelleOuMI(1201) != nullptr && langue.Libelle(1201) != nullptr);
    return 0;
}
