// Command line of the concordance: which command, where the Bibles are, which
// one, the search settings asked for and the output wanted.
#pragma once
#include <optional>
#include <string>
#include <vector>

enum class eCommande { Aide, Bibles, Chercher, Lire };
enum class eSortie { Enregistrement, Versets, Tsv };

struct sArguments {
    eCommande commande = eCommande::Aide;
    std::string sDossier = ".";
    // File name or language of the Bible; empty for the program's own choice.
    // Given as a path, its folder becomes sDossier and its file name sBible.
    std::string sBible;
    eSortie sortie = eSortie::Enregistrement;
    // -o: the saved file written there, byte for byte, instead of shown.
    std::string sFichierSortie;
    // chercher: a table of the counts per book after the verses; the same
    // search in every Bible of the folder.
    bool bParLivre = false, bToutesBibles = false;
    // Search settings given on the command line; the others keep the model's.
    std::optional<int> iMotifComme, iIgnoreCasse, iIgnoreAccents, bDebutsDeMots, bFinsDeMots, bMoinsEgalSauf,
        bIgnorePonctuation, bET, bOrdre, bToutesOccurrences, iPlage;
    // The expression, in Windows-1252.
    std::string sExpression;
    // lire: book, then chapter and verse when given.
    std::vector<std::string> asPassage;
};

// Empty when the command line is sound, else the message for the user.
std::string sAnalyseArguments(int argc, char **argv, sArguments &arguments);
extern const char *const pszAide;
