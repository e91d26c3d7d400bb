/*
 * Shows Bible reading messages in a box whose caption is label 5150, each text taken from the
 * current language with a default.
 */
#include "bible/libellesbible.h"

#include <cstdio>

#include "foundation/systeme.h"
#include "settings/ihmlangue.h"

const char *pszTitreLectureBible() { return IHMLangue().LibelleDefaut(5150, "ERREUR LECTURE BIBLE"); }

void MessageLectureBible(int32_t iTexte, const char *pszDefaut) {
    iBoiteMessage(IHMLangue().LibelleDefaut(iTexte, pszDefaut), pszTitreLectureBible());
}

void MessageLectureBibleAvecSite(int32_t iTexte, const char *pszDefaut) {
    // A label holds at most 2048 bytes; the address is short.
    char szTexte[2200];
    // snprintf cuts the text to the buffer if the label and the address don't fit together.
    std::snprintf(szTexte, sizeof szTexte, "%s%s", IHMLangue().LibelleDefaut(iTexte, pszDefaut), KVX_SITE_EDITEUR);
    iBoiteMessage(szTexte, pszTitreLectureBible());
}
