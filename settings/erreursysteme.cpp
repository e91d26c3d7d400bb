/*
 * Turns a system error code into a message box: the system's own text for the code is the body,
 * and the caption pairs label 5020 with the code.
 */
#include "settings/erreursysteme.h"

#include <cstdio>

#include "foundation/systeme.h"
#include "settings/ihmlangue.h"

void AfficheErreurSysteme(uint32_t uCode) {
    char szTexte[1024] = "";
    ServicesSysteme().TexteErreurSysteme(uCode, szTexte, sizeof szTexte);
    char szTitre[2200];
    // snprintf cuts a caption that would not fit in szTitre.
    std::snprintf(szTitre, sizeof szTitre, "%s=%d", IHMLangue().LibelleDefaut(5020, "Dernière erreur"),
                  static_cast<int>(uCode));
    iBoiteMessage(szTexte, szTitre, BOITE_OK | BOITE_ICONE_INFORMATION);
}
