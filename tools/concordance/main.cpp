// Command-line concordance: finds the Bible files of a folder as the program
// does, lists them, searches one with every setting of the search dialog, or
// shows a passage. Only the Bible searched or read is loaded. Exit code: 0 verses found, 1 none, 2 bad usage or input.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "arguments.h"
#include "bible/fichierbible.h"
#include "bible/labible.h"
#include "bible/listebibles.h"
#include "display/action.h"
#include "display/reference.h"
#include "foundation/listedechaines.h"
#include "foundation/systeme.h"
#include "search/modele.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"
#include "settings/listeparametres.h"
#include "settings/optionsmodele.h"
#include "sorties.h"
#include "utf8.h"
#include "version.h"

namespace {

enum { SORTIE_TROUVE = 0, SORTIE_AUCUN = 1, SORTIE_USAGE = 2 };

// The program's messages (refused Bible files, internal errors) go to the
// standard error in UTF-8.
class cServicesConcordance : public cServicesSysteme {
public:
    int iBoiteMessage(const char *pszTexte, const char *pszTitre, unsigned, void *) override {
        std::fprintf(stderr, "%s : %s\n", sVersUTF8(pszTitre ? pszTitre : "").c_str(),
                     sVersUTF8(pszTexte ? pszTexte : "").c_str());
        return REPONSE_OK;
    }
    void Bip(unsigned) override {}
    void TexteErreurSysteme(unsigned long uCode, char *pszTexte, size_t uTaille) override {
        if (uTaille) std::snprintf(pszTexte, uTaille, "%s", std::strerror(static_cast<int>(uCode)));
    }
    const char *pszVersionProgramme() override { return KVX_VERSION_TEXTE; }
    const char *pszNomProduit() override { return KVX_NOM_PRODUIT; }
};

// A refused Bible file's message on one line: "FILE : cause step (figures)".
std::string sUneLigne(const std::string &sMessage) {
    std::string s = sMessage;
    for (char &c : s)
        if (c == '\n') c = ' ';
    return s;
}

void SignaleRefus(const std::string &sMessage) { std::fprintf(stderr, "%s\n", sVersUTF8(sUneLigne(sMessage)).c_str()); }

// Every file refused while the catalogue was drawn up, but sSauf, whose
// refusal is the error that ends the run.
void SignaleRefus(cListeDeChaines &refus, const std::string &sSauf = "") {
    for (int32_t i = 0; i < refus.iNombre(); i++) {
        const std::string sMessage = refus.pChaine(i)->pszTexte();
        if (sSauf.empty() || sMessage.rfind(sSauf + " : ", 0) != 0) SignaleRefus(sMessage);
    }
}

cServicesConcordance services;

int iErreur(const std::string &sMessage) {
    std::fprintf(stderr, "concordance : %s\n", sVersUTF8(sMessage).c_str());
    return SORTIE_USAGE;
}

// The Bible named on the command line, by file name, then by language (case
// ignored); -1 when none matches.
int32_t iBibleNommee(cListeBibles *pBibles, const std::string &sNom) {
    for (int32_t i = 0, n = pBibles->iNombre(); i < n; i++)
        if (iCompareSansCasse(pBibles->pFichier(i)->szFichier, sNom.c_str()) == 0) return i;
    for (int32_t i = 0, n = pBibles->iNombre(); i < n; i++)
        if (iCompareSansCasse(pBibles->pFichier(i)->pszTexte(), sNom.c_str()) == 0) return i;
    return -1;
}

// The name of the folder's file called sNom, whatever its case (as Windows
// finds it); empty when there is none.
std::string sFichierDuDossier(const std::string &sDossier, const std::string &sNom) {
    std::error_code erreur;
    for (const auto &entree : std::filesystem::directory_iterator(sDossier, erreur)) {
        const std::string sFichier = entree.path().filename().string();
        if (iCompareSansCasse(sFichier.c_str(), sNom.c_str()) == 0) return sFichier;
    }
    return "";
}

// The message for a Bible that must be read and cannot be: its path and why
// it was refused (its refusal's message after the file's name).
std::string sBibleIllisible(const sArguments &a, const std::string &sFichier, const std::string &sRefus) {
    std::string sRaison = sUneLigne(sRefus);
    if (sRaison.rfind(sFichier + " : ", 0) == 0) sRaison.erase(0, sFichier.size() + 3);
    if (sRaison.empty()) sRaison = "fichier illisible";
    return "Bible illisible : " + (std::filesystem::path(a.sDossier) / sFichier).string() + " (" + sRaison + ")";
}

// The refusal's message of a file in the catalogue's list, empty when none.
std::string sRefusDe(cListeBibles &bibles, const std::string &sFichier) {
    for (int32_t i = 0; i < bibles.Refus.iNombre(); i++) {
        const std::string sMessage = bibles.Refus.pChaine(i)->pszTexte();
        if (sMessage.rfind(sFichier + " : ", 0) == 0) return sMessage;
    }
    return "";
}

// A catalogue holding only the Bible to search or read, loaded: the choice
// is made on the headers of the folder's Bibles, as the program would make it
// on the Bibles loaded. The Bible named, or the default file when the folder
// holds it, must be read: when it cannot be, nothing else is searched in its
// place. Another Bible that fails to load is dropped before choosing again.
// Null, with the message in sManque, when none is left.
cListeBibles *pCatalogueDeLaBibleChoisie(const sArguments &a, std::string &sManque) {
    const std::string sExigee = sFichierDuDossier(a.sDossier, a.sBible.empty() ? NOM_BIBLE_PAR_DEFAUT : a.sBible);
    cListeBibles entetes;
    iChercheBibles(&entetes, a.sDossier.c_str(), 1);
    SignaleRefus(entetes.Refus, sExigee);
    bool bEnteteLu = false;
    for (int32_t i = 0, n = entetes.iNombre(); i < n; i++)
        if (iCompareSansCasse(entetes.pFichier(i)->szFichier, sExigee.c_str()) == 0) bEnteteLu = true;
    if (!sExigee.empty() && !bEnteteLu) {
        sManque = sBibleIllisible(a, sExigee, sRefusDe(entetes, sExigee));
        return nullptr;
    }
    while (entetes.iNombre() > 0) {
        int32_t i = a.sBible.empty() ? iBibleInitiale(&entetes) : iBibleNommee(&entetes, a.sBible);
        if (i < 0) break;
        cFichierBible *pFichier = entetes.pFichier(i);
        entetes.iRetire(i);
        if (pFichier->iChargeBible() != 0) {
            const bool bExigee = !a.sBible.empty() || iCompareSansCasse(pFichier->szFichier, sExigee.c_str()) == 0;
            const std::string sFichier = pFichier->szFichier;
            const std::string sRefus = pFichier->sMessageRefus();
            delete pFichier;
            if (!bExigee) {
                SignaleRefus(sRefus);
                continue;
            }
            sManque = sBibleIllisible(a, sFichier, sRefus);
            return nullptr;
        }
        cListeBibles *pCatalogue = new (std::nothrow) cListeBibles();
        if (pCatalogue && pCatalogue->iAjoute(pFichier) == 0) return pCatalogue;
        delete pFichier;
        delete pCatalogue;
        sManque = "mémoire insuffisante";
        return nullptr;
    }
    sManque = entetes.iNombre() == 0 ? "aucune Bible lisible dans le dossier " + a.sDossier
                                     : "Bible introuvable : " + a.sBible;
    return nullptr;
}

bool bEntier(const std::string &s, int iMin, int iMax, int &iValeur) {
    char *pszFin = nullptr;
    long l = std::strtol(s.c_str(), &pszFin, 10);
    if (s.empty() || *pszFin || l < iMin || l > iMax) return false;
    iValeur = static_cast<int>(l);
    return true;
}

// Each Bible is loaded for its count of verses, then dropped again; one whose
// text turns out damaged is told on the error output and left out.
int iBibles(cModele &modele) {
    for (int32_t i = 0, n = modele.pBibles->iNombre(); i < n; i++) {
        cFichierBible *pFichier = modele.pBibles->pFichier(i);
        if (pFichier->iChargeBible() != 0) {
            SignaleRefus(pFichier->sMessageRefus());
            continue;
        }
        std::printf("%s\t%s\t%d\n", sVersUTF8(pFichier->pszTexte()).c_str(), sVersUTF8(pFichier->szFichier).c_str(),
                    pFichier->pBible->iNombre());
        modele.LibereBiblesInutilisees();
    }
    return SORTIE_TROUVE;
}

// pSection: the Bible searched, named before its results when every Bible
// of the folder is searched.
int iChercher(cModele &modele, const sArguments &a, cFichierBible *pSection = nullptr) {
    auto Applique = [](const std::optional<int> &o, int32_t &iChamp) {
        if (o) iChamp = *o;
    };
    Applique(a.iMotifComme, modele.iMotifComme);
    Applique(a.iIgnoreCasse, modele.iIgnoreCasse);
    Applique(a.iIgnoreAccents, modele.iIgnoreAccents);
    Applique(a.bDebutsDeMots, modele.bDebutsDeMots);
    Applique(a.bFinsDeMots, modele.bFinsDeMots);
    Applique(a.bMoinsEgalSauf, modele.bMoinsEgalSauf);
    Applique(a.bIgnorePonctuation, modele.bIgnoreCaracteresSpeciaux);
    Applique(a.bET, modele.bETLogique);
    Applique(a.bOrdre, modele.bDansLOrdre);
    // As the search dialog confirms: an exact expression never uses "-" as
    // "except", and the folding mode follows the two check boxes.
    if (modele.iMotifComme == 2) modele.bMoinsEgalSauf = 0;
    modele.iModePliage = modele.iIgnoreCasse + modele.iIgnoreAccents;
    if (a.bToutesOccurrences) modele.pOptions->Modifie("OU Chercher toutes les occurrences", *a.bToutesOccurrences);
    int bSurPlage = a.iPlage.has_value();
    if (bSurPlage) {
        modele.bETLogique = 1;
        modele.bDansLOrdre = 0;
        modele.Moteur.pOptions->Modifie(KVX_CLE_AVEC_PLAGE, 1);
        modele.Moteur.pOptions->Modifie(KVX_CLE_ETENDUE_PLAGE, *a.iPlage);
    }
    std::snprintf(modele.szExpression, sizeof modele.szExpression, "%s", a.sExpression.c_str());
    switch (modele.Lance()) {
    case LANCE_FAIT:
        break;
    case LANCE_MOTIF_VIDE:
        return iErreur(modele.iMotifComme == 2 ? "l'expression est vide" : "l'expression ne contient aucun mot clé");
    default:
        return iErreur("la recherche n'a pas pu être faite (mémoire insuffisante)");
    }
    cAction *pAction = modele.pActionCourante;
    cResultats *pResultats = pAction->pResultats;
    cNomsLivres *pNoms = modele.pNomsBible(pAction->iBible);
    if (pSection)
        std::printf("== %s (%s) : %d versets, %d occurrences ==\n\n", sVersUTF8(pSection->pszTexte()).c_str(),
                    sVersUTF8(pSection->szFichier).c_str(), pResultats->iNombre(),
                    pResultats->pStats->iNombreOccurrences);
    switch (a.sortie) {
    case eSortie::Enregistrement:
    {
        std::string sRaison;
        if (iSortieEnregistrement(pResultats, pNoms, a.sFichierSortie.empty() ? nullptr : a.sFichierSortie.c_str(),
                                  sRaison))
            return iErreur("impossible d'écrire " + a.sFichierSortie + " : " + sRaison);
        break;
    }
    case eSortie::Versets: SortieVersets(pResultats, pNoms, stdout); break;
    case eSortie::Tsv: SortieTsv(pResultats, bSurPlage, stdout); break;
    }
    if (a.bParLivre) SortieParLivre(pResultats, pNoms, stdout);
    return pResultats->iNombre() > 0 ? SORTIE_TROUVE : SORTIE_AUCUN;
}

// The same search in every Bible of the folder, in catalogue order, each
// loaded in turn and freed before the next.
int iChercherPartout(const sArguments &a) {
    cListeBibles entetes;
    iChercheBibles(&entetes, a.sDossier.c_str(), 1);
    SignaleRefus(entetes.Refus);
    int iSortie = SORTIE_AUCUN, bUneLue = 0;
    while (entetes.iNombre() > 0) {
        cFichierBible *pFichier = entetes.pFichier(0);
        entetes.iRetire(0);
        const int bChargee = pFichier->iChargeBible() == 0;
        if (!bChargee) SignaleRefus(pFichier->sMessageRefus());
        cListeBibles *pCatalogue = bChargee ? new (std::nothrow) cListeBibles() : nullptr;
        if (!pCatalogue || pCatalogue->iAjoute(pFichier) != 0) {
            delete pFichier;
            delete pCatalogue;
            continue;
        }
        if (bUneLue) std::printf("\n");
        bUneLue = 1;
        cModele modele(pCatalogue);
        modele.Moteur.bGardeTextes = 0;  // one search per Bible
        int iBible = iChercher(modele, a, pFichier);
        if (iBible == SORTIE_USAGE) return iBible;
        if (iBible == SORTIE_TROUVE) iSortie = SORTIE_TROUVE;
    }
    return bUneLue ? iSortie : iErreur("aucune Bible lisible dans le dossier " + a.sDossier);
}

// lire LIVRE [CHAPITRE [VERSET]]: chapter and verse as numbered in the Bible;
// a book without chapters takes the verse right after the book.
int iLire(cModele &modele, const sArguments &a) {
    cLaBible *pBible = modele.pVersets;
    int iLivre = -1;
    if (!bEntier(a.asPassage[0], 0, NOMBRE_LIVRES - 1, iLivre)) {
        for (int i = 0; i < NOMBRE_LIVRES && iLivre < 0; i++)
            if (iCompareSansCasse(pBible->aszNomsLivres[i], a.asPassage[0].c_str()) == 0) iLivre = i;
        if (iLivre < 0 && iCompareSansCasse(pBible->szNomPsaume, a.asPassage[0].c_str()) == 0) iLivre = LIVRE_PSAUMES;
        if (iLivre < 0) return iErreur("livre inconnu dans cette Bible : " + a.asPassage[0]);
    }
    if (pBible->aiVersetsLivre[iLivre] == 0) return iErreur("ce livre n'est pas dans cette Bible");
    const bool bSansChapitres = pBible->ausChapitresLivre[iLivre] == 0;
    if (bSansChapitres && a.asPassage.size() > 2) return iErreur("ce livre n'a pas de chapitres : lire LIVRE [VERSET]");
    int iChapitre = 0, iVerset = -1;
    size_t uVerset = bSansChapitres ? 1 : 2;
    if (!bSansChapitres && a.asPassage.size() > 1 && !bEntier(a.asPassage[1], 1, 255, iChapitre))
        return iErreur("chapitre invalide : " + a.asPassage[1]);
    if (a.asPassage.size() > uVerset && !bEntier(a.asPassage[uVerset], 0, 255, iVerset))
        return iErreur("verset invalide : " + a.asPassage[uVerset]);
    int16_t sChapitre = static_cast<int16_t>(bSansChapitres ? 0 : (a.asPassage.size() > 1 ? iChapitre - 1 : -1));
    if (sChapitre >= 0 && !pBible->bPassageValide(static_cast<int16_t>(iLivre), sChapitre, 0)) {
        std::fprintf(stderr, "concordance : %s\n", sVersUTF8("ce chapitre n'est pas dans cette Bible").c_str());
        return SORTIE_AUCUN;
    }
    // A verse asked for is found by its number: positions in a chapter differ
    // from verse numbers when a psalm has a title.
    int16_t sVerset = -1;
    if (iVerset >= 0) {
        int32_t iPremier = pBible->iPosition(static_cast<int16_t>(iLivre), sChapitre < 0 ? 0 : sChapitre, 0);
        cReference *pPremier = iPremier >= 0 ? pBible->pVerset(iPremier) : nullptr;
        for (int32_t i = iPremier; pPremier && sVerset < 0; i++) {
            cReference *pReference = pBible->pVerset(i);
            if (!pReference || pReference->iLivre != pPremier->iLivre || pReference->iChapitre != pPremier->iChapitre)
                break;
            if (pReference->iVerset == iVerset) sVerset = static_cast<int16_t>(i - iPremier);
        }
        if (sVerset < 0) {
            std::fprintf(stderr, "concordance : %s\n", sVersUTF8("ce verset n'est pas dans cette Bible").c_str());
            return SORTIE_AUCUN;
        }
    }
    cResultats *pPassage = pBible->pPassage(static_cast<int16_t>(iLivre), sChapitre, sVerset,
                                            modele.pOptions->liValeur("Décocher avant une consultation"));
    cAction *pAction = modele.pAffiche(pPassage, 0, 1);
    if (!pAction) return iErreur("mémoire insuffisante");
    SortieVersets(pAction->pResultats, modele.pNomsBible(pAction->iBible), stdout);
    return pAction->pResultats->iNombre() > 0 ? SORTIE_TROUVE : SORTIE_AUCUN;
}

}  // namespace

