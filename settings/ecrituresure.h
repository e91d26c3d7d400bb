// Writing a file the user cares about (saved results, the command-line tool's
// output, the INI file): the text goes to a temporary file in the same folder,
// is flushed, then replaces the file in one step. On any failure the temporary
// file is removed and the old file stays byte for byte; the system's reason is
// kept for the message that names the file.
#pragma once
#include <cstddef>
#include <cstdio>

class cEcritureSure {
public:
    // Creates the temporary file beside pszChemin. bCRLF: each "\n" written
    // becomes CR LF; otherwise the bytes are written as they are.
    cEcritureSure(const char *pszChemin, bool bCRLF);
    // Removes the temporary file when iTermine did not put it in place.
    ~cEcritureSure();
    cEcritureSure(const cEcritureSure &) = delete;
    cEcritureSure &operator=(const cEcritureSure &) = delete;

    // The stream to write to; null when the temporary file could not be created.
    std::FILE *pFlux() { return pFichier; }
    // Flushes and closes the temporary file, then puts it in the file's place.
    // 0 when done; otherwise non-zero, the old file being untouched.
    int iTermine();
    // The system's description of the failure; empty while there is none.
    const char *pszRaison() const { return szRaison; }
    // The message box naming the file and the reason (warning icon, no owner).
    void AfficheEchec() const;

private:
    // Keeps the reason of the failure just met (first failure only).
    void NoteEchec(unsigned long uCode);

    char *pszChemin;
    char *pszTemporaire;
    std::FILE *pFichier;
    int bTemporaireCree;  // the temporary file exists and is ours
    char szRaison[512];  // 512 bytes
};

// The message for a file that could not be written: label 5620 filled with the
// file's name and the system's reason.
void AfficheEchecEcriture(const char *pszChemin, const char *pszRaison);
