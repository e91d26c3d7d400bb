/*
 * Reads a typed passage reference such as "Jean 3:16" against a loaded cLaBible and turns it into
 * list rows. CleNomLivre reduces any book name to a comparison key. LitReference splits the text
 * into name, chapter and verse, and resolves the name by an exact key over the Bible's own book
 * names and aAbreviationsLivres, then by a unique key prefix. It then checks that the chapter and
 * verse exist, filling sReferenceTapee as it goes. MessageReference turns the eLectureReference
 * result and that structure into a message; keys are recomputed on every lookup and no state is
 * kept.
 */
#include "bible/referencetapee.h"

#include <cstdio>
#include <cstring>

#include "bible/labible.h"
#include "bible/listesconsultation.h"
#include "foundation/tablescaracteres.h"
#include "settings/formatlibelle.h"

// Usual names and abbreviations by book number. Only their keys matter, since both lookups reduce
// each entry with CleNomLivre, so the spacing and case of an entry are free; "1 S" and "2 S" stay
// apart through their ordinal digit.
const sAbreviationLivre aAbreviationsLivres[] = {
    {"Gn", 0}, {"Gen", 0}, {"Ge", 0}, {"Genèse", 0}, {"Genesis", 0},
    {"Ex", 1}, {"Exo", 1}, {"Exod", 1}, {"Exode", 1}, {"Exodus", 1},
    {"Lv", 2}, {"Lé", 2}, {"Lev", 2}, {"Lévitique", 2}, {"Leviticus", 2},
    {"Nb", 3}, {"Nm", 3}, {"Nu", 3}, {"Num", 3}, {"Nombres", 3}, {"Numbers", 3},
    {"Dt", 4}, {"Deut", 4}, {"Deutéronome", 4}, {"Deuteronomy", 4},
    {"Jos", 5}, {"Josh", 5}, {"Josué", 5}, {"Joshua", 5},
    {"Jg", 6}, {"Jug", 6}, {"Jdg", 6}, {"Judg", 6}, {"Juges", 6}, {"Judges", 6},
    {"Rt", 7}, {"Ru", 7}, {"Ruth", 7},
    {"1 S", 8}, {"1 Sa", 8}, {"1 Sam", 8}, {"1 Sm", 8}, {"1 Samuel", 8},
    {"2 S", 9}, {"2 Sa", 9}, {"2 Sam", 9}, {"2 Sm", 9}, {"2 Samuel", 9},
    {"1 R", 10}, {"1 Rs", 10}, {"1 Rois", 10}, {"1 Ki", 10}, {"1 Kgs", 10}, {"1 Kings", 10},
    {"2 R", 11}, {"2 Rs", 11}, {"2 Rois", 11}, {"2 Ki", 11}, {"2 Kgs", 11}, {"2 Kings", 11},
    {"1 Ch", 12}, {"1 Chr", 12}, {"1 Chron", 12}, {"1 Chroniques", 12}, {"1 Chronicles", 12},
    {"2 Ch", 13}, {"2 Chr", 13}, {"2 Chron", 13}, {"2 Chroniques", 13}, {"2 Chronicles", 13},
    {"Esd", 14}, {"Ezr", 14}, {"Esdras", 14}, {"Ezra", 14},
    {"Né", 15}, {"Néh", 15}, {"Néhémie", 15}, {"Nehemiah", 15},
    {"Est", 16}, {"Esth", 16}, {"Esther", 16},
    {"Jb", 17}, {"Job", 17},
    {"Ps", 18}, {"Psa", 18}, {"Pss", 18}, {"Psaume", 18}, {"Psaumes", 18}, {"Psalm", 18}, {"Psalms", 18},
    {"Pr", 19}, {"Pro", 19}, {"Prov", 19}, {"Proverbes", 19}, {"Proverbs", 19},
    {"Ec", 20}, {"Ecc", 20}, {"Eccl", 20}, {"Qo", 20}, {"Qohélet", 20}, {"Ecclésiaste", 20}, {"Ecclesiastes", 20},
    {"Ct", 21}, {"Ca", 21}, {"Cant", 21}, {"Cantique", 21}, {"Cantique des cantiques", 21}, {"Sg", 21},
    {"Song", 21}, {"Song of Solomon", 21}, {"Song of Songs", 21},
    {"És", 22}, {"Esa", 22}, {"Is", 22}, {"Isa", 22}, {"Ésaïe", 22}, {"Isaïe", 22}, {"Isaiah", 22},
    {"Jr", 23}, {"Jér", 23}, {"Jérémie", 23}, {"Jeremiah", 23},
    {"Lm", 24}, {"La", 24}, {"Lam", 24}, {"Lamentations", 24},
    {"Éz", 25}, {"Ézé", 25}, {"Ezek", 25}, {"Ézéchiel", 25}, {"Ézékiel", 25}, {"Ezekiel", 25},
    {"Dn", 26}, {"Da", 26}, {"Dan", 26}, {"Daniel", 26},
    {"Os", 27}, {"Hos", 27}, {"Osée", 27}, {"Hosea", 27},
    {"Jl", 28}, {"Joël", 28},
    {"Am", 29}, {"Amos", 29},
    {"Ab", 30}, {"Abd", 30}, {"Ob", 30}, {"Obad", 30}, {"Abdias", 30}, {"Obadiah", 30},
    {"Jon", 31}, {"Jnh", 31}, {"Jonas", 31}, {"Jonah", 31},
    {"Mi", 32}, {"Mic", 32}, {"Michée", 32}, {"Micah", 32},
    {"Na", 33}, {"Nah", 33}, {"Nahum", 33},
    {"Ha", 34}, {"Hab", 34}, {"Habacuc", 34}, {"Habakkuk", 34},
    {"Sph", 35}, {"Soph", 35}, {"Zep", 35}, {"Zeph", 35}, {"Sophonie", 35}, {"Zephaniah", 35},
    {"Ag", 36}, {"Agg", 36}, {"Hag", 36}, {"Aggée", 36}, {"Haggai", 36},
    {"Za", 37}, {"Zac", 37}, {"Zach", 37}, {"Zec", 37}, {"Zech", 37}, {"Zacharie", 37}, {"Zechariah", 37},
    {"Ml", 38}, {"Mal", 38}, {"Malachie", 38}, {"Malachi", 38},
    {"Mt", 39}, {"Mat", 39}, {"Matt", 39}, {"Matthieu", 39}, {"Matthew", 39},
    {"Mc", 40}, {"Mr", 40}, {"Mk", 40}, {"Mrk", 40}, {"Marc", 40}, {"Mark", 40},
    {"Lc", 41}, {"Lu", 41}, {"Lk", 41}, {"Luk", 41}, {"Luc", 41}, {"Luke", 41},
    {"Jn", 42}, {"Jhn", 42}, {"Jean", 42}, {"John", 42},
    {"Ac", 43}, {"Act", 43}, {"Actes", 43}, {"Acts", 43},
    {"Rm", 44}, {"Ro", 44}, {"Rom", 44}, {"Romains", 44}, {"Romans", 44},
    {"1 Co", 45}, {"1 Cor", 45}, {"1 Corinthiens", 45}, {"1 Corinthians", 45},
    {"2 Co", 46}, {"2 Cor", 46}, {"2 Corinthiens", 46}, {"2 Corinthians", 46},
    {"Ga", 47}, {"Gal", 47}, {"Galates", 47}, {"Galatians", 47},
    {"Ép", 48}, {"Éph", 48}, {"Éphésiens", 48}, {"Ephesians", 48},
    {"Ph", 49}, {"Phil", 49}, {"Php", 49}, {"Philippiens", 49}, {"Philippians", 49},
    {"Col", 50}, {"Colossiens", 50}, {"Colossians", 50},
    {"1 Th", 51}, {"1 Thes", 51}, {"1 Thess", 51}, {"1 Thessaloniciens", 51}, {"1 Thessalonians", 51},
    {"2 Th", 52}, {"2 Thes", 52}, {"2 Thess", 52}, {"2 Thessaloniciens", 52}, {"2 Thessalonians", 52},
    {"1 Tm", 53}, {"1 Ti", 53}, {"1 Tim", 53}, {"1 Timothée", 53}, {"1 Timothy", 53},
    {"2 Tm", 54}, {"2 Ti", 54}, {"2 Tim", 54}, {"2 Timothée", 54}, {"2 Timothy", 54},
    {"Tt", 55}, {"Tit", 55}, {"Tite", 55}, {"Titus", 55},
    {"Phm", 56}, {"Phlm", 56}, {"Philém", 56}, {"Philémon", 56}, {"Philemon", 56},
    {"Hé", 57}, {"Héb", 57}, {"Hébreux", 57}, {"Hebrews", 57},
    {"Jc", 58}, {"Jq", 58}, {"Jas", 58}, {"Jacques", 58}, {"James", 58},
    {"1 P", 59}, {"1 Pi", 59}, {"1 Pe", 59}, {"1 Pet", 59}, {"1 Pierre", 59}, {"1 Peter", 59},
    {"2 P", 60}, {"2 Pi", 60}, {"2 Pe", 60}, {"2 Pet", 60}, {"2 Pierre", 60}, {"2 Peter", 60},
    {"1 Jn", 61}, {"1 Jean", 61}, {"1 John", 61},
    {"2 Jn", 62}, {"2 Jean", 62}, {"2 John", 62},
    {"3 Jn", 63}, {"3 Jean", 63}, {"3 John", 63},
    {"Jd", 64}, {"Jud", 64}, {"Jude", 64},
    {"Ap", 65}, {"Apoc", 65}, {"Re", 65}, {"Rev", 65}, {"Rv", 65}, {"Apocalypse", 65}, {"Revelation", 65},
};
const size_t uNombreAbreviationsLivres = sizeof aAbreviationsLivres / sizeof aAbreviationsLivres[0];