int main(int argc, char **argv) {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
#endif
    sArguments a;
    std::string sErreur = sAnalyseArguments(argc, argv, a);
    if (!sErreur.empty()) {
        iErreur(sErreur);
        std::fprintf(stderr, "%s\n", sVersUTF8("« concordance --help » décrit l'usage.").c_str());
        return SORTIE_USAGE;
    }
    if (a.commande == eCommande::Aide) {
        std::fputs(sVersUTF8(pszAide).c_str(), stdout);
        return SORTIE_TROUVE;
    }
    std::error_code erreur;
    if (!std::filesystem::is_directory(a.sDossier, erreur)) return iErreur("dossier introuvable : " + a.sDossier);

    pInstalleServicesSysteme(&services);
    ConstruitTablesCaracteres();
    int iSortie = SORTIE_USAGE;
    if (a.commande == eCommande::Bibles) {
        // The listing counts the verses of every Bible, loading each in turn.
        cModele modele(a.sDossier.c_str());
        if (modele.pBibles) SignaleRefus(modele.pBibles->Refus);
        if (!modele.pBibles || modele.pBibles->iNombre() == 0)
            iSortie = iErreur("aucune Bible lisible dans le dossier " + a.sDossier);
        else
            iSortie = iBibles(modele);
    } else if (a.bToutesBibles) {
        iSortie = iChercherPartout(a);
    } else {
        std::string sManque;
        cListeBibles *pCatalogue = pCatalogueDeLaBibleChoisie(a, sManque);
        if (!pCatalogue) {
            iSortie = iErreur(sManque);
        } else {
            cModele modele(pCatalogue);
            modele.Moteur.bGardeTextes = 0;  // one search per process
            iSortie = a.commande == eCommande::Chercher ? iChercher(modele, a) : iLire(modele, a);
        }
    }
    std::fflush(stdout);
    pInstalleServicesSysteme(nullptr);
    return iSortie;
}
