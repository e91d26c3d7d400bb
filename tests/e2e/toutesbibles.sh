#!/bin/bash
# The same search in every Bible: after a search of « Dieu », Ctrl+Shift+F
# opens the window of the four Bibles, one row each, whose French row gives
# what the French search found; Ctrl+C copies the rows as tab-separated text;
# a double click or Enter on a row makes that Bible current and shows its result.
# KVX_CAPTURES=DOSSIER keeps the window's screenshot there.
# Usage: toutesbibles.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"

exige_bible_francaise
prepare_dossier
[[ $(ls "$dossier"/*.kvx | wc -l) == 4 ]] || echec "quatre Bibles attendues : $(ls "$dossier")"

# What the command-line concordance finds in the French Bible with the same settings.
natif=$racine/build/native
cmake --build "$natif" -j2 --target concordance >/dev/null || echec "construction de concordance"
francais=$("$natif/tools/concordance" --dossier "$dossier" chercher --sortie enregistrement "Dieu" | sed -n 2p)
[[ -n $francais ]] || echec "concordance chercher « Dieu »"
echo "concordance : $francais"

lance "$dossier"
attends_fenetre_principale
principale=$fenetre
cherche "Dieu"
touches ctrl+shift+f
attends_fenetre "dans toutes les Bibles$" 600
sleep 1
capture_fenetre "$fenetre" "$travail/toutes-bibles.png"
[[ -n ${KVX_CAPTURES:-} ]] && cp "$travail/toutes-bibles.png" "$KVX_CAPTURES/"
lu=$(lit_texte "$travail/toutes-bibles.png")
echo "$lu"
grep -q "Français" <<<"$lu" || echec "la fenêtre ne montre pas la Bible française"

printf 'vide' | xclip -selection clipboard
touches ctrl+c
sleep 1
copie=$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | tr -d '\r')
echo "$copie"
[[ $(head -n 1 <<<"$copie") == $'Bible\tVersets\tOccurrences\tTemps (ms)\tRemarque' ]] ||
    echec "en-têtes copiés : $(head -n 1 <<<"$copie")"
[[ $(tail -n +2 <<<"$copie" | grep -c $'\t') == 4 ]] || echec "quatre lignes attendues"
ligne_francaise=$(grep '^Français' <<<"$copie") || echec "aucune ligne française"
versets=$(cut -f 2 <<<"$ligne_francaise")
occurrences=$(cut -f 3 <<<"$ligne_francaise")
grep -q "^$versets versets trouvés ($occurrences occurrences" <<<"$francais" ||
    echec "ligne française $versets versets, $occurrences occurrences ; concordance : $francais"

# The English row, chosen with a double click (rows of 14 pixels under the
# headings): its result in the main window, named by its Bible.
ligne_anglaise=$(tail -n +2 <<<"$copie" | grep -n '^English' | head -n 1 | cut -d: -f 1)
[[ -n $ligne_anglaise ]] || echec "aucune ligne anglaise"
xdotool mousemove --window "$fenetre" 80 $((46 + 14 * ligne_anglaise)) click --repeat 2 --delay 100 1
attends 100 eval '! trouve_fenetre "dans toutes les Bibles$"' || echec "la fenêtre ne s'est pas fermée au double clic"
fenetre=$principale
sleep 1
resultat=$(tesseract_fenetre "$fenetre")
echo "$resultat"
grep -q "English" <<<"$resultat" || echec "le résultat montré n'est pas celui de la Bible anglaise"

# Again, the French row chosen with Enter: the French Bible current again.
touches ctrl+shift+f
attends_fenetre "dans toutes les Bibles$" 600
ligne_francaise=$(tail -n +2 <<<"$copie" | grep -n '^Français' | cut -d: -f 1)
touches Home $(printf 'Down %.0s' $(seq 2 "$ligne_francaise")) Return
attends 100 eval '! trouve_fenetre "dans toutes les Bibles$"' || echec "la fenêtre ne s'est pas fermée sur Entrée"
fenetre=$principale
sleep 1
resultat=$(tesseract_fenetre "$fenetre")
echo "$resultat"
grep -q "^$versets versets trouvés ($occurrences occurrences.*Français" <<<"$resultat" ||
    echec "le résultat montré n'est pas celui de la recherche française"
ferme_programme
echo "Dieu dans toutes les Bibles : quatre lignes, la française égale à la recherche ($versets versets, $occurrences occurrences)"
