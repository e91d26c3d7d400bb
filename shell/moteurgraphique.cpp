/*
 * Implements the application object's lifetime and its command routing. The constructor installs
 * the object as the busy-section handler and its store as the preference store, keeping the
 * previous ones. The destructor restores those last, after writing the options, the language and
 * the INI text. Saves go through EcritPreferences, which reports an INI write failure once per
 * run. bTraiteCommande shifts client coordinates into content coordinates by the view's scroll
 * position, and shifts the repaint rectangle back.
 */
#include "shell/moteurgraphique.h"

#include <cstdio>
#include <new>

#include "display/action.h"
#include "display/defilement.h"
#include "display/reference.h"
#include "display/vueresultats.h"
#include "foundation/systeme.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "settings/formatlibelle.h"
#include "settings/ihmlangue.h"

cMoteurGraphique::cMoteurGraphique(cRegistre *pRegistre, void *pfnTransparence)
    : Magasin(pRegistre),
      pOptionsMG(new (std::nothrow) cOptionsMG),
      bEchecPreferencesSignale(0),
      pfnSetLayeredWindowAttributes(pfnTransparence),
      iAttente(1),
      pModele(nullptr),
      pModeleAffiche(nullptr),
      pVue(nullptr),
      pMagasinPrecedent(nullptr),
      pAttentePrecedente(pInstalleAttente(this)) {
    // The store is chosen before it is installed and before the language, which reads through it,
    // is loaded.
    Magasin.ChoisitMagasin();
    pMagasinPrecedent = pInstalleMagasinPreferences(&Magasin);
    // On a first run nothing is stored yet: reading would only create the
    // registry key before the user has chosen where preferences live.
    if (!Magasin.bPremiereExecution) IHMLangue().ChargeLangueCourante();
}

cMoteurGraphique::~cMoteurGraphique() {
    // The options are written while this store is still installed; the pointer is then freed and
    // nulled.
    if (pOptionsMG) pOptionsMG->EcritTout();
    delete pOptionsMG;
    pOptionsMG = nullptr;
    IHMLangue().SauveLangue();
    EcritPreferences();
    // The previous store and busy handler are restored only after every write, in the reverse
    // order of their installation.
    pInstalleMagasinPreferences(pMagasinPrecedent);
    pInstalleAttente(pAttentePrecedente);
}

int cMoteurGraphique::SauveTout(int bSignale) {
    if (pOptionsMG) pOptionsMG->EcritTout();
    if (pModele) pModele->Sauve();
    // With bSignale, EcritPreferences does the INI write and gives the once-per-run message; the
    // lines below write silently.
    if (bSignale) return EcritPreferences();
    if (Magasin.bRegistre || !Magasin.pFichierINI) return INI_OK;
    const int iResultat = Magasin.pFichierINI->SauveSiCharge();
    // An unchanged text counts as success: nothing modified gives INI_TEXTE_INCHANGE, which
    // becomes INI_OK.
    return iResultat == INI_TEXTE_INCHANGE ? INI_OK : iResultat;
}

int cMoteurGraphique::EcritPreferences() {
    if (Magasin.bRegistre || !Magasin.pFichierINI) return INI_OK;
    int iResultat = Magasin.pFichierINI->SauveSiCharge();
    if (iResultat == INI_TEXTE_INCHANGE) iResultat = INI_OK;
    // Registry mode and success have already returned; after the first reported failure, later
    // ones return their code without a message.
    if (iResultat == INI_OK || bEchecPreferencesSignale) return iResultat;
    bEchecPreferencesSignale = 1;
    char szTexte[1400];  // 1400 bytes: the path, the reason and the sentence
    iFormateLibelle(szTexte, sizeof szTexte, 5622,
                    "Les préférences n'ont pas pu être enregistrées dans le fichier « %s » ; il est resté tel "
                    "quel.\n\n%s",
                    Magasin.szCheminINI, Magasin.pFichierINI->szRaisonEchec);
    iBoiteMessage(szTexte, KVX_NOM_PRODUIT, BOITE_OK | BOITE_ICONE_ATTENTION);
    return iResultat;
}

void cMoteurGraphique::ChangeMagasin(int32_t bNouveauRegistre) {
    // Compared as 0 or 1, so any non-zero argument means the registry.
    if ((bNouveauRegistre ? 1 : 0) == Magasin.bRegistre) return;
    if (bNouveauRegistre) {
        Magasin.ChangeMagasin(1);
        SauveTout();
        return;
    }
    // Towards the INI file: the file is written first and the registry key
    // removed only once it is on disk, so that a folder where it cannot be
    // written loses no preference.
    Magasin.bRegistre = 0;
    if (SauveTout(0) != INI_OK) {
        Magasin.bRegistre = 1;
        Magasin.pFichierINI->OublieContenu();
        char szTexte[512];  // 512 bytes: the message and a path of up to 300
        std::snprintf(szTexte, sizeof szTexte,
                      "Le fichier de configuration « %s » ne peut pas être écrit : les préférences restent dans "
                      "la base des registres.",
                      Magasin.szCheminINI);
        iBoiteMessage(szTexte, KVX_NOM_PRODUIT, BOITE_OK | BOITE_ICONE_ATTENTION);
        return;
    }
    Magasin.ChangeMagasin(0);
}

void cMoteurGraphique::EntreAttente() {
    // Only the step from 0 to 1 shows the wait cursor; nested entries just add to the count.
    if (iAttente == 0) AfficheCurseur(1);
    iAttente++;
}

void cMoteurGraphique::SortAttente() {
    // Extra exits are ignored, so the count never goes below 0.
    if (iAttente <= 0) return;
    if (--iAttente == 0) AfficheCurseur(0);
}

int cMoteurGraphique::bTraiteCommande(uint32_t uCommande, int32_t x, int32_t y, sRectangle *) {
    if (!pModeleAffiche || !pVue) return 0;
    cResultats *pResultats = pModeleAffiche->pActionCourante ? pModeleAffiche->pActionCourante->pResultats : nullptr;
    // The whole content area: the text width plus the verse margin, and PIXELS_LIGNE per content
    // line. The model's handling sets it to the area to repaint.
    sRectangle rectangle = {0, 0, (pResultats ? pResultats->iLargeurContenu : 0) + X_TEXTE_VERSET,
                            PIXELS_LIGNE * iLignesContenu(pResultats)};
    const sPositionsDefilement positions = pVue->PositionsDefilement();
    // Scroll positions count columns and lines. For example, iH 3 and iV 10 add 3*PIXELS_COLONNE
    // and 10*PIXELS_LIGNE pixels to the click point.
    const int32_t dx = PIXELS_COLONNE * positions.iH, dy = PIXELS_LIGNE * positions.iV;
    int bTraite;
    {
        // Scoped so that the busy section, and with it the wait cursor, ends before the repaint.
        cSectionAttente attente;
        bTraite = pModeleAffiche->bTraiteCommande(uCommande, x + dx, y + dy, &rectangle);
    }
    if (!bTraite) return 0;
    // Subtracting the same offsets brings the rectangle back to client coordinates.
    rectangle.iGauche -= dx;
    rectangle.iDroite -= dx;
    rectangle.iHaut -= dy;
    rectangle.iBas -= dy;
    pVue->Invalide(rectangle);
    return 1;
}