namespace {

// Keys hold 47 bytes and a NUL; longer keys are cut, and both sides of a comparison are cut alike.
enum : size_t { TAILLE_CLE = 48 };

// The code compares folded bytes with the upper-case letters 'I' and 'V'.
unsigned char ucPlie(char c) { return aucPliageCasseAccents[static_cast<unsigned char>(c)]; }
bool bLettre(char c) { return aiLettre[static_cast<unsigned char>(c)] != 0; }
bool bChiffre(char c) { return c >= '0' && c <= '9'; }
bool bBlanc(char c) { return c == ' ' || c == '\t' || static_cast<unsigned char>(c) == 0xA0; }

// Length of a leading ordinal ("1", "2", "3", or "i", "ii", "iii" followed by
// something other than a letter) and its digit in *pcChiffre; 0 when none.
size_t uOrdinal(const char *p, char *pcChiffre) {
    // A lone digit from 1 to 3 counts: "2 Rois" and "2Rois" give 1, but "12" gives 0 because it is
    // a number, not an ordinal.
    if (p[0] >= '1' && p[0] <= '3' && !bChiffre(p[1])) {
        *pcChiffre = p[0];
        return 1;
    }
    // Otherwise it takes up to three folded I's not followed by a letter: "II Rois" gives 2 with
    // digit '2', while "Isaïe" gives 0 because a letter follows.
    size_t n = 0;
    while (n < 3 && ucPlie(p[n]) == 'I') n++;
    if (n == 0 || bLettre(p[n])) return 0;
    *pcChiffre = static_cast<char>('0' + n);
    return n;
}

// Appends a byte to a key, keeping room for its end.
void Ajoute(char *pszCle, size_t &uLongueur, size_t uTaille, char c) {
    // Once the buffer is full, later bytes are dropped, so a key is cut short instead of
    // overflowing.
    if (uLongueur + 1 < uTaille) pszCle[uLongueur++] = c;
}

// The book whose name or usual name has exactly this key; -1 when none, -2
// when two books have it.
int32_t iLivreExact(const char *pszCle, cLaBible &bible) {
    // Recomputes the key of each of the Bible's own book names, then of each table entry, on every
    // call; the same book matched twice stays one match, while a second, different book turns the
    // result into -2.
    int32_t iTrouve = -1;
    char szCle[TAILLE_CLE];
    auto Compare = [&](const char *pszNom, int32_t iLivre) {
        CleNomLivre(pszNom, szCle, sizeof szCle);
        if (std::strcmp(szCle, pszCle) != 0) return;
        iTrouve = iTrouve == -1 || iTrouve == iLivre ? iLivre : -2;
    };
    for (int32_t i = 0; i < NOMBRE_LIVRES; i++) Compare(bible.aszNomsLivres[i], i);
    for (size_t i = 0; i < uNombreAbreviationsLivres; i++)
        Compare(aAbreviationsLivres[i].pszNom, aAbreviationsLivres[i].iLivre);
    return iTrouve;
}

// The books with a name or usual name that begins with the key, at most two
// of them in aiCandidats; returns how many books there are.
int32_t iLivresCommencantPar(const char *pszCle, cLaBible &bible, int32_t aiCandidats[2]) {
    // Flags books rather than names, so a book reached through several names counts once. The
    // count covers all flagged books, but only the first two, in book order, go to aiCandidats for
    // the ambiguity message. With the table alone, "Jo" begins entries of books 5, 17 and 31.
    bool abTrouve[NOMBRE_LIVRES] = {};
    const size_t uLongueur = std::strlen(pszCle);
    char szCle[TAILLE_CLE];
    auto Compare = [&](const char *pszNom, int32_t iLivre) {
        CleNomLivre(pszNom, szCle, sizeof szCle);
        if (std::strncmp(szCle, pszCle, uLongueur) == 0) abTrouve[iLivre] = true;
    };
    for (int32_t i = 0; i < NOMBRE_LIVRES; i++) Compare(bible.aszNomsLivres[i], i);
    for (size_t i = 0; i < uNombreAbreviationsLivres; i++)
        Compare(aAbreviationsLivres[i].pszNom, aAbreviationsLivres[i].iLivre);
    int32_t iNombre = 0;
    for (int32_t i = 0; i < NOMBRE_LIVRES; i++)
        if (abTrouve[i]) {
            if (iNombre < 2) aiCandidats[iNombre] = i;
            iNombre++;
        }
    return iNombre;
}

// A number of at most four digits; -1 when p holds no digit.
int32_t iNombreLu(const char *&p) {
    if (!bChiffre(*p)) return -1;
    int32_t iValeur = 0;
    // Past 10000 the value stops growing, though the remaining digits are still consumed: "123456"
    // reads as 12345, so no value can overflow.
    for (; bChiffre(*p); p++) iValeur = iValeur < 10000 ? iValeur * 10 + (*p - '0') : iValeur;
    return iValeur;
}

void SauteBlancs(const char *&p) {
    while (bBlanc(*p)) p++;
}

}  // namespace

