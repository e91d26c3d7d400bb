// The system clipboard as the copy commands see it. The Windows program
// installs its clipboard at start; tests install one that keeps the texts in
// memory; without one nothing is copied.
#pragma once

// Results of the clipboard operations.
enum : int {
    PRESSE_PAPIERS_FAIT = 0,
    PRESSE_PAPIERS_NON_OUVERT = 1,     // the clipboard cannot be opened: nothing changed
    PRESSE_PAPIERS_TEXTE = 2,          // no memory for the plain text
    PRESSE_PAPIERS_BLOC_TEXTE = 3,     // no global block for the plain text
    PRESSE_PAPIERS_VERROU_TEXTE = 4,   // that block cannot be locked or given to the clipboard
    PRESSE_PAPIERS_RTF = 5,            // no memory for the Rich Text
    PRESSE_PAPIERS_BLOC_RTF = 6,       // no global block for the Rich Text
    PRESSE_PAPIERS_VERROU_RTF = 7,     // that block cannot be locked or given to the clipboard
};

class cPressePapiers {
public:
    virtual ~cPressePapiers() {}
    // Replaces the clipboard's contents with the text, as plain text (line ends
    // made CR LF) and as a Rich Text document.
    virtual int iRemplace(const char *pszTexte) = 0;
    // Puts the piece after the clipboard's plain text and inside its Rich Text
    // document (made fresh when the clipboard holds none).
    virtual int iAjoute(const char *pszMorceau) = 0;

    // The system's code of the last failure (0: none known).
    unsigned long uErreurSysteme = 0;
};

// Installs the clipboard in use (null: none) and returns the previous one.
cPressePapiers *pInstallePressePapiers(cPressePapiers *pPressePapiers);
cPressePapiers *pPressePapiersInstalle();
