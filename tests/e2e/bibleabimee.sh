#!/bin/bash
# Five damaged Bibles beside the four good ones. The program shows one box,
# before its main window, that names the five files; it starts with the four
# others in its Bibles menu, and searches them.
# Usage: bibleabimee.sh PROGRAMME.exe VERSION
set -uo pipefail
shopt -s extglob

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"

exige_bible_francaise
prepare_dossier
# A copy of the KJV with one letter of its language changed ("English" to "Fnglish").
cp "$dossier/KJV.kvx" "$dossier/Langue.kvx"
printf 'F' | dd of="$dossier/Langue.kvx" bs=1 seek=20 conv=notrunc status=none
# A copy of the WEB cut in its text, one with a letter of its text changed,
# an empty file and one of zeros.
head -c 300000 "$dossier/WEB.kvx" >"$dossier/Coupee.kvx"
cp "$dossier/WEB.kvx" "$dossier/Texte.kvx"
printf 'Q' | dd of="$dossier/Texte.kvx" bs=1 seek=500000 conv=notrunc status=none
: >"$dossier/Vide.kvx"
head -c 1000000 /dev/zero >"$dossier/Zeros.kvx"

lance "$dossier"
# A message box other than the main window (and Wine's own while it prepares its prefix).
message() {
    fenetre=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r f; do
        [[ $(xdotool getwindowname "$f") != @("Dididororuv Tessaradon v"*|Wine) ]] && echo "$f"
    done | head -n 1)
    [[ -n $fenetre ]]
}
attends_fenetre "^ERREUR LECTURE BIBLE$" 3000
sleep 1
texte=$(texte_fenetre "$fenetre")
echo "$texte"
for fichier in Langue Coupee Texte Vide Zeros; do
    grep -q "$fichier\.kvx" <<<"$texte" || echec "le message ne nomme pas $fichier.kvx"
done
grep -q "ab[iî]m[ée]" <<<"$texte" || echec "le message ne dit pas « abîmé »"
grep -q "incomplet" <<<"$texte" || echec "le message ne dit pas « incomplet »"
grep -q "démarrer" <<<"$texte" && echec "le message dit que le programme ne peut démarrer"
capture "$travail/message.png"
touches Return
attends_fenetre_principale 300
principale=$fenetre
sleep 2
message && echec "un second message : « $(xdotool getwindowname "$fenetre") »"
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
echo "Bibles abîmées : un seul message qui nomme les cinq fichiers, les quatre autres chargées et cherchées"
