/*
 * Turns the concordance tool's command line into an sArguments, returning an error message or an
 * empty string on success. Value-less flags come from the aDrapeaux table and write an optional
 * field through a member pointer, value options read the next word, the first word not starting
 * with '-' names the command and later words are positionals. Once every word is read, the --bible
 * value is split into folder and name, then option combinations and positionals are checked for
 * the chosen command, the first failed check giving the message.
 */
#include "arguments.h"

#include <cstdlib>
#include <cstring>

#include "utf8.h"

// Help text listing the commands and options that sAnalyseArguments accepts, with the defaults
// applied when an optional field stays unset.
const char *const pszAide =
    "Usage : concordance [--dossier D] [--bible FICHIER] COMMANDE ...\n"
    "\n"
    "Concordance biblique en ligne de commande : elle trouve les Bibles (.kvx) du\n"
    "dossier comme le programme, avec ses réglages par défaut, et ne charge que\n"
    "celle qu'elle consulte.\n"
    "\n"
    "Commandes :\n"
    "  bibles                      liste les Bibles du dossier (langue, fichier, versets)\n"
    "  chercher [options] EXPRESSION\n"
    "                              cherche l'expression dans la Bible choisie\n"
    "  lire LIVRE [CHAPITRE [VERSET]]\n"
    "                              affiche un passage ; LIVRE est un numéro de 0 à 65\n"
    "                              ou le nom du livre dans cette Bible\n"
    "\n"
    "Options générales :\n"
    "  --dossier D                 dossier des Bibles (défaut : le dossier courant)\n"
    "  --bible FICHIER             Bible choisie par nom de fichier, par chemin (son\n"
    "                              dossier devient alors celui des Bibles) ou par langue\n"
    "                              (défaut : Tessaradon-Dididororuv.kvx, sinon la première)\n"
    "  --help                      affiche cette aide\n"
    "\n"
    "Options de recherche (défaut entre parenthèses) :\n"
    "  --mots | --expression       suite de mots clés (mots) ou expression exacte\n"
    "  --ignorer-casse | --respecter-casse            (ignorer)\n"
    "  --ignorer-accents | --respecter-accents        (respecter)\n"
    "  --debuts-de-mots | --pas-debuts-de-mots        (débuts de mots)\n"
    "  --fins-de-mots | --pas-fins-de-mots            (pas fins de mots)\n"
    "  --moins-sauf | --moins-normal  le - devant un mot clé signifie « sauf » (sauf)\n"
    "  --ignorer-ponctuation | --respecter-ponctuation (ignorer)\n"
    "  --et | --ou                 tous les mots clés ou au moins un (et)\n"
    "  --ordre                     mots clés dans l'ordre\n"
    "  --toutes-occurrences        avec --ou, trouve toutes les occurrences\n"
    "  --plage N                   tous les mots clés dans N versets consécutifs\n"
    "  --par-livre                 après les versets, un tableau des versets et des\n"
    "                              occurrences trouvés par livre, dans l'ordre canonique\n"
    "  --toutes-bibles             la même recherche dans chaque Bible du dossier, une\n"
    "                              section par Bible avec ses nombres de versets et\n"
    "                              d'occurrences\n"
    "  --sortie enregistrement|versets|tsv\n"
    "                              enregistrement : le texte du fichier que le programme\n"
    "                              enregistre, en UTF-8\n"
    "                              versets : référence et texte, mots trouvés en couleur\n"
    "                              tsv : livre, chapitre, verset, occurrences, surbrillances\n"
    "                              (debut:longueur:valeur) et texte, séparés par des tabulations\n"
    "  -o FICHIER                  avec --sortie enregistrement : écrit dans FICHIER les\n"
    "                              octets exacts que le programme enregistre (Windows-1252,\n"
    "                              fins de ligne CR LF)\n"
    "\n"
    "Code de sortie : 0 versets trouvés, 1 aucun verset, 2 usage incorrect ou fichier illisible.\n";

