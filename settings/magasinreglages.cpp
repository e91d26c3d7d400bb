/*
 * Stores the preferences either in the registry under the program's key or in an INI file beside
 * the program, bRegistre choosing which for every read and write. ChoisitMagasin must run before
 * use: it fixes the INI path, picks the INI file when it exists and the registry otherwise, and
 * marks a first run when the key is absent. Registry reads query type and size before reading and
 * show a box on any unexpected answer; integers travel as four little-endian bytes or as decimal
 * text. Other methods clear old value names, delete the keys and switch between the two stores.
 */
#include "settings/magasinreglages.h"

#include <cstdio>
#include <initializer_list>
#include <cstring>
#include <new>

#include "foundation/systeme.h"
#include "settings/dossierdepart.h"
#include "settings/erreursysteme.h"
#include "settings/optionsmodele.h"

namespace {

const int32_t TAILLE_TEXTE_ENTIER = 15;  // 14 characters and a NUL

// Decimal text to a whole number as atoi reads it (blanks, sign, digits),
// kept within 32 bits instead of overflowing.
int32_t iEntierDuTexte(const char *pszTexte) {
    const char *p = pszTexte;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) p++;
    const bool bNegatif = *p == '-';
    if (*p == '-' || *p == '+') p++;
    int64_t iValeur = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        iValeur = iValeur * 10 + (*p - '0');
        // Example: "  -99999999999" is capped at 0x80000000 while reading, then negated to
        // INT32_MIN; "3000000000" ends as INT32_MAX. Text without digits gives 0.
        if (iValeur > INT64_C(0x80000000)) iValeur = INT64_C(0x80000000);
    }
    if (bNegatif) iValeur = -iValeur;
    if (iValeur > INT32_MAX) iValeur = INT32_MAX;
    return static_cast<int32_t>(iValeur);
}

void BoiteLecture(uint32_t uValeur, const char *pszTitre) {
    char szTexte[24];
    // The unsigned value goes through long, so a type or size shows as a plain positive number.
    std::snprintf(szTexte, sizeof szTexte, "%li", static_cast<long>(uValeur));
    iBoiteMessage(szTexte, pszTitre);
}

}  // namespace

// Starts in registry mode with no first run; the INI object is null when its allocation failed,
// which every INI path checks.
cMagasinReglages::cMagasinReglages(cRegistre *pRegistreUtilise, const char *pszNomINI)
    : bRegistre(1), bPremiereExecution(0), pFichierINI(new (std::nothrow) cFichierINI(pszNomINI)),
      pRegistre(pRegistreUtilise) {
    // Both copies are cut at their arrays' size; the path stays the bare name until
    // ChoisitMagasin.
    std::snprintf(szNomINI, sizeof szNomINI, "%s", pszNomINI);
    std::snprintf(szCheminINI, sizeof szCheminINI, "%s", pszNomINI);
}

cMagasinReglages::~cMagasinReglages() { delete pFichierINI; }


void cMagasinReglages::ChoisitMagasin() {
    CheminDepart(szNomINI, szCheminINI, sizeof szCheminINI);
    // Reads and writes go to this path from now on, wherever a dialog later
    // moves the current directory.
    if (pFichierINI) pFichierINI->ChangeNom(szCheminINI);
    std::FILE *pFichier = std::fopen(szCheminINI, "rb");
    // An INI file that can be opened for reading selects the INI store; otherwise the registry is
    // used.
    bRegistre = pFichier ? 0 : 1;
    if (pFichier) std::fclose(pFichier);
    // A first run is only possible in registry mode.
    bPremiereExecution = bRegistre && !bCleExiste();
}

