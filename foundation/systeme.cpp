/*
 * Holds the services in use behind one pointer, which starts on a console implementation. The
 * message box and beep shortcuts go through that pointer, and pInstalleServicesSysteme replaces
 * it.
 */
#include "foundation/systeme.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "version.h"

namespace {

// Services of a program without windows: messages go to standard error and are
// answered with the default button.
class cServicesConsole : public cServicesSysteme {
public:
    int iBoiteMessage(const char *pszTexte, const char *pszTitre, unsigned uDrapeaux, void *) override {
        std::fprintf(stderr, "%s: %s\n", pszTitre ? pszTitre : "", pszTexte ? pszTexte : "");
        // The low four bits select the buttons: yes/no boxes answer No, and every other box,
        // OK/Cancel included, answers OK.
        switch (uDrapeaux & 0xF) {
        case BOITE_OUINON:
        case BOITE_OUINONANNULER:
            return REPONSE_NON;
        default:
            return REPONSE_OK;
        }
    }
    // The console beep does nothing.
    void Bip(unsigned) override {}
    void TexteErreurSysteme(unsigned long uCode, char *pszTexte, size_t uTaille) override {
        // With no room even for the terminator, nothing is written.
        if (uTaille == 0) return;
        // The code is read as an errno value, the one uDerniereErreur returns by default.
        const char *pszErreur = std::strerror(static_cast<int>(uCode));
        std::snprintf(pszTexte, uTaille, "%s", pszErreur ? pszErreur : "");
    }
    const char *pszVersionProgramme() override { return KVX_VERSION_TEXTE; }
    const char *pszNomProduit() override { return KVX_NOM_PRODUIT; }
};

cServicesConsole servicesConsole;
cServicesSysteme *pServicesCourants = &servicesConsole;

}  // namespace

unsigned long cServicesSysteme::uDerniereErreur() { return static_cast<unsigned long>(errno); }

cServicesSysteme *pInstalleServicesSysteme(cServicesSysteme *pServices) {
    cServicesSysteme *pAncien = pServicesCourants;
    // Null restores the console services, so the pointer is never null.
    pServicesCourants = pServices ? pServices : &servicesConsole;
    return pAncien;
}

cServicesSysteme &ServicesSysteme() { return *pServicesCourants; }

int iBoiteMessage(const char *pszTexte, const char *pszTitre, unsigned uDrapeaux, void *pProprietaire) {
    return pServicesCourants->iBoiteMessage(pszTexte, pszTitre, uDrapeaux, pProprietaire);
}

void BipSysteme(unsigned uType) { pServicesCourants->Bip(uType); }
