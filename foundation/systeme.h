// The few system services that portable code needs: message boxes, the beep,
// the text of a system error code, and the program's version.
// The Windows program installs its Win32 implementation at start; tests install
// a recorder; tools keep the default, which writes messages to standard error.
#pragma once
#include <cstddef>

// Message box flags and answers. Same values as the Win32 ones, so the Windows
// implementation passes them through unchanged.
enum : unsigned {
    BOITE_OK = 0x0,
    BOITE_OKANNULER = 0x1,
    BOITE_OUINONANNULER = 0x3,
    BOITE_OUINON = 0x4,
    BOITE_ICONE_ERREUR = 0x10,
    BOITE_ICONE_QUESTION = 0x20,
    BOITE_ICONE_ATTENTION = 0x30,
    BOITE_ICONE_INFORMATION = 0x40,
};
enum : int {
    REPONSE_OK = 1,
    REPONSE_ANNULER = 2,
    REPONSE_OUI = 6,
    REPONSE_NON = 7,
};

class cServicesSysteme {
public:
    virtual ~cServicesSysteme() {}
    // Shows a message box and returns the button pressed. pProprietaire is the
    // owner window (an HWND on Windows), null for the usual ownerless box.
    virtual int iBoiteMessage(const char *pszTexte, const char *pszTitre, unsigned uDrapeaux,
                              void *pProprietaire) = 0;
    virtual void Bip(unsigned uType) = 0;
    // Writes the system's description of an error code (always NUL-terminated).
    virtual void TexteErreurSysteme(unsigned long uCode, char *pszTexte, size_t uTaille) = 0;
    // The code of the last failed system call of this thread, in the terms
    // TexteErreurSysteme reads: errno by default, GetLastError on Windows.
    virtual unsigned long uDerniereErreur();
    // The program's version text "a.b.c", empty when the version cannot be read.
    virtual const char *pszVersionProgramme() = 0;
    // The product name, empty when the version information cannot be read.
    virtual const char *pszNomProduit() = 0;
};

// Installs the services in use (null restores the default) and returns the previous ones.
cServicesSysteme *pInstalleServicesSysteme(cServicesSysteme *pServices);
cServicesSysteme &ServicesSysteme();

// Shortcuts through the installed services.
int iBoiteMessage(const char *pszTexte, const char *pszTitre, unsigned uDrapeaux = BOITE_OK,
                  void *pProprietaire = nullptr);
void BipSysteme(unsigned uType = 0);

// Product name of the version information, the publisher's web address and
// e-mail address.
#define KVX_NOM_PRODUIT "Dididororuv Tessaradon"
#define KVX_SITE_EDITEUR "www.tessaradon.fr"
#define KVX_COURRIEL_EDITEUR "contact@tessaradon.fr"
