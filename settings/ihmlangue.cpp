/*
 * Keeps the interface labels of one language file in a list sorted by number, so every lookup
 * halves the list. ChargeFichier empties the language and hands each line of the language section
 * to TraiteLigne, which fills a table indexed by number. That table is then appended in ascending
 * order through iAjoute, which also inserts a lower number at its place and refuses a duplicate.
 * The Libelle methods look a number up and fall back to a default, a created label or a copy,
 * while ChargeLangueCourante and SauveLangue tie the file's name to the preference store.
 */
#include "settings/ihmlangue.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "foundation/listedechaines.h"
#include "foundation/systeme.h"
#include "settings/dossierdepart.h"
#include "settings/fichierini.h"
#include "settings/formatlibelle.h"
#include "settings/magasin.h"

namespace {

// Starting value of iDernierNumero, below any number a key can give (0 to 99999), so the first
// label of a load always takes the append path in iAjoute.
const int32_t AUCUN_NUMERO = -999999999;
const int32_t TAILLE_PREMIER_BLOC = 1000;
const int32_t TAILLE_CLE = 100;
const int32_t TAILLE_VALEUR = 2049;
const int32_t NUMERO_MAXIMAL = 99999;  // label keys have at most 5 digits
const int32_t TAILLE_NOM_LANGUE = 261;

// A label key: 1 to 5 decimal digits. Gives its number.
bool bCleDeLibelle(const char *pszCle, int32_t *piNumero) {
    size_t uLongueur = std::strlen(pszCle);
    // An empty key or one of more than 5 characters is no label, so the number never exceeds
    // 99999; leading zeros count, "00042" gives 42.
    if (uLongueur < 1 || uLongueur > 5) return false;
    int32_t iNumero = 0;
    for (size_t i = 0; i < uLongueur; i++) {
        if (pszCle[i] < '0' || pszCle[i] > '9') return false;
        iNumero = iNumero * 10 + (pszCle[i] - '0');
    }
    *piNumero = iNumero;
    return true;
}

// "Dididororuv version": 5 to 7 characters, digits, ".", one digit, ".", one digit.
bool bFormeVersion(const char *pszValeur) {
    size_t uLongueur = std::strlen(pszValeur);
    if (uLongueur < 5 || uLongueur > 7) return false;
    const char *pFin = pszValeur + uLongueur;
    auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
    // Checked from the end: "10.2.7" has '7', '.', '2', '.' in its last four places and "10"
    // before them; the length bounds leave one to three leading digits, so the text always fits
    // szVersionRequise[8].
    if (!chiffre(pFin[-1]) || pFin[-2] != '.' || !chiffre(pFin[-3]) || pFin[-4] != '.') return false;
    for (const char *p = pszValeur; p < pFin - 4; p++)
        if (!chiffre(*p)) return false;
    return true;
}

}  // namespace

cIHMLangue::cIHMLangue(const char *pszFichier)
    : cListeObjetsTypes(0, 1),
      pFichierCourant(nullptr),
      pNomLangue(nullptr),
      iDernierNumero(AUCUN_NUMERO),
      bInsertionEnCours(0) {
    szVersionRequise[0] = '\0';
    iAccepteType(TYPE_IHM_LIBELLE);
    iRedimensionne(TAILLE_PREMIER_BLOC, 0);
    ChargeFichier(pszFichier);
}

cIHMLangue::~cIHMLangue() {
    delete pFichierCourant;
    delete pNomLangue;
}

int cIHMLangue::iAjoute(cObjet *pObjetAjoute) {
    // Set only around iInsere below: an add made during that insertion goes straight to the list
    // without a second search.
    if (bInsertionEnCours) return cListeObjetsTypes::iAjoute(pObjetAjoute);
    const bool bLibelle = pObjetAjoute && pObjetAjoute->iType() == TYPE_IHM_LIBELLE;
    cIHMLibelle *pNouveau = bLibelle ? static_cast<cIHMLibelle *>(pObjetAjoute) : nullptr;
    // Append path: a number above the last appended one goes to the end, which keeps the order,
    // and iDernierNumero moves only when the list took the label. Objects of another class also
    // come here and are left to the list's class check.
    if (!bLibelle || pNouveau->iNumero > iDernierNumero) {
        int iResultat = cListeObjetsTypes::iAjoute(pObjetAjoute);
        if (iResultat == 0 && bLibelle) iDernierNumero = pNouveau->iNumero;
        return iResultat;
    }
    const int32_t iTotal = iNombre();
    if (iTotal == 0) return cListeObjetsTypes::iAjoute(pObjetAjoute);
    // The first label with a greater number, by halving.
    int32_t iBas = 0, iHaut = iTotal - 1;
    while (iBas <= iHaut) {
        const int32_t iMilieu = iBas + (iHaut - iBas) / 2;
        const int32_t iNumeroMilieu = pLibelle(iMilieu)->iNumero;
        if (iNumeroMilieu == pNouveau->iNumero) return -1000;
        if (iNumeroMilieu < pNouveau->iNumero)
            iBas = iMilieu + 1;
        else
            iHaut = iMilieu - 1;
    }
    // iBas ends on the first label with a greater number: with 3, 7, 9 and a new 5, iBas stops at
    // 1 and 5 goes before 7. iDernierNumero is left alone, the inserted number being below it.
    bInsertionEnCours = 1;
    const int iResultat = iInsere(iBas, pObjetAjoute);
    bInsertionEnCours = 0;
    return iResultat;
}

