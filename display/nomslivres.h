// The book names that a verse reference is written with: those of the Bible of
// the result shown (its 66 book names and the name of a single psalm).
#pragma once
#include <cstdint>

class cNomsLivres {
public:
    virtual ~cNomsLivres() {}
    // Name of book 0 to 65; null outside that range.
    virtual const char *pszNomLivre(int32_t iLivre) = 0;
    // The word for one psalm, used in the references of book 18.
    virtual const char *pszNomPsaume() = 0;
};
