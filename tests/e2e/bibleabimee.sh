#!/bin/bash
# A damaged Bible beside the four good ones: its header's CRC no longer
# matches. The program shows the damaged file's messages, each once, starts with the
# four others in its Bibles menu, and searches them.
# Usage: bibleabimee.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"

exige_bible_francaise
prepare_dossier
# A copy of the KJV with one letter of its language changed ("English" to "Fnglish").
cp "$dossier/KJV.kvx" "$dossier/Abimee.kvx"
printf 'F' | dd of="$dossier/Abimee.kvx" bs=1 seek=20 conv=notrunc status=none

lance "$dossier"
# The message, shown before the main window.
message() {
    fenetre=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r f; do
        [[ $(xdotool getwindowname "$f") != "Dididororuv Tessaradon v"* ]] && echo "$f"
    done | head -n 1)
    [[ -n $fenetre ]]
}
# The messages of the damaged file, each confirmed, until the main window shows;
# none may come twice (the file read once), none after it.
messages=()
vues=" "
attends 600 message || echec "aucun message pour la Bible abîmée"
while message; do
    if [[ $vues != *" $fenetre "* ]]; then
        titre=$(xdotool getwindowname "$fenetre")
        for vu in "${messages[@]}"; do
            [[ $vu == "$titre" ]] && echec "le message « $titre » montré deux fois (messages : ${messages[*]})"
        done
        messages+=("$titre")
        vues+="$fenetre "
    fi
    touches Return
    sleep 1
done
echo "messages : ${messages[*]}"
attends_fenetre_principale 300
principale=$fenetre
sleep 2
message && echec "un message après l'ouverture de la fenêtre : « $(xdotool getwindowname "$fenetre") »"
fenetre=$principale


# A search of the French Bible: its words highlighted in green.
cherche "lumière"
sleep 1
capture "$travail/resultat.png"
vert=$(pixels_de_couleur "$travail/resultat.png" "0,255,0" "100%x100%+0+0")
((vert > 200)) || echec "aucun mot surligné après la recherche ($vert pixels verts)"
lit_menu_bibles 0
((lignes_bibles == 4)) || echec "$lignes_bibles Bibles dans le menu, attendu les 4 bonnes"
touches Escape Escape Escape
sleep 0.5
ferme_programme
echo "Bible abîmée : ses messages une fois chacun, les quatre autres chargées et cherchées"