int32_t cIHMLangue::IndiceLibelle(int32_t iNumero) {
    const int32_t iTotal = iNombre();
    if (iTotal == 0) return -1;
    int32_t iBas = 0, iHaut = iTotal - 1;
    while (iBas <= iHaut) {
        const int32_t iMilieu = iBas + (iHaut - iBas) / 2;
        const int32_t iNumeroMilieu = pLibelle(iMilieu)->iNumero;
        if (iNumeroMilieu == iNumero) return iMilieu;
        if (iNumeroMilieu < iNumero)
            iBas = iMilieu + 1;
        else
            iHaut = iMilieu - 1;
    }
    return -2;
}

const char *cIHMLangue::Libelle(int32_t iNumero) {
    const int32_t iIndice = IndiceLibelle(iNumero);
    return iIndice >= 0 ? pLibelle(iIndice)->pszTexte() : nullptr;
}

const char *cIHMLangue::LibelleDefaut(int32_t iNumero, const char *pszDefaut) {
    const char *pszTexte = Libelle(iNumero);
    return pszTexte ? pszTexte : pszDefaut;
}

const char *cIHMLangue::LibelleAjoute(int32_t iNumero, const char *pszDefaut) {
    const char *pszTexte = Libelle(iNumero);
    if (pszTexte) return pszTexte;
    cIHMLibelle *pNouveau = new (std::nothrow) cIHMLibelle(iNumero, pszDefaut);
    if (!pNouveau) return pszDefaut;
    // A label the list refused still belongs to this method, so it is deleted here.
    if (AjouteLibelle(pNouveau) != 0) {
        delete pNouveau;
        return pszDefaut;
    }
    return pNouveau->pszTexte();
}

const char *cIHMLangue::LibelleOuMI(int32_t iNumero) {
    const char *pszTexte = Libelle(iNumero);
    if (pszTexte) return pszTexte;
    char szMI[24];
    // MI followed by at least four digits: 7 gives "MI0007", 123456 gives "MI123456"; the created
    // label then answers later lookups of that number.
    std::snprintf(szMI, sizeof szMI, "MI%04d", static_cast<int>(iNumero));
    return LibelleAjoute(iNumero, szMI);
}

int cIHMLangue::CopieLibelle(int32_t iNumero, char *pszTampon, size_t uTaille) {
    const char *pszTexte = Libelle(iNumero);
    if (!pszTexte) return 1;
    // With uTaille 0 nothing is written, yet the result is still 0 because the label exists.
    if (uTaille > 0) std::snprintf(pszTampon, uTaille, "%s", pszTexte);
    return 0;
}

int cIHMLangue::SauveLangue() {
    // pFichierCourant keeps the name asked for even when its load failed, so that name is what
    // gets stored.
    const char *pszNom = pFichierCourant && pFichierCourant->pszTexte() ? pFichierCourant->pszTexte() : "";
    return MagasinPreferences().EcritChaine(KVX_NOM_LANGUE_COURANTE, pszNom);
}

int cIHMLangue::ChargeLangueCourante() {
    char szNom[TAILLE_NOM_LANGUE] = "";
    const int iResultat = MagasinPreferences().LitChaine(KVX_NOM_LANGUE_COURANTE, szNom, TAILLE_NOM_LANGUE);
    if (iResultat != 0) return iResultat;
    const int iChargement = ChargeFichier(szNom);
    // A chosen file that can no longer be read is said once, here at start;
    // its name stays stored, so the choice comes back with the file.
    if (szNom[0] && iCompareSansCasse(szNom, KVX_FICHIER_LANGUE_DEFAUT) != 0 && (iChargement != 0 || iNombre() == 0)) {
        char szChemin[1024];  // 1024 bytes
        CheminDepart(szNom, szChemin, sizeof szChemin);
        char szTexte[1400];  // 1400 bytes: the path and the sentence
        iFormateLibelle(szTexte, sizeof szTexte, 5621,
                        "Le fichier de langue « %s » ne peut pas être lu ou n'est pas un fichier de langue : les "
                        "textes restent en français.",
                        szChemin);
        iBoiteMessage(szTexte, KVX_NOM_PRODUIT, BOITE_OK | BOITE_ICONE_ATTENTION);
    }
    return iChargement;
}