int cMagasinReglages::bCleExiste() {
    if (!pRegistre) return 0;
    cRegistre::tCle pLogiciel = nullptr;
    const int32_t iResultat = pRegistre->iOuvreCle(nullptr, "Software", &pLogiciel);
    // Failure to open "Software" is shown and counts as no key.
    if (iResultat != REGISTRE_SUCCES) {
        AfficheErreurSysteme(static_cast<uint32_t>(iResultat));
        return 0;
    }
    cRegistre::tCle pEditeur = nullptr, pProgramme = nullptr;
    bool bExiste = false;
    // Keys are opened, never created, so the check does not itself make the key exist.
    if (pRegistre->iOuvreCle(pLogiciel, "Tessaradon", &pEditeur) == REGISTRE_SUCCES) {
        if (pRegistre->iOuvreCle(pEditeur, "Dididororuv", &pProgramme) == REGISTRE_SUCCES) {
            bExiste = true;
            pRegistre->FermeCle(pProgramme);
        }
        pRegistre->FermeCle(pEditeur);
    }
    pRegistre->FermeCle(pLogiciel);
    return bExiste;
}

int32_t cMagasinReglages::iOuvreCleDididororuv(cRegistre::tCle *ppCle) {
    if (!pRegistre) return MAGASIN_CLE_INACCESSIBLE;
    // Created when missing, so on success the caller always holds an open key and must close it.
    const int32_t iResultat = pRegistre->iCreeCle(nullptr, KVX_CLE_REGISTRE, ppCle);
    if (iResultat != REGISTRE_SUCCES) {
        AfficheErreurSysteme(static_cast<uint32_t>(iResultat));
        return MAGASIN_CLE_INACCESSIBLE;
    }
    return REGISTRE_SUCCES;
}

int cMagasinReglages::LitValeurRegistre(const char *pszNom, uint32_t uTypeAttendu, void *pDonnees, uint32_t *puTaille,
                                        bool bTailleExacte) {
    const uint32_t uTaille = *puTaille;
    cRegistre::tCle pCle = nullptr;
    if (iOuvreCleDididororuv(&pCle) != REGISTRE_SUCCES) return MAGASIN_CLE_INACCESSIBLE;
    uint32_t uType = 0, uTailleTrouvee = 0;
    // This first call, with null data, asks only for the type and the stored size, so nothing
    // reaches pDonnees before the checks.
    int iResultat = pRegistre->iLitValeur(pCle, pszNom, &uType, nullptr, &uTailleTrouvee);
    const bool bDword = uTypeAttendu == REGISTRE_TYPE_DWORD;
    if (iResultat == REGISTRE_ABSENT) {
        // Absent: silent, the caller keeps its value.
    } else if (iResultat != REGISTRE_SUCCES) {
        AfficheErreurSysteme(static_cast<uint32_t>(iResultat));
    } else if (uType != uTypeAttendu) {
        BoiteLecture(uType, bDword ? "ERREUR INTERNE - Lecture d'un type de clé différent de REG_DWORD"
                                   : "ERREUR INTERNE - Lecture d'un type de clé différent de REG_SZ");
        iResultat = MAGASIN_TYPE_DIFFERENT;
    } else if (bTailleExacte ? uTailleTrouvee != uTaille : uTailleTrouvee > uTaille) {
        BoiteLecture(uTailleTrouvee, bDword ? "ERREUR INTERNE - Lecture d'un DWORD, taille à lire"
                                            : "ERREUR INTERNE - Lecture d'un SZ, taille à lire");
        iResultat = MAGASIN_TAILLE_DIFFERENTE;
    } else {
        // The second call reads for real; puTaille then holds the bytes read.
        iResultat = pRegistre->iLitValeur(pCle, pszNom, &uType, pDonnees, puTaille);
        if (iResultat != REGISTRE_SUCCES && iResultat != REGISTRE_ABSENT) AfficheErreurSysteme(static_cast<uint32_t>(iResultat));
    }
    pRegistre->FermeCle(pCle);
    return iResultat;
}

int cMagasinReglages::EcritValeurRegistre(const char *pszNom, uint32_t uType, const void *pDonnees, uint32_t uTaille) {
    cRegistre::tCle pCle = nullptr;
    if (iOuvreCleDididororuv(&pCle) != REGISTRE_SUCCES) return MAGASIN_CLE_INACCESSIBLE;
    const int32_t iResultat = pRegistre->iEcritValeur(pCle, pszNom, uType, pDonnees, uTaille);
    if (iResultat != REGISTRE_SUCCES) AfficheErreurSysteme(static_cast<uint32_t>(iResultat));
    pRegistre->FermeCle(pCle);
    return iResultat;
}

