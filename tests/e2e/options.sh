#!/bin/bash
# The options sheet on the result shown, from the keyboard as a person would:
# F3, « Dieu amour », Enter; then F5 opens the sheet on the page left last
# time ("Affichage", from the INI file), Alt+O unticks "Afficher le nombre
# d'occurrences" and Enter confirms. The statistics line of the result shown
# is rebuilt at once, shorter, without a new search; after exit the INI file
# holds the new value and the page left.
# Usage: options.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"
exige_bible_francaise

# Preferences in an INI file of the folder: nothing offered at start, the
# sheet opening on "Affichage".
prepare_dossier "Action Démarrage=0" "BD Options — Onglet par défaut=1"

lance "$dossier"
attends_fenetre_principale
principale=$fenetre

cherche "Dieu amour"

# Dark pixels of the statistics line: the 18 pixels rows 20 below the first
# row holding the green of the first keyword, on the pattern line. Read twice
# alike, so that the window is fully painted.
statistiques=
lit_statistiques() {
    capture "$travail/ecran.png"
    local geometrie haut largeur
    geometrie=$(xdotool getwindowgeometry --shell "$principale" | awk -F= '
        /^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { l = $2 } /^HEIGHT=/ { h = $2 }
        END { printf "%dx%d+%d+%d", l, h, x, y }')
    convert "$travail/ecran.png" -crop "$geometrie" +repage "$travail/fenetre.png"
    haut=$(convert "$travail/fenetre.png" -fill black +opaque "rgb(0,255,0)" -fill white -opaque "rgb(0,255,0)" \
        -trim -format '%Y' info: 2>/dev/null | tr -d '+')
    [[ -n $haut ]] || return 1
    largeur=$(identify -format '%w' "$travail/fenetre.png")
    convert "$travail/fenetre.png" -crop "${largeur}x18+0+$((haut + 20))" +repage -colorspace gray \
        -threshold 35% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}
statistiques_stables() {
    local premiere
    premiere=$(lit_statistiques) || return 1
    sleep 0.3
    statistiques=$(lit_statistiques) || return 1
    [[ $premiere == "$statistiques" ]] && ((statistiques > 30))
}
attends 300 statistiques_stables || echec "pas de ligne des statistiques sous le motif (${statistiques:-?} pixels sombres)"
avant=$statistiques

# F5: the sheet, on "Affichage"; Alt+O unticks the occurrences, Enter is OK.
touches F5
attends_fenetre "la Dididororuv Tessaradon$" 100
sleep 0.5
touches alt+o
touches Return
fenetre=$principale
attends 100 eval '! trouve_fenetre "la Dididororuv Tessaradon$"' || echec "la feuille d'options ne s'est pas fermée sur Entrée"
[[ -n $(xdotool search --onlyvisible --name "^Entrer l'expression" 2>/dev/null) ]] && echec "une nouvelle recherche a été proposée"

plus_courte() { statistiques_stables && ((statistiques < avant * 3 / 4)); }
attends 100 plus_courte || echec "la ligne des statistiques n'a pas raccourci ($avant puis $statistiques pixels sombres)"

ferme_programme
ini=$dossier/Tessaradon-Dididororuv.ini
LC_ALL=C grep -aq $'^Afficher le nombre d\'occurrences=0\r$' "$ini" ||
    echec "le fichier INI ne garde pas l'option : $(texte_ini "$dossier")"
LC_ALL=C grep -aq $'^BD Options \x97 Onglet par d\xe9faut=1\r$' "$ini" ||
    echec "le fichier INI ne garde pas la page quittée : $(texte_ini "$dossier")"
echo "F5, « Afficher le nombre d'occurrences » décoché, OK : statistiques de $avant à $statistiques pixels sombres, sans nouvelle recherche ; option gardée dans le fichier INI"
