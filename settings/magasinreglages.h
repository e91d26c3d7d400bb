// The program's preference store: the INI file "Tessaradon-Dididororuv.ini" of
// the program's start folder, or the registry key
// HKEY_CURRENT_USER\Software\Tessaradon\Dididororuv, reached through a cRegistre
// (the Windows registry, or a per-user store of our own elsewhere).
//
// Registry mode: integers are REG_DWORD, strings REG_SZ with their NUL; each
// operation opens the key (creating it) and closes it again. A value absent is
// silent; a value of another type or size shows an internal-error box and is
// not read; a key that cannot be opened shows the standard error box. Every
// failed read returns non-zero and leaves the output as it was.
// INI mode: one section "Dididororuv Tessaradon", integers written with "%i".
#pragma once
#include <cstdint>

#include "settings/fichierini.h"
#include "settings/magasin.h"
#include "settings/registre.h"

#define KVX_FICHIER_INI "Tessaradon-Dididororuv.ini"
#define KVX_SECTION_INI "Dididororuv Tessaradon"
#define KVX_CLE_REGISTRE "Software\\Tessaradon\\Dididororuv"
#define KVX_CLE_EDITEUR "Software\\Tessaradon"
// Older name of "Toujours Chercher dans toute la Bible", carried over once.
#define KVX_ANCIEN_TOUTE_LA_BIBLE "Toujours Chercher ds tte la Bible"

enum : int32_t {
    BOUTON_PC_D_AUTRUI = 318,
    BOUTON_VOTRE_PC = 319,
};

enum : int {
    MAGASIN_SANS_INI = 55,         // no INI object
    MAGASIN_CLE_INACCESSIBLE = -1, // the registry key cannot be opened
    MAGASIN_TYPE_DIFFERENT = 1630, // ERROR_UNSUPPORTED_TYPE: stored with another type
    MAGASIN_TAILLE_DIFFERENTE = REGISTRE_PLUS_DE_DONNEES,
};

class cMagasinReglages : public cMagasinPreferences {
public:
    // pRegistre is not owned and must outlive the store. The INI object is
    // created for pszNomINI, relative to the current directory until
    // ChoisitMagasin fixes it to the full path szCheminINI.
    cMagasinReglages(cRegistre *pRegistreUtilise, const char *pszNomINI = KVX_FICHIER_INI);
    ~cMagasinReglages() override;

    // Chooses the store at start: the INI file when it can be opened in the
    // start folder (settings/dossierdepart.h), else the registry; first run when the registry is
    // chosen and its key does not exist.
    void ChoisitMagasin();
    // True when HKEY_CURRENT_USER\Software\Tessaradon\Dididororuv exists, tested
    // one path component after the other.
    int bCleExiste();

    int LitEntier(const char *pszNom, int32_t *piValeur) override;
    int LitChaine(const char *pszNom, char *pszTampon, int32_t iTaille) override;
    int EcritEntier(const char *pszNom, int32_t iValeur) override;
    int EcritChaine(const char *pszNom, const char *pszTexte) override;
    // Deletes a value of the registry key; an absent value is not an error.
    int SupprimeValeur(const char *pszNom);

    // At exit, registry mode: deletes the older names of the history entries
    // ("Mot-Clé %02d", then "Mot Clé %02d", for i below iNombreHistorique) and
    // KVX_ANCIEN_TOUTE_LA_BIBLE. A negative count means there is no history.
    void NettoieAnciensNoms(int32_t iNombreHistorique);
    // The answer of the first-run dialog: button 318 (someone else's PC) chooses
    // the INI file, 319 (your PC) the registry; any other answer shows an
    // internal-error box and keeps the store. Then the older name is carried over.
    void AppliqueChoixPremiereExecution(int32_t iBouton);
    // After the first-run choice: stores the older name's value under its
    // current name, and deletes the older one in registry mode.
    void ReprendAncienNom();
    // Deletes the registry key, then "Software\Tessaradon" when it holds
    // nothing else. 0 when the key was deleted; the system's code (after the
    // standard error box) otherwise.
    int EffacePreferences();
    // Switches to the registry (1) or the INI file (0), removing the store left:
    // the registry key (and its parent when empty), or the INI file
    // szCheminINI. Writing everything to the new store is the caller's.
    void ChangeMagasin(int32_t bNouveauRegistre);

    int32_t bRegistre;
    char szCheminINI[300];
    int32_t bPremiereExecution;
    cFichierINI *pFichierINI;
    cRegistre *pRegistre;

private:
    // The INI file's name as given (31 bytes at most), relative to the
    // directory where the store is chosen.
    char szNomINI[32];
    // Opens (creating) the key; on failure shows the standard error box.
    int32_t iOuvreCleDididororuv(cRegistre::tCle *ppCle);
    // Reads a registry value of the expected type whose size is *puTaille
    // (bTailleExacte) or at most *puTaille; *puTaille becomes the size read.
    int LitValeurRegistre(const char *pszNom, uint32_t uTypeAttendu, void *pDonnees, uint32_t *puTaille,
                          bool bTailleExacte);
    int EcritValeurRegistre(const char *pszNom, uint32_t uType, const void *pDonnees, uint32_t uTaille);
    // Deletes the key and then its parent when empty; bBoite: box when the key
    // itself cannot be deleted.
    int SupprimeCles(bool bBoite);
};