int cIHMLangue::ChargeFichier(const char *pszFichier) {
    // The previous file's labels go first, so a failed load leaves an empty language rather than
    // the old one.
    Vide();
    delete pFichierCourant;
    pFichierCourant = nullptr;
    iDernierNumero = AUCUN_NUMERO;
    szVersionRequise[0] = '\0';
    if (!pszFichier) return INI_OUVERTURE_IMPOSSIBLE;
    pFichierCourant = new (std::nothrow) cChaine(pszFichier);

    // A name without a folder is the program's own file, wherever the current
    // directory has moved since the start.
    char szChemin[1024];  // 1024 bytes
    CheminDepart(pszFichier, szChemin, sizeof szChemin);
    cFichierINI fichier(szChemin);
    char *pCurseur = nullptr;
    int iResultat = fichier.TrouveSection(KVX_SECTION_LANGUE, &pCurseur);
    if (iResultat != INI_OK) return iResultat;
    if (!pCurseur) return INI_SECTION_ABSENTE;

    // Labels are gathered by number first (the first line of a number wins),
    // then appended in ascending order: a file in any order loads in linear time.
    std::vector<cIHMLibelle *> apParNumero;
    char szCle[TAILLE_CLE];
    char *pszValeur = static_cast<char *>(std::malloc(TAILLE_VALEUR));
    if (!pszValeur) return INI_MEMOIRE_TEXTE;
    while (pCurseur) {
        int32_t iDrapeaux = 0, bSection = 0;
        iResultat = fichier.LitLigne(&pCurseur, szCle, TAILLE_CLE, pszValeur, TAILLE_VALEUR, &iDrapeaux, &bSection);
        if (iResultat == INI_OK && bSection) break;
        // A line with a bad quote is skipped like every other flagged line.
        if (iResultat != INI_OK && iResultat != INI_GUILLEMET_NON_FERME) break;
        if (iResultat == INI_OK) TraiteLigne(szCle, pszValeur, iDrapeaux, apParNumero);
        // A null cursor means the text is finished; otherwise it is stepped one character on
        // before the next line.
        if (pCurseur) pCurseur++;
    }
    std::free(pszValeur);
    // Whatever stopped the loop, the labels gathered so far are added and the result is INI_OK.
    // Ascending indices make every add take the append path; a null slot is a number never seen or
    // a failed allocation.
    for (cIHMLibelle *pNouveau : apParNumero)
        if (pNouveau && AjouteLibelle(pNouveau) != 0) delete pNouveau;
    return INI_OK;
}

void cIHMLangue::TraiteLigne(const char *pszCle, const char *pszValeur, int32_t iDrapeaux,
                             std::vector<cIHMLibelle *> &apParNumero) {
    // Quotes or escapes may leave nothing of a value: no label, no name then.
    if (!pszValeur[0]) return;
    int32_t iNumero = 0;
    // A label is kept even when the parser cut its value (LIGNE_VALEUR_COUPEE), but NOM and the
    // version need a line with no flag at all.
    if ((iDrapeaux & ~LIGNE_VALEUR_COUPEE) == 0 && bCleDeLibelle(pszCle, &iNumero)) {
        // The 100000 slots, one per possible number, are made on the first label only, so a file
        // without labels never allocates them.
        if (apParNumero.empty()) apParNumero.assign(NUMERO_MAXIMAL + 1, nullptr);
        if (!apParNumero[static_cast<size_t>(iNumero)])
            apParNumero[static_cast<size_t>(iNumero)] = new (std::nothrow) cIHMLibelle(iNumero, pszValeur);
    } else if (iDrapeaux == 0 && iCompareSansCasse(pszCle, "NOM") == 0) {
        // Unlike labels, each later NOM line replaces the earlier name; a failed copy keeps the
        // old one.
        cChaine *pNom = new (std::nothrow) cChaine(pszValeur);
        if (pNom) {
            delete pNomLangue;
            pNomLangue = pNom;
        }
    } else if (iDrapeaux == 0 && iCompareSansCasse(pszCle, "Dididororuv version") == 0 && bFormeVersion(pszValeur)) {
        // bFormeVersion caps the text at 7 characters, so the copy into the 8-byte buffer is
        // whole.
        std::snprintf(szVersionRequise, sizeof szVersionRequise, "%s", pszValeur);
    }
}

cIHMLangue &IHMLangue() {
    static cIHMLangue langue(KVX_FICHIER_LANGUE_DEFAUT);
    return langue;
}

namespace {
// Creates the language during static initialisation, before the program's entry
// and before any object that asks for a text.
[[maybe_unused]] cIHMLangue &langueInitiale = IHMLangue();
}  // namespace
