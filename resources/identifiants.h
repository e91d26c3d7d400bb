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
#define CMD_REPARTITION_LIVRES 2150
#define CMD_OPTIONS 1700
#define MENU_FENETRE 1800
#define CMD_RESULTAT_PREMIER 1801
#define CMD_RESULTAT_PRECEDENT 1802
#define CMD_RESULTAT_SUIVANT 1803
#define CMD_RESULTAT_DERNIER 1804
#define CMD_PREMIER_PLAN 1805
#define CMD_RETOUR_A_LA_LIGNE 2100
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
#define CMD_VERSET_TOUTES_BIBLES 2270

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
#define ID_RECH_LEGENDE 321
#define LIB_RECH_LEGENDE_EXPRESSION 322
#define ID_RECH_EXPRESSION 323
#define ID_RECH_GROUPE_COMME 324
#define ID_RECH_MOTS_CLES 325
#define ID_RECH_EXACTE 326
#define ID_RECH_CASSE 327
#define ID_RECH_ACCENTS 328
#define ID_RECH_MOTS_ENTIERS 329
#define ID_RECH_DEBUTS 330
#define LIB_RECH_DEBUT_EXPRESSION 331
#define ID_RECH_FINS 332
#define LIB_RECH_FIN_EXPRESSION 333
#define ID_RECH_SAUF 334
#define ID_RECH_PONCTUATION 335
#define ID_RECH_GROUPE_LOGIQUE 336
#define ID_RECH_ET 337
#define ID_RECH_ET_TEXTE 338
#define ID_RECH_OU 339
#define ID_RECH_OU_TEXTE 340
#define ID_RECH_ORDRE 341
#define ID_RECH_PLAGE 342
#define ID_RECH_PLAGE_TEXTE 343
#define ID_RECH_ETENDUE 344
#define ID_RECH_VERSETS_TEXTE 345
#define ID_RECH_GROUPE_ETENDUE 346
#define ID_RECH_TOUTE_BIBLE 347
#define ID_RECH_AFFICHES 348
#define ID_AIDE 9
// The live count under the expression.
#define ID_RECH_COMPTE 5770


// ---- Passage chooser 360 ---------------------------------------------------
#define DLG_CONSULTATION 360
#define CTL_CONSULTATION_TITRE_LIVRES 361
#define CTL_CONSULTATION_LIVRES 362
#define CTL_CONSULTATION_TITRE_CHAPITRES 363
#define CTL_CONSULTATION_CHAPITRES 365
#define CTL_CONSULTATION_TITRE_VERSETS 366
#define CTL_CONSULTATION_VERSETS 367
#define CTL_CONSULTATION_DEFAUT 10
#define CTL_CONSULTATION_TITRE_ALLER 5750
#define CTL_CONSULTATION_ALLER 5751
#define CTL_CONSULTATION_ERREUR_ALLER 5752
#define CTL_CONSULTATION_AIDE 9


// ---- Options property sheet, pages 371 to 375 ------------------------------
#define DLG_OPTIONS_PAGE1 371
#define DLG_OPTIONS_PAGE2 372
#define DLG_OPTIONS_PAGE3 373
#define DLG_OPTIONS_PAGE4 374
#define DLG_OPTIONS_PAGE5 375
#define LIB_TITRE_OPTIONS 370
// Page 371 "Arrêt/Démarrage"
#define GRP_DEMARRAGE 401
#define RAD_DEMARRAGE_RECHERCHE 402
#define RAD_DEMARRAGE_CONSULTATION 403
#define RAD_DEMARRAGE_RIEN 404
#define GRP_FENETRE_PRINCIPALE 405
#define CHK_MEMORISER_EMPLACEMENT 406
#define CHK_MEMORISER_DIMENSIONS 407
// Page 372 "Affichage"
#define CHK_OCCURRENCES 421
#define CHK_SURBRILLANCES 422
#define TXT_LANGUE 423
#define CMB_LANGUE 424
#define CHK_RETOUR_A_LA_LIGNE 2101
// Page 373 "Enregistrement"
#define GRP_ENREGISTREMENT 441
#define RAD_REGISTRE 442
#define RAD_FICHIER_CONFIGURATION 443
#define TXT_REGISTRE 444
#define TXT_FICHIER_CONFIGURATION 445
#define BTN_EFFACER_PREFERENCES 446
// Page 374 "Recherche / Consultation"
#define CHK_DECOCHER_RECHERCHE 461
#define CHK_DECOCHER_CONSULTATION 462
#define CHK_TOUTE_LA_BIBLE 463
#define CHK_OU_TOUTES_OCCURRENCES 464
#define GRP_HISTORIQUE 465
#define TXT_LONGUEUR_HISTORIQUE 466
#define EDT_LONGUEUR_HISTORIQUE 467
#define TXT_PLAGE_HISTORIQUE 468
// Page 375 "Presse-papiers"
#define GRP_POSITION_REFERENCE 481
#define RAD_REFERENCE_AVANT 482
#define RAD_REFERENCE_APRES 483
#define RAD_REFERENCE_AUCUNE 484
#define GRP_SEPARATEUR 485
#define RAD_SEPARATEUR_ESPACE 486
#define RAD_SEPARATEUR_TABULATION 487
#define RAD_SEPARATEUR_AUTRE 488
#define EDT_SEPARATEUR 489
#define CHK_GUILLEMETS 490
#define CHK_PARENTHESES 491


