#!/bin/bash
# Finding faster, from the keyboard as a person would, with the real Bibles,
# read on the screen by OCR: F4, « Jean 3:16 » typed in « Aller à : », Enter:
# the window shows John 3:16; F3, « lumière » typed: the dialog counts
# « 171 versets » before OK; Enter, then F6: the chart « Répartition par
# livre » opens, and its copied text gives Genèse 4 verses.
# KVX_CAPTURES=DOSSIER keeps the three screenshots there.
# Usage: trouver.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"
exige_bible_francaise
prepare_dossier

lance "$dossier"
attends_fenetre_principale
principale=$fenetre

# The passage typed in the chooser's field, which has the focus.
touches F4
attends_fenetre "^Choisir le livre" 100
sleep 0.5
xdotool type --delay 60 "Jean 3:16"
if [[ -n ${KVX_CAPTURES:-} ]]; then
    sleep 2
    capture_fenetre "$fenetre" "$KVX_CAPTURES/aller-a.png"
fi
xdotool key --clearmodifiers Return
attends 100 eval '! trouve_fenetre "^Choisir le livre"' || echec "le choix du passage ne s'est pas fermé sur Entrée"
fenetre=$principale
texte_passage=
passage_montre() {
    capture_fenetre "$principale" "$travail/passage.png"
    texte_passage=$(lit_texte "$travail/passage.png" "400x120+0+0")
    [[ $texte_passage == *"Jean 3:16"* && $texte_passage == *"Car Dieu"* ]]
}
attends 100 passage_montre || echec "Jean 3:16 n'est pas à l'écran ; lu : $texte_passage"

# The live count, under the expression, before OK.
touches F3
attends_fenetre "^Entrer l'expression à chercher dans la Bible" 100
dialogue=$fenetre
sleep 0.3
xdotool key --clearmodifiers ctrl+a
# Pasted: xdotool may drop an accented letter that it types on a busy display.
printf 'lumière' | xclip -selection clipboard
xdotool key --clearmodifiers ctrl+v
# After a passage, the search is offered within it: the whole Bible instead.
xdotool key --clearmodifiers alt+b
texte_compte=
compte_montre() {
    capture_fenetre "$dialogue" "$travail/recherche.png"
    texte_compte=$(lit_texte "$travail/recherche.png" "100%x40+0+20")
    [[ $texte_compte == *"171 versets"* ]]
}
attends 100 compte_montre || echec "le compte « 171 versets » n'est pas venu ; lu : $texte_compte"
xdotool key --clearmodifiers Return
attends 100 eval '! trouve_fenetre "^Entrer l'"'"'expression"' || echec "le dialogue de recherche ne s'est pas fermé"

# The chart of the result, and its text copied.
fenetre=$principale
touches F6
attends_fenetre "^Répartition par livre" 100
graphique=$fenetre
sleep 0.5
printf 'rien' | xclip -selection clipboard
touches ctrl+c
texte_copie=
copie() {
    texte_copie=$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | tr -d '\r')
    [[ $texte_copie == *$'Genèse\t4\t'* ]]
}
attends 50 copie || echec "le texte copié ne donne pas Genèse avec 4 versets : $(head -3 <<<"$texte_copie")"
[[ $(wc -l <<<"$texte_copie") == 66 ]] || echec "le texte copié n'a pas 66 lignes : $(wc -l <<<"$texte_copie")"

if [[ -n ${KVX_CAPTURES:-} ]]; then
    capture_fenetre "$graphique" "$KVX_CAPTURES/repartition-livres.png"
    cp "$travail/recherche.png" "$KVX_CAPTURES/compte-direct.png"
fi
# Échap closes the chart.
touches Escape
attends 50 eval '! trouve_fenetre "^Répartition par livre"' || echec "la répartition ne s'est pas fermée sur Échap"
fenetre=$principale
ferme_programme
echo "Jean 3:16 montré, « 171 versets » compté avant OK, Genèse 4 versets dans la répartition copiée"