void CleNomLivre(const char *pszNom, char *pszCle, size_t uTaille) {
    size_t n = 0;
    const char *p = pszNom ? pszNom : "";
    SauteBlancs(p);
    char cChiffre = 0;
    // A leading ordinal becomes its digit, so "II Rois", "2 Rois" and "2Rois" share one key.
    if (const size_t uOrd = uOrdinal(p, &cChiffre)) {
        Ajoute(pszCle, n, uTaille, cChiffre);
        p += uOrd;
    }
    // Only letters are kept, folded: blanks, dots, hyphens, apostrophes and any later digits all
    // vanish.
    for (; *p; p++)
        if (bLettre(*p)) Ajoute(pszCle, n, uTaille, static_cast<char>(ucPlie(*p)));
    // A zero size writes nothing; a null name gives an empty key.
    if (uTaille) pszCle[n] = '\0';
}

eLectureReference LitReference(const char *pszTexte, cLaBible &bible, sReferenceTapee *pReference) {
    sReferenceTapee &r = *pReference;
    // Every field starts at -1, so each early return leaves only what was found before it;
    // MessageReference reads iLivre and the numbers set up to that point.
    r = sReferenceTapee{-1, -1, -1, -1, -1, {-1, -1}};
    const char *p = pszTexte ? pszTexte : "";
    SauteBlancs(p);
    if (!*p) return REFERENCE_VIDE;

    // The book's name: an ordinal, then letters with blanks, dots, hyphens or
    // apostrophes between them, up to the first digit.
    char szNom[TAILLE_CLE * 2];
    size_t n = 0;
    char cChiffre = 0;
    // An ordinal is stored as its digit and a blank, so "II Rois 4" and "2 Rois 4" hand the same
    // name to CleNomLivre.
    if (const size_t uOrd = uOrdinal(p, &cChiffre)) {
        Ajoute(szNom, n, sizeof szNom, cChiffre);
        Ajoute(szNom, n, sizeof szNom, ' ');
        p += uOrd;
    }
    bool bLettres = false;
    // The name runs up to the first digit; any byte that is not a letter, blank, dot, hyphen or
    // apostrophe makes the text unreadable, as in "Jean: 3".
    for (; *p && !bChiffre(*p); p++) {
        if (bLettre(*p)) bLettres = true;
        else if (!bBlanc(*p) && *p != '.' && *p != '-' && *p != '\'') return REFERENCE_ILLISIBLE;
        Ajoute(szNom, n, sizeof szNom, *p);
    }
    szNom[n] = '\0';
    // A name with no letter at all, such as "12", "- 3" or "II 3", is refused.
    if (!bLettres) return REFERENCE_ILLISIBLE;

    // Then the chapter and the verse; a separator typed last waits for the verse.
    const int32_t iPremier = iNombreLu(p);
    int32_t iSecond = -1;
    if (iPremier >= 0) {
        SauteBlancs(p);
        // At most one separator may stand between the numbers, with blanks allowed around it: ':',
        // '.', ',' or a folded 'V' as in "Jn 3 v 16"; "Jean 3:" keeps the chapter and no verse.
        if (*p == ':' || *p == '.' || *p == ',' || ucPlie(*p) == 'V') p++;
        SauteBlancs(p);
        iSecond = iNombreLu(p);
        SauteBlancs(p);
    }
    // Anything left over, such as a range in "Jean 3:16-18" or a third number, makes the whole
    // text unreadable.
    if (*p) return REFERENCE_ILLISIBLE;

    char szCle[TAILLE_CLE];
    CleNomLivre(szNom, szCle, sizeof szCle);
    int32_t iLivre = iLivreExact(szCle, bible);
    // An exact key wins. When two books share it (-2), the prefix search finds both and reports
    // the ambiguity. Without an exact key, a single book whose key begins with the typed key is
    // taken as if typed in full.
    if (iLivre < 0) {
        const int32_t iNombre = iLivresCommencantPar(szCle, bible, r.aiCandidats);
        if (iNombre == 0) return REFERENCE_LIVRE_INCONNU;
        if (iNombre > 1) return REFERENCE_LIVRE_AMBIGU;
        iLivre = r.aiCandidats[0];
    }
    r.iLivre = iLivre;
    // The book is known but has no lines in this Bible; iLivre is already set, so the message can
    // name it.
    if (bible.aiVersetsLivre[iLivre] <= 0) return REFERENCE_LIVRE_ABSENT;

    // A book of one chapter (or none) takes a lone number above 1 as a verse:
    // "Jude 3".
    const int32_t iChapitres = bible.ausChapitresLivre[iLivre];
    int32_t iChapitre = iPremier, iVerset = iSecond;
    // For a one-chapter book, "Jude 3" becomes chapter 1 verse 3, "Jude 1" stays chapter 1, and
    // "Jude 1:3" is kept as typed; in a book without chapters, any lone number is a verse of
    // chapter 0.
    if (iSecond < 0 && iPremier >= 0 && (iChapitres == 0 || (iChapitres == 1 && iPremier > 1))) {
        iChapitre = iChapitres == 0 ? 0 : 1;
        iVerset = iPremier;
    }
    r.iNumeroChapitre = iChapitre;
    r.iNumeroVerset = iVerset;
    if (iChapitre < 0) return REFERENCE_LUE;
    // Chapters run from 1 to the book's count, or are exactly 0 in a book without chapters; in a
    // book of 50 chapters, "51" is refused.
    if (iChapitres == 0 ? iChapitre != 0 : (iChapitre < 1 || iChapitre > iChapitres))
        return REFERENCE_CHAPITRE_ABSENT;
    const int32_t iLigneChapitre = iChapitres == 0 ? 0 : iChapitre - 1;
    // A book without chapters has no chapter line: its verses come at once.
    r.iChapitre = iChapitres == 0 ? -1 : iLigneChapitre;
    if (iVerset < 0) return REFERENCE_LUE;
    // iVerset ends up as the row in the chapter's verse list, not the verse number: when the list
    // is 0, 1, 2… with a title first, verse 1 is row 1, and a typed verse 0 finds the title.
    uint16_t ausVersets[NOMBRE_VERSETS_CHAPITRE_MAX];
    const int32_t iVersets = iVersetsChapitre(bible, static_cast<int16_t>(iLivre), static_cast<int16_t>(iLigneChapitre),
                                              ausVersets, NOMBRE_VERSETS_CHAPITRE_MAX);
    for (int32_t i = 0; i < iVersets; i++)
        if (ausVersets[i] == iVerset) {
            r.iVerset = i;
            return REFERENCE_LUE;
        }
    return REFERENCE_VERSET_ABSENT;
}

