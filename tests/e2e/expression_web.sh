#!/bin/bash
# The World English Bible alone in the folder, its words kept apart where the
# module's markup alone separated them: « God created » searched as an exact
# expression from the keyboard finds Genesis 1:1 (the module writes
# "God</w><note>…</note><w>created"), and the saved result names its book
# "Genesis" as the module does.
# Usage: expression_web.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"

bibles=$(bibles_construites) || exit 1
if [[ ! -f $bibles/WEB.kvx ]]; then
    echo "module SWORD engWEB2015eb absent : test sauté"
    exit 77
fi
dossier=$travail/programme
mkdir -p "$dossier"
cp "$bibles/WEB.kvx" "$dossier/"
# No first-run dialog, no search dialog at start; the pattern as an exact
# expression; the save dialog opens in this folder.
printf '[Dididororuv Tessaradon]\r\nAction Démarrage=0\r\nMotif comme=2\r\nEnregistrement - Dossier=%s\r\n' \
    "$(chemin_wine "$dossier")" | iconv -f UTF-8 -t CP1252 >"$dossier/Tessaradon-Dididororuv.ini"

lance "$dossier"
attends_fenetre_principale
principale=$fenetre
cherche "God created"
sleep 1
capture "$travail/resultat.png"

# F2, a file name, Enter (and Enter again if asked whether to create it).
touches F2
attends_fenetre "^Sauvegarder le résultat de la recherche" 100
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 40 "god-created.txt"
xdotool key --clearmodifiers Return
enregistre() { [[ -s $dossier/god-created.txt ]]; }
for _ in 1 2 3 4 5; do
    attends 20 enregistre && break
    xdotool key --clearmodifiers Return
done
attends 50 enregistre || echec "aucun fichier god-created.txt enregistré"
sleep 0.5
resultat=$(iconv -f CP1252 -t UTF-8 "$dossier/god-created.txt" | tr -d '\r')
grep -qx "Genesis 1:1" <<<"$resultat" || echec "Genesis 1:1 absent du résultat :
$resultat"
grep -q "versets trouvés" <<<"$resultat" || echec "aucun nombre de versets dans le résultat :
$resultat"

fenetre=$principale
ferme_programme
echo "« God created » dans la WEB : $(grep -m1 'versets trouvés' <<<"$resultat"), dont Genesis 1:1"
