#!/bin/bash
# Whole verses with « Retour à la ligne », read from the screen as a person
# reads them: « lumière » in a window 900 pixels wide. Wrapped, the end of
# Exode 10:23 (« enfants d'Israël ») shows under its reference; on one line
# per verse (the default) it lies past the right edge, and resting the mouse
# on the verse shows it whole in a tooltip.
# Usage: retour.sh PROGRAMME.exe VERSION [DOSSIER_CAPTURES]
# (the screenshots of the wrapped window and of the tooltip go to
# DOSSIER_CAPTURES when it is given)
set -uo pipefail

programme=$(realpath "$1")
captures=${3:-}
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"
exige_bible_francaise

# The text read by OCR in the window's rectangle x, y, width, height (pixels
# of the window), scaled 3x first.
lit_zone() {
    convert "$travail/fenetre.png" -crop "$3x$4+$1+$2" +repage -resize 300% "$travail/zone.png"
    tesseract "$travail/zone.png" - -l fra 2>/dev/null
}

# The window's rectangle on the screen, as ImageMagick's geometry.
geometrie_fenetre() {
    xdotool getwindowgeometry --shell "$principale" | awk -F= '
        /^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { l = $2 } /^HEIGHT=/ { h = $2 }
        END { printf "%dx%d+%d+%d", l, h, x, y }'
}

# Runs the search in a window 900 x 800 and leaves its screenshot in
# $travail/fenetre.png.
cherche_lumiere() {
    lance "$dossier"
    attends_fenetre_principale
    principale=$fenetre
    xdotool windowmove "$principale" 0 0 windowsize "$principale" 900 800
    sleep 1
    cherche "lumière"
    sleep 2
    capture "$travail/ecran.png"
    convert "$travail/ecran.png" -crop "$(geometrie_fenetre)" +repage "$travail/fenetre.png"
}

# The rows of the window from the line of reference $1 down to the next
# reference: its y read from the reference column by OCR.
haut_reference() {
    convert "$travail/fenetre.png" -crop "220x800+20+0" +repage -resize 300% "$travail/refs.png"
    tesseract "$travail/refs.png" - -l fra tsv 2>/dev/null |
        awk -F'\t' -v mot="$1" '$12 == mot { print int($8 / 3); exit }'
}

# Wrapped: the verse's last words are on screen, on its lines.
prepare_dossier "Action Démarrage=0" "Retour à la ligne=1"
cherche_lumiere
[[ -n $captures ]] && cp "$travail/fenetre.png" "$captures/fenetre-retour.png"
haut=$(haut_reference "10:23")
[[ -n $haut ]] || echec "la référence Exode 10:23 n'est pas à l'écran (retour à la ligne)"
texte=$(lit_zone 240 "$haut" 660 60)
grep -q "enfants d.Isra" <<<"$texte" || echec "la fin d'Exode 10:23 n'est pas à l'écran avec le retour à la ligne :
$texte"
fenetre=$principale
ferme_programme
grep -q "^Retour à la ligne=1" <(texte_ini "$dossier") || echec "« Retour à la ligne » n'est plus 1 dans le fichier INI"

# One line per verse: the same verse ends past the right edge.
prepare_dossier "Action Démarrage=0" "Retour à la ligne=0"
cherche_lumiere
haut=$(haut_reference "10:23")
[[ -n $haut ]] || echec "la référence Exode 10:23 n'est pas à l'écran (une ligne par verset)"
texte=$(lit_zone 240 "$haut" 660 20)
[[ -n $texte ]] || echec "le texte d'Exode 10:23 n'a pas été lu"
grep -q "enfants d.Isra" <<<"$texte" && echec "la fin d'Exode 10:23 est à l'écran sur une seule ligne :
$texte"

# The mouse at rest on the verse: the tooltip under it holds the verse's end.
read -r xf yf < <(xdotool getwindowgeometry --shell "$principale" | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } END { print x, y }')
xdotool mousemove $((xf + 400)) $((yf + haut + 10))
sleep 0.3
xdotool mousemove $((xf + 420)) $((yf + haut + 10))
sleep 2
capture "$travail/ecran.png"
convert "$travail/ecran.png" -crop "$(geometrie_fenetre)" +repage "$travail/fenetre.png"
[[ -n $captures ]] && cp "$travail/fenetre.png" "$captures/bulle-verset.png"
texte=$(lit_zone 400 "$((haut + 20))" 500 140)
grep -q "enfants d.Isra" <<<"$texte" || echec "aucune bulle avec la fin d'Exode 10:23 sous la souris :
$texte"
fenetre=$principale
ferme_programme
echo "Exode 10:23 entier avec le retour à la ligne, coupé au bord sans lui et entier dans sa bulle"
