/*
 * Implements the small XML layer of the readers. AnalyseBalise splits the inside of a tag into its
 * name, its closing and empty flags, and its attributes. sEntite and sSansEntites replace
 * entities. cParcoursXML::bSuivante finds the next element tag from uFin and leaves uDebut and
 * uFin on it, so callers can take the raw text between tags from the source.
 */
#include "bible/lecteurxml.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "bible/conversioncp1252.h"

// The name ends at whitespace or '/'; its prefix up to the first ':' is dropped and it is lowered,
// so "osis:Verse" gives "verse". A '/' as the last character marks an empty tag.
sBalise AnalyseBalise(const std::string &sInterieur) {
    sBalise b;
    size_t i = 0;
    const size_t n = sInterieur.size();
    if (i < n && sInterieur[i] == '/') {
        b.bFermante = true;
        i++;
    }
    size_t uDebut = i;
    while (i < n && !std::isspace(static_cast<unsigned char>(sInterieur[i])) && sInterieur[i] != '/') i++;
    b.sNom = sInterieur.substr(uDebut, i - uDebut);
    size_t uPrefixe = b.sNom.find(':');
    if (uPrefixe != std::string::npos) b.sNom.erase(0, uPrefixe + 1);
    std::transform(b.sNom.begin(), b.sNom.end(), b.sNom.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    b.bVide = !sInterieur.empty() && sInterieur.back() == '/';
    // A name without '=' or a value without quotes is skipped, and values lose their entities. In
    // "a = 'x' b=y", a gets "x" and b is skipped.
    while (i < n) {
        while (i < n && (std::isspace(static_cast<unsigned char>(sInterieur[i])) || sInterieur[i] == '/')) i++;
        size_t uNom = i;
        while (i < n && sInterieur[i] != '=' && !std::isspace(static_cast<unsigned char>(sInterieur[i]))) i++;
        std::string sAttribut = sInterieur.substr(uNom, i - uNom);
        while (i < n && std::isspace(static_cast<unsigned char>(sInterieur[i]))) i++;
        if (i >= n || sInterieur[i] != '=') continue;
        i++;
        while (i < n && std::isspace(static_cast<unsigned char>(sInterieur[i]))) i++;
        char cGuillemet = i < n ? sInterieur[i] : 0;
        if (cGuillemet != '"' && cGuillemet != '\'') continue;
        size_t uValeur = ++i;
        while (i < n && sInterieur[i] != cGuillemet) i++;
        b.aAttributs[sAttribut] = sSansEntites(sInterieur.substr(uValeur, i - uValeur));
        // An unclosed quote takes the rest of the tag as the value.
        if (i < n) i++;
    }
    return b;
}

// "nbsp" becomes a plain space. Numeric references are decimal ("#233") or hexadecimal ("#x3B1");
// zero, values above 0x10FFFF and unknown names give empty text, so the entity vanishes.
std::string sEntite(const std::string &sNom) {
    if (sNom == "amp") return "&";
    if (sNom == "lt") return "<";
    if (sNom == "gt") return ">";
    if (sNom == "quot") return "\"";
    if (sNom == "apos") return "'";
    if (sNom == "nbsp") return " ";
    if (sNom.size() > 1 && sNom[0] == '#') {
        unsigned long u = sNom[1] == 'x' || sNom[1] == 'X' ? std::strtoul(sNom.c_str() + 2, nullptr, 16)
                                                         : std::strtoul(sNom.c_str() + 1, nullptr, 10);
        if (u == 0 || u > 0x10FFFF) return "";
        return cConversionCP1252::sCodeEnUTF8(static_cast<uint32_t>(u));
    }
    return "";
}

// Only a ';' within 11 characters after '&' makes an entity; otherwise the '&' is kept as written.
// An unknown name between them is removed together with its '&' and ';'.
std::string sSansEntites(const std::string &sTexte) {
    if (sTexte.find('&') == std::string::npos) return sTexte;
    std::string r;
    for (size_t i = 0; i < sTexte.size(); i++) {
        size_t uFin = sTexte[i] == '&' ? sTexte.find(';', i) : std::string::npos;
        if (uFin != std::string::npos && uFin - i < 12) {
            r += sEntite(sTexte.substr(i + 1, uFin - i - 1));
            i = uFin;
        } else {
            r += sTexte[i];
        }
    }
    return r;
}

// Searches from the end of the previous tag. For "<!--", "<![CDATA[", "<?" and other "<!" markup
// it looks for the matching end and skips the whole; any other '<' opens a tag that ends at the
// next '>'. A missing end sets bTronque with uDebut on the '<'; at the end of the text, both
// bounds are set to the text's size.
bool cParcoursXML::bSuivante(sBalise &balise) {
    size_t i = uFin;
    while ((i = s.find('<', i)) != std::string::npos) {
        const char *pszFermeture = s.compare(i, 4, "<!--") == 0        ? "-->"
                                   : s.compare(i, 9, "<![CDATA[") == 0 ? "]]>"
                                   : s.compare(i, 2, "<?") == 0        ? "?>"
                                   : s.compare(i, 2, "<!") == 0        ? ">"
                                                                       : nullptr;
        size_t uFermeture = s.find(pszFermeture ? pszFermeture : ">", i + 1);
        if (uFermeture == std::string::npos) {
            uDebut = i;
            bTronque = true;
            return false;
        }
        if (pszFermeture) {
            i = uFermeture + std::char_traits<char>::length(pszFermeture);
            continue;
        }
        uDebut = i;
        uFin = uFermeture + 1;
        balise = AnalyseBalise(s.substr(i + 1, uFermeture - i - 1));
        return true;
    }
    uDebut = uFin = s.size();
    return false;
}
