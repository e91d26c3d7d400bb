// kvx: the Bible compiler. Builds Bible files (.kvx) from USFM books, a SWORD
// module, OSIS or Zefania XML or verse-per-line text, and shows, checks or
// lists the content of a Bible file.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bible/ajoutbible.h"
#include "bible/conversioncp1252.h"
#include "bible/diagnosticbible.h"
#include "bible/importbible.h"
#include "bible/nomslivres.h"
#include "bible/labible.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/systeme.h"
#include "win32/consoleutf8.h"

#ifdef _WIN32
// On Windows the POSIX names map to the C runtime's _popen and _pclose, so the SWORD branch of
// iCompile runs mod2imp with the same code on every platform.
#define popen _popen
#define pclose _pclose
#endif

namespace {

// Every text of the program is Windows-1252; the console gets UTF-8.
void Ecrit(FILE *pSortie, const std::string &sTexte) {
    // The conversion runs on every write, so callers pass Windows-1252 text. fwrite sends the
    // converted bytes unchanged with no format handling, so a '%' in a verse or a file name prints
    // as it is.
    std::string s = cConversionCP1252::sVersUTF8(sTexte);
    std::fwrite(s.data(), 1, s.size(), pSortie);
}

// main prints this help for --help, -h or aide. It goes through Ecrit like every other text of the
// program, so its accented letters are converted the same way.
const char *const pszAide =
    "kvx - compilateur de Bibles de la Dididororuv Tessaradon\n"
    "\n"
    "Usage :\n"
    "  kvx importe FICHIER|DOSSIER -o FICHIER.kvx [options d'en-tête]\n"
    "      Compile une Bible dont le format est reconnu à son contenu : livres\n"
    "      USFM (un dossier, ou un seul livre), export SWORD (mod2imp), OSIS\n"
    "      (XML), Zefania (XML), un verset par ligne (« Gen 1:1 texte »), ou\n"
    "      « livre<tab>chapitre<tab>verset<tab>texte » avec ses lignes d'en-tête\n"
    "      « # ». Le texte est en UTF-8 (avec ou sans marque d'ordre), UTF-16 ou\n"
    "      Windows-1252. Nom, auteur et informations par défaut : ceux que donne\n"
    "      le fichier. Dit le format lu.\n"
    "  kvx usfm DOSSIER -o FICHIER.kvx [options d'en-tête]\n"
    "      Compile les livres USFM (*.sfm, *.usfm) d'un dossier.\n"
    "  kvx sword MODULE -o FICHIER.kvx [options d'en-tête]\n"
    "      Compile un module SWORD exporté par mod2imp (MODULE est le nom du\n"
    "      module, ou un fichier déjà exporté par mod2imp).\n"
    "  kvx info FICHIER.kvx      En-tête, nombres de livres, chapitres et versets.\n"
    "  kvx verifie FICHIER.kvx   Code 0 si la concordance chargerait ce fichier,\n"
    "                            1 sinon, avec les raisons.\n"
    "  kvx texte FICHIER.kvx     Chaque verset : livre (0-65), chapitre, verset\n"
    "                            et texte, séparés par des tabulations, en UTF-8.\n"
    "\n"
    "Options d'en-tête :\n"
    "  --langue TEXTE            Nom affiché dans le menu Bibles (35 octets au plus),\n"
    "                            par exemple \"Français (Segond 1910)\".\n"
    "  --informations TEXTE      Informations particulières : source, licence\n"
    "                            (250 octets au plus).\n"
    "  --auteur TEXTE            Auteur (80 octets au plus).\n"
    "  --version-bible A.B.C     Version de cette Bible (défaut 1.0.0).\n"
    "  --version-requise A.B.C   Version minimale de la concordance (défaut 5.0.0).\n"
    "  --date JJ/MM/AAAA         Date de génération (défaut : aujourd'hui, ou\n"
    "                            SOURCE_DATE_EPOCH quand cette variable existe).\n"
    "  --heure HH:MM:SS          Heure de génération (même défaut).\n"
    "  --nom-psaume TEXTE        Nom d'un psaume seul (défaut : le nom du livre\n"
    "                            des Psaumes sans son « s » final).\n"
    "  --sans-noms               N'écrit pas la section des noms des livres.\n"
    "  --langue-livres fr|en|es|de\n"
    "                            Langue des noms des livres que la source ne\n"
    "                            nomme pas (défaut : celle de la source, sinon\n"
    "                            celle du début de --langue, sinon le français).\n"
    "  --remplacer               Écrit « ? » à la place des caractères que la\n"
    "                            concordance ne sait pas afficher (grec, hébreu...) ;\n"
    "                            sans cette option, un tel texte est refusé.\n"
    "  --pieds-de-mouche         (sword) Garde les pieds-de-mouche « ¶ » de\n"
    "                            paragraphe, écartés par défaut.\n"
    "\n"
    "Dans les livres USFM, les notes et renvois (\\f, \\x...), les introductions,\n"
    "les titres de section et les références parallèles sont écartés ; les mots\n"
    "des styles de caractères (\\w, \\wj, \\nd...) sont gardés ; \\d dans les\n"
    "Psaumes devient le verset 0, titre du psaume. Les livres hors des 66 sont\n"
    "ignorés et signalés.\n"
    "\n"
    "Dans un module SWORD, les notes, les variantes, les titres de section et\n"
    "les noms des interlocuteurs sont écartés ; là où le balisage seul séparait\n"
    "deux mots (une note, un mot balisé qui se ferme quand un autre s'ouvre),\n"
    "un espace les garde séparés, comme dans le texte imprimé ; les noms divins\n"
    "sont en capitales (LORD). Le titre d'un psaume devient son verset 0.\n"
    "Chacun des 66 livres prend le nom que le module lui donne, trouvé par\n"
    "l'identité du livre (à défaut, le nom de sa clé SWORD) ; les livres hors\n"
    "des 66 sont ignorés et comptés (« 12 livres hors des 66 ignorés »).\n"
    "\n"
        "Les livres sont reconnus à leurs codes (OSIS, USFM, numéros Zefania) ou à\n"
    "leurs noms français, anglais, espagnols ou allemands ; ceux hors des 66\n"
    "sont ignorés et comptés ; les titres de psaumes deviennent le verset 0.\n"
    "\n"
    "Le texte est converti en Windows-1252 : apostrophes et guillemets\n"
    "typographiques deviennent ' et \" (la recherche ne confond pas ’ et ' :\n"
    "ainsi l'apostrophe du clavier trouve le verset). Un texte qui contient des\n"
    "caractères hors de cette page de code est refusé avant toute écriture,\n"
    "sauf avec --remplacer. Le fichier est écrit à côté sous un nom temporaire,\n"
    "puis renommé.\n";

// Exit code 2 marks a command-line error. It is kept apart from 1, which the commands return when
// a read, a compilation or a check fails.
int Usage() {
    Ecrit(stderr, "Usage : kvx importe|usfm|sword|info|verifie|texte ... (kvx --help pour l'aide)\n");
    return 2;
}

// Reads exactly three decimal integers separated by cSeparateur into ai[0..2]. For example,
// "1.2.3" with '.' gives 1, 2, 3 and true. "1.2" fails at the missing second separator, and
// "1.2.3x" fails the final check. strtol skips leading blanks and accepts a sign, and no range is
// checked. The first entries of ai may already be written when the function returns false.
bool bTroisNombres(const char *psz, char cSeparateur, int *ai) {
    char *pszFin = nullptr;
    for (int i = 0; i < 3; i++) {
        ai[i] = static_cast<int>(std::strtol(psz, &pszFin, 10));
        // strtol consumed nothing, so an empty field as in "1..3" is refused.
        if (pszFin == psz) return false;
        if (i < 2) {
            if (*pszFin != cSeparateur) return false;
            psz = pszFin + 1;
        }
    }
    // Nothing may follow the third number.
    return *pszFin == 0;
}

// Header texts from the command line: UTF-8, except in a Windows console
// where they come in the ANSI code page.
std::string sArgumentUTF8(const char *psz) {
#ifdef _WIN32
    // The argument is converted with the same Windows-1252 routine that Ecrit uses.
    return cConversionCP1252::sVersUTF8(psz);
#else
    return psz;
#endif
}

// Chooses the reader in iCompile. importe recognises the format from the content, usfm reads a
// folder of books, and sword reads a mod2imp export or runs mod2imp.
enum eSource { SOURCE_IMPORTEE, SOURCE_USFM, SOURCE_SWORD };

// Reads options from argv[3] on and fills in the date and time when they are not given. It then
// reads the source into an sBibleSource with the reader that eLue picks and hands it to
// iEcritBibleCompilee. It returns 0 on success, 1 when the read or the compilation fails, and 2 on
// bad usage.
int iCompile(eSource eLue, int argc, char **argv) {
    if (argc < 3) return Usage();
    std::string sSource = argv[2];
    std::string sSortie;
    sOptionsCompilation options;
    // These flags record which options the user gave. The later defaults (the current time, the
    // header proposed by an imported file) then fill only what was left out.
    bool bDate = false, bHeure = false, bLangue = false, bInformations = false, bAuteur = false;
    bool bPiedsDeMouche = false;
    for (int i = 3; i < argc; i++) {
        std::string sOption = argv[i];
        // Neither flag option takes a value. The right side is true only for --remplacer, so
        // --sans-noms sets bSectionNoms to false and --remplacer sets bRemplacerInconnus to true.
        if (sOption == "--sans-noms" || sOption == "--remplacer") {
            (sOption == "--sans-noms" ? options.bSectionNoms : options.bRemplacerInconnus) = sOption == "--remplacer";
            continue;
        }
        // Only sword treats this as a flag. With other commands it falls through, takes the next
        // argument as its value and ends in the unknown-option error.
        if (sOption == "--pieds-de-mouche" && eLue == SOURCE_SWORD) {
            bPiedsDeMouche = true;
            continue;
        }
        // Each remaining option takes a value, so an option given last with nothing after it is a
        // usage error.
        if (i + 1 >= argc) return Usage();
        // The value is consumed here, before its option is matched, so the loop skips it.
        const char *pszValeur = argv[++i];
        if (sOption == "-o")
            sSortie = pszValeur;
        else if (sOption == "--langue")
            options.sLangue = sArgumentUTF8(pszValeur), bLangue = true;
        else if (sOption == "--informations")
            options.sInformations = sArgumentUTF8(pszValeur), bInformations = true;
        else if (sOption == "--auteur")
            options.sAuteur = sArgumentUTF8(pszValeur), bAuteur = true;
        else if (sOption == "--langue-livres" && iLangueLivres(pszValeur) >= 0)
            options.iLangueLivres = iLangueLivres(pszValeur);
        else if (sOption == "--nom-psaume")
            options.sNomPsaume = sArgumentUTF8(pszValeur);
        else if (sOption == "--version-bible" && bTroisNombres(pszValeur, '.', options.aiVersionBible))
            continue;
        else if (sOption == "--version-requise" && bTroisNombres(pszValeur, '.', options.aiVersionRequise))
            continue;
        else if (sOption == "--date") {
            int ai[3];
            // A malformed date is a usage error. The three numbers are stored without checking
            // that they form a real date.
            if (!bTroisNombres(pszValeur, '/', ai)) return Usage();
            options.iJour = ai[0], options.iMois = ai[1], options.iAnnee = ai[2];
            bDate = true;
        } else if (sOption == "--heure") {
            int ai[3];
            if (!bTroisNombres(pszValeur, ':', ai)) return Usage();
            options.iHeure = ai[0], options.iMinute = ai[1], options.iSeconde = ai[2];
            bHeure = true;
        } else {
            Ecrit(stderr, "Option inconnue ou valeur invalide : " + sOption + "\n");
            return 2;
        }
    }
    // -o is required. Without it nothing is read.
    if (sSortie.empty()) return Usage();
    if (!bDate || !bHeure) {
        const char *pszEpoque = std::getenv("SOURCE_DATE_EPOCH");
        // When SOURCE_DATE_EPOCH is set, its count of seconds is read as UTC through gmtime, so
        // repeated builds get the same header. Otherwise the current local time is used. A value
        // that is not a number gives 0 from strtoll, which is the start of the epoch.
        std::time_t t = pszEpoque ? static_cast<std::time_t>(std::strtoll(pszEpoque, nullptr, 10)) : std::time(nullptr);
        std::tm *pTemps = pszEpoque ? std::gmtime(&t) : std::localtime(&t);
        // tm_mon counts from 0 and tm_year from 1900, so tm_mon 0 becomes month 1 and tm_year 100
        // becomes 2000. When pTemps is null, the fields keep the defaults of sOptionsCompilation.
        if (pTemps && !bDate) options.iJour = pTemps->tm_mday, options.iMois = pTemps->tm_mon + 1, options.iAnnee = pTemps->tm_year + 1900;
        if (pTemps && !bHeure) options.iHeure = pTemps->tm_hour, options.iMinute = pTemps->tm_min, options.iSeconde = pTemps->tm_sec;
    }

    sBibleSource source;
    if (eLue == SOURCE_IMPORTEE) {
        std::string sFormat, sErreur;
        // On failure the reader's message is shown and the tool returns 1 before anything is
        // written.
        if (iLitSourceBible(sArgumentUTF8(sSource.c_str()), source, sFormat, sErreur) != LECTURE_REUSSIE) {
            Ecrit(stderr, "kvx : " + sErreur + "\n");
            return 1;
        }
        Ecrit(stdout, "Format lu : " + sFormat + "\n");
        std::string sNom, sAuteur, sInformations;
        // ProposeEnTete suggests a name, author and information taken from the file. Each one
        // replaces an option only when the user did not give it, so values from the command line
        // always win.
        ProposeEnTete(source, sArgumentUTF8(sSource.c_str()), sNom, sAuteur, sInformations);
        if (!bLangue) options.sLangue = sNom;
        if (!bAuteur) options.sAuteur = sAuteur;
        if (!bInformations) options.sInformations = sInformations;
    } else if (eLue == SOURCE_USFM) {
        std::string sErreur;
        // A nonzero return means the folder could not be read. sErreur then holds the reason.
        if (iLitDossierUSFM(sSource, source, sErreur)) {
            Ecrit(stderr, "kvx : " + sErreur + "\n");
            return 1;
        }
    } else {
        std::string sExport;
        // A file that opens is taken as an export already made by mod2imp. Otherwise sSource is
        // treated as a module name.
        std::ifstream fichier(sSource, std::ios::binary);
        if (fichier) {
            sExport.assign(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
        } else {
            std::string sCommande = "mod2imp '" + sSource + "'";
            // The name is wrapped in single quotes for the shell. A name that holds a quote would
            // close that quoting, so it is refused as a usage error before popen.
            if (sSource.find('\'') != std::string::npos) return Usage();
            FILE *pTube = popen(sCommande.c_str(), "r");
            if (!pTube) {
                Ecrit(stderr, "kvx : impossible de lancer mod2imp\n");
                return 1;
            }
            // The output is read in 64 KiB chunks and appended until the end of the pipe.
            char acTampon[1 << 16];
            size_t n;
            while ((n = std::fread(acTampon, 1, sizeof acTampon, pTube)) > 0) sExport.append(acTampon, n);
            // A nonzero exit status and empty output both count as failure, so an empty export is
            // refused even when mod2imp exits with 0.
            if (pclose(pTube) != 0 || sExport.empty()) {
                Ecrit(stderr, "kvx : mod2imp n'a pas exporté le module " + sSource + "\n");
                return 1;
            }
        }
        // bPiedsDeMouche decides whether the paragraph marks survive the reading.
        LitExportSWORD(sExport, source, bPiedsDeMouche);
    }

    std::vector<std::string> asAvertissements;
    std::string sErreur;
    sCaracteresInconnus inconnus;
    // inconnus collects the characters outside Windows-1252, so they can be listed when the result
    // is COMPILATION_INCONNUS. Warnings are printed whatever the result.
    int iResultat = iEcritBibleCompilee(source, options, sSortie, sErreur, asAvertissements, &inconnus);
    for (const std::string &s : asAvertissements) Ecrit(stderr, "avertissement : " + s + "\n");
    if (iResultat == COMPILATION_ERREUR) Ecrit(stderr, "erreur : " + sErreur + "\n");
    if (iResultat == COMPILATION_INCONNUS) {
        // This message goes out through fputs, not Ecrit, so it is written without the
        // Windows-1252 conversion.
        std::fputs(("kvx : " + sMessageInconnus(KVX_MESSAGE_INCONNUS, inconnus) + "\n").c_str(), stderr);
        Ecrit(stderr, "kvx : rien n'est écrit ; --remplacer les écrit « ? ».\n");
    }
    if (iResultat != COMPILATION_REUSSIE) return 1;
    // Books are counted as runs of the same iLivre in aVersets. For example, books 0, 0, 1, 1, 2
    // give 3.
    int iLivres = 0;
    for (size_t i = 0; i < source.aVersets.size(); i++)
        if (i == 0 || source.aVersets[i].iLivre != source.aVersets[i - 1].iLivre) iLivres++;
    Ecrit(stdout, sSortie + " : " + std::to_string(iLivres) + " livres, " + std::to_string(source.aVersets.size()) +
                      " versets\n");
    return 0;
}

// Loads the file into a cLaBible and returns 1 with the formatted diagnostic when it is not valid.
// Otherwise verifie reports the verse count and texte writes every verse. Any other command prints
// the header and the counts for each book; main sends only info there.
int iInspecte(const std::string &sCommande, const char *pszFichier) {
    // unique_ptr frees the loaded Bible on every return path.
    std::unique_ptr<cLaBible> pBible(new cLaBible(pszFichier));
    if (!pBible->bValide) {
        char szMessage[TAILLE_MESSAGE_BIBLE];
        // The diagnostic is formatted into a fixed buffer of TAILLE_MESSAGE_BIBLE bytes, with the
        // file name included.
        iFormateDiagnostic(szMessage, sizeof szMessage, pszFichier, pBible->Diagnostic);
        Ecrit(stderr, std::string(szMessage) + "\n" + pszFichier + " : la concordance refuserait ce fichier\n");
        return 1;
    }
    cLaBible &b = *pBible;
    if (sCommande == "verifie") {
        Ecrit(stdout, std::string(pszFichier) + " : valide, " + std::to_string(b.iNombre()) + " versets\n");
        return 0;
    }
    if (sCommande == "texte") {
        // Verses are written in index order, one line each. Each line holds the book number,
        // chapter, verse and text, separated by tabs.
        for (int32_t i = 0; i < b.iNombre(); i++) {
            cReference *p = b.pVerset(i);
            Ecrit(stdout, std::to_string(p->iLivre) + "\t" + std::to_string(p->iChapitre) + "\t" +
                              std::to_string(p->iVerset) + "\t" + p->pTexte()->pszTexte() + "\n");
        }
        return 0;
    }
    cCartoucheBible &c = *b.pCartouche;
    char szLigne[1024];
    // The header fields go into a fixed buffer of 1024 bytes. snprintf cuts the text short rather
    // than writing past the end.
    std::snprintf(szLigne, sizeof szLigne,
                  "Langue : %s\nInformations : %s\nAuteur : %s\nVersion de la Bible : %u.%u.%u\n"
                  "Version requise : %s\nVersion du cartouche : %u.%u\nDate : %02u/%02u/%04u %02u:%02u:%02u\n"
                  "Section des noms : %s\n",
                  c.szLangue, c.szInformations, c.szAuteur, c.ucVersionMajeure, c.ucVersionMineure,
                  c.usVersionSecondaire, c.szVersionRequise, c.abVersionCartouche[0], c.abVersionCartouche[1],
                  c.ucJour, c.ucMois, c.usAnnee, c.ucHeure, c.ucMinute, c.ucSeconde, c.bSectionNoms ? "oui" : "non");
    Ecrit(stdout, szLigne);
    int iLivres = 0, iTitres = 0;
    for (int32_t i = 0; i < b.iNombre(); i++)
        if (b.pVerset(i)->iVerset == 0) iTitres++;
    // A book counts as present when it has at least one verse. The comparison adds 0 or 1.
    for (int i = 0; i < NOMBRE_LIVRES; i++) iLivres += b.aiVersetsLivre[i] > 0;
    Ecrit(stdout, "Livres : " + std::to_string(iLivres) + ", chapitres : " + std::to_string(b.iNombreChapitresLus()) +
                      ", versets : " + std::to_string(b.iNombre()) + " (dont " + std::to_string(iTitres) +
                      " titres de psaumes)\nNom d'un psaume : " + b.szNomPsaume + "\n");
    // Only present books are listed, each with its index, its name padded to 35 columns, its
    // chapter count and its verse count.
    for (int i = 0; i < NOMBRE_LIVRES; i++) {
        if (b.aiVersetsLivre[i] == 0) continue;
        std::snprintf(szLigne, sizeof szLigne, "%2d %-35s %3u chapitres %5d versets\n", i, b.aszNomsLivres[i],
                      b.ausChapitresLivre[i], static_cast<int>(b.aiVersetsLivre[i]));
        Ecrit(stdout, szLigne);
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    // Runs before any output, so the help and the errors also show accented letters correctly.
    ConsoleEnUTF8();
    if (argc < 2) return Usage();
    std::string sCommande = argv[1];
    if (sCommande == "--help" || sCommande == "-h" || sCommande == "aide") {
        Ecrit(stdout, pszAide);
        return 0;
    }
    if (sCommande == "importe") return iCompile(SOURCE_IMPORTEE, argc, argv);
    if (sCommande == "usfm" || sCommande == "sword")
        return iCompile(sCommande == "usfm" ? SOURCE_USFM : SOURCE_SWORD, argc, argv);
    // The inspection commands take exactly one file. Any other argument count falls to Usage.
    if ((sCommande == "info" || sCommande == "verifie" || sCommande == "texte") && argc == 3)
        return iInspecte(sCommande, argv[2]);
    return Usage();
}
