// Why a Bible file was refused, told once: the cause in a user's words (the
// file cannot be read, is cut short, is not a Bible, is damaged, needs a newer
// program), the label of the step that failed, and the technical figures.
// Reading a Bible shows nothing itself: the one who read it shows or prints
// the diagnosis, naming the file.
#pragma once
#include <cstddef>
#include <cstdint>

enum eCauseBible : int32_t {
    CAUSE_BIBLE_AUCUNE = 0,
    CAUSE_BIBLE_ILLISIBLE,
    CAUSE_BIBLE_TRONQUEE,
    CAUSE_BIBLE_PAS_BIBLE,
    CAUSE_BIBLE_ABIMEE,
    CAUSE_BIBLE_RECENTE,
    CAUSE_BIBLE_ANCIENNE,
    CAUSE_BIBLE_MEMOIRE,
};

enum : int32_t { TAILLE_TECHNIQUE = 96, TAILLE_MESSAGE_BIBLE = 3000 };

struct sDiagnosticBible {
    int32_t iCause;
    // Label of the step that failed (5101 to 5499) and its French default.
    int32_t iLibelle;
    const char *pszDefaut;
    // The publisher's address follows the step's text.
    int32_t bAvecSite;
    char szTechnique[TAILLE_TECHNIQUE];
};

// No failure yet.
void EffaceDiagnostic(sDiagnosticBible &diagnostic);
// Records a failure unless one is recorded already: the first one is the
// true reason, what follows it only its consequence. pszTechnique may be null.
void NoteDiagnostic(sDiagnosticBible &diagnostic, int32_t iCause, int32_t iLibelle, const char *pszDefaut,
                    const char *pszTechnique = nullptr, int32_t bAvecSite = 0);

// The message about one refused file: "FILE : cause" on the first line, the
// failed step's text on the next (when there is one), the figures in
// brackets after it. Returns
// the length written (cut to the buffer).
int iFormateDiagnostic(char *pszTexte, size_t uTaille, const char *pszFichier, const sDiagnosticBible &diagnostic);