// ---- Bible information dialog 600 -----------------------------------------
#define DLG_INFO_BIBLE 600
#define CTL_INFO_BIBLE_LANGUE 601
#define CTL_INFO_BIBLE_GENERATION 602
#define CTL_INFO_BIBLE_TITRE_INFORMATIONS 603
#define CTL_INFO_BIBLE_INFORMATIONS 604
#define CTL_INFO_BIBLE_TITRE_AUTEUR 605
#define CTL_INFO_BIBLE_AUTEUR 606


// ---- Every Bible of the catalogue, past the menu's 99 (dialog 2210) -------
// The last item of the Bibles menu when the catalogue holds more than it lists.
#define CMD_AUTRES_BIBLES 2200
#define DLG_AUTRES_BIBLES 2210
#define CTL_AUTRES_BIBLES_LISTE 2211
#define CTL_AUTRES_BIBLES_NOM 2212
#define CTL_AUTRES_BIBLES_FICHIER 2213
#define CTL_AUTRES_BIBLES_LANGUE 2214


// ---- The same search in every Bible (dialog 2251) --------------------------
// Its command (menu « Outils », Ctrl+Shift+F) and the search dialog's button.
#define CMD_TOUTES_BIBLES 2250
#define DLG_TOUTES_BIBLES 2251
#define CTL_TOUTES_BIBLES_LISTE 2252
#define CTL_TOUTES_BIBLES_AFFICHER 2253
#define CTL_TOUTES_BIBLES_COPIER 2254
#define CTL_TOUTES_BIBLES_FERMER 2255
#define ID_RECH_TOUTES_BIBLES 2256
// ---- About dialog 610 ------------------------------------------------------
#define DLG_A_PROPOS 610
#define ID_APROPOS_VERSION 611
#define ID_APROPOS_SITE 612
#define ID_APROPOS_REMARQUES 613


// ---- Window "Répartition par livre" (command 2150) ------------------------
#define CTL_REPARTITION_COPIER 2152
#define CTL_REPARTITION_ANCIEN 2153
#define CTL_REPARTITION_NOUVEAU 2154
#define CTL_REPARTITION_SURVOL 2155
// ---- Window "Ce verset dans toutes les Bibles" (command 2270) --------------
#define CTL_VERSET_BIBLES_COPIER 2271
// ---- Adding a Bible (Fichier > Ajouter une Bible...) ------------------------
#define CMD_AJOUTER_BIBLE 5900
#define DLG_AJOUT_BIBLE 2300
#define TXT_AJOUT_BIBLE_NOM 2301
#define EDT_AJOUT_BIBLE_NOM 2302
#define TXT_AJOUT_BIBLE_AUTEUR 2303
#define EDT_AJOUT_BIBLE_AUTEUR 2304
#define TXT_AJOUT_BIBLE_INFORMATIONS 2305
#define EDT_AJOUT_BIBLE_INFORMATIONS 2306
#define PRG_AJOUT_BIBLE 2307
#define CTL_AJOUT_BIBLE_ETAT 2308
#define CTL_AJOUT_BIBLE_SOURCE 2309


// ---- Printing --------------------------------------------------------------


// ---- Context menu ----------------------------------------------------------

