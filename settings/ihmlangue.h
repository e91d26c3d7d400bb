// The language of the user interface: numbered labels read from a language file
// (".lng"), kept sorted by number. Every text the program shows is looked up
// here with its built-in French text as default, so a missing label never
// leaves a hole. One language object lives for the whole run: IHMLangue().
//
// A label that is a printf format must go through iFormateLibelle
// (settings/formatlibelle.h), never straight to a printf function.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/chaine.h"
#include "foundation/listeobjets.h"
#include "settings/ihmlibelle.h"

// The default language file, loaded when the program starts.
#define KVX_FICHIER_LANGUE_DEFAUT "Français.kvx.lng"
// The only section of a language file that is read.
#define KVX_SECTION_LANGUE "Tessaradon Dididororuv"
// Name under which the current language file is stored in the preferences.
#define KVX_NOM_LANGUE_COURANTE "Langue - Courante"

class cIHMLangue : public cListeObjetsTypes {
public:
    // Loads the file (an empty language when it is missing).
    explicit cIHMLangue(const char *pszFichier);
    ~cIHMLangue() override;

    int32_t iType() override { return TYPE_IHM_LANGUE; }

    // Adds a label in number order. The list's add result; -1 when refused by
    // class; -1000 when a label of that number exists (the new one is then not
    // added and stays the caller's).
    int iAjoute(cObjet *pObjetAjoute) override;
    int AjouteLibelle(cIHMLibelle *pLibelle) { return iAjoute(pLibelle); }

    // Index of label n: -1 when the language holds no label, -2 when n is absent.
    int32_t IndiceLibelle(int32_t iNumero);
    // The text of label n, or null. Texts given out stay valid until the next
    // ChargeFichier.
    const char *Libelle(int32_t iNumero);
    // The text of label n; when absent, label n is created with the text
    // "MI%04d" (MI1201 for 1201) and that text returned.
    const char *LibelleOuMI(int32_t iNumero);
    // The text of label n, or pszDefaut (which may be null) when absent.
    const char *LibelleDefaut(int32_t iNumero, const char *pszDefaut);
    // The text of label n; when absent, label n is created with a copy of pszDefaut.
    const char *LibelleAjoute(int32_t iNumero, const char *pszDefaut);
    // Copies label n (at most uTaille - 1 bytes and a NUL): 0, or 1 when absent.
    int CopieLibelle(int32_t iNumero, char *pszTampon, size_t uTaille);

    // Stores the current file's name (empty when none) as "Langue - Courante".
    int SauveLangue();
    // Loads the file named by "Langue - Courante"; the store's result when it
    // holds no such value (the language is then left as it was).
    int ChargeLangueCourante();

    // Empties the language and loads the file. 0 when its section was found;
    // otherwise the language stays empty and the result is non-zero.
    int ChargeFichier(const char *pszFichier);

    cChaine *pFichierCourant;
    cChaine *pNomLangue;
    char szVersionRequise[8];
    int32_t iDernierNumero;
    int32_t bInsertionEnCours;

private:
    // One line of the language's section, flagged by the parser with iDrapeaux.
    void TraiteLigne(const char *pszCle, const char *pszValeur, int32_t iDrapeaux,
                     std::vector<cIHMLibelle *> &apParNumero);
    cIHMLibelle *pLibelle(int32_t iIndice) { return static_cast<cIHMLibelle *>(pObjet(iIndice)); }
};

// The language of the program, created with KVX_FICHIER_LANGUE_DEFAUT during
// static initialisation, before the program's entry.
cIHMLangue &IHMLangue();
