/*
 * Keeps the first reason a Bible file was refused and turns it into a message for the user.
 * EffaceDiagnostic empties a record, and NoteDiagnostic fills it only while it is still empty.
 * iFormateDiagnostic then joins into one buffer the file name, the translated cause, the failed
 * step's label, the optional publisher text and the technical figures.
 */
#include "bible/diagnosticbible.h"

#include <cstdio>

#include "foundation/systeme.h"
#include "settings/ihmlangue.h"

void EffaceDiagnostic(sDiagnosticBible &diagnostic) {
    diagnostic.iCause = CAUSE_BIBLE_AUCUNE;
    diagnostic.iLibelle = 0;
    diagnostic.pszDefaut = nullptr;
    diagnostic.bAvecSite = 0;
    diagnostic.szTechnique[0] = 0;
}

void NoteDiagnostic(sDiagnosticBible &diagnostic, int32_t iCause, int32_t iLibelle, const char *pszDefaut,
                    const char *pszTechnique, int32_t bAvecSite) {
    // Later failures are dropped and the cause stays at the first one noted, so a record must be
    // emptied with EffaceDiagnostic before it is used again.
    if (diagnostic.iCause != CAUSE_BIBLE_AUCUNE) return;
    diagnostic.iCause = iCause;
    diagnostic.iLibelle = iLibelle;
    diagnostic.pszDefaut = pszDefaut;
    diagnostic.bAvecSite = bAvecSite;
    // Copies the text, cut to 95 bytes plus its terminator; a null pointer gives an empty string.
    std::snprintf(diagnostic.szTechnique, sizeof diagnostic.szTechnique, "%s", pszTechnique ? pszTechnique : "");
}

namespace {

const char *pszCause(int32_t iCause) {
    cIHMLangue &langue = IHMLangue();
    switch (iCause) {
    case CAUSE_BIBLE_ILLISIBLE: return langue.LibelleDefaut(5800, "le fichier ne peut pas être lu.");
    case CAUSE_BIBLE_TRONQUEE: return langue.LibelleDefaut(5801, "le fichier est incomplet : sa fin manque.");
    case CAUSE_BIBLE_PAS_BIBLE: return langue.LibelleDefaut(5802, "ce fichier n'est pas une Bible.");
    case CAUSE_BIBLE_ABIMEE:
        return langue.LibelleDefaut(5803, "le fichier est abîmé : son contenu a changé depuis sa création.");
    case CAUSE_BIBLE_RECENTE:
        return langue.LibelleDefaut(5804, "cette Bible demande une version plus récente du programme.");
    case CAUSE_BIBLE_ANCIENNE: return langue.LibelleDefaut(5805, "cette Bible est dans un format trop ancien.");
    case CAUSE_BIBLE_MEMOIRE: return langue.LibelleDefaut(5806, "la mémoire manque pour charger cette Bible.");
    // No cause, or an unknown one, gives an empty cause text, so the message reads "FILE : "
    // followed by the step.
    default: return "";
    }
}

}  // namespace

int iFormateDiagnostic(char *pszTexte, size_t uTaille, const char *pszFichier, const sDiagnosticBible &diagnostic) {
    if (!pszTexte || uTaille == 0) return 0;
    const char *pszEtape =
        diagnostic.iLibelle ? IHMLangue().LibelleDefaut(diagnostic.iLibelle, diagnostic.pszDefaut) : "";
    int n = std::snprintf(pszTexte, uTaille, "%s : %s%s%s%s", pszFichier ? pszFichier : "",
                          pszCause(diagnostic.iCause), pszEtape[0] ? "\n" : "", pszEtape,
                          diagnostic.bAvecSite ? KVX_SITE_EDITEUR : "");
    // The figures are added only when the first part fit; n then becomes the total length asked
    // for, which may be beyond the buffer.
    if (n >= 0 && static_cast<size_t>(n) < uTaille && diagnostic.szTechnique[0])
        n += std::snprintf(pszTexte + n, uTaille - static_cast<size_t>(n), " (%s)", diagnostic.szTechnique);
    // Returns what was really written: with a 10-byte buffer and 25 bytes wanted, the result is 9.
    return n < 0 ? 0 : (static_cast<size_t>(n) < uTaille ? n : static_cast<int>(uTaille) - 1);
}
