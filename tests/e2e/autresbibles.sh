#!/bin/bash
# A hundred copies of the French Bible, which declare the same name: the
# program starts as with one (each file checked, one Bible loaded), its Bibles
# menu names each by its file too and ends with « Autres Bibles… » (reached
# with the Up key from the first item), whose list reaches the last Bible,
# which is then loaded and searched.
# Usage: autresbibles.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"

exige_bible_francaise
prepare_dossier
rm -f "$dossier"/*.kvx
# One copy and 99 hard links to it: a hundred Bibles without a hundred times the disk.
bibles=$(bibles_construites) || exit 1
cp "$bibles/Tessaradon-Dididororuv.kvx" "$dossier/copie000.kvx"
for i in $(seq -f '%03g' 1 99); do ln "$dossier/copie000.kvx" "$dossier/copie$i.kvx" || exit 1; done

lance "$dossier"
attends_fenetre_principale 1200
sleep 1
# The menu: each item named with its file.
touches alt Right Down
sleep 1
capture "$travail/menu.png"
convert "$travail/menu.png" -crop 400x200+0+20 +repage -resize 300% "$travail/menu3.png"
menu=$(tesseract "$travail/menu3.png" - -l fra 2>/dev/null)
echo "$menu"
grep -q "Segond 1910) (copie0[0-9][0-9]\.kvx)" <<<"$menu" || echec "le menu ne nomme pas les copies par leur fichier"
# Up from the first item: the last one, « Autres Bibles… ».
touches Up Return
attends_fenetre "^Autres Bibles$" 100
touches End Return
attends 100 eval '! trouve_fenetre "^Autres Bibles$"' || echec "la liste des Bibles ne s'est pas fermée"
attends_fenetre_principale 100
cherche "lumière"
sleep 1
capture "$travail/resultat.png"
vert=$(pixels_de_couleur "$travail/resultat.png" "0,255,0" "100%x100%+0+0")
((vert > 200)) || echec "aucun mot surligné dans la centième Bible ($vert pixels verts)"
ferme_programme
echo "Cent Bibles : chacune nommée par son fichier, la centième atteinte par « Autres Bibles… » et cherchée"
