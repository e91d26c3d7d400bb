#!/bin/bash
# A search and its saving, from the keyboard as a person would, with the real
# Bibles: F3, « Dieu amour », Enter: the window shows the keywords' green and
# yellow highlights and the statistics line under the pattern; F2, a file
# name, Enter: the saved file is byte for byte what the command-line
# concordance writes for the same search.
# Usage: recherche.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"
exige_bible_francaise

# Preferences in an INI file of the folder: no first-run dialog, no search
# dialog opened at start, so that F3 opens it, and the folder saved to last
# time is the program's.
prepare_dossier "Action Démarrage=0" "Enregistrement - Dossier=$(chemin_wine "$travail/programme")"

# What the command-line concordance saves for the same search.
natif=$racine/build/native
[[ -f $natif/CMakeCache.txt ]] || cmake -S "$racine" -B "$natif" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$natif" -j2 --target concordance >/dev/null || echec "construction de concordance"
"$natif/tools/concordance" --dossier "$dossier" chercher --sortie enregistrement -o "$travail/attendu.txt" "Dieu amour" ||
    echec "concordance chercher « Dieu amour »"

lance "$dossier"
attends_fenetre_principale
principale=$fenetre

cherche "Dieu amour"

# The result: green (first keyword) and yellow (second keyword) highlights,
# and dark text on the statistics line, the 20 pixels under the pattern line
# whose keywords are highlighted.
vert=0 jaune=0 statistiques=0
resultat_peint() {
    capture "$travail/resultat.png"
    local geometrie
    geometrie=$(xdotool getwindowgeometry --shell "$principale" | awk -F= '
        /^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { l = $2 } /^HEIGHT=/ { h = $2 }
        END { printf "%dx%d+%d+%d", l, h, x, y }')
    convert "$travail/resultat.png" -crop "$geometrie" +repage "$travail/fenetre.png"
    vert=$(pixels_de_couleur "$travail/fenetre.png" "0,255,0" "100%x100%+0+0")
    jaune=$(pixels_de_couleur "$travail/fenetre.png" "255,255,0" "100%x100%+0+0")
    # First row holding green, then the dark pixels of the next line.
    local haut
    haut=$(convert "$travail/fenetre.png" -fill black +opaque "rgb(0,255,0)" -fill white -opaque "rgb(0,255,0)" \
        -trim -format '%Y' info: 2>/dev/null | tr -d '+')
    [[ -n $haut ]] || return 1
    local largeur
    largeur=$(identify -format '%w' "$travail/fenetre.png")
    statistiques=$(convert "$travail/fenetre.png" -crop "${largeur}x18+0+$((haut + 20))" +repage -colorspace gray \
        -threshold 35% -negate -format '%[fx:int(mean*w*h+0.5)]' info:)
    ((vert > 50 && jaune > 50 && statistiques > 30))
}
attends 300 resultat_peint ||
    echec "résultat mal affiché : $vert pixels verts, $jaune jaunes, $statistiques sombres sur la ligne des statistiques"

# F2: the save-as dialog prefilled with "resultat.txt"; another name, Enter,
# then Enter again when the dialog asks whether to create the file.
touches F2
attends_fenetre "^Sauvegarder le résultat de la recherche" 100
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 40 "dieu-amour.txt"
xdotool key --clearmodifiers Return
enregistre() { [[ -s $dossier/dieu-amour.txt ]]; }
for _ in 1 2 3 4 5; do
    attends 20 enregistre && break
    xdotool key --clearmodifiers Return
done
attends 50 enregistre || echec "aucun fichier dieu-amour.txt enregistré"
sleep 0.5
cmp -s "$travail/attendu.txt" "$dossier/dieu-amour.txt" ||
    echec "le fichier enregistré diffère de la sortie de concordance :
$(diff <(cat -A "$travail/attendu.txt") <(cat -A "$dossier/dieu-amour.txt") | head -10)"

fenetre=$principale
ferme_programme
echo "« Dieu amour » : $vert pixels verts, $jaune jaunes, ligne des statistiques écrite ; fichier enregistré identique à concordance"
