/*
 * Resolves book names found in source texts to book numbers 0 to 65, and gives each book's default
 * name in four languages. Every name goes through sCle, which folds case, two-byte accented
 * letters, separators and a leading Roman ordinal. A single sIndexNoms, built on the first call of
 * iLivreNomme, holds those keys: one map of exact keys for codes, abbreviations and names, and one
 * of full names alone for prefix matching. iLangueLivres picks the row of aapszNoms that
 * pszNomLivre reads, and bLivreHorsCanon recognizes books outside the 66 with its own simpler
 * normalization.
 */
#include "bible/nomslivres.h"

#include <cctype>
#include <map>

#include "bible/livresbible.h"

namespace {

// UTF-8 literals are written with escapes: string literals compile to Windows-1252.
const char *const aapszNoms[NOMBRE_LANGUES_LIVRES][66] = {
    {"Gen\xC3\xA8se", "Exode", "L\xC3\xA9vitique", "Nombres", "Deut\xC3\xA9ronome", "Josu\xC3\xA9", "Juges", "Ruth",
     "1 Samuel", "2 Samuel", "1 Rois", "2 Rois", "1 Chroniques", "2 Chroniques", "Esdras", "N\xC3\xA9h\xC3\xA9mie",
     "Esther", "Job", "Psaumes", "Proverbes", "Eccl\xC3\xA9siaste", "Cantique des cantiques", "\xC3\x89sa\xC3\xAF" "e",
     "J\xC3\xA9r\xC3\xA9mie", "Lamentations", "\xC3\x89z\xC3\xA9" "chiel", "Daniel", "Os\xC3\xA9" "e",
     "Jo\xC3\xABl", "Amos", "Abdias", "Jonas", "Mich\xC3\xA9" "e", "Nahum", "Habacuc", "Sophonie", "Agg\xC3\xA9" "e",
     "Zacharie", "Malachie", "Matthieu", "Marc", "Luc", "Jean", "Actes", "Romains", "1 Corinthiens",
     "2 Corinthiens", "Galates", "\xC3\x89ph\xC3\xA9siens", "Philippiens", "Colossiens", "1 Thessaloniciens",
     "2 Thessaloniciens", "1 Timoth\xC3\xA9" "e", "2 Timoth\xC3\xA9" "e", "Tite", "Phil\xC3\xA9mon", "H\xC3\xA9" "breux",
     "Jacques", "1 Pierre", "2 Pierre", "1 Jean", "2 Jean", "3 Jean", "Jude", "Apocalypse"},
    {"Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth", "1 Samuel",
     "2 Samuel", "1 Kings", "2 Kings", "1 Chronicles", "2 Chronicles", "Ezra", "Nehemiah", "Esther", "Job",
     "Psalms", "Proverbs", "Ecclesiastes", "Song of Solomon", "Isaiah", "Jeremiah", "Lamentations", "Ezekiel",
     "Daniel", "Hosea", "Joel", "Amos", "Obadiah", "Jonah", "Micah", "Nahum", "Habakkuk", "Zephaniah", "Haggai",
     "Zechariah", "Malachi", "Matthew", "Mark", "Luke", "John", "Acts", "Romans", "1 Corinthians",
     "2 Corinthians", "Galatians", "Ephesians", "Philippians", "Colossians", "1 Thessalonians",
     "2 Thessalonians", "1 Timothy", "2 Timothy", "Titus", "Philemon", "Hebrews", "James", "1 Peter", "2 Peter",
     "1 John", "2 John", "3 John", "Jude", "Revelation"},
    {"G\xC3\xA9nesis", "\xC3\x89xodo", "Lev\xC3\xADtico", "N\xC3\xBAmeros", "Deuteronomio", "Josu\xC3\xA9",
     "Jueces", "Rut", "1 Samuel", "2 Samuel", "1 Reyes", "2 Reyes", "1 Cr\xC3\xB3nicas", "2 Cr\xC3\xB3nicas",
     "Esdras", "Nehem\xC3\xAD" "as", "Ester", "Job", "Salmos", "Proverbios", "Eclesiast\xC3\xA9s", "Cantares",
     "Isa\xC3\xAD" "as", "Jerem\xC3\xAD" "as", "Lamentaciones", "Ezequiel", "Daniel", "Oseas", "Joel", "Am\xC3\xB3s",
     "Abd\xC3\xAD" "as", "Jon\xC3\xA1s", "Miqueas", "Nah\xC3\xBAm", "Habacuc", "Sofon\xC3\xAD" "as", "Hageo",
     "Zacar\xC3\xAD" "as", "Malaqu\xC3\xAD" "as", "Mateo", "Marcos", "Lucas", "Juan", "Hechos", "Romanos",
     "1 Corintios", "2 Corintios", "G\xC3\xA1latas", "Efesios", "Filipenses", "Colosenses", "1 Tesalonicenses",
     "2 Tesalonicenses", "1 Timoteo", "2 Timoteo", "Tito", "Filem\xC3\xB3n", "Hebreos", "Santiago", "1 Pedro",
     "2 Pedro", "1 Juan", "2 Juan", "3 Juan", "Judas", "Apocalipsis"},
    {"1. Mose", "2. Mose", "3. Mose", "4. Mose", "5. Mose", "Josua", "Richter", "Rut", "1. Samuel", "2. Samuel",
     "1. K\xC3\xB6nige", "2. K\xC3\xB6nige", "1. Chronik", "2. Chronik", "Esra", "Nehemia", "Ester", "Hiob",
     "Psalmen", "Spr\xC3\xBC" "che", "Prediger", "Hoheslied", "Jesaja", "Jeremia", "Klagelieder", "Hesekiel",
     "Daniel", "Hosea", "Joel", "Amos", "Obadja", "Jona", "Micha", "Nahum", "Habakuk", "Zefanja", "Haggai",
     "Sacharja", "Maleachi", "Matth\xC3\xA4us", "Markus", "Lukas", "Johannes", "Apostelgeschichte",
     "R\xC3\xB6mer", "1. Korinther", "2. Korinther", "Galater", "Epheser", "Philipper", "Kolosser",
     "1. Thessalonicher", "2. Thessalonicher", "1. Timotheus", "2. Timotheus", "Titus", "Philemon",
     "Hebr\xC3\xA4" "er", "Jakobus", "1. Petrus", "2. Petrus", "1. Johannes", "2. Johannes", "3. Johannes",
     "Judas", "Offenbarung"},
};

// Together with the USFM codes, these are the first keys sIndexNoms files, so they win over any
// abbreviation or name that reduces to the same key.
const char *const apszCodesOSIS[66] = {
    "Gen", "Exod", "Lev", "Num", "Deut", "Josh", "Judg", "Ruth", "1Sam", "2Sam", "1Kgs", "2Kgs", "1Chr", "2Chr",
    "Ezra", "Neh", "Esth", "Job", "Ps", "Prov", "Eccl", "Song", "Isa", "Jer", "Lam", "Ezek", "Dan", "Hos",
    "Joel", "Amos", "Obad", "Jonah", "Mic", "Nah", "Hab", "Zeph", "Hag", "Zech", "Mal", "Matt", "Mark", "Luke",
    "John", "Acts", "Rom", "1Cor", "2Cor", "Gal", "Eph", "Phil", "Col", "1Thess", "2Thess", "1Tim", "2Tim",
    "Titus", "Phlm", "Heb", "Jas", "1Pet", "2Pet", "1John", "2John", "3John", "Jude", "Rev",
};

// Usual abbreviations and other names (book, name), beside the codes and the
// default names; a name already known keeps its first book.
const std::pair<int, const char *> aAutresNoms[] = {
    {0, "Gn"},   {1, "Ex"},    {1, "Exo"},  {2, "Lv"},    {3, "Nb"},   {3, "Nm"},   {4, "Dt"},   {5, "Jos"},
    {6, "Jg"},   {6, "Jdg"},   {7, "Rt"},   {8, "1 S"},   {9, "2 S"},  {10, "1 R"}, {11, "2 R"}, {10, "1 Kin"},
    {11, "2 Kin"}, {12, "1 Ch"}, {13, "2 Ch"}, {14, "Esd"}, {15, "Ne"}, {16, "Est"}, {17, "Jb"}, {18, "Psa"},
    {18, "Psalm"}, {18, "Psaume"}, {18, "Sal"}, {19, "Pr"}, {19, "Prv"}, {20, "Ec"}, {20, "Qoh"},
    {20, "Qoheleth"}, {21, "Ct"}, {21, "Song of Songs"}, {21, "Canticles"}, {21, "Cantique"}, {22, "Es"},
    {22, "Is"}, {22, "Isaie"}, {23, "Jr"}, {24, "Lm"}, {25, "Ez"}, {25, "Ezk"}, {26, "Dn"}, {27, "Os"},
    {28, "Jl"}, {29, "Am"}, {30, "Ab"}, {30, "Ob"}, {31, "Jon"}, {31, "Jnh"}, {32, "Mi"}, {33, "Na"},
    {34, "Ha"}, {35, "So"}, {35, "Zep"}, {36, "Ag"}, {36, "Hg"}, {37, "Za"}, {37, "Zc"}, {37, "Zec"},
    {38, "Ml"}, {39, "Mt"}, {40, "Mc"}, {40, "Mk"}, {40, "Mr"}, {41, "Lc"}, {41, "Lk"}, {42, "Jn"},
    {42, "Jhn"}, {43, "Ac"}, {43, "Act"}, {43, "Actes des apotres"}, {43, "Acts of the Apostles"}, {44, "Rm"},
    {44, "Ro"}, {45, "1 Co"}, {46, "2 Co"}, {47, "Ga"}, {48, "Ep"}, {49, "Ph"}, {49, "Php"}, {50, "Cl"},
    {51, "1 Th"}, {52, "2 Th"}, {53, "1 Tm"}, {54, "2 Tm"}, {55, "Tt"}, {55, "Tite"}, {56, "Phm"},
    {56, "Philem"}, {57, "He"}, {58, "Jc"}, {58, "Jm"}, {59, "1 P"}, {59, "1 Pt"}, {60, "2 P"}, {60, "2 Pt"},
    {61, "1 Jn"}, {62, "2 Jn"}, {63, "3 Jn"}, {65, "Ap"}, {65, "Rv"}, {65, "Re"},
    {65, "Revelation of John"}, {65, "Revelations"},
};

// A name reduced for comparison: ASCII lower case, accents of Latin-1 letters
// dropped, spaces, dots and underscores removed, leading "I"/"II"/"III" made digits.
std::string sCle(const std::string &sNom) {
    std::string s;
    for (size_t i = 0; i < sNom.size(); i++) {
        unsigned char c = static_cast<unsigned char>(sNom[i]);
        if (c == 0xC3 && i + 1 < sNom.size()) {
            // U+00C0 to U+00FF: the base letter.
            static const char szBases[] = "aaaaaaaceeeeiiiidnooooo/ouuuuyts";
            unsigned char cSuite = static_cast<unsigned char>(sNom[++i]);
            // The low five bits of the second byte index szBases, folding 0xA0–0xBF onto 0x80–0x9F
            // so that a capital and its small letter share one base; a second byte outside
            // 0x80–0xBF is dropped along with the lead byte.
            if (cSuite >= 0x80 && cSuite <= 0xBF) s += szBases[(cSuite - 0x80) & 0x1F];
            continue;
        }
        // Separators vanish entirely, so "1 Samuel", "1.Samuel" and "1Samuel" all share the key
        // "1samuel".
        if (c == ' ' || c == '.' || c == '_' || c == '\t') continue;
        // Every other byte is kept after std::tolower, digits and bytes of other UTF-8 sequences
        // included.
        s += static_cast<char>(std::tolower(c));
    }
    for (const auto &romain : {std::make_pair("iii", '3'), std::make_pair("ii", '2'), std::make_pair("i", '1')}) {
        std::string sPrefixe = romain.first;
        size_t n = sPrefixe.size();
        // Only before a separated name ("II Kings", "I. Samuel"), never "Isaiah".
        if (sNom.size() > n && std::tolower(static_cast<unsigned char>(sNom[0])) == 'i' && s.compare(0, n, sPrefixe) == 0 &&
            (sNom[n] == ' ' || sNom[n] == '.') && std::tolower(static_cast<unsigned char>(sNom[n - 1])) == 'i')
            return romain.second + s.substr(n);
    }
    return s;
}

// The lookup tables of iLivreNomme, keyed by sCle. aExacts receives the codes first, then
// aAutresNoms, then the names of the four languages in order. std::map::emplace keeps the first
// book filed for a key, so a French name beats the same key in a later language. aNomsComplets
// holds only the languages' names.
struct sIndexNoms {
    std::map<std::string, int> aExacts;
    std::map<std::string, int> aNomsComplets;  // for the starts of names; -2 when two books share one
    sIndexNoms() {
        for (int i = 0; i < 66; i++) {
            aExacts.emplace(sCle(apszCodesOSIS[i]), i);
            aExacts.emplace(sCle(pszCodeLivre(i)), i);
        }
        for (const auto &autre : aAutresNoms) aExacts.emplace(sCle(autre.second), autre.first);
        for (int iLangue = 0; iLangue < NOMBRE_LANGUES_LIVRES; iLangue++)
            for (int i = 0; i < 66; i++) {
                std::string s = sCle(aapszNoms[iLangue][i]);
                aExacts.emplace(s, i);
                // The same key filed again for the same book, as with one name shared by several
                // languages, keeps its number. A key reached by two different books becomes -2,
                // and any prefix that reaches it is refused.
                auto it = aNomsComplets.emplace(s, i).first;
                if (it->second != i) it->second = -2;
            }
    }
};

}  // namespace

