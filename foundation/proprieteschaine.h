// One 32-bit property cell per character of a text (highlight values).
#pragma once
#include "foundation/objet.h"

class cProprietesChaine : public cObjet {
public:
    cProprietesChaine(int32_t iTaille, uint32_t uValeurInitiale);
    ~cProprietesChaine() override;

    int32_t iType() override { return TYPE_PROPRIETES_CHAINE; }
    int bTraiteCommande(uint32_t, int32_t, int32_t, sRectangle *) override { return 0; }

    // Sets cells [iDebut, iDebut + iLongueur) to the value and iFin to their end.
    // 0 done; 1 bad start; 2 bad length; 3 bad end; nothing changed on 1 to 3.
    int iFixePlage(int32_t iDebut, int32_t iLongueur, uint32_t uValeur);

    int32_t iTaille;
    uint32_t *auCellules;  // null when iTaille < 1
    int32_t iFin;

private:
    cProprietesChaine(const cProprietesChaine &) = delete;
    cProprietesChaine &operator=(const cProprietesChaine &) = delete;
};
