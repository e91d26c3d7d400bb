/*
 * Compiles a parsed Bible source into a cEcrivainBible. iCompileBible fills the writer's header
 * from the options, optionally adds a section of book names, then passes every verse to the writer
 * converted to Windows-1252, collecting errors and warnings in the caller's vectors. One
 * cConversionCP1252 converts the header, the names and the verses, so its replacement count covers
 * the whole compilation. Once all errors are gathered, that count decides between failure, a
 * request to allow '?' replacements, and success. sMessageInconnus turns the reported
 * sCaracteresInconnus into a UTF-8 message.
 */
#include "bible/compilateurbible.h"

#include "bible/conversioncp1252.h"
#include "bible/livresbible.h"
#include "bible/nomslivres.h"

namespace {

// Upper bound on chapters, counted in iCompileBible as each change of book or chapter between
// consecutive verses.
const int NOMBRE_CHAPITRES_MAX = 1189;

// Error messages cite the book code rather than its name, followed by chapter and verse, e.g.
// chapter 3 verse 16 ends in " 3:16".
std::string sReference(const sVersetSource &v) {
    return std::string(pszCodeLivre(v.iLivre)) + " " + std::to_string(v.iChapitre) + ":" + std::to_string(v.iVerset);
}

// A header text converted and checked against its room.
bool bTexteEnTete(cConversionCP1252 &conversion, const std::string &sUTF8, size_t uMax, const char *pszChamp,
                  std::string &sSortie, std::vector<std::string> &asErreurs) {
    // sSortie receives the converted text even when it is too long, so the header still gets it;
    // the callers ignore the return value and rely on the error pushed to asErreurs.
    sSortie = conversion.sVersCP1252(sUTF8);
    if (sSortie.size() <= uMax) return true;
    asErreurs.push_back(std::string(pszChamp) + " trop long : " + std::to_string(sSortie.size()) + " octets, au plus " +
                        std::to_string(uMax));
    return false;
}

// True when all three numbers lie in 0..iMax; ai must hold at least three entries.
bool bDansPlage(const int *ai, int iMax) {
    for (int i = 0; i < 3; i++)
        if (ai[i] < 0 || ai[i] > iMax) return false;
    return true;
}

}  // namespace

// The format is converted to UTF-8 before substitution, and its three %s are filled in order with
// the grouped count, the example character and its place; any further %s is copied unchanged.
std::string sMessageInconnus(const char *pszFormat, const sCaracteresInconnus &inconnus) {
    // The count with its thousands apart, as French writes them: "1 234".
    std::string sNombre = std::to_string(inconnus.iNombre);
    // For 1234567 the size is 7, so spaces go in at 4 and then at 1, giving "1 234 567"; inserting
    // from the right keeps the earlier positions valid, and 999 gets none since i starts at 0.
    for (int i = static_cast<int>(sNombre.size()) - 3; i > 0; i -= 3) sNombre.insert(static_cast<size_t>(i), " ");
    std::string sFormat = cConversionCP1252::sVersUTF8(pszFormat);
    // uExemple is a code point and sReference is Windows-1252 text, so each needs its own
    // conversion to UTF-8.
    const std::string asValeurs[3] = {sNombre, cConversionCP1252::sCodeEnUTF8(inconnus.uExemple),
                                      cConversionCP1252::sVersUTF8(inconnus.sReference)};
    std::string s;
    int k = 0;
    for (size_t i = 0; i < sFormat.size(); i++) {
        // compare stops at the end of the string, so a lone '%' in last place is copied as is; i++
        // skips the 's'.
        if (sFormat.compare(i, 2, "%s") == 0 && k < 3) {
            s += asValeurs[k++];
            i++;
        } else {
            s += sFormat[i];
        }
    }
    return s;
}

