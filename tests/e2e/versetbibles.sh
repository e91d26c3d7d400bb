#!/bin/bash
# A verse in every Bible, with the four Bibles of the program, as a person
# does it: F4, « Jean 3:16 », Enter; a right click on the verse and « Ce
# verset dans toutes les Bibles » in its context menu: the window shows the
# verse in each Bible under its name, read on the screen by OCR; « Copier »
# puts the four lines on the clipboard, as plain text and Rich Text.
# KVX_CAPTURES=DOSSIER keeps the window's screenshot there.
# Usage: versetbibles.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"
exige_bible_francaise
prepare_dossier
for bible in KJV WEB RV1909; do
    [[ -f $dossier/$bible.kvx ]] || { echo "Bible $bible absente (modules SWORD) : test sauté"; exit 77; }
done

lance "$dossier"
attends_fenetre_principale
principale=$fenetre

touches F4
attends_fenetre "^Choisir le livre" 100
sleep 0.5
xdotool type --delay 60 "Jean 3:16"
xdotool key --clearmodifiers Return
attends 100 eval '! trouve_fenetre "^Choisir le livre"' || echec "le choix du passage ne s'est pas fermé sur Entrée"
fenetre=$principale

# The verse line is found on screen by its check box: the first run of 8
# dark pixels down the boxes' right edge.
haut_case=
case_montree() {
    import -window "$principale" "$travail/fenetre.png" 2>/dev/null || return 1
    haut_case=$(convert "$travail/fenetre.png" -crop 1x400+15+0 +repage -threshold 50% txt:- |
        awk -F'[,: ]+' '/#000000/ { if ($2 == fin + 1) n++; else { n = 1; debut = $2 } fin = $2; if (n == 8) { print debut; exit } }')
    [[ -n $haut_case ]]
}
attends 100 case_montree || echec "case à cocher du verset introuvable dans la capture"
# The menu: the verse's title, « Afficher Jean 3 », « Afficher Jean », the two
# copies, then « Ce verset dans toutes les Bibles ».
xdotool mousemove --window "$principale" 300 $((haut_case + 4)) click 3
sleep 1
xdotool key --delay 80 Down Down Down Down Down Down Return
attends_fenetre "^Jean 3:16 dans toutes les Bibles$" 100
versets=$fenetre

# Each Bible's name, reference and text, read on the screen (OCR may misread
# some letters of the English names, so words it reads well are looked for).
lu=
quatre_textes() {
    lu=$(tesseract_fenetre "$versets" | tr '\n' ' ')
    local attendu
    for attendu in "King James" "World English Bible" "Español" "Reina" "Français (Segond 1910)" \
        "Juan 3:16 Porque de tal manera" "Jean 3:16 Car Dieu a tant aimé"; do
        [[ $lu == *"$attendu"* ]] || return 1
    done
    [[ $(grep -o "John 3:16 For God" <<<"$lu" | wc -l) == 2 ]]
}
attends 50 quatre_textes || echec "la fenêtre ne montre pas les quatre textes ; lu : $lu"
[[ -n ${KVX_CAPTURES:-} ]] && capture_fenetre "$versets" "$KVX_CAPTURES/verset-toutes-bibles.png"

# « Copier »: one line per Bible, its name then the verse laid out by the
# default clipboard options (« text » (reference)).
printf 'rien' | xclip -selection clipboard
fenetre=$versets
touches ctrl+c
texte() { xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null; }
rtf() { xclip -o -selection clipboard -t text/rtf 2>/dev/null | tr -d '\000' | iconv -f CP1252 -t UTF-8; }
nbsp=$'\u00a0'
copie_faite() {
    local -a l
    mapfile -t l < <(texte)
    [[ ${#l[@]} == 4 &&
        ${l[0]} == "English (King James Version) : «${nbsp}For God so loved the world,"*"» (John 3:16)" &&
        ${l[1]} == "English (World English Bible) : «${nbsp}For God so loved the world,"*"» (John 3:16)" &&
        ${l[2]} == "Español (Reina-Valera 1909) : «${nbsp}Porque de tal manera amó Dios al mundo,"*"» (Juan 3:16)" &&
        ${l[3]} == "Français (Segond 1910) : «${nbsp}Car Dieu a tant aimé le monde"*"» (Jean 3:16)" ]]
}
attends 50 copie_faite || echec "texte copié :
$(texte)"
copie_rtf=$(rtf)
[[ $copie_rtf == '{\rtf1\ansi\ansicpg1252'$'\n''{English (King James Version) : «\~For God'* &&
    $copie_rtf == *'(Jean 3:16)'$'\r''\par}}' && $(grep -o 'par}' <<<"$copie_rtf" | wc -l) == 4 ]] ||
    echec "Rich Text copié : $copie_rtf"

touches Escape
attends 50 eval '! trouve_fenetre "dans toutes les Bibles$"' || echec "Échap n'a pas fermé la fenêtre"
ferme_programme
echo "Jean 3:16 dans les quatre Bibles : quatre textes à l'écran, quatre lignes copiées en texte et en Rich Text"
