/*
 * Reads a Zefania XML Bible. The root XMLBIBLE gives the title, and INFORMATION fills the title,
 * author, information and language from the text after each child tag. BIBLEBOOK and CHAPTER set
 * the book and chapter, and each VERS takes the raw text up to its closing tag, stripped by
 * DepouilleOSIS. A missing root, a truncated tag or a missing closing root is an error; empty
 * verses are counted and noted.
 */
#include <cstdlib>

#include "bible/lecteurxml.h"
#include "bible/sourcebible.h"

int iLitZefania(const std::string &s, sBibleSource &bible, std::string &sErreur) {
    cParcoursXML parcours(s);
    sBalise b;
    bool bRacine = false, bFinRacine = false, bInformations = false;
    int iLivre = -1, iChapitre = 0, iVides = 0;
    std::string sLivre;
    while (parcours.bSuivante(b)) {
        if (!bible.bContinue(parcours.uDebut, s.size())) return LECTURE_ANNULEE;
        // The first tag must be the root; otherwise the loop ends and the missing root is reported
        // below.
        if (!bRacine) {
            if (b.sNom != "xmlbible") break;
            bRacine = true;
            bible.sTitre = sEspacesNormalises(b.sAttribut("biblename"));
        }
        if (b.sNom == "xmlbible" && b.bFermante) bFinRacine = true;
        if (b.sNom == "information") bInformations = !b.bFermante && !b.bVide;
        // Each opening child of INFORMATION takes the text up to the next '<'. The first value
        // found wins, so a non-empty biblename keeps priority over TITLE, and "description" and
        // "rights" share one field.
        if (bInformations && !b.bFermante) {
            std::string *pChamp = b.sNom == "title"         ? &bible.sTitre
                                  : b.sNom == "creator"     ? &bible.sAuteur
                                  : b.sNom == "description" || b.sNom == "rights" ? &bible.sInformations
                                  : b.sNom == "language"    ? &bible.sLangue
                                                            : nullptr;
            size_t uFin = s.find('<', parcours.uFin);
            std::string sTexte = sEspacesNormalises(sSansEntites(s.substr(parcours.uFin, uFin - parcours.uFin)));
            if (pChamp && pChamp->empty()) *pChamp = sTexte;
            continue;
        }
        if (b.bFermante) continue;
        if (b.sNom == "biblebook") {
            int iNumero = std::atoi(b.sAttribut("bnumber").c_str());
            // A bnumber from 1 to 66 gives book 0 to 65; any other number makes the book's verses
            // ignored and counted under its name.
            iLivre = iNumero >= 1 && iNumero <= 66 ? iNumero - 1 : -1;
            sLivre = b.sAttribut("bname");
            if (sLivre.empty()) sLivre = "livre " + b.sAttribut("bnumber");
            if (iLivre >= 0 && bible.asNomsLivres[iLivre].empty())
                bible.asNomsLivres[iLivre] = sEspacesNormalises(b.sAttribut("bname"));
        } else if (b.sNom == "chapter") {
            iChapitre = std::atoi(b.sAttribut("cnumber").c_str());
        } else if (b.sNom == "vers" && !b.bVide) {
            int iVerset = std::atoi(b.sAttribut("vnumber").c_str());
            size_t uDebut = parcours.uFin;
            // The verse runs to its closing tag, whatever it holds.
            sBalise fin;
            // Skips every tag up to </VERS>; parcours.uDebut then sits on that closing tag, which
            // bounds the verse text.
            while (parcours.bSuivante(fin) && !(fin.sNom == "vers" && fin.bFermante)) {
            }
            // Without a closing tag, reading stops here and the truncation is reported below.
            if (parcours.bTronque || parcours.uDebut >= s.size()) break;
            if (iLivre < 0) {
                bible.aLivresIgnores[sLivre]++;
                continue;
            }
            std::string sTexte, sTitre;
            DepouilleOSIS(s.substr(uDebut, parcours.uDebut - uDebut), sTexte, sTitre);
            if (iVerset == 0 && iLivre != 18) continue;  // a heading numbered 0 outside the Psalms
            if (sTexte.empty()) {
                iVides++;
                continue;
            }
            bible.aVersets.push_back(sVersetSource{iLivre, iChapitre, iVerset, sTexte});
        }
    }
    if (!bRacine) {
        sErreur = "pas de document Zefania : l'élément racine <XMLBIBLE> manque";
        return LECTURE_ERREUR;
    }
    // sLigneDe locates the problem: the unfinished tag, or the end of the text.
    if (parcours.bTronque || !bFinRacine) {
        sErreur = "fichier Zefania tronqué (" + sLigneDe(s, parcours.bTronque ? parcours.uDebut : s.size()) + ") : " +
                  (parcours.bTronque ? "balise inachevée" : "</XMLBIBLE> manque");
        return LECTURE_ERREUR;
    }
    if (iVides > 0) bible.asRemarques.push_back(std::to_string(iVides) + " verset(s) vide(s) dans la source, omis");
    return LECTURE_REUSSIE;
}
