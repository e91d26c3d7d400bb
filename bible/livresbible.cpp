/*
 * Maps book numbers 0 to 65 to and from three fixed name tables: USFM codes, SWORD English names
 * and OSIS names. Each table is indexed by book number, so all three must keep the same 66 books
 * in the same order. Name-to-number lookups share one linear search, and number-to-name lookups
 * index a table directly.
 */
#include "bible/livresbible.h"

#include <cstring>

namespace {

const char *const apszCodes[66] = {
    "GEN", "EXO", "LEV", "NUM", "DEU", "JOS", "JDG", "RUT", "1SA", "2SA", "1KI", "2KI", "1CH", "2CH",
    "EZR", "NEH", "EST", "JOB", "PSA", "PRO", "ECC", "SNG", "ISA", "JER", "LAM", "EZK", "DAN", "HOS",
    "JOL", "AMO", "OBA", "JON", "MIC", "NAM", "HAB", "ZEP", "HAG", "ZEC", "MAL", "MAT", "MRK", "LUK",
    "JHN", "ACT", "ROM", "1CO", "2CO", "GAL", "EPH", "PHP", "COL", "1TH", "2TH", "1TI", "2TI", "TIT",
    "PHM", "HEB", "JAS", "1PE", "2PE", "1JN", "2JN", "3JN", "JUD", "REV",
};

const char *const apszNomsSWORD[66] = {
    "Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth", "I Samuel",
    "II Samuel", "I Kings", "II Kings", "I Chronicles", "II Chronicles", "Ezra", "Nehemiah", "Esther", "Job",
    "Psalms", "Proverbs", "Ecclesiastes", "Song of Solomon", "Isaiah", "Jeremiah", "Lamentations", "Ezekiel",
    "Daniel", "Hosea", "Joel", "Amos", "Obadiah", "Jonah", "Micah", "Nahum", "Habakkuk", "Zephaniah", "Haggai",
    "Zechariah", "Malachi", "Matthew", "Mark", "Luke", "John", "Acts", "Romans", "I Corinthians",
    "II Corinthians", "Galatians", "Ephesians", "Philippians", "Colossians", "I Thessalonians",
    "II Thessalonians", "I Timothy", "II Timothy", "Titus", "Philemon", "Hebrews", "James", "I Peter",
    "II Peter", "I John", "II John", "III John", "Jude", "Revelation of John",
};

const char *const apszNomsOSIS[66] = {
    "Gen",  "Exod",  "Lev",   "Num",  "Deut", "Josh", "Judg", "Ruth",   "1Sam",   "2Sam",  "1Kgs", "2Kgs",
    "1Chr", "2Chr",  "Ezra",  "Neh",  "Esth", "Job",  "Ps",   "Prov",   "Eccl",   "Song",  "Isa",  "Jer",
    "Lam",  "Ezek",  "Dan",   "Hos",  "Joel", "Amos", "Obad", "Jonah",  "Mic",    "Nah",   "Hab",  "Zeph",
    "Hag",  "Zech",  "Mal",   "Matt", "Mark", "Luke", "John", "Acts",   "Rom",    "1Cor",  "2Cor", "Gal",
    "Eph",  "Phil",  "Col",   "1Thess", "2Thess", "1Tim", "2Tim", "Titus", "Phlm", "Heb", "Jas", "1Pet",
    "2Pet", "1John", "2John", "3John", "Jude", "Rev",
};

// Scans all 66 entries in order and returns the first index whose text equals s exactly, case
// included: "GEN" gives 0 here, while "Gen" gives -1 in the USFM table but 0 in the OSIS table.
int iCherche(const char *const *apszTable, const std::string &s) {
    for (int i = 0; i < 66; i++)
        if (s == apszTable[i]) return i;
    return -1;
}

}  // namespace

// USFM codes are stored in upper case, so "gen" is not found.
int iLivreUSFM(const std::string &sCode) { return iCherche(apszCodes, sCode); }

int iLivreSWORD(const std::string &sNom) { return iCherche(apszNomsSWORD, sNom); }

int iLivreOSIS(const std::string &sNom) { return iCherche(apszNomsOSIS, sNom); }
// A number out of range gives an empty string rather than null, so a caller can print the result
// without checking it.
const char *pszNomSWORD(int iLivre) { return iLivre >= 0 && iLivre < 66 ? apszNomsSWORD[iLivre] : ""; }

const char *pszCodeLivre(int iLivre) { return iLivre >= 0 && iLivre < 66 ? apszCodes[iLivre] : ""; }
