#!/bin/bash
# Copying verses in the real program with the French Bible: a search for
# "Zilpa" at start, then Ctrl+A puts the seven verses found on the clipboard,
# laid out with the default clipboard options, as plain text and as Rich Text
# (read from the X clipboard, which Wine feeds); a right click on the second
# verse and "Afficher Genèse 30" in its context menu shows that chapter, which
# Ctrl+A then copies whole.
# Usage: pressepapiers.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"

dossier=$travail/programme
mkdir -p "$dossier"
copie_bibles "$dossier"
[[ -f $dossier/Tessaradon-Dididororuv.kvx ]] || { echo "pas de Bible française : test sauté"; exit 77; }
# Preferences in an INI file (no first-run dialog); the search dialog opens at start.
printf '[Dididororuv Tessaradon]\r\nAction D\xe9marrage=1\r\n' >"$dossier/Tessaradon-Dididororuv.ini"

lance "$dossier"
attends_fenetre "^Entrer l'expression à chercher"
xdotool windowfocus --sync "$fenetre" 2>/dev/null
sleep 0.3
xdotool type --delay 50 "Zilpa"
xdotool key Return
attends 100 eval '! trouve_fenetre "^Entrer l.expression"' || echec "le dialogue de recherche ne s'est pas fermé"
attends_fenetre_principale
principale=$fenetre

# The clipboard as Wine offers it to X: the plain text in UTF-8 with LF line
# ends, the Rich Text document as its bytes (Windows-1252) and a final NUL.
texte() { xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null; }
rtf() { xclip -o -selection clipboard -t text/rtf 2>/dev/null | tr -d '\000' | iconv -f CP1252 -t UTF-8; }
copie() {
    fenetre=$principale
    touches ctrl+a
}

# Default options: "« text » (reference)", no-break spaces inside the quotes.
nbsp=$'\u00a0'
verset() { printf '«%s%s%s» (%s)\n' "$nbsp" "$2" "$nbsp" "$1"; }
attendu=$(
    verset "Genèse 29:24" "Et Laban donna pour servante à Léa, sa fille, Zilpa, sa servante."
    verset "Genèse 30:9" "Léa voyant qu'elle avait cessé d'enfanter, prit Zilpa, sa servante, et la donna pour femme à Jacob."
    verset "Genèse 30:10" "Zilpa, servante de Léa, enfanta un fils à Jacob."
    verset "Genèse 30:12" "Zilpa, servante de Léa, enfanta un second fils à Jacob."
    verset "Genèse 35:26" "Fils de Zilpa, servante de Léa: Gad et Aser. Ce sont là les fils de Jacob, qui lui naquirent à Paddan-Aram."
    verset "Genèse 37:2" "Voici la postérité de Jacob. Joseph, âgé de dix-sept ans, faisait paître le troupeau avec ses frères; cet enfant était auprès des fils de Bilha et des fils de Zilpa, femmes de son père. Et Joseph rapportait à leur père leurs mauvais propos."
    verset "Genèse 46:18" "Ce sont là les fils de Zilpa, que Laban avait donnée à Léa, sa fille; et elle les enfanta à Jacob. En tout, seize personnes."
)
copie
attends 50 eval '[[ $(texte) == "$attendu" ]]' || echec "texte copié par Ctrl+A :
$(texte)
attendu :
$attendu"

# The Rich Text: the header, one paragraph group per verse line, the
# no-break spaces as \~, and the closing brace.
rtf_attendu=$(
    printf '{\\rtf1\\ansi\\ansicpg1252\n'
    printf '%s\n' "$attendu" | sed -e "s/$nbsp/\\\\~/g" -e 's/^/{/' -e 's/$/\r\\par}/' | tr -d '\n'
    printf '}'
)
[[ $(rtf) == "$rtf_attendu" ]] || echec "Rich Text copié :
$(rtf | od -c | head -12)
attendu :
$(printf '%s' "$rtf_attendu" | od -c | head -12)"

# A right click on the second verse line, then "Afficher Genèse 30", the item
# after the menu's title. The verse lines are found on screen by their check
# boxes: the first run of 8 dark pixels down the boxes' right edge.
import -window "$principale" "$travail/fenetre.png" 2>/dev/null || echec "capture de la fenêtre impossible"
haut_case=$(convert "$travail/fenetre.png" -crop 1x400+15+0 +repage -threshold 50% txt:- |
    awk -F'[,: ]+' '/#000000/ { if ($2 == fin + 1) n++; else { n = 1; debut = $2 } fin = $2; if (n == 8) { print debut; exit } }')
[[ -n $haut_case ]] || echec "cases à cocher introuvables dans la capture"
xdotool mousemove --window "$principale" 300 $((haut_case + 20 + 4)) click 3
sleep 1
xdotool key --delay 80 Down Down Return
sleep 1
copie
chapitre_copie() {
    local t
    t=$(texte)
    [[ $(printf '%s\n' "$t" | wc -l) == 43 && $(printf '%s\n' "$t" | head -n 1) == *"(Genèse 30:1)" &&
        $(printf '%s\n' "$t" | tail -n 1) == *"(Genèse 30:43)" ]]
}
attends 50 chapitre_copie || echec "après « Afficher Genèse 30 », Ctrl+A a copié :
$(texte | head -5)"

ferme_programme
echo "Ctrl+A après la recherche « Zilpa » : 7 versets en texte et en Rich Text ; clic droit, « Afficher Genèse 30 » : 43 versets"