int iLangueLivres(const std::string &sLangue) {
    std::string s;
    // Keeps bytes up to the first ASCII character that is not a letter, passing each through
    // std::tolower; bytes from 0x80 up never stop it. So "en-US" gives "en", "English (KJV)" gives
    // "english", and an empty text gives -1.
    for (char c : sLangue) {
        if (!std::isalpha(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80) break;
        s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static const std::pair<const char *, int> aLangues[] = {
        {"fr", 0}, {"fra", 0}, {"fre", 0}, {"fran\xC3\xA7" "ais", 0}, {"francais", 0}, {"french", 0},
        {"en", 1}, {"eng", 1}, {"english", 1}, {"anglais", 1},
        {"es", 2}, {"spa", 2}, {"espa\xC3\xB1ol", 2}, {"espanol", 2}, {"spanish", 2}, {"castellano", 2},
        {"de", 3}, {"deu", 3}, {"ger", 3}, {"deutsch", 3}, {"german", 3}, {"allemand", 3},
    };
    // The whole kept run must match an entry: "en_GB" stops at the underscore and gives 1, while
    // "Englisch" matches nothing and gives -1.
    for (const auto &langue : aLangues)
        if (s == langue.first) return langue.second;
    return -1;
}

// Both ranges are checked, so a book or language out of range gives "" instead of reading past the
// table.
const char *pszNomLivre(int iLivre, int iLangue) {
    if (iLivre < 0 || iLivre > 65 || iLangue < 0 || iLangue >= NOMBRE_LANGUES_LIVRES) return "";
    return aapszNoms[iLangue][iLivre];
}

const char *pszCodeOSIS(int iLivre) { return iLivre >= 0 && iLivre < 66 ? apszCodesOSIS[iLivre] : ""; }

int iLivreNomme(const std::string &sNom) {
    // Built once, at the first call, and reused by every later call.
    static const sIndexNoms index;
    std::string s = sCle(sNom);
    // A name made only of separators, such as " . ", reduces to an empty key and designates no
    // book.
    if (s.empty()) return -1;
    auto it = index.aExacts.find(s);
    // An exact key wins at once, whatever longer names it also begins; "Jos" gives 5 through the
    // USFM code JOS.
    if (it != index.aExacts.end()) return it->second;
    // Only letters count toward the minimum of three: "1Jo" has two and is refused.
    size_t uLettres = 0;
    for (char c : s) uLettres += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
    if (uLettres < 3) return -1;
    int iLivre = -1;
    // Walks every full name whose key starts with s; the map is sorted, so lower_bound lands on
    // the first of them. All of them must name one book. "Lament" reaches "lamentaciones" and
    // "lamentations", all book 24, and gives 24. "Apo" reaches "apocalypse" (65) and
    // "apostelgeschichte" (43) and gives -1. With no match at all, the result stays -1.
    for (auto itNom = index.aNomsComplets.lower_bound(s);
         itNom != index.aNomsComplets.end() && itNom->first.compare(0, s.size(), s) == 0; ++itNom) {
        if (itNom->second < 0 || (iLivre >= 0 && iLivre != itNom->second)) return -1;
        iLivre = itNom->second;
    }
    return iLivre;
}

bool bLivreHorsCanon(const std::string &sNom) {
    static const char *const apszHorsCanon[] = {
        "tob", "tobit", "tobie", "jdt", "judith", "wis", "wisdom", "wisdomofsolomon", "sagesse", "sab",
        "sir", "sirach", "ecclesiasticus", "siracide", "ecclesiastique", "bar", "baruch", "lje", "epjer",
        "letterofjeremiah", "s3y", "prazar", "prayerofazariah", "sus", "susanna", "suzanne", "bel",
        "belandthedragon", "1ma", "2ma", "3ma", "4ma", "1macc", "2macc", "3macc", "4macc", "1maccabees",
        "2maccabees", "3maccabees", "4maccabees", "1esd", "2esd", "1es", "2es",
        "1esdras", "2esdras", "iesdras", "iiesdras", "imaccabees", "iimaccabees", "iiimaccabees", "ivmaccabees", "man", "prman", "prayerofmanasses", "prayerofmanasseh", "ps2", "ps151",
        "additionalpsalm", "oda", "odes", "pss", "psalmsofsolomon", "eza", "5ez", "6ez", "dag", "esg", "addesth",
        "esthgr", "esther(greek)", "greekesther", "lao", "laodiceans", "frt", "int", "bak", "oth", "glo", "tdx",
        "ndx", "cnc", "xxa", "xxb", "xxc", "xxd", "xxe", "xxf", "xxg",
    };
    std::string s;
    // Drops spaces, dots and underscores and lowercases with std::tolower, so "1 Macc." and
    // "1MACC" both give "1macc"; unlike sCle, accents and Roman ordinals stay as typed, which is
    // why the list spells out forms such as "iimaccabees".
    for (char c : sNom)
        if (c != ' ' && c != '.' && c != '_') s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only a whole-key match counts: "Tobit 3" keeps its digit and is not found.
    for (const char *psz : apszHorsCanon)
        if (s == psz) return true;
    return false;
}
