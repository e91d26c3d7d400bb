// The little XML that the Bible readers need: tags with their attributes,
// entities, and a walk from tag to tag over a whole file.
#pragma once
#include <cstddef>
#include <map>
#include <string>

// One tag: its name (lower case, without a namespace prefix), whether it
// closes or is empty, its attributes as written.
struct sBalise {
    std::string sNom;
    bool bFermante = false;
    bool bVide = false;
    std::map<std::string, std::string> aAttributs;
    std::string sAttribut(const char *pszNom) const {
        auto it = aAttributs.find(pszNom);
        return it == aAttributs.end() ? std::string() : it->second;
    }
};

// The tag whose text lies between "<" and ">".
sBalise AnalyseBalise(const std::string &sInterieur);
// The UTF-8 text of an entity name ("amp", "#233", "#x3B1"); "" when unknown.
std::string sEntite(const std::string &sNom);
// Text with its entities replaced.
std::string sSansEntites(const std::string &sTexte);

// Walks the tags of an XML text in order, over comments, processing
// instructions, CDATA and the document type.
class cParcoursXML {
public:
    explicit cParcoursXML(const std::string &sTexte) : s(sTexte) {}
    // The next tag: true with the tag and its bounds; false at the end of the
    // text, or on a tag left open (bTronque then set).
    bool bSuivante(sBalise &balise);
    size_t uDebut = 0;  // position of the tag's "<"
    size_t uFin = 0;    // position just after its ">"
    bool bTronque = false;

private:
    const std::string &s;
};
