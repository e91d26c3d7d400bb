/*
 * Tests cEcritureSure, which hands out a stream for a target file and, in iTermine, replaces the
 * target only when the whole write worked. The calls go in order: construct, write through pFlux()
 * when it is not null, call iTermine, then read pszRaison or call AfficheEchec. A failure leaves
 * the old file as it was and no stray file beside it. The last tests check that cFichierINI saves
 * in the same way, when files under a size limit cannot exceed 16384 bytes.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "foundation/systeme.h"
#include "settings/ecrituresure.h"
#include "settings/fichierini.h"
#include "support/disqueplein.h"
#include "support/dossiertemporaire.h"
#include "support/enregistreur.h"

namespace {

// Accents and CR LF make the byte-for-byte comparison show that the old file was not touched at
// all.
const std::string sAncien = "ancien contenu\r\nà garder octet pour octet\r\n";
// 40000 bytes, more than the 16384 given to cDisquePlein below, so that write cannot finish.
const std::string sNouveau(40000, 'x');

// Writes sNouveau to sChemin; the result of iTermine, the reason in sRaison.
int iEcrit(const std::string &sChemin, std::string &sRaison) {
    cEcritureSure ecriture(sChemin.c_str(), false);
    // pFlux() is null when the stream could not be opened. Writing is then skipped, and iTermine
    // still reports the failure.
    if (ecriture.pFlux()) std::fwrite(sNouveau.data(), 1, sNouveau.size(), ecriture.pFlux());
    const int iResultat = ecriture.iTermine();
    // The reason is read after iTermine, which is the call that reports the result.
    sRaison = ecriture.pszRaison();
    return iResultat;
}


#ifndef _WIN32
// What the installed system services say of an error code.
std::string sTexteErreur(unsigned long uCode) {
    char szTexte[512];
    // The expected reason uses the system's own text for the error code, not a text written into
    // the test.
    ServicesSysteme().TexteErreurSysteme(uCode, szTexte, sizeof szTexte);
    return szTexte;
}
#endif

std::size_t uFichiersDans(const std::filesystem::path &dossier) {
    std::size_t u = 0;
    // Every entry is counted, folders too, so a leftover temporary file raises the count.
    for ([[maybe_unused]] const auto &entree : std::filesystem::directory_iterator(dossier)) u++;
    return u;
}

}  // namespace

TEST(EcritureSure, RemplaceLeFichierEtNeLaisseRienAcote) {
    cDossierTemporaire dossier;
    dossier.Ecrit("f.txt", sAncien);
    std::string sRaison;
    EXPECT_EQ(iEcrit(dossier.Chemin("f.txt"), sRaison), 0);
    EXPECT_EQ(dossier.Lit("f.txt"), sNouveau);
    EXPECT_EQ(sRaison, "");
    // Only the target is left; the temporary file was renamed or removed.
    EXPECT_EQ(uFichiersDans(dossier.chemin), 1u);
}

TEST(EcritureSure, UnEchecGardeLAncienFichierEtDitPourquoi) {
    cDossierTemporaire dossier;
    std::filesystem::create_directory(dossier.chemin / "dossier.txt");
    // A folder named like the target plus ".tmp" stops the temporary file from being created,
    // while the target path itself is free.
    std::filesystem::create_directory(dossier.chemin / "bloque.txt.tmp");
    struct sCas {
        const char *pszNom;
        std::string sChemin;
    } const aCas[] = {
        {"dossier absent", dossier.Chemin("absent/f.txt")},
        {"un dossier à la place du fichier", dossier.Chemin("dossier.txt")},
        {"un dossier à la place du fichier temporaire", dossier.Chemin("bloque.txt")},
    };
    for (const sCas &cas : aCas) {
        std::string sRaison;
        EXPECT_NE(iEcrit(cas.sChemin, sRaison), 0) << cas.pszNom;
        EXPECT_NE(sRaison, "") << cas.pszNom;
        EXPECT_FALSE(dossier.bExiste("absent")) << cas.pszNom;
        EXPECT_TRUE(std::filesystem::is_directory(dossier.chemin / "dossier.txt")) << cas.pszNom;
        EXPECT_TRUE(std::filesystem::is_directory(dossier.chemin / "bloque.txt.tmp")) << cas.pszNom;
        // The two folders make 2 entries; a temporary file left behind would make 3.
        EXPECT_EQ(uFichiersDans(dossier.chemin), 2u) << cas.pszNom << " : le fichier temporaire est resté";
    }
}

#ifndef _WIN32
TEST(EcritureSure, UnDisquePleinGardeLAncienFichier) {
    cDossierTemporaire dossier;
    dossier.Ecrit("resultat.txt", sAncien);
    std::string sRaison;
    {
        // The limit is lifted when this scope closes, before the file is read back.
        cDisquePlein plein(16384);
        EXPECT_NE(iEcrit(dossier.Chemin("resultat.txt"), sRaison), 0);
    }
    EXPECT_EQ(dossier.Lit("resultat.txt"), sAncien);
    EXPECT_EQ(sRaison, sTexteErreur(EFBIG));
    EXPECT_EQ(uFichiersDans(dossier.chemin), 1u);
}

TEST(EcritureSure, LeFichierINISurUnDisquePleinResteEntier) {
    cDossierTemporaire dossier;
    const std::string sIni = "[Dididororuv Tessaradon]\r\nSource=1\r\n";
    dossier.Ecrit("t.ini", sIni);
    cFichierINI ini(dossier.Chemin("t.ini").c_str());
    // The 40000-character value goes only into the text in memory; the file on disk is not written
    // yet.
    ASSERT_EQ(ini.EcritCle("Dididororuv Tessaradon", "Long", sNouveau.c_str()), INI_OK);
    {
        cDisquePlein plein(16384);
        // Saving under the limit fails with INI_CREATION_IMPOSSIBLE, and the old file stays whole.
        EXPECT_EQ(ini.SauveSiCharge(), INI_CREATION_IMPOSSIBLE);
    }
    EXPECT_EQ(ini.szRaisonEchec, sTexteErreur(EFBIG));
    EXPECT_EQ(dossier.Lit("t.ini"), sIni);
    EXPECT_EQ(uFichiersDans(dossier.chemin), 1u);
    // The text is still marked as changed, so once the limit is gone the next save writes it and
    // clears the reason.
    EXPECT_EQ(ini.SauveSiCharge(), INI_OK) << "le texte gardé s'écrit quand le disque a de la place";
    EXPECT_STREQ(ini.szRaisonEchec, "");
}
#endif

TEST(EcritureSure, LeMessageNommeLeFichierEtLaRaison) {
    cEnregistreurMessages enregistreur;
    cDossierTemporaire dossier;
    // The folder does not exist, so no stream is opened. AfficheEchec then records one message
    // that quotes the path between guillemets and gives the reason.
    cEcritureSure ecriture(dossier.Chemin("absent/resultat.txt").c_str(), true);
    EXPECT_EQ(ecriture.pFlux(), nullptr);
    EXPECT_NE(ecriture.iTermine(), 0);
    ecriture.AfficheEchec();
    ASSERT_EQ(enregistreur.aMessages.size(), 1u);
    const std::string &sTexte = enregistreur.aMessages[0].sTexte;
    EXPECT_NE(sTexte.find("« " + dossier.Chemin("absent/resultat.txt") + " »"), std::string::npos) << sTexte;
    EXPECT_NE(sTexte.find(ecriture.pszRaison()), std::string::npos) << sTexte;
    EXPECT_EQ(enregistreur.aMessages[0].sTitre, "Dididororuv Tessaradon");
}
