#!/bin/bash
# A hundred Bibles that declare the same name: the Bibles menu names each by
# its file too, ends with « Autres Bibles… » (reached with the Up key from the
# first item), whose list reaches the last Bible, which is then searched.
# Usage: autresbibles.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"

exige_bible_francaise
prepare_dossier
rm -f "$dossier"/*.kvx
# The Gospel of John alone, a small Bible, in a hundred copies.
bibles_construites >/dev/null || exit 1
mkdir -p "$travail/jean"
cp "$racine/../shared/data/lsg1910-usfm/44-JHN.p.sfm" "$travail/jean/"
"$racine/build/native/tools/kvx" usfm "$travail/jean" -o "$dossier/jean000.kvx" --langue "Jean seul" >/dev/null ||
    echec "kvx n'a pas compilé l'Évangile de Jean"
for i in $(seq -f '%03g' 1 99); do cp "$dossier/jean000.kvx" "$dossier/jean$i.kvx"; done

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
grep -q "Jean seul (jean0[0-9][0-9]\.kvx)" <<<"$menu" || echec "le menu ne nomme pas les copies par leur fichier"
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
