// A small INI-style text file held whole in memory: keys looked up and rewritten
// in place (the preference file), and a line parser with quotes and backslash
// escapes (the language files). The file is read on first use and reaches the
// disk only when it was changed and the object is told to save or is destroyed.
//
// Every byte the object does not rewrite stays as it was: comments, blank lines,
// CR LF or LF line ends, unknown keys and sections. New lines end with CR LF.
#pragma once
#include <cstddef>
#include <cstdint>

#include "foundation/chaine.h"

// Result codes.
enum : int {
    INI_OK = 0,
    INI_OUVERTURE_IMPOSSIBLE = 1,    // the file cannot be opened for reading
    INI_FLUX_IMPOSSIBLE = 2,         // no stream for reading; LitLigne: no text
    INI_LECTURE_INCOMPLETE = 3,      // fewer bytes read than the file's size
    INI_GUILLEMET_NON_FERME = 4,     // LitLigne: opening quote without a closing one
    INI_SECTION_ABSENTE = 10,        // LitCle
    INI_FIN_DU_TEXTE = 11,           // LitCle: nothing follows the position found
    INI_PAS_D_EGAL = 12,             // LitCle: no "=" in the rest of the text
    INI_EGAL_HORS_LIGNE = 13,        // LitCle: the "=" found lies beyond the line
    INI_MEMOIRE_SECTION = 20,        // EcritCle
    INI_PAS_DE_POSITION = 21,        // EcritCle
    INI_MEMOIRE_RESTE = 22,          // EcritCle
    INI_MEMOIRE_TEXTE = 23,          // EcritCle
    INI_TROUVECLE_SANS_SECTION = 30, // TrouveCle
    INI_CREATION_IMPOSSIBLE = 44,    // EcritFichier: the file cannot be written
    INI_PAS_DE_TEXTE = 45,           // EcritFichier
    INI_TEXTE_INCHANGE = 46,         // EcritFichier
};

// Flags of LitLigne: what the parser found wrong with a line.
enum : int32_t {
    LIGNE_VIDE = 1,
    LIGNE_COMMENTAIRE = 2,
    LIGNE_SANS_EGAL = 4,
    LIGNE_NOM_VIDE = 8,
    LIGNE_NOM_COUPE = 16,
    LIGNE_GUILLEMET = 32,
    LIGNE_BARRE_FINALE = 128,
    LIGNE_VALEUR_VIDE = 64,
    LIGNE_VALEUR_COUPEE = 256,
};

class cFichierINI : public cChaine {
public:
    // The name is used as given: without a directory it is relative to the
    // current directory at the moment of each read or write.
    explicit cFichierINI(const char *pszNomFichier);
    // Writes the text out when it was changed, then frees it.
    ~cFichierINI() override;

    int32_t iType() override { return TYPE_FICHIER_INI; }

    // Sets key=value in the section: an existing key's line is rewritten from
    // the key's first byte, an absent key goes at the end of its section, an
    // absent section at the end of the text. The disk is not touched.
    virtual int EcritCle(const char *pszSection, const char *pszCle, const char *pszValeur);
    // Copies the key's value (blanks around it removed, no unquoting) into
    // pszSortie, at most iTaille - 1 bytes and a NUL. Any non-zero result means
    // "no value" and leaves pszSortie unchanged.
    virtual int LitCle(const char *pszSection, const char *pszCle, char *pszSortie, int32_t iTaille);
    // Writes the text out when it exists (and was changed).
    virtual int SauveSiCharge();
    // ppPosition = the first byte after the section's header line, null when the
    // section does not exist (result 0 in both cases).
    virtual int TrouveSection(const char *pszSection, char **ppPosition);
    // Parses the line at *ppCurseur (see fichierini.cpp) into a key and a value.
    // *ppCurseur moves to the line's LF, or to null at the end of the text; the
    // caller steps past the LF before the next call. A section header sets
    // *pbSection and leaves the cursor where it was.
    virtual int LitLigne(char **ppCurseur, char *pszCle, int32_t iTailleCle, char *pszValeur, int32_t iTailleValeur,
                         int32_t *piDrapeaux, int32_t *pbSection);
    // Reads the file into memory on first call; then gives the text held.
    virtual int Charge(char **ppTexte, size_t *puTaille);
    // Finds the key's line in the section (*pbAbsent = 0, position at the key's
    // first byte) or the place to insert it (*pbAbsent = 1).
    virtual int TrouveCle(char *pszTexte, const char *pszSection, const char *pszCle, char **ppPosition,
                          int32_t *pbAbsent);
    // Writes the text to the file when it was changed. The text goes to a
    // temporary file beside it which then replaces the file, so a failure
    // (read-only folder, full disk, crash) leaves the old file whole; its
    // reason is kept in szRaisonEchec.
    virtual int EcritFichier(const char *pszTexte);

    // Drops the text held without writing it; the next use reads the file again.
    void OublieContenu();
    // Names the file anew (a full path fixes it whatever the current directory
    // becomes). INI_OK, or INI_CREATION_IMPOSSIBLE when the name cannot be
    // copied, the old one being kept.
    int ChangeNom(const char *pszNomFichier);

    char *pszContenu;
    int32_t bContenuModifie;
    // Why the last write to disk failed (the system's text); empty after a success.
    char szRaisonEchec[512];  // 512 bytes
};
