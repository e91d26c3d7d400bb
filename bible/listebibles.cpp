/*
 * Builds and queries the catalogue of Bible files. iChercheBibles lists a folder, keeps the names
 * that look like Bible files, and loads each one as a cFichierBible. It adds those that load to
 * the sorted list and the refusal messages of the others to Refus. iChercheFichier and sNomAffiche
 * find or name entries, and iBibleInitiale picks the entry to start with.
 */
#include "bible/listebibles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>
#include <new>
#include <string>

cListeBibles::cListeBibles() : cListeTrieeDeChaines(0, 1), Refus(0, 1) { iAccepteType(TYPE_FICHIER_BIBLE); }

// A linear scan over the entries; null entries are skipped.
int32_t cListeBibles::iChercheFichier(const char *pszFichier, int bSensibleCasse) {
    const int32_t iTotal = iNombre();
    if (iTotal == 0) return -1;
    if (!pszFichier) return -2;
    for (int32_t i = 0; i < iTotal; i++) {
        cFichierBible *pEntree = pFichier(i);
        if (!pEntree) continue;
        if ((bSensibleCasse ? std::strcmp(pszFichier, pEntree->szFichier)
                            : iCompareSansCasse(pszFichier, pEntree->szFichier)) == 0)
            return i;
    }
    return -2;
}

std::string cListeBibles::sNomAffiche(int32_t i) {
    // pObjet counts a negative position from the end.
    cFichierBible *pEntree = i >= 0 ? pFichier(i) : nullptr;
    if (!pEntree || !pEntree->pszTexte()) return std::string();
    std::string sNom = pEntree->pszTexte();
    // Example: two entries both named "Français (Segond)", read from a.kvx and b.kvx, show as
    // "Français (Segond) (a.kvx)" and "Français (Segond) (b.kvx)".
    for (int32_t iVoisin : {i - 1, i + 1}) {
        cFichierBible *pVoisin = iVoisin >= 0 ? pFichier(iVoisin) : nullptr;
        if (pVoisin && pVoisin->pszTexte() && sNom == pVoisin->pszTexte())
            return sNom + " (" + pEntree->szFichier + ")";
    }
    return sNom;
}

// Cuts at the first " ("; a null name gives an empty string.
std::string sLangueDuNom(const char *pszNom) {
    std::string sNom = pszNom ? pszNom : "";
    size_t uParenthese = sNom.find(" (");
    return uParenthese == std::string::npos ? sNom : sNom.substr(0, uParenthese);
}

namespace {

// ".kvx" takes 4 characters and at least one must come before it, hence the minimum of 5.
int bNomDeBible(const char *pszNom) {
    size_t uLongueur = std::strlen(pszNom);
    if (uLongueur < 5 || pszNom[0] == '.') return 0;
    return iCompareSansCasse(pszNom + uLongueur - 4, ".kvx") == 0;
}

}  // namespace

int iChercheBibles(cListeBibles *pBibles, const char *pszDossier, int bEntetesSeuls) {
    const char *pszListe = pszDossier ? pszDossier : ".";
    DIR *pRepertoire = opendir(pszListe);
    if (!pRepertoire) return 1;
    // The names are collected first, in the order of the listing, then loaded.
    cListeDeChaines noms(0, 1);
    while (dirent *pEntree = readdir(pRepertoire)) {
        const char *pszNom = pEntree->d_name;
        if (std::strcmp(pszNom, ".") == 0 || std::strcmp(pszNom, "..") == 0) continue;
        std::string sChemin = std::string(pszListe) + "/" + pszNom;
        struct stat etat;
        // A name that stat fails on is kept and tried as a file.
        if (stat(sChemin.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode)) continue;
        cChaine *pNom = new (std::nothrow) cChaine(pszNom);
        // When the list accepts a name it owns it; a name it refuses is freed here.
        if (pNom && noms.iAjoute(pNom) != 0) delete pNom;
    }
    closedir(pRepertoire);
    for (int32_t i = 0; i < noms.iNombre(); i++) {
        cChaine *pNom = noms.pChaine(i);
        if (!pNom || !pNom->pszTexte() || !bNomDeBible(pNom->pszTexte())) continue;
        int bSucces = 0;
        cFichierBible *pFichierBible =
            new (std::nothrow) cFichierBible(pNom->pszTexte(), &bSucces, pszDossier, bEntetesSeuls);
        if (!pFichierBible) continue;
        if (!bSucces && pBibles) {
            cChaine *pMessage = new (std::nothrow) cChaine(pFichierBible->sMessageRefus().c_str());
            if (pMessage && pBibles->Refus.iAjoute(pMessage) != 0) delete pMessage;
        }
        // The list takes only accepted files that it adds; the others are freed. With a null
        // pBibles every file is still loaded and then freed.
        if (!bSucces || !pBibles || pBibles->iAjoute(pFichierBible) != 0) delete pFichierBible;
    }
    return 0;
}

int32_t iBibleInitiale(cListeBibles *pBibles) {
    if (!pBibles) return -1;
    // The default file name is searched without regard to case; when it isn't found, entry 0 is
    // used.
    int32_t iPosition = pBibles->iChercheFichier(NOM_BIBLE_PAR_DEFAUT, 0);
    if (iPosition >= 0 && iPosition < pBibles->iNombre()) return iPosition;
    return pBibles->iNombre() > 0 ? 0 : -1;
}
