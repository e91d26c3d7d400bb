#!/bin/bash
# Five damaged Bibles beside the four good ones. The program shows one box,
# before its main window, that names the five files; it starts with the four
# others in its Bibles menu, and searches them. A sixth file, sound but for a
# changed letter of its text, is in the menu too: chosen, it gives one message
# that names it, and is refused from then on.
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
# A copy of the WEB cut in its text, one with a letter of its book names
# changed (the section after the header, whose length is its first two bytes),
# an empty file and one of zeros.
head -c 300000 "$dossier/WEB.kvx" >"$dossier/Coupee.kvx"
cp "$dossier/WEB.kvx" "$dossier/Livres.kvx"
entete=$(od -An -tu2 -N2 "$dossier/WEB.kvx" | tr -d ' ')
printf 'Q' | dd of="$dossier/Livres.kvx" bs=1 seek=$((entete + 20)) conv=notrunc status=none
: >"$dossier/Vide.kvx"
head -c 1000000 /dev/zero >"$dossier/Zeros.kvx"
# The French Bible under a language that comes last in the menu, with a letter
# of its text changed.
"$racine/build/native/tools/kvx" usfm "$racine/../shared/data/lsg1910-usfm" -o "$dossier/Texte.kvx" \
    --langue "Texte abîmé" >/dev/null || echec "kvx n'a pas compilé la Bible française"
printf 'Q' | dd of="$dossier/Texte.kvx" bs=1 seek=2000000 conv=notrunc status=none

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
for fichier in Langue Coupee Livres Vide Zeros; do
    grep -q "$fichier\.kvx" <<<"$texte" || echec "le message ne nomme pas $fichier.kvx"
done
grep -q "ab[iî]m[ée]" <<<"$texte" || echec "le message ne dit pas « abîmé »"
grep -q "incomplet" <<<"$texte" || echec "le message ne dit pas « incomplet »"
grep -q "démarrer" <<<"$texte" && echec "le message dit que le programme ne peut démarrer"
grep -q "Texte\.kvx" <<<"$texte" && echec "le message nomme Texte.kvx, dont seul le texte est abîmé"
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
((lignes_bibles == 5)) || echec "$lignes_bibles Bibles dans le menu, attendu les 4 bonnes et Texte.kvx"
touches Escape Escape
sleep 0.5

# Texte.kvx, last in the menu, chosen: one message naming it; chosen again, none.
touches alt Right Down Up Return
attends_fenetre "^ERREUR LECTURE BIBLE$" 300 || echec "aucun message quand Texte.kvx est choisie"
texte=$(texte_fenetre "$fenetre")
echo "$texte"
grep -qi "Texte\.kvx : le fichier est ab[iî]m[ée]" <<<"$texte" || echec "le message ne nomme pas Texte.kvx, abîmé"
touches Return
attends_fenetre_principale 300
principale=$fenetre
sleep 1
touches alt Right Down Up Return
sleep 2
message && echec "un second message pour Texte.kvx : « $(xdotool getwindowname "$fenetre") »"
fenetre=$principale
touches Escape Escape Escape
sleep 0.5
ferme_programme
echo "Bibles abîmées : un seul message qui nomme les cinq fichiers, les quatre autres chargées et cherchées ; un texte abîmé dit une fois, à son premier usage"