int iCompileBible(const sBibleSource &source, const sOptionsCompilation &options, cEcrivainBible &ecrivain,
                  std::vector<std::string> &asErreurs, std::vector<std::string> &asAvertissements,
                  sCaracteresInconnus *pInconnus) {
    // Errors already in the vector before the call are kept, and only those added here, counted
    // from uErreurs, make the result COMPILATION_ERREUR.
    size_t uErreurs = asErreurs.size();
    cConversionCP1252 conversion;
    sCaracteresInconnus inconnus;
    // The language of the default names is taken from the option, else from the language the
    // source names, else from the header language text, else French; -1 means unresolved at each
    // step.
    int iLangue = options.iLangueLivres;
    if (iLangue < 0) iLangue = iLangueLivres(source.sLangue);
    if (iLangue < 0) iLangue = iLangueLivres(options.sLangue);
    if (iLangue < 0) iLangue = LANGUE_LIVRES_FRANCAIS;
    std::string asNoms[66], asNomsLieux[66];
    for (int i = 0; i < 66; i++) {
        asNoms[i] = source.asNomsLivres[i].empty() ? pszNomLivre(i, iLangue) : source.asNomsLivres[i];
        // A name given by the source wins over the default. asNomsLieux holds Windows-1252 names
        // used only to say where a replaced character occurs; a throwaway converter makes them, so
        // they add nothing to the shared count.
        asNomsLieux[i] = cConversionCP1252().sVersCP1252(asNoms[i]);
    }
    // A text converted; the first character replaced is remembered with its place.
    auto sConvertit = [&](const std::string &sUTF8, const std::string &sLieu) {
        // iAvant is zero only while nothing has been replaced yet, so only the very first
        // replacement of the compilation is recorded.
        int iAvant = conversion.iNombreRemplaces;
        std::string sConverti = conversion.sVersCP1252(sUTF8);
        if (iAvant == 0 && conversion.iNombreRemplaces > 0) {
            inconnus.uExemple = conversion.uPremierRemplace;
            inconnus.sReference = sLieu;
        }
        return sConverti;
    };
    sCartoucheEcrit &c = ecrivain.Cartouche;
    bTexteEnTete(conversion, options.sLangue, 35, "Nom de langue", c.sLangue, asErreurs);
    bTexteEnTete(conversion, options.sInformations, 250, "Informations particulières", c.sInformations, asErreurs);
    bTexteEnTete(conversion, options.sAuteur, 80, "Auteur", c.sAuteur, asErreurs);
    // The header texts bypass sConvertit, so their replacement is recorded here; they are
    // converted first, so any count above zero comes from the header.
    if (conversion.iNombreRemplaces > 0) {
        inconnus.uExemple = conversion.uPremierRemplace;
        inconnus.sReference = "l'en-tête";
    }
    // Each required-version number is stored in one byte of aucVersionRequise, and every one must
    // lie in 0..9.
    if (!bDansPlage(options.aiVersionRequise, 9) || options.aiVersionRequise[0] > 9)
        asErreurs.push_back("Version requise invalide : chaque nombre va de 0 à 9");
    // The bounds match the cartouche fields: two bytes and one 16-bit number.
    if (options.aiVersionBible[0] < 0 || options.aiVersionBible[0] > 255 || options.aiVersionBible[1] < 0 ||
        options.aiVersionBible[1] > 255 || options.aiVersionBible[2] < 0 || options.aiVersionBible[2] > 65535)
        asErreurs.push_back("Version de la Bible invalide : 0-255.0-255.0-65535");
    // The reader would turn a date or time out of its limits into an unknown
    // date or midnight: refused here instead.
    static const int aiJoursMax[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 0/0/0 means an unknown date and skips the check.
    bool bDateInconnue = options.iJour == 0 && options.iMois == 0 && options.iAnnee == 0;
    // The month is tested first, so aiJoursMax is indexed only with a month of 1..12; February
    // allows 29 days whatever the year.
    if (!bDateInconnue && (options.iMois < 1 || options.iMois > 12 || options.iJour < 1 ||
                           options.iJour > aiJoursMax[options.iMois - 1] || options.iAnnee < 1 || options.iAnnee > 65535))
        asErreurs.push_back("Date invalide : " + std::to_string(options.iJour) + "/" + std::to_string(options.iMois) +
                            "/" + std::to_string(options.iAnnee));
    if (options.iHeure < 0 || options.iHeure > 23 || options.iMinute < 0 || options.iMinute > 59 ||
        options.iSeconde < 0 || options.iSeconde > 59)
        asErreurs.push_back("Heure invalide : " + std::to_string(options.iHeure) + ":" + std::to_string(options.iMinute) +
                            ":" + std::to_string(options.iSeconde));
    // The casts run even after errors; the writer is filled anyway, and the result code tells
    // whether it may be written.
    for (int i = 0; i < 3; i++) c.aucVersionRequise[i] = static_cast<unsigned char>(options.aiVersionRequise[i]);
    c.ucVersionMajeure = static_cast<unsigned char>(options.aiVersionBible[0]);
    c.ucVersionMineure = static_cast<unsigned char>(options.aiVersionBible[1]);
    c.usVersionSecondaire = static_cast<uint16_t>(options.aiVersionBible[2]);
    c.ucJour = static_cast<unsigned char>(options.iJour);
    c.ucMois = static_cast<unsigned char>(options.iMois);
    c.usAnnee = static_cast<uint16_t>(options.iAnnee);
    c.ucHeure = static_cast<unsigned char>(options.iHeure);
    c.ucMinute = static_cast<unsigned char>(options.iMinute);
    c.ucSeconde = static_cast<unsigned char>(options.iSeconde);

    // aNoms is cleared on each call, so a reused writer keeps no names from a previous
    // compilation.
    ecrivain.bSectionNoms = options.bSectionNoms;
    ecrivain.aNoms.clear();
    if (options.bSectionNoms) {
        for (int i = 0; i < 66; i++) {
            std::string sNom = sConvertit(asNoms[i], "le nom du livre " + std::string(pszCodeLivre(i)));
            // Too long names are cut with a warning, not an error; the cut counts bytes, and in
            // Windows-1252 each byte is one character.
            if (sNom.size() > 35) {
                asAvertissements.push_back("Nom du livre " + std::string(pszCodeLivre(i)) + " coupé à 35 octets");
                sNom.resize(35);
            }
            ecrivain.aNoms.emplace_back(i, sNom);
        }
        // Index 18 is the Psalms; the name of a single psalm goes under -18 and is cut to 35 bytes
        // without any warning.
        std::string sPsaume = options.sNomPsaume;
        if (sPsaume.empty()) {
            sPsaume = asNoms[18];
            if (!sPsaume.empty() && (sPsaume.back() == 's' || sPsaume.back() == 'S')) sPsaume.pop_back();
        }
        if (!sPsaume.empty()) {
            std::string sNom = sConvertit(sPsaume, "le nom d'un psaume");
            if (sNom.size() > 35) sNom.resize(35);
            ecrivain.aNoms.emplace_back(-18, sNom);
        }
    }

    // Chapters are counted as runs of consecutive verses sharing book and chapter, so a chapter
    // whose verses are split by other verses counts twice.
    int iLivrePrecedent = -1, iChapitrePrecedent = -1, iChapitres = 0;
    for (const sVersetSource &v : source.aVersets) {
        if (v.iLivre != iLivrePrecedent || v.iChapitre != iChapitrePrecedent) {
            iChapitres++;
            iLivrePrecedent = v.iLivre;
            iChapitrePrecedent = v.iChapitre;
        }
        // Verse 0 is accepted only in book 18; elsewhere it is reported and not passed to the
        // writer, though it still counted toward its chapter above.
        if (v.iVerset == 0 && v.iLivre != 18) {
            asErreurs.push_back("Verset 0 hors des psaumes : " + sReference(v));
            continue;
        }
        // A book index outside 0..65 gets an empty name here instead of reading outside
        // asNomsLieux.
        std::string sLieu = (v.iLivre >= 0 && v.iLivre < 66 ? asNomsLieux[v.iLivre] : "") +
                            " " + std::to_string(v.iChapitre) + ":" + std::to_string(v.iVerset);
        // The text is converted before the writer sees it, so replacements count even for a verse
        // it refuses; results other than the three listed add no error.
        switch (ecrivain.iAjouteVerset(v.iLivre, v.iChapitre, v.iVerset, sConvertit(v.sTexte, sLieu))) {
        case VERSET_TROP_LONG:
            asErreurs.push_back("Verset trop long (plus de 2047 octets) : " + sReference(v));
            break;
        case VERSET_NUMERO_INVALIDE:
            asErreurs.push_back("Numéro hors du format (livre 0-65, chapitre et verset 0-255) : " + sReference(v));
            break;
        case VERSET_SAUT_DE_LIGNE:
            asErreurs.push_back("Saut de ligne dans le texte : " + sReference(v));
            break;
        default:
            break;
        }
    }
    if (iChapitres > NOMBRE_CHAPITRES_MAX)
        asErreurs.push_back("Trop de chapitres : " + std::to_string(iChapitres) + ", au plus 1189");
    if (source.aVersets.empty()) asErreurs.push_back("Aucun verset dans la source");

    // Skipped books make one warning with singular or plural wording, e.g. two books of 5 and 3
    // verses give "2 livres hors des 66 ignorés (8 versets) : A, B".
    if (!source.aLivresIgnores.empty()) {
        int iVersets = 0;
        std::string sLivres;
        for (const auto &livre : source.aLivresIgnores) {
            iVersets += livre.second;
            sLivres += (sLivres.empty() ? "" : ", ") + livre.first;
        }
        bool bPluriel = source.aLivresIgnores.size() > 1;
        asAvertissements.push_back(std::to_string(source.aLivresIgnores.size()) +
                                   (bPluriel ? " livres hors des 66 ignorés (" : " livre hors des 66 ignoré (") +
                                   std::to_string(iVersets) + (iVersets > 1 ? " versets) : " : " verset) : ") + sLivres);
    }
    // Source remarks become warnings on every path, including a failed compilation.
    for (const std::string &s : source.asRemarques) asAvertissements.push_back(s);
    // Errors take precedence: the unknown-characters result comes only when no error was added.
    if (asErreurs.size() > uErreurs) return COMPILATION_ERREUR;
    // Unless the user agreed to replacements, they stop the compilation; pInconnus may be null,
    // and then only the return code reports them.
    if (conversion.iNombreRemplaces > 0 && !options.bRemplacerInconnus) {
        inconnus.iNombre = conversion.iNombreRemplaces;
        if (pInconnus) *pInconnus = inconnus;
        return COMPILATION_INCONNUS;
    }
    // When replacements were allowed, their report is added as a warning.
    std::string sRapport = conversion.sRapport();
    if (!sRapport.empty()) asAvertissements.push_back(sRapport);
    return COMPILATION_REUSSIE;
}
