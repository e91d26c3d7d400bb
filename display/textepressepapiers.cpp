/*
 * Produces clipboard texts in two passes: each writer first runs with a null output to count
 * bytes, a buffer is allocated with one more byte for the terminator, and the same writer runs
 * again to fill it. Verses get their layout from uEcritVersetCopie. Plain text is turned into Rich
 * Text, and a piece can be spliced before the closing brace of an existing Rich Text document.
 */
#include "display/textepressepapiers.h"

#include <cstdlib>
#include <cstring>

#include "display/reference.h"
#include "foundation/listeobjets.h"
#include "settings/listeparametres.h"
#include "settings/optionspressepapiers.h"

namespace {

const char szGuillemetOuvrant[] = "\xAB\xA0";  // « and a non-breaking space
const char szGuillemetFermant[] = "\xA0\xBB";  // a non-breaking space and »
const char szEnteteRtf[] = "{\\rtf1\\ansi\\ansicpg1252\n";
const size_t TAILLE_REFERENCE = 128;

// Appends n bytes at the writing point (only counts when pszSortie is null).
void Ecrit(char *pszSortie, size_t &uPosition, const char *psz, size_t n) {
    if (pszSortie) std::memcpy(pszSortie + uPosition, psz, n);
    // The position advances in both passes, so counting and filling give the same length.
    uPosition += n;
}
void Ecrit(char *pszSortie, size_t &uPosition, const char *psz) { Ecrit(pszSortie, uPosition, psz, std::strlen(psz)); }
void Ecrit(char *pszSortie, size_t &uPosition, char c) { Ecrit(pszSortie, uPosition, &c, 1); }

// The extra byte holds the terminating null that the writers add after the counted length.
char *pszAlloue(size_t uLongueur) { return static_cast<char *>(std::malloc(uLongueur + 1)); }

// Lays out the verses (one, without line end, or each followed by CR LF),
// after the prefix; only counts when pszSortie is null.
size_t uEcritVersets(const sMiseEnFormeCopie &forme, cReference **ppVersets, int32_t iNombre, int bFinDeLigne,
                     const char *pszPrefixe, cNomsLivres &noms, char *pszSortie) {
    size_t uPosition = 0;
    Ecrit(pszSortie, uPosition, pszPrefixe);
    for (int32_t i = 0; i < iNombre; i++) {
        char szReference[TAILLE_REFERENCE];
        ppVersets[i]->pszTexteReference(noms, szReference, sizeof szReference);
        const char *pszTexte = ppVersets[i]->pTexte()->pszTexte();
        // A verse without text is laid out as an empty one.
        uPosition += uEcritVersetCopie(forme, szReference, pszTexte ? pszTexte : "",
                                       pszSortie ? pszSortie + uPosition : nullptr);
        if (bFinDeLigne) Ecrit(pszSortie, uPosition, "\r\n");
    }
    // Written only when filling: the count leaves the terminator out.
    if (pszSortie) pszSortie[uPosition] = '\0';
    return uPosition;
}

// Counts, allocates, then fills.
char *pszVersets(const sMiseEnFormeCopie &forme, cReference **ppVersets, int32_t iNombre, int bFinDeLigne,
                 const char *pszPrefixe, cNomsLivres &noms) {
    char *pszSortie = pszAlloue(uEcritVersets(forme, ppVersets, iNombre, bFinDeLigne, pszPrefixe, noms, nullptr));
    if (pszSortie) uEcritVersets(forme, ppVersets, iNombre, bFinDeLigne, pszPrefixe, noms, pszSortie);
    return pszSortie;
}

// The Rich Text of the text's characters; a text holding a line feed is put
// in a group, each line feed closing it and the next line opening another.
size_t uEcritCorpsRtf(const char *pszTexte, char *pszSortie) {
    size_t uPosition = 0;
    // The last line feed decides whether a group is left open: each line feed closes the current
    // group with \par} and opens a new one unless it is the last, so "a\nb" gives {a\par}b.
    const char *pszDernierSautDeLigne = std::strrchr(pszTexte, '\n');
    if (pszDernierSautDeLigne) Ecrit(pszSortie, uPosition, '{');
    for (const char *p = pszTexte; *p; p++) {
        switch (static_cast<unsigned char>(*p)) {
        case '\\': Ecrit(pszSortie, uPosition, "\\\\"); break;
        case '{': Ecrit(pszSortie, uPosition, "\\{"); break;
        case '}': Ecrit(pszSortie, uPosition, "\\}"); break;
        case 0xA0: Ecrit(pszSortie, uPosition, "\\~"); break;
        case '\n':
            Ecrit(pszSortie, uPosition, "\\par}");
            if (p < pszDernierSautDeLigne) Ecrit(pszSortie, uPosition, '{');
            break;
        case 'o':
            // The pair becomes one byte unless an l follows, and p++ skips the e: "coeur" gives
            // four bytes, "moelle" keeps both letters.
            if (p[1] == 'e' && p[2] != 'l') {
                Ecrit(pszSortie, uPosition, '\x9C');  // œ
                p++;
                break;
            }
            Ecrit(pszSortie, uPosition, *p);
            break;
        default: Ecrit(pszSortie, uPosition, *p); break;
        }
    }
    return uPosition;
}

}  // namespace