int cMagasinReglages::LitEntier(const char *pszNom, int32_t *piValeur) {
    if (bRegistre) {
        unsigned char aucValeur[4];
        uint32_t uTaille = sizeof aucValeur;
        const int iResultat = LitValeurRegistre(pszNom, REGISTRE_TYPE_DWORD, aucValeur, &uTaille, true);
        if (iResultat == REGISTRE_SUCCES)
            *piValeur = static_cast<int32_t>(aucValeur[0] | (aucValeur[1] << 8) | (aucValeur[2] << 16) |
                                             (static_cast<uint32_t>(aucValeur[3]) << 24));
        return iResultat;
    }
    if (!pFichierINI) return MAGASIN_SANS_INI;
    char szTexte[TAILLE_TEXTE_ENTIER] = "";
    const int iResultat = pFichierINI->LitCle(KVX_SECTION_INI, pszNom, szTexte, TAILLE_TEXTE_ENTIER);
    // Up to 14 characters are read, then parsed with clamping.
    if (iResultat == INI_OK) *piValeur = iEntierDuTexte(szTexte);
    return iResultat;
}

int cMagasinReglages::LitChaine(const char *pszNom, char *pszTampon, int32_t iTaille) {
    if (iTaille <= 0) return MAGASIN_TAILLE_DIFFERENTE;
    if (bRegistre) {
        // A separate buffer keeps pszTampon untouched on any failure.
        char *pszLu = new (std::nothrow) char[static_cast<size_t>(iTaille)];
        if (!pszLu) return MAGASIN_TAILLE_DIFFERENTE;
        uint32_t uTaille = static_cast<uint32_t>(iTaille);
        const int iResultat = LitValeurRegistre(pszNom, REGISTRE_TYPE_SZ, pszLu, &uTaille, false);
        if (iResultat == REGISTRE_SUCCES) {
            // A value stored without its NUL still gives a terminated text.
            size_t uFin = uTaille > 0 && pszLu[uTaille - 1] == '\0' ? uTaille - 1 : uTaille;
            // Example: a stored "abc" of 3 bytes in a buffer of 3 gives uFin 3, cut to 2, so "ab"
            // and a NUL.
            if (uFin > static_cast<size_t>(iTaille) - 1) uFin = static_cast<size_t>(iTaille) - 1;
            std::memcpy(pszTampon, pszLu, uFin);
            pszTampon[uFin] = '\0';
        }
        delete[] pszLu;
        return iResultat;
    }
    if (!pFichierINI) return MAGASIN_SANS_INI;
    return pFichierINI->LitCle(KVX_SECTION_INI, pszNom, pszTampon, iTaille);
}

