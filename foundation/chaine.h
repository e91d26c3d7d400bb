// Owned 8-bit string (Windows-1252), base of keywords, INI files, labels and
// every other text object of the program.
#pragma once
#include <cstddef>

#include "foundation/objet.h"

class cChaine : public cObjet {
public:
    // Heap copy of a NUL-terminated text.
    explicit cChaine(const char *pszSource);
    // n + 1 bytes: at most n bytes of the source (stopping at its NUL, the rest
    // filled with NULs) and a NUL at byte n. Text stays null if allocation fails.
    cChaine(const char *pszSource, size_t n);
    ~cChaine() override;

    int32_t iType() override { return TYPE_CHAINE; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }

    // Appends the text to the destination (the caller guarantees room).
    virtual char *pszConcateneA(char *pszDestination);
    virtual char *pszTexte();
    // Sort and search key of string lists.
    virtual char *pszCle();
    // Removes in place every byte flagged in the punctuation table.
    virtual char *SupprimePonctuation();

protected:
    // Takes the text as it is, without a copy: for a subclass that lends it.
    struct sEmprunt {};
    cChaine(char *pszEmprunte, sEmprunt) : pszValeur(pszEmprunte) {}

    char *pszValeur;

private:
    cChaine(const cChaine &) = delete;
    cChaine &operator=(const cChaine &) = delete;
};
