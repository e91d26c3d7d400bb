#!/bin/bash
# The program as a new user meets it, with the real Bibles in its folder:
# the first-run dialog on a fresh store, "Utilisation sur un PC d'autrui"
# creating the INI file at exit; the Bibles menu listing the four Bibles with
# the French one checked, the check moving to the Bible chosen; Escape
# minimising; Alt+F4 ending with code 0; the placement written at exit and
# restored at the next start.
# Usage: demarrage.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
version=$2
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"
exige_bible_francaise
titre="Dididororuv Tessaradon v$version — www.tessaradon.fr"

dossier=$travail/programme
mkdir -p "$dossier"
copie_bibles "$dossier"

# A fresh store: no INI file in the folder and no key in the registry.
wine_commande reg delete 'HKCU\Software\Tessaradon\Dididororuv' /f
lance "$dossier"
attends_fenetre "Première exécution sur ce PC"
touches alt+a  # "Utilisation sur un PC d'autrui"
attends_fenetre_principale
principale=$fenetre
nom=$(xdotool getwindowname "$fenetre")
[[ $nom == "$titre" ]] || echec "titre « $nom », attendu « $titre »"
# The start-up action of a new store opens the search dialog; Escape closes it.
attends_fenetre "^Entrer l'expression à chercher dans la Bible" 300
touches Escape
attends 100 eval '! trouve_fenetre "^Entrer l'"'"'expression"' || echec "Échap n'a pas fermé le dialogue de recherche"
fenetre=$principale

lit_menu_bibles 0
((lignes_bibles == 4)) || echec "$lignes_bibles Bibles dans le menu, attendu 4"
# In language order: English (KJV), English (WEB), Español, Français (the default).
((coche_bibles == 3)) || echec "coche sur la Bible $coche_bibles, attendu 3 (Français)"
touches Return  # the first Bible, highlighted
sleep 0.5
lit_menu_bibles 1
((coche_bibles == 0)) || echec "après le choix de la première Bible, coche sur la Bible $coche_bibles"
touches Escape Escape Escape
sleep 0.5

# Escape minimises (without a window manager Wine shows it in the window's hints).
touches Escape
attends 50 eval 'xprop -id "$fenetre" WM_HINTS | grep -q "Iconic State"' || echec "Échap n'a pas réduit la fenêtre"
ferme_programme
[[ -f $dossier/Tessaradon-Dididororuv.ini ]] || echec "pas de fichier INI après le choix « PC d'autrui »"

# With the placement remembered, the stored one is applied at start and the
# one left at exit is written.
{
    printf '[Dididororuv Tessaradon]\r\nAction Démarrage=0\r\n'
    printf 'Mémoriser l'"'"'emplacement des fenêtres=1\r\nMémoriser les dimensions des fenêtres=1\r\n'
    printf 'Position fenêtre principale X=120\r\nPosition fenêtre principale Y=90\r\n'
    printf 'Position fenêtre principale L=700\r\nPosition fenêtre principale H=500\r\n'
} | iconv -f UTF-8 -t CP1252 >"$dossier/Tessaradon-Dididororuv.ini"
lance "$dossier"
attends_fenetre_principale
geometrie() { xwininfo -id "$fenetre" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {l=$NF} /Height:/ {h=$NF} END {print x "," y "," l "," h}'; }
[[ $(geometrie) == "120,90,700,500" ]] || echec "placement au départ $(geometrie), attendu 120,90,700,500"
# Dragged by its title bar, as a person moves it.
xdotool mousemove 300 100 sleep 0.3 mousedown 1 sleep 0.3 mousemove 340 130 sleep 0.3 mousemove 380 160 \
    sleep 0.3 mouseup 1
attends 50 eval '[[ $(geometrie) == 200,150,* ]]' || echec "la fenêtre n'a pas été déplacée : $(geometrie)"
sleep 0.5
ferme_programme
ini=$(texte_ini "$dossier")
for attendu in "Position fenêtre principale X=200" "Position fenêtre principale Y=150" \
    "Position fenêtre principale L=700" "Position fenêtre principale H=500"; do
    grep -q "^$attendu"$'\r'"\$" <<<"$ini" || echec "« $attendu » absent du fichier INI : $ini"
done
lance "$dossier"
attends_fenetre_principale
[[ $(geometrie) == "200,150,700,500" ]] || echec "placement rétabli $(geometrie), attendu 200,150,700,500"
ferme_programme
echo "première exécution, menu des Bibles, réduction, fermeture et placement : conformes"