namespace {

#ifdef _WIN32
// Characters that mark a --bible value as a path rather than a file name or language; Windows
// accepts both slashes.
const char *const pszSeparateurs = "/\\";
#else
const char *const pszSeparateurs = "/";
#endif

// A flag taking no value: naming it stores iValeur in the optional field pChamp points to.
struct sDrapeau {
    const char *pszNom;
    std::optional<int> sArguments::*pChamp;
    int iValeur;
};

// Each flag overwrites its field, so the last of a pair wins: "--ou --et" leaves bET at 1. Accents
// use 2 for ignore, not 1.
const sDrapeau aDrapeaux[] = {
    {"--mots", &sArguments::iMotifComme, 1},
    {"--expression", &sArguments::iMotifComme, 2},
    {"--ignorer-casse", &sArguments::iIgnoreCasse, 1},
    {"--respecter-casse", &sArguments::iIgnoreCasse, 0},
    {"--ignorer-accents", &sArguments::iIgnoreAccents, 2},
    {"--respecter-accents", &sArguments::iIgnoreAccents, 0},
    {"--debuts-de-mots", &sArguments::bDebutsDeMots, 1},
    {"--pas-debuts-de-mots", &sArguments::bDebutsDeMots, 0},
    {"--fins-de-mots", &sArguments::bFinsDeMots, 1},
    {"--pas-fins-de-mots", &sArguments::bFinsDeMots, 0},
    {"--moins-sauf", &sArguments::bMoinsEgalSauf, 1},
    {"--moins-normal", &sArguments::bMoinsEgalSauf, 0},
    {"--ignorer-ponctuation", &sArguments::bIgnorePonctuation, 1},
    {"--respecter-ponctuation", &sArguments::bIgnorePonctuation, 0},
    {"--et", &sArguments::bET, 1},
    {"--ou", &sArguments::bET, 0},
    {"--ordre", &sArguments::bOrdre, 1},
    {"--toutes-occurrences", &sArguments::bToutesOccurrences, 1},
};

// A whole number within [iMin, iMax], or nothing.
std::optional<int> iEntier(const char *psz, int iMin, int iMax) {
    // strtol in base 10 skips leading blanks and accepts a sign; "12x" leaves pszFin on 'x' and is
    // rejected, as are an empty string and values outside the range (an overflow returns LONG_MAX,
    // above any iMax).
    char *pszFin = nullptr;
    long l = std::strtol(psz, &pszFin, 10);
    if (!*psz || *pszFin || l < iMin || l > iMax) return std::nullopt;
    return static_cast<int>(l);
}

}  // namespace