sMiseEnFormeCopie MiseEnFormeCopie(cListeParametres &options) {
    return {options.liValeur(OPTION_PP_POSITION_REFERENCE), options.liValeur(OPTION_PP_SEPARATEUR),
            options.liValeur(OPTION_PP_GUILLEMETS), options.liValeur(OPTION_PP_PARENTHESES)};
}

size_t uEcritVersetCopie(const sMiseEnFormeCopie &forme, const char *pszReference, const char *pszTexte,
                         char *pszSortie) {
    size_t uPosition = 0;
    auto EcritReference = [&]() {
        if (forme.bParentheses) Ecrit(pszSortie, uPosition, '(');
        Ecrit(pszSortie, uPosition, pszReference);
        if (forme.bParentheses) Ecrit(pszSortie, uPosition, ')');
    };
    auto EcritTexte = [&]() {
        if (forme.bGuillemets) Ecrit(pszSortie, uPosition, szGuillemetOuvrant);
        Ecrit(pszSortie, uPosition, pszTexte);
        if (forme.bGuillemets) Ecrit(pszSortie, uPosition, szGuillemetFermant);
    };
    // The separator option is written as a single byte.
    const char cSeparateur = static_cast<char>(forme.iSeparateur);
    // Any position other than -1 or 1 writes the text alone, with neither separator nor reference.
    if (forme.iPositionReference == -1) {
        EcritReference();
        Ecrit(pszSortie, uPosition, cSeparateur);
        EcritTexte();
    } else if (forme.iPositionReference == 1) {
        EcritTexte();
        Ecrit(pszSortie, uPosition, cSeparateur);
        EcritReference();
    } else {
        EcritTexte();
    }
    return uPosition;
}

char *pszVersetCopie(const sMiseEnFormeCopie &forme, cReference &verset, cNomsLivres &noms) {
    cReference *pVerset = &verset;
    return pszVersets(forme, &pVerset, 1, 0, "", noms);
}

char *pszMorceauAjoute(const sMiseEnFormeCopie &forme, cReference &verset, cNomsLivres &noms) {
    cReference *pVerset = &verset;
    return pszVersets(forme, &pVerset, 1, 0, "\r\n", noms);
}

char *pszVersetsCopie(const sMiseEnFormeCopie &forme, cListeObjets &versets, int bCochesSeulement,
                      cNomsLivres &noms) {
    int32_t n = versets.iNombre();
    // At least one slot is allocated, so an empty list still yields a buffer and an empty text.
    cReference **ppGardes = static_cast<cReference **>(std::malloc(sizeof(cReference *) * (n > 0 ? n : 1)));
    if (!ppGardes) return nullptr;
    int32_t iGardes = 0;
    for (int32_t i = 0; i < n; i++) {
        cObjet *pObjet = versets.pObjet(i);
        // Objects that are not references are skipped.
        if (!pObjet || pObjet->iType() != TYPE_REFERENCE) continue;
        cReference *pVerset = static_cast<cReference *>(pObjet);
        if (!bCochesSeulement || pVerset->bCoche) ppGardes[iGardes++] = pVerset;
    }
    char *pszSortie = pszVersets(forme, ppGardes, iGardes, 1, "", noms);
    std::free(ppGardes);
    return pszSortie;
}

