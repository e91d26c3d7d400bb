/*
 * Reads a Bible file's header field by field, in a fixed order. A read that comes up short stops
 * at once and returns that field's code. A value that is refused is only recorded, and reading
 * goes on to the CRC, which takes precedence. Diagnostique later turns the stored codes into a
 * diagnostic through the asRefus table.
 */
#include "bible/cartouchebible.h"

#include <cstring>

#include "foundation/systeme.h"

namespace {

// iCode is the code from iLitChamps or the constructor. iLibelle and pszDefaut are the text id and
// default text passed to NoteDiagnostic. The text ids need not follow the codes: codes 14 and 16
// map to 5216 and 5214.
struct sRefus {
    int32_t iCode;
    int32_t iLibelle;
    const char *pszDefaut;
};

const char *const pszVersionIllisible =
    "Impossible de lire depuis le cartouche le numéro de la version requise de la concordance.";
const char *const pszVersionErronee = "Dans le cartouche, le numéro de la version requise de la concordance est erroné.";

const sRefus asRefus[] = {
    {1, 5201, "Impossible de lire le numéro de version du cartouche."},
    {2, 5202, "Impossible de lire le numéro de version du cartouche."},
    {3, 5203, pszVersionIllisible},
    {4, 5204, pszVersionIllisible},
    {5, 5205, pszVersionErronee},
    {6, 5206, pszVersionIllisible},
    {7, 5207, pszVersionErronee},
    {8, 5208, "Cette Bible nécessite une version plus récente de la Dididororuv.\n"
              "La dernière version est disponible sur le site "},
    {9, 5209, "Impossible de lire les drapeaux."},
    {10, 5210, "Ce fichier n'est pas une Bible."},
    {11, 5211, "Impossible de lire le numéro de version majeur de la Bible."},
    {12, 5212, "Impossible de lire le numéro de version mineur de la Bible."},
    {13, 5213, "Impossible de lire le numéro de version secondaire de la Bible."},
    {14, 5216, "Impossible de lire le jour de la date de cette Bible."},
    {15, 5215, "Impossible de lire le mois de la date de cette Bible."},
    {16, 5214, "Impossible de lire l'année de la date de cette Bible."},
    {17, 5217, "Impossible de lire l'heure de la date de cette Bible."},
    {18, 5218, "Impossible de lire les minutes de la date de cette Bible."},
    {19, 5219, "Impossible de lire les secondes de la date de cette Bible."},
    {20, 5220, "Impossible de lire la langue de cette Bible."},
    {21, 5221, "Impossible de lire les informations particulières de cette Bible."},
    {22, 5222, "Impossible de lire les informations sur l'auteur de cette Bible."},
    {ERREUR_CRC_CARTOUCHE, 5299, "Erreur dans le CRC du cartouche."},
};

// February allows 29 in every year; no leap-year check is made.
const unsigned char aucJoursMax[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

cCartoucheBible::cCartoucheBible(const char *pszNomFichier, FILE *pFichierLu, int32_t *piErreur)
    : cLecteurSectionFichier(pFichierLu, 2, piErreur), pszNom(pszNomFichier), abVersionCartouche{0, 0},
      szVersionRequise("?.?.?"), bSectionNoms(0), szLangue(), szInformations(), szAuteur(), ucVersionMajeure(0),
      ucVersionMineure(0), usVersionSecondaire(0), ucJour(0), ucMois(0), usAnnee(0), ucHeure(0), ucMinute(0),
      ucSeconde(0), iCode(0), iOuverture(0), iRefusValeur(0), bCRCFaux(0) {
    int32_t iErreurLocale = 0;
    // If the opening code is nonzero on entry, the section never opened. It is kept apart in
    // iOuverture so Diagnostique can report it differently, and no field is read.
    if (!piErreur) piErreur = &iErreurLocale;
    if (*piErreur != 0) {
        iOuverture = iCode = *piErreur;
        return;
    }
    iCode = *piErreur = iLitChamps();
}

int cCartoucheBible::iLitEntier(uint32_t &uValeur, uint32_t uTaille) {
    // The buffer holds two bytes. A one-byte read leaves the high byte at 0. For example, bytes D2
    // 07 read as size 2 give 2002.
    unsigned char aucOctets[2] = {0, 0};
    if (static_cast<uint32_t>(iLit(aucOctets, uTaille)) != uTaille) return 1;
    uValeur = aucOctets[0] | static_cast<uint32_t>(aucOctets[1]) << 8;
    return 0;
}

int32_t cCartoucheBible::iLitChamps() {
    uint32_t u = 0;
    if (iLitEntier(u, 1)) return 1;
    abVersionCartouche[0] = static_cast<unsigned char>(u);
    if (iLitEntier(u, 1)) return 2;
    abVersionCartouche[1] = static_cast<unsigned char>(u);

    if (iLitEntier(u, 1)) return 3;
    szVersionRequise[0] = static_cast<char>(48 + u);
    if (iLitEntier(u, 1)) return 4;
    // A minor digit of 10 or more is refused and leaves its '?' in place. The first digit gets no
    // such check.
    if (u >= 10)
        RefuseValeur(5);
    else
        szVersionRequise[2] = static_cast<char>(48 + u);
    if (iLitEntier(u, 1)) return 6;
    if (u >= 10)
        RefuseValeur(7);
    else
        szVersionRequise[4] = static_cast<char>(48 + u);
    // The version strings are compared character by character. For example, "2.0.0" is greater
    // than "1.9.9", which gives refusal 8.
    if (std::strcmp(szVersionRequise, ServicesSysteme().pszVersionProgramme()) > 0) RefuseValeur(8);

    if (iLitEntier(u, 1)) return 9;
    if ((u & 1) == 0) RefuseValeur(10);
    // bSectionNoms holds 0 or 2, not 1.
    bSectionNoms = static_cast<int32_t>(u & 2);

    if (iLitEntier(u, 1)) return 11;
    ucVersionMajeure = static_cast<unsigned char>(u);
    if (iLitEntier(u, 1)) return 12;
    ucVersionMineure = static_cast<unsigned char>(u);
    if (iLitEntier(u, 2)) return 13;
    usVersionSecondaire = static_cast<uint16_t>(u);

    if (iLitEntier(u, 1)) return 14;
    ucJour = static_cast<unsigned char>(u);
    if (iLitEntier(u, 1)) return 15;
    ucMois = static_cast<unsigned char>(u);
    if (iLitEntier(u, 2)) return 16;
    usAnnee = static_cast<uint16_t>(u);
    if (ucMois > 12) ucMois = 0;
    if (ucMois != 0 && ucJour > aucJoursMax[ucMois - 1]) ucJour = 0;
    // Any invalid part wipes the whole date. For example, 31/4/2005 fails April's 30-day limit, so
    // day, month and year all become 0.
    if (ucJour == 0 || ucMois == 0 || usAnnee == 0) ucJour = ucMois = 0, usAnnee = 0;

    if (iLitEntier(u, 1)) return 17;
    // Each time field out of range is zeroed on its own, unlike the date.
    ucHeure = static_cast<unsigned char>(u > 23 ? 0 : u);
    if (iLitEntier(u, 1)) return 18;
    ucMinute = static_cast<unsigned char>(u > 59 ? 0 : u);
    if (iLitEntier(u, 1)) return 19;
    ucSeconde = static_cast<unsigned char>(u > 59 ? 0 : u);

    if (iLitChaine(szLangue, TAILLE_LANGUE)) return 20;
    if (iLitChaine(szInformations, TAILLE_INFORMATIONS)) return 21;
    if (iLitChaine(szAuteur, TAILLE_AUTEUR)) return 22;

    int32_t iErreurCRC = 0;
    if (iVerifieCRC(&iErreurCRC)) {
        // A CRC that was read but did not match sets bCRCFaux. A CRC that could not be read leaves
        // it 0. Either way, code 100 replaces any value refusal.
        bCRCFaux = iErreurCRC == 0;
        return ERREUR_CRC_CARTOUCHE;
    }
    return iRefusValeur;
}

void cCartoucheBible::RefuseValeur(int32_t iRefus) {
    if (iRefusValeur == 0) iRefusValeur = iRefus;
}

void cCartoucheBible::Diagnostique(sDiagnosticBible &diagnostic) const {
    if (iCode == 0) return;
    char szChiffres[TAILLE_TECHNIQUE];
    if (iOuverture != 0) {
        std::snprintf(szChiffres, sizeof szChiffres, "%li", static_cast<long>(iOuverture));
        NoteDiagnostic(diagnostic, bTronque() ? CAUSE_BIBLE_TRONQUEE : CAUSE_BIBLE_PAS_BIBLE, 5200,
                       "ERREUR LECTURE BIBLE - ouverture cartouche", szChiffres);
        return;
    }
    // iCode may be a read failure (1 to 22), a value refusal (5, 7, 8, 10) or 100. A code with no
    // row in asRefus gives no diagnostic.
    const sRefus *pRefus = nullptr;
    for (const sRefus &refus : asRefus)
        if (refus.iCode == iCode) pRefus = &refus;
    if (!pRefus) return;
    // A value no Bible holds, in a header whose CRC could not vouch for it:
    // not a Bible (a text file, say), whatever else failed after it.
    const sRefus *pRefusValeur = nullptr;
    for (const sRefus &refus : asRefus)
        if (refus.iCode == iRefusValeur && iRefusValeur != 8) pRefusValeur = &refus;
    // Precedence runs: bad CRC means damaged, then a value refusal means not a Bible, then
    // truncation, then too new. For example, a text file whose flags byte lacks bit 0 records
    // refusal 10. If the CRC then cannot be read, iCode is 100 with bCRCFaux at 0, and the file is
    // reported as not a Bible.
    if (bCRCFaux) {
        NoteDiagnostic(diagnostic, CAUSE_BIBLE_ABIMEE, pRefus->iLibelle, pRefus->pszDefaut, szTechnique);
    } else if (pRefusValeur) {
        NoteDiagnostic(diagnostic, CAUSE_BIBLE_PAS_BIBLE, pRefusValeur->iLibelle, pRefusValeur->pszDefaut);
    } else if (bTronque()) {
        NoteDiagnostic(diagnostic, CAUSE_BIBLE_TRONQUEE, pRefus->iLibelle, pRefus->pszDefaut, szTechnique);
    } else if (iCode == 8) {
        std::snprintf(szChiffres, sizeof szChiffres, "%s > %s", szVersionRequise,
                      ServicesSysteme().pszVersionProgramme());
        NoteDiagnostic(diagnostic, CAUSE_BIBLE_RECENTE, pRefus->iLibelle, pRefus->pszDefaut, szChiffres, 1);
    } else {
        NoteDiagnostic(diagnostic, CAUSE_BIBLE_PAS_BIBLE, pRefus->iLibelle, pRefus->pszDefaut, szTechnique);
    }
}