std::string sAnalyseArguments(int argc, char **argv, sArguments &a) {
    // Words after the command, or after "--", checked per command once the loop ends.
    std::vector<std::string> asPositionnels;
    // The raw --bible value, split into folder and name only after the loop.
    std::string sBibleSaisie;
    bool bCommandeVue = false;
    for (int i = 1; i < argc; i++) {
        std::string s = argv[i];
        // Consumes the next word as the option's value by advancing i, or reports that the option
        // came last.
        auto valeur = [&](const char *pszOption, std::string &sValeur) {
            if (i + 1 >= argc) return std::string("l'option ") + pszOption + " attend une valeur";
            sValeur = argv[++i];
            return std::string();
        };
        std::string sErreur;
        // Help stops parsing at once: later words are not read, and no other check runs.
        if (s == "--help" || s == "-h") {
            a.commande = eCommande::Aide;
            return "";
        }
        // "--" ends option parsing; every later word is positional, even one meant as the command,
        // so "-- bibles" leaves the command missing.
        if (s == "--") {
            for (i++; i < argc; i++) asPositionnels.push_back(argv[i]);
            break;
        }
        // A lone "-" is an ordinary word, but "-5" is taken as an option and rejected unless it
        // follows "--".
        if (s.size() > 1 && s[0] == '-') {
            const sDrapeau *pDrapeau = nullptr;
            for (const sDrapeau &d : aDrapeaux)
                if (s == d.pszNom) pDrapeau = &d;
            if (pDrapeau) {
                a.*(pDrapeau->pChamp) = pDrapeau->iValeur;
                continue;
            }
            std::string sValeur;
            if (s == "--dossier") {
                if (!(sErreur = valeur("--dossier", a.sDossier)).empty()) return sErreur;
            } else if (s == "--bible") {
                if (!(sErreur = valeur("--bible", sBibleSaisie)).empty()) return sErreur;
            } else if (s == "-o") {
                if (!(sErreur = valeur("-o", a.sFichierSortie)).empty()) return sErreur;
            } else if (s == "--par-livre") {
                a.bParLivre = true;
            } else if (s == "--toutes-bibles") {
                a.bToutesBibles = true;
            } else if (s == "--plage") {
                if (!(sErreur = valeur("--plage", sValeur)).empty()) return sErreur;
                // An unparsable or out-of-range value leaves iPlage empty, which the next line
                // reports.
                a.iPlage = iEntier(sValeur.c_str(), 1, 31226);
                if (!a.iPlage) return "--plage attend un nombre de versets de 1 à 31226";
            } else if (s == "--sortie") {
                if (!(sErreur = valeur("--sortie", sValeur)).empty()) return sErreur;
                if (sValeur == "enregistrement") a.sortie = eSortie::Enregistrement;
                else if (sValeur == "versets") a.sortie = eSortie::Versets;
                else if (sValeur == "tsv") a.sortie = eSortie::Tsv;
                else return "--sortie attend enregistrement, versets ou tsv";
            } else {
                return "option inconnue : " + s;
            }
            continue;
        }
        // Options may come before or after the command word.
        if (!bCommandeVue) {
            bCommandeVue = true;
            if (s == "bibles") a.commande = eCommande::Bibles;
            else if (s == "chercher") a.commande = eCommande::Chercher;
            else if (s == "lire") a.commande = eCommande::Lire;
            else return "commande inconnue : " + s;
            continue;
        }
        asPositionnels.push_back(s);
    }
    if (!bCommandeVue) return "commande manquante (bibles, chercher ou lire)";
    // A path names the file as it is on disk; a file name or a language was
    // typed in UTF-8, and is compared with Windows-1252 texts.
    const size_t uSeparateur = sBibleSaisie.find_last_of(pszSeparateurs);
    // With no separator, sBible holds the file name or language converted from UTF-8.
    if (uSeparateur == std::string::npos) {
        a.sBible = sDepuisUTF8(sBibleSaisie);
    } else {
        // "bibles/fr.kvx" gives folder "bibles" and name "fr.kvx"; "/fr.kvx" keeps "/" as the
        // folder. The path replaces any --dossier and is left unconverted.
        a.sDossier = uSeparateur == 0 ? sBibleSaisie.substr(0, 1) : sBibleSaisie.substr(0, uSeparateur);
        a.sBible = sBibleSaisie.substr(uSeparateur + 1);
        // A trailing separator, as in "bibles/", leaves no file name.
        if (a.sBible.empty()) return "--bible attend un fichier, pas un dossier : " + sBibleSaisie;
    }
    // These checks run in order, so only the first conflict is reported.
    if (a.commande != eCommande::Chercher && (a.bParLivre || a.bToutesBibles || !a.sFichierSortie.empty()))
        return "--par-livre, --toutes-bibles et -o ne valent que pour chercher";
    if (!a.sFichierSortie.empty() && a.sortie != eSortie::Enregistrement)
        return "-o ne vaut qu'avec --sortie enregistrement";
    // A path given to --bible also sets sBible, so it counts here too.
    if (a.bToutesBibles && (!a.sBible.empty() || !a.sFichierSortie.empty()))
        return "--toutes-bibles ne se combine ni avec --bible ni avec -o";
    switch (a.commande) {
    case eCommande::Bibles:
        if (!asPositionnels.empty()) return "bibles ne prend pas d'argument";
        break;
    case eCommande::Chercher:
        // Several words mean an unquoted expression split by the shell.
        if (asPositionnels.size() != 1) return "chercher attend une seule EXPRESSION (entre guillemets si elle a des espaces)";
        a.sExpression = sDepuisUTF8(asPositionnels[0]);
        // The limit applies to the length after conversion from UTF-8.
        if (a.sExpression.size() > 2047) return "l'expression dépasse 2047 caractères";
        // A range search is always an AND search with keywords in any order.
        if (a.iPlage && ((a.bET && !*a.bET) || (a.bOrdre && *a.bOrdre)))
            return "--plage ne se combine ni avec --ou ni avec --ordre";
        // Only values set explicitly are checked; an unset bET or bOrdre never conflicts.
        if (a.bOrdre && *a.bOrdre && a.bET && !*a.bET) return "--ordre ne se combine pas avec --ou";
        break;
    case eCommande::Lire:
        // One to three words; each is converted from UTF-8 and interpreted later.
        if (asPositionnels.empty() || asPositionnels.size() > 3) return "lire attend LIVRE [CHAPITRE [VERSET]]";
        for (const std::string &s : asPositionnels) a.asPassage.push_back(sDepuisUTF8(s));
        break;
    case eCommande::Aide:
        break;
    }
    // An empty string means the arguments are valid.
    return "";
}