void MessageReference(eLectureReference lecture, const sReferenceTapee &r, cLaBible &bible, char *pszTexte,
                      size_t uTaille) {
    // A zero size writes nothing; otherwise the text starts empty, and results with no case below,
    // such as REFERENCE_LUE and REFERENCE_VIDE, leave it so.
    if (!uTaille) return;
    pszTexte[0] = '\0';
    // When the book was never found, iLivre is -1 and the name formats as empty.
    const char *pszLivre = r.iLivre >= 0 && r.iLivre < NOMBRE_LIVRES ? bible.aszNomsLivres[r.iLivre] : "";
    switch (lecture) {
    case REFERENCE_ILLISIBLE:
        iFormateLibelle(pszTexte, uTaille, 5760, "Écrire un livre, puis un chapitre et un verset : Jean 3:16");
        break;
    case REFERENCE_LIVRE_INCONNU: iFormateLibelle(pszTexte, uTaille, 5761, "Aucun livre de ce nom"); break;
    case REFERENCE_LIVRE_AMBIGU:
        // Uses the two candidates LitReference stored, which only an ambiguous result fills.
        iFormateLibelle(pszTexte, uTaille, 5762, "%s ou %s ?", bible.aszNomsLivres[r.aiCandidats[0]],
                        bible.aszNomsLivres[r.aiCandidats[1]]);
        break;
    case REFERENCE_LIVRE_ABSENT:
        iFormateLibelle(pszTexte, uTaille, 5763, "%s n'est pas dans cette Bible", pszLivre);
        break;
    case REFERENCE_CHAPITRE_ABSENT:
        // The numbers shown are those typed, after the one-chapter remap, not list rows.
        iFormateLibelle(pszTexte, uTaille, 5764, "%s n'a pas de chapitre %d", pszLivre, r.iNumeroChapitre);
        break;
    case REFERENCE_VERSET_ABSENT:
        iFormateLibelle(pszTexte, uTaille, 5765, "%s %d n'a pas de verset %d", pszLivre, r.iNumeroChapitre,
                        r.iNumeroVerset);
        break;
    default: break;
    }
}