int cMagasinReglages::EcritEntier(const char *pszNom, int32_t iValeur) {
    if (bRegistre) {
        const uint32_t u = static_cast<uint32_t>(iValeur);
        const unsigned char aucValeur[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                            static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
        return EcritValeurRegistre(pszNom, REGISTRE_TYPE_DWORD, aucValeur, 4);
    }
    if (!pFichierINI) return MAGASIN_SANS_INI;
    char szTexte[16];
    // Decimal text, as iEntierDuTexte reads it back.
    std::snprintf(szTexte, sizeof szTexte, "%i", static_cast<int>(iValeur));
    return pFichierINI->EcritCle(KVX_SECTION_INI, pszNom, szTexte);
}

int cMagasinReglages::EcritChaine(const char *pszNom, const char *pszTexte) {
    const char *pszValeur = pszTexte ? pszTexte : "";
    if (bRegistre)
        return EcritValeurRegistre(pszNom, REGISTRE_TYPE_SZ, pszValeur, static_cast<uint32_t>(std::strlen(pszValeur) + 1));
    if (!pFichierINI) return MAGASIN_SANS_INI;
    return pFichierINI->EcritCle(KVX_SECTION_INI, pszNom, pszValeur);
}

int cMagasinReglages::SupprimeValeur(const char *pszNom) {
    cRegistre::tCle pCle = nullptr;
    if (iOuvreCleDididororuv(&pCle) != REGISTRE_SUCCES) return MAGASIN_CLE_INACCESSIBLE;
    // Always works on the registry, whatever bRegistre says; an absent value counts as deleted.
    int32_t iResultat = pRegistre->iSupprimeValeur(pCle, pszNom);
    if (iResultat == REGISTRE_ABSENT)
        iResultat = REGISTRE_SUCCES;
    else if (iResultat != REGISTRE_SUCCES)
        AfficheErreurSysteme(static_cast<uint32_t>(iResultat));
    pRegistre->FermeCle(pCle);
    return iResultat;
}

void cMagasinReglages::NettoieAnciensNoms(int32_t iNombreHistorique) {
    if (!bRegistre) return;
    // A negative count shows a box and nothing is deleted.
    if (iNombreHistorique < 0) {
        iBoiteMessage("pHistorique est NULL", "Erreur");
        return;
    }
    char szNom[32];
    for (const char *pszFormat : {"Mot-Clé %02d", "Mot Clé %02d"}) {
        for (int32_t i = 0; i < iNombreHistorique; i++) {
            // Both spellings for indices 0 to iNombreHistorique - 1: a count of 3 deletes six
            // names.
            std::snprintf(szNom, sizeof szNom, pszFormat, static_cast<int>(i));
            SupprimeValeur(szNom);
        }
    }
    SupprimeValeur(KVX_ANCIEN_TOUTE_LA_BIBLE);
}

void cMagasinReglages::AppliqueChoixPremiereExecution(int32_t iBouton) {
    if (iBouton == BOUTON_PC_D_AUTRUI)
        bRegistre = 0;
    else if (iBouton == BOUTON_VOTRE_PC)
        bRegistre = 1;
    else
        iBoiteMessage("Erreur de récupération du code de sortie", "ERREUR INTERNE");
    // Runs for every button, in whichever store is then in use.
    ReprendAncienNom();
}

void cMagasinReglages::ReprendAncienNom() {
    int32_t iAncien = -1;
    LitEntier(KVX_ANCIEN_TOUTE_LA_BIBLE, &iAncien);
    // -1 stays when the old name is absent, since LitEntier leaves the output unchanged on
    // failure; any negative value is skipped.
    if (iAncien < 0) return;
    EcritEntier(OPTION_TOUTE_LA_BIBLE, iAncien);
    // In the INI the old name is left in place.
    if (bRegistre) SupprimeValeur(KVX_ANCIEN_TOUTE_LA_BIBLE);
}

int cMagasinReglages::SupprimeCles(bool bBoite) {
    if (!pRegistre) return MAGASIN_CLE_INACCESSIBLE;
    const int32_t iResultat = pRegistre->iSupprimeCle(nullptr, KVX_CLE_REGISTRE);
    if (iResultat != REGISTRE_SUCCES) {
        if (bBoite) AfficheErreurSysteme(static_cast<uint32_t>(iResultat));
        return iResultat;
    }
    cRegistre::tCle pEditeur = nullptr;
    if (pRegistre->iOuvreCle(nullptr, KVX_CLE_EDITEUR, &pEditeur) == REGISTRE_SUCCES) {
        uint32_t uSousCles = 0, uValeurs = 0;
        const int32_t iInfo = pRegistre->iInfoCle(pEditeur, &uSousCles, &uValeurs);
        pRegistre->FermeCle(pEditeur);
        // The editor key is deleted only when it holds no subkey and no value; an error reading
        // its counts still ends in success.
        if (iInfo != REGISTRE_SUCCES)
            AfficheErreurSysteme(static_cast<uint32_t>(iInfo));
        else if (uSousCles == 0 && uValeurs == 0)
            pRegistre->iSupprimeCle(nullptr, KVX_CLE_EDITEUR);
    }
    return REGISTRE_SUCCES;
}

int cMagasinReglages::EffacePreferences() { return SupprimeCles(true); }

void cMagasinReglages::ChangeMagasin(int32_t bNouveauRegistre) {
    bRegistre = bNouveauRegistre ? 1 : 0;
    if (!bRegistre) {
        // Leaving the registry deletes its keys without any box.
        SupprimeCles(false);
        return;
    }
    // Going back to the registry deletes the INI file.
    std::remove(szCheminINI);
    // The text held must not bring the file back when the object is destroyed.
    if (pFichierINI) pFichierINI->OublieContenu();
}
