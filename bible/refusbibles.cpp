/*
 * Builds one message from the refusals collected while loading Bible files and shows it in a
 * single box captioned by label 5150. sTexteRefusBibles gathers the text, and AfficheRefusBibles
 * shows a box only when that text is not empty.
 */
#include "bible/refusbibles.h"

#include "foundation/listedechaines.h"
#include "foundation/systeme.h"
#include "settings/ihmlangue.h"

const char *pszTitreLectureBible() { return IHMLangue().LibelleDefaut(5150, "ERREUR LECTURE BIBLE"); }

std::string sTexteRefusBibles(cListeDeChaines *pRefus, int bAucuneBible) {
    const int32_t iNombre = pRefus ? pRefus->iNombre() : 0;
    std::string sTexte;
    if (iNombre == 0) return sTexte;
    // The heading comes only with two or more messages, so a single refusal is shown as it stands.
    if (iNombre > 1)
        sTexte = std::string(IHMLangue().LibelleDefaut(5807, "Ces fichiers ne sont pas chargés :")) + "\n\n";
    for (int32_t i = 0; i < iNombre; i++) {
        cChaine *pMessage = pRefus->pChaine(i);
        // Entries without text are skipped; the blank line goes before every entry except the one
        // at index 0.
        if (!pMessage || !pMessage->pszTexte()) continue;
        if (i > 0) sTexte += "\n\n";
        sTexte += pMessage->pszTexte();
    }
    // This is reached only when something was refused, since an empty list already returned, so
    // bAucuneBible alone never produces a box.
    if (bAucuneBible)
        sTexte += std::string("\n\n") +
                  IHMLangue().LibelleDefaut(5500, "Le texte de la Bible est erroné, ou trop vieux.\n"
                                                  "La concordance ne peut donc démarrer.\n"
                                                  "Mettez à jour le texte, puis relancez la concordance.\n\n"
                                                  "Vous pouvez la télécharger sur\n") +
                  KVX_SITE_EDITEUR;
    return sTexte;
}

void AfficheRefusBibles(cListeDeChaines *pRefus, int bAucuneBible) {
    std::string sTexte = sTexteRefusBibles(pRefus, bAucuneBible);
    if (!sTexte.empty()) iBoiteMessage(sTexte.c_str(), pszTitreLectureBible());
}
