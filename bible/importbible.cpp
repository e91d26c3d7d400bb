/*
 * Reads a Bible source, either one file or a folder of USFM files, into an sBibleSource.
 * iLitSourceBible opens the path and enforces the size limit. iLitOctetsBible converts the bytes
 * to UTF-8, detects the format from the text and calls the matching reader. iVerifieOrdre then
 * sorts the books into canonical order and refuses repeated verses. ProposeEnTete draws the
 * header's name, author and information from what was read.
 */
#include "bible/importbible.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "bible/conversioncp1252.h"
#include "bible/encodagetexte.h"
#include "bible/livresbible.h"

namespace {

// The name of the root element of an XML text, lower case, "" when none.
std::string sRacineXML(const std::string &s) {
    size_t i = 0;
    for (;;) {
        // Whitespace between nodes is skipped; any other text before the first tag means the text
        // has no root.
        i = s.find_first_not_of(" \t\r\n", i);
        if (i == std::string::npos || s[i] != '<') return "";
        if (s.compare(i, 2, "<?") == 0 || s.compare(i, 2, "<!") == 0) {
            // Declarations end at the next '>', but comments end only at "-->", so a '>' inside a
            // comment does not end it.
            size_t uFin = s.find(s.compare(i, 4, "<!--") == 0 ? "-->" : ">", i);
            if (uFin == std::string::npos) return "";
            i = uFin + 1;
            continue;
        }
        size_t uFin = s.find_first_of(" \t\r\n/>", i + 1);
        std::string sNom = s.substr(i + 1, uFin == std::string::npos ? std::string::npos : uFin - i - 1);
        size_t uPrefixe = sNom.find(':');
        // The namespace prefix is dropped: "<osis:OSIS xmlns=..." gives "osis".
        if (uPrefixe != std::string::npos) sNom.erase(0, uPrefixe + 1);
        std::transform(sNom.begin(), sNom.end(), sNom.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return sNom;
    }
}

// The first verse of a text, read as one verse a line and as tab-separated
// text: which of the two reads it.
int iFormatLignes(const std::string &s) {
    size_t uDebut = 0;
    // At most 50 lines are looked at, blank ones included. A line that neither format reads moves
    // on to the next, so the first line one of them reads decides.
    for (int iLignes = 0; iLignes < 50 && uDebut < s.size(); iLignes++) {
        size_t uFin = s.find('\n', uDebut);
        std::string sLigne = s.substr(uDebut, uFin == std::string::npos ? std::string::npos : uFin - uDebut);
        uDebut = uFin == std::string::npos ? s.size() : uFin + 1;
        if (sLigne.compare(0, 8, "#columns") == 0) return FORMAT_TABULATIONS;
        if (sEspacesNormalises(sLigne).empty() || sLigne[0] == '#') continue;
        sBibleSource essai;
        std::string sErreur;
        // Tabs are tried first, and only on lines that hold a tab; a line that fails there is
        // still tried as one verse a line.
        if (sLigne.find('\t') != std::string::npos && iLitTabulations(sLigne, essai, sErreur) == LECTURE_REUSSIE)
            return FORMAT_TABULATIONS;
        if (iLitVersetsParLigne(sLigne, essai, sErreur) == LECTURE_REUSSIE) return FORMAT_VERSETS;
    }
    return FORMAT_INCONNU;
}

// Books in canonical order, each verse once. A psalm's later titles (the
// letters heading the stanzas of Psalm 119, marked as titles in some sources)
// are headings: dropped.
int iVerifieOrdre(sBibleSource &bible, std::string &sErreur) {
    // Stable, and by book alone: within a book, chapters and verses keep the order of the source.
    std::stable_sort(bible.aVersets.begin(), bible.aVersets.end(),
                     [](const sVersetSource &a, const sVersetSource &b) { return a.iLivre < b.iLivre; });
    std::vector<bool> abVus;
    std::vector<sVersetSource> aGardes;
    aGardes.reserve(bible.aVersets.size());
    int iTitresEnDouble = 0;
    for (sVersetSource &v : bible.aVersets) {
        if (v.iChapitre < 0 || v.iChapitre > 255 || v.iVerset < 0 || v.iVerset > 255) {
            aGardes.push_back(std::move(v));  // refused by the compiler, with its reference
            continue;
        }
        // One key per verse: book 18, chapter 119, verse 0 gives (18 << 16) | (119 << 8) =
        // 1210112. iLivre must be 0 to 65 for the key to stay inside the table of 66 << 16 flags,
        // which is made only on first need.
        size_t uCle = (static_cast<size_t>(v.iLivre) << 16) | (static_cast<size_t>(v.iChapitre) << 8) |
                      static_cast<size_t>(v.iVerset);
        if (abVus.empty()) abVus.resize(66u << 16);
        // A repeated verse 0 is a psalm title seen again, so it is counted and dropped rather than
        // refused.
        if (abVus[uCle] && v.iVerset == 0) {
            iTitresEnDouble++;
            continue;
        }
        if (abVus[uCle]) {
            sErreur = "verset donné deux fois : " + std::string(pszCodeLivre(v.iLivre)) + " " +
                      std::to_string(v.iChapitre) + ":" + std::to_string(v.iVerset);
            return LECTURE_ERREUR;
        }
        abVus[uCle] = true;
        aGardes.push_back(std::move(v));
    }
    bible.aVersets = std::move(aGardes);
    if (iTitresEnDouble > 0)
        bible.asRemarques.push_back(std::to_string(iTitresEnDouble) + " titre(s) de psaume en double ignoré(s)");
    return LECTURE_REUSSIE;
}

}  // namespace

std::string sPourMessage(const std::string &sUTF8) { return cConversionCP1252().sVersCP1252(sUTF8); }

std::string sLigneDe(const std::string &sTexte, size_t uPosition) {
    uPosition = std::min(uPosition, sTexte.size());
    // Lines are numbered from 1 by counting the line feeds before the position, which is first
    // clamped to the text; position 0 gives "ligne 1".
    return "ligne " + std::to_string(1 + std::count(sTexte.begin(), sTexte.begin() + uPosition, '\n'));
}

int iFormatDuTexte(const std::string &s) {
    // This runs on the UTF-8 text, so the zero bytes inside UTF-16 units are already gone.
    if (s.find('\0') != std::string::npos) return FORMAT_INCONNU;  // binary: an image, an archive...
    std::string sRacine = sRacineXML(s);
    if (sRacine == "osis") return FORMAT_OSIS;
    if (sRacine == "xmlbible") return FORMAT_ZEFANIA;
    if (!sRacine.empty()) return FORMAT_INCONNU;
    size_t uPremier = s.find_first_not_of(" \t\r\n");
    if (uPremier == std::string::npos) return FORMAT_INCONNU;
    // Only the first non-blank characters are used: "$$$" starts a SWORD export, and a backslash
    // starts a USFM marker.
    if (s.compare(uPremier, 3, "$$$") == 0) return FORMAT_SWORD;
    if (s[uPremier] == '\\') return FORMAT_USFM;
    return iFormatLignes(s);
}

const char *pszNomFormat(int iFormat) {
    switch (iFormat) {
    case FORMAT_USFM: return "USFM";
    case FORMAT_SWORD: return "export SWORD (mod2imp)";
    case FORMAT_OSIS: return "OSIS (XML)";
    case FORMAT_ZEFANIA: return "Zefania (XML)";
    case FORMAT_VERSETS: return "texte, un verset par ligne";
    case FORMAT_TABULATIONS: return "texte séparé par des tabulations";
    default: return "inconnu";
    }
}

int iLitOctetsBible(const std::string &sOctets, sBibleSource &bible, std::string &sFormat, std::string &sErreur) {
    // Blankness is checked on the raw bytes, before they are decoded.
    if (sOctets.find_first_not_of(" \t\r\n") == std::string::npos) {
        sErreur = "le fichier est vide";
        return LECTURE_ERREUR;
    }
    std::string sTexte;
    const char *pszEncodage = pszTexteEnUTF8(sOctets, sTexte);
    int iFormat = iFormatDuTexte(sTexte);
    if (iFormat == FORMAT_INCONNU) {
        sErreur = "format inconnu : ni USFM, ni export SWORD, ni OSIS, ni Zefania, ni texte d'un verset par ligne "
                  "(« Gen 1:1 texte » ou « livre<tab>chapitre<tab>verset<tab>texte »)";
        return LECTURE_ERREUR;
    }
    sFormat = std::string(pszNomFormat(iFormat)) + ", " + pszEncodage;
    int iResultat = LECTURE_REUSSIE;
    switch (iFormat) {
    case FORMAT_USFM:
        // The USFM and SWORD readers return no result, so only the order check can fail after
        // them.
        LitLivreUSFM(sTexte, bible);
        break;
    case FORMAT_SWORD:
        LitExportSWORD(sTexte, bible);
        break;
    case FORMAT_OSIS:
        iResultat = iLitOSIS(sTexte, bible, sErreur);
        break;
    case FORMAT_ZEFANIA:
        iResultat = iLitZefania(sTexte, bible, sErreur);
        break;
    case FORMAT_VERSETS:
        iResultat = iLitVersetsParLigne(sTexte, bible, sErreur);
        break;
    default:
        iResultat = iLitTabulations(sTexte, bible, sErreur);
        break;
    }
    if (iResultat != LECTURE_REUSSIE) return iResultat;
    return iVerifieOrdre(bible, sErreur);
}

int iLitSourceBible(const std::string &sChemin, sBibleSource &bible, std::string &sFormat, std::string &sErreur) {
    namespace fs = std::filesystem;
    std::error_code erreur;
    fs::path chemin = fs::u8path(sChemin);
    if (fs::is_directory(chemin, erreur)) {
        int iResultat = iLitDossierUSFM(sChemin, bible, sErreur);
        if (iResultat != LECTURE_REUSSIE) return iResultat;
        sFormat = "USFM (dossier)";
        return iVerifieOrdre(bible, sErreur);
    }
    // A failed size query sets erreur, which the test below treats like a failed open.
    uintmax_t uTaille = fs::file_size(chemin, erreur);
    std::ifstream fichier(chemin, std::ios::binary);
    if (erreur || !fichier) {
        sErreur = sPourMessage(sChemin) + " : fichier introuvable ou illisible";
        return LECTURE_ERREUR;
    }
    // The size is checked before reading, so an oversized file is never loaded; the reported size
    // is in whole units of 1024 × 1024 bytes, rounded down.
    if (uTaille > static_cast<uintmax_t>(TAILLE_SOURCE_MAX)) {
        sErreur = sPourMessage(sChemin) + " : fichier trop gros (" + std::to_string(uTaille / (1024 * 1024)) +
                  " Mo ; une Bible en fait moins de " + std::to_string(TAILLE_SOURCE_MAX / (1024 * 1024)) + ")";
        return LECTURE_ERREUR;
    }
    // Reads the whole file into memory in binary mode, so no line-end translation alters the
    // bytes.
    std::string sOctets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    int iResultat = iLitOctetsBible(sOctets, bible, sFormat, sErreur);
    // Only a read error gets the path put in front; every other result keeps its message as the
    // reader set it.
    if (iResultat == LECTURE_ERREUR) sErreur = sPourMessage(sChemin) + " : " + sErreur;
    return iResultat;
}

namespace {

// At most uMax characters of a UTF-8 text (one byte each once in Windows-1252).
std::string sCoupe(const std::string &s, size_t uMax) {
    size_t uCaracteres = 0;
    for (size_t i = 0; i < s.size(); i++) {
        // Characters are counted by their first bytes. On reaching character number uMax, counted
        // from 0, the text is cut before it: "abcdé" with uMax 4 gives "abcd".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && uCaracteres++ == uMax) return s.substr(0, i);
    }
    return s;
}

}  // namespace

void ProposeEnTete(const sBibleSource &bible, const std::string &sChemin, std::string &sNom, std::string &sAuteur,
                   std::string &sInformations) {
    namespace fs = std::filesystem;
    sNom = bible.sTitre;
    if (sNom.empty()) {
        fs::path chemin = fs::u8path(sChemin);
        // A path that ends in a separator has no file name, so "bibles/texte/" gives "texte".
        if (!chemin.has_filename()) chemin = chemin.parent_path();
        sNom = chemin.stem().u8string();
    }
    sNom = sCoupe(sNom, 35);
    sAuteur = sCoupe(bible.sAuteur, 80);
    sInformations = sCoupe(bible.sInformations, 250);
}