char *pszAvecCRLF(const char *pszTexte) {
    size_t uAjouts = 0;
    for (const char *p = pszTexte; *p; p++)
        if (*p == '\n' && (p == pszTexte || p[-1] != '\r')) uAjouts++;
    char *pszSortie = pszAlloue(std::strlen(pszTexte) + uAjouts);
    if (!pszSortie) return nullptr;
    char *q = pszSortie;
    for (const char *p = pszTexte; *p; p++) {
        // The same test as the count, so the buffer fits exactly.
        if (*p == '\n' && (p == pszTexte || p[-1] != '\r')) *q++ = '\r';
        *q++ = *p;
    }
    *q = '\0';
    return pszSortie;
}

size_t uEcritRtf(const char *pszTexte, int bEntete, char *pszSortie) {
    size_t uPosition = 0;
    if (bEntete) Ecrit(pszSortie, uPosition, szEnteteRtf);
    uPosition += uEcritCorpsRtf(pszTexte, pszSortie ? pszSortie + uPosition : nullptr);
    // Closes the group the header opened.
    if (bEntete) Ecrit(pszSortie, uPosition, '}');
    if (pszSortie) pszSortie[uPosition] = '\0';
    return uPosition;
}

char *pszRtf(const char *pszTexte, int bEntete) {
    char *pszSortie = pszAlloue(uEcritRtf(pszTexte, bEntete, nullptr));
    if (pszSortie) uEcritRtf(pszTexte, bEntete, pszSortie);
    return pszSortie;
}

char *pszTexteAjoute(const char *pszAncien, const char *pszMorceau) {
    if (!pszAncien) pszAncien = "";
    size_t uAncien = std::strlen(pszAncien), uMorceau = std::strlen(pszMorceau);
    char *pszSortie = pszAlloue(uAncien + uMorceau);
    if (!pszSortie) return nullptr;
    std::memcpy(pszSortie, pszAncien, uAncien);
    // uMorceau + 1 also copies the piece's terminator.
    std::memcpy(pszSortie + uAncien, pszMorceau, uMorceau + 1);
    return pszSortie;
}

char *pszRtfAjoute(const char *pszAncienRtf, const char *pszAncienTexte, const char *pszMorceau) {
    // The piece goes before the document's closing brace; whatever follows
    // that brace (a line end some programs add) is dropped.
    const char *pszFermante = pszAncienRtf ? std::strrchr(pszAncienRtf, '}') : nullptr;
    // Without a closing brace the old Rich Text is dropped and a fresh document is made from the
    // old plain text and the piece.
    if (!pszFermante) {
        char *pszTexte = pszTexteAjoute(pszAncienTexte, pszMorceau);
        char *pszDocument = pszTexte ? pszRtf(pszTexte, 1) : nullptr;
        std::free(pszTexte);
        return pszDocument;
    }
    // uDebut counts the bytes before the last brace; that brace is written again after the piece.
    size_t uDebut = static_cast<size_t>(pszFermante - pszAncienRtf);
    size_t uMorceau = uEcritRtf(pszMorceau, 0, nullptr);
    // Room for the kept part, the piece and the brace; pszAlloue adds the terminator's byte.
    char *pszSortie = pszAlloue(uDebut + uMorceau + 1);
    if (!pszSortie) return nullptr;
    std::memcpy(pszSortie, pszAncienRtf, uDebut);
    // Written without a header, the piece ends with its own terminator, which the brace then
    // overwrites.
    uEcritRtf(pszMorceau, 0, pszSortie + uDebut);
    pszSortie[uDebut + uMorceau] = '}';
    pszSortie[uDebut + uMorceau + 1] = '\0';
    return pszSortie;
}
