// The passage chooser (dialog 360): a book, then optionally a chapter and a
// verse of the current Bible, chosen in the lists or typed in the field "Aller
// à :", which the lists follow; on OK that passage is shown as a new result.
// Resizable by its border and by the grip it draws in its bottom-right corner;
// its placement is kept in the setting "BD Consultation".
#pragma once
#include <windows.h>

#include "bible/dispositionconsultation.h"
#include "bible/labible.h"
#include "settings/win32/parametrecoordonneesfenetre.h"

class cModele;

// Opens the chooser over hProprietaire. On OK the chosen passage is shown
// through the model, with the wait cursor, and the result is 1 (IDOK); when
// it cannot be shown, a message says why and the result is IDABORT; after
// Annuler, and without a Bible, 2.
int iOuvreConsultation(HWND hProprietaire, cModele &modele);

class cDialogueConsultation {
public:
    explicit cDialogueConsultation(cModele &modeleConsulte);
    // The dialog's result: IDOK when the model holds a new passage to show.
    INT_PTR iOuvre(HWND hProprietaire);

private:
    static INT_PTR CALLBACK ProcedureDialogue(HWND hDialogue, UINT uMessage, WPARAM wParam, LPARAM lParam);
    INT_PTR Traite(UINT uMessage, WPARAM wParam, LPARAM lParam);
    void Initialise();
    void Mesure();
    void PlaceDansLEcran();
    void RemplitLivres();
    void LivreChoisi();
    void ChapitreChoisi();
    // The field changed: the lists follow what it names, or the line under it
    // says why it cannot be read, and OK waits.
    void ReferenceTapee();
    void Valide();
    void Annule();
    void Defaut();
    void Dispose(int iLargeur, int iHauteur);
    void LimiteTaille(WPARAM uBord, RECT *pRect);
    void DessinePoignee();
    bool bSurPoignee(POINT ptClient);
    void DebuteRedimension(POINT ptClient);
    void Redimensionne(POINT ptClient);
    void TermineRedimension();
    void RemontreSelections();
    int32_t iLivreChoisi();
    HWND hControle(int iIdentifiant) { return GetDlgItem(hDialogue, iIdentifiant); }
    RECT rectControle(int iIdentifiant);
    sRectangle rectCadre();

    cModele &modele;
    cLaBible &bible;
    HWND hDialogue;
    // The book number of each line of the book list.
    int32_t aiLivres[NOMBRE_LIVRES];
    int32_t iLivres;
    cDispositionConsultation disposition;
    // The field holds a text that cannot be read: OK and Enter do nothing.
    bool bReferenceIllisible;
    // How far the field and its message line end from the right edge.
    int iDroiteAller;
    // How far each column title stands right of its list.
    int iDecalageTitreChapitres, iDecalageTitreVersets;
    // The placement at opening, which "Défaut" brings back.
    WINDOWPLACEMENT placementInitial;
    cParametreCoordonneesFenetre parametrePlacement;
    // The grip's resize: the pointer and the window where it started.
    bool bRedimension;
    POINT ptDepart;
    RECT rectDepart;
    // The client size last laid out, whose grip must be erased.
    SIZE tailleClient;
};
