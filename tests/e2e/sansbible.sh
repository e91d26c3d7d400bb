#!/bin/bash
# Started from a folder without Bibles, as a shortcut without a working folder
# starts it, the program takes the Bibles of its own folder. When neither
# folder holds one, its empty window says where it looked and what to do.
# Usage: sansbible.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"

exige_bible_francaise
prepare_dossier
cp "$programme" "$dossier/"
ailleurs=$travail/ailleurs
mkdir -p "$ailleurs"

# The shortcut: the program of the folder with its Bibles, started elsewhere.
lance "$ailleurs" "$dossier/$(basename "$programme")"
attends_fenetre_principale 600
sleep 1
lit_menu_bibles 0
((lignes_bibles == 4)) || echec "$lignes_bibles Bibles dans le menu, attendu les 4 du dossier du programme"
touches Escape Escape Escape
sleep 0.5
ferme_programme

# No Bible anywhere: the program alone in its folder, started from an empty
# one holding its preferences.
seul=$travail/seul
mkdir -p "$seul"
cp "$programme" "$seul/"
cp "$dossier/Tessaradon-Dididororuv.ini" "$ailleurs/"
lance "$ailleurs" "$seul/$(basename "$programme")"
attends_fenetre_principale 600
sleep 2
texte=$(texte_fenetre "$fenetre")
echo "$texte"
grep -q "ucune Bible dans" <<<"$texte" || echec "la fenêtre vide ne dit pas « Aucune Bible dans »"
grep -q "copiez-y des fichiers" <<<"$texte" || echec "la fenêtre vide ne dit pas quoi faire"
grep -q "ailleurs" <<<"$texte" || echec "la fenêtre vide ne nomme pas le dossier de travail"
ferme_programme
echo "Sans Bible : le dossier du programme sert au raccourci ; sinon la fenêtre dit où copier les Bibles"
