// Loads a Bible from bytes written to a temporary file, recording its messages.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bible/fichiertemporaire.h"
#include "bible/labible.h"
#include "support/enregistreur.h"

struct sBibleChargee {
    std::unique_ptr<cLaBible> pBible;
    std::vector<sMessage> aMessages;
    std::string sChemin;
    // The message its refusal gives, the file named "essai.kvx"; empty when valid.
    std::string sRefus;
};

inline sBibleChargee ChargeBible(const std::string &sOctets) {
    cEnregistreurMessages messages;
    cFichierTemporaire fichier(sOctets);
    sBibleChargee chargee;
    chargee.sChemin = fichier.sChemin();
    chargee.pBible.reset(new cLaBible(chargee.sChemin.c_str()));
    chargee.aMessages = messages.aMessages;
    if (!chargee.pBible->bValide) {
        char szMessage[TAILLE_MESSAGE_BIBLE];
        iFormateDiagnostic(szMessage, sizeof szMessage, "essai.kvx", chargee.pBible->Diagnostic);
        chargee.sRefus = szMessage;
    }
    return chargee;
}
