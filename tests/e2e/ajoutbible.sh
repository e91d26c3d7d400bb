#!/bin/bash
# « Fichier → Ajouter une Bible… » as a person uses it: Ctrl+O, the KJV
# exported as OSIS by mod2osis chosen in the file dialog, the name « KJV
# (OSIS) » typed over the proposed one, Ajouter: the Bibles menu lists it at
# its end, checked, and « love God » finds in it as many verses as in the
# bundled KJV.
# Usage: ajoutbible.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"
exige_bible_francaise
command -v mod2osis >/dev/null || { echo "mod2osis absent (paquet libsword-utils) : test sauté"; exit 77; }
mod2osis engKJV2006eb >"$travail/kjv.osis.xml" 2>/dev/null && [[ -s $travail/kjv.osis.xml ]] ||
    { echo "module SWORD engKJV2006eb absent : test sauté"; exit 77; }

prepare_dossier
lance "$dossier"
attends_fenetre_principale
principale=$fenetre

touches ctrl+o
attends_fenetre "^Ajouter une Bible$" 100
sleep 0.5
xdotool type --delay 30 "Z:${travail//\//\\}\\kjv.osis.xml"
xdotool key --clearmodifiers Return
# The reading, then the name proposed from the file (« King James Version »).
attends_fenetre "^Ajouter une Bible$" 100
ajout=$fenetre
lu() { [[ $(tesseract_fenetre "$ajout") == *"Format lu : OSIS"* ]]; }
attends 600 lu || echec "la lecture du fichier OSIS n'a pas abouti : $(tesseract_fenetre "$ajout")"
capture "$travail/dialogue.png"
[[ -n ${KVX_CAPTURES:-} ]] && convert "$travail/dialogue.png" -crop "$(geometrie_fenetre "$ajout")" +repage \
    "$KVX_CAPTURES/ajout-bible.png"
fenetre=$ajout
touches ctrl+a
xdotool type --delay 40 "KJV (OSIS)"
touches Return
attends 300 test -s "$dossier/KJV (OSIS).kvx" || echec "aucun fichier « KJV (OSIS).kvx » écrit"
attends 100 eval '! trouve_fenetre "^Ajouter une Bible$"' || echec "le dialogue d'ajout ne s'est pas fermé"
ls "$dossier"/*.tmp 2>/dev/null && echec "fichier temporaire laissé"

fenetre=$principale
sleep 2  # the window repainted where the dialog was, before the menu is read from the screen
lit_menu_bibles 0
touches Escape Escape  # the popup, then the menu bar (a third one would minimise)
((lignes_bibles == 5)) || echec "$lignes_bibles Bibles dans le menu, attendu 5"
((coche_bibles == 4)) || echec "coche sur la Bible $coche_bibles, attendu 4 (KJV (OSIS), ajoutée à la fin)"
sleep 0.5

# The same search in the added Bible, its count read from the window, and by
# the command-line concordance in the bundled KJV.
cherche "love God"
natif=$racine/build/native
[[ -f $natif/CMakeCache.txt ]] || cmake -S "$racine" -B "$natif" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$natif" -j2 --target concordance >/dev/null || echec "construction de concordance"
attendu=$("$natif/tools/concordance" --bible "$dossier/KJV.kvx" chercher --sortie tsv "love God" | wc -l)
((attendu > 0)) || echec "« love God » introuvable dans la KJV"
compte() { [[ $(tesseract_fenetre "$principale") =~ ([0-9]+)\ versets\ trouv ]] && trouves=${BASH_REMATCH[1]}; }
trouves=
attends 100 compte || echec "aucun « N versets trouvés » dans la fenêtre"
((trouves == attendu)) || echec "« love God » : $trouves versets dans KJV (OSIS), $attendu dans la KJV"

fenetre=$principale
ferme_programme
echo "KJV (OSIS) ajoutée, cochée au menu, « love God » : $attendu versets comme dans la KJV"
