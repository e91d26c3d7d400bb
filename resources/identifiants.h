// Identifiers of the program's resources: menus and commands, dialogs and
// their controls. Plain #defines, included by the resource scripts and by the
// C++ code alike. A control's identifier is also the number of the label that
// relabels it in a language file.
#pragma once

// ---- Icon ------------------------------------------------------------------
#define ICONE_PROGRAMME 1

// ---- Start-up phases, sent as commands to the main window -----------------
#define COMMANDE_DEMARRAGE_OPTIONS 300
#define COMMANDE_DEMARRAGE_FENETRE 301
#define COMMANDE_DEMARRAGE_PARAMETRES 302
#define COMMANDE_DEMARRAGE_ACTION 303

// ---- Main menu (resource 1200) and its commands ----------------------------
#define MENU_PRINCIPAL 1200
#define MENU_FICHIER 1200
#define CMD_ENREGISTRER 1201
#define CMD_IMPRIMER 1202
#define CMD_QUITTER 1211
#define MENU_BIBLES 1300
#define CMD_BIBLE_PREMIERE 1301
#define CMD_BIBLE_DERNIERE 1399
#define CMD_RECHERCHER 1400
#define CMD_RECHERCHE_AVANCEE 1402
#define CMD_LIRE_LA_BIBLE 1500
#define MENU_OUTILS 1600
#define CMD_COCHER_AFFICHES 1601
#define CMD_DECOCHER_AFFICHES 1602
#define CMD_DECOCHER_BIBLE 1603
#define CMD_AFFICHER_COCHES 1604
#define CMD_OPTIONS 1700
#define MENU_FENETRE 1800
#define CMD_RESULTAT_PREMIER 1801
#define CMD_RESULTAT_PRECEDENT 1802
#define CMD_RESULTAT_SUIVANT 1803
#define CMD_RESULTAT_DERNIER 1804
#define CMD_PREMIER_PLAN 1805
#define CMD_OPAQUE 1810
#define CMD_TRANSPARENTE_90 1819
#define MENU_AIDE 1900
#define CMD_AIDE 1901
#define CMD_SITE 1912
#define CMD_ECRIRE 1913
#define CMD_A_PROPOS_BIBLE 1921
#define CMD_A_PROPOS 1922

// ---- Commands of the context menu and the copy shortcuts -------------------
#define CMD_AFFICHER_LIVRE 1000
#define CMD_AFFICHER_CHAPITRE 1002
#define CMD_COPIER_VERSET 1004
#define CMD_AJOUTER_VERSET 1005
#define CMD_COPIER_AFFICHES 1010
#define CMD_COPIER_COCHES 1011
#define CMD_CLIC 1020
#define CMD_DOUBLE_CLIC 1021

// ---- First-run dialog 310 --------------------------------------------------
#define DLG_PREMIERE_EXECUTION 310
#define PREMIERE_BIENVENUE 311
#define PREMIERE_QUESTION 312
#define PREMIERE_AUTRUI 313
#define PREMIERE_VOTRE_PC 314
#define PREMIERE_CHANGER 315
#define PREMIERE_PC_D_AUTRUI 318
#define PREMIERE_PC_PERSONNEL 319


// ---- Search dialog 320 and advanced search dialog 350 ---------------------
#define DLG_RECHERCHE 320
#define DLG_RECHERCHE_AVANCEE 350


// ---- Passage chooser 360 ---------------------------------------------------
#define DLG_CONSULTATION 360


// ---- Options property sheet, pages 371 to 375 ------------------------------
#define DLG_OPTIONS_PAGE1 371
#define DLG_OPTIONS_PAGE2 372
#define DLG_OPTIONS_PAGE3 373
#define DLG_OPTIONS_PAGE4 374
#define DLG_OPTIONS_PAGE5 375


// ---- Bible information dialog 600 -----------------------------------------
#define DLG_INFO_BIBLE 600


// ---- About dialog 610 ------------------------------------------------------
#define DLG_A_PROPOS 610


// ---- Printing --------------------------------------------------------------


// ---- Context menu ----------------------------------------------------------

