#!/bin/bash
# Printing a search result on a real printer: the program searches « Dieu
# amour » in the French Bible and prints it, through the print dialog, to the
# PDF queue of a private CUPS spooler (scripts/imprimante-pdf). The PDF must
# have the expected number of pages, each under a running head (the keywords
# and the Bible) and over « page N / M », the first with the keywords' line;
# show every reference of the result once and in order; and keep every word
# at least 15 mm from the sheet's edges (the queue prints up to them).
# Usage: impression.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"
if [[ ! -d $racine/../shared/data/lsg1910-usfm ]]; then
    echo "Bible française absente : test sauté"
    exit 77
fi
# The references that the search finds: the concordance's checked output.
attendus=$racine/tests/concordance/attendus/dieu-amour.txt
imprimante=$travail/imprimante
trap 'arrete_programme; "$racine/scripts/imprimante-pdf" arrete "$imprimante" >/dev/null 2>&1; rm -rf "$travail"' EXIT

# Checks the printed PDF against the references the search finds (the
# concordance's checked output for the same search); says what is wrong.
verifie_pdf() {
    local pdf=$1 attendus=$2
    local texte=$travail/pdf.txt
    pdftotext -layout "$pdf" "$texte" || { echo "pdftotext a échoué sur $pdf"; return 1; }
    local pages hauteur
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
    hauteur=$(pdfinfo "$pdf" | awk '/^Page size:/ {print $5}')

    # Lines of verses per page: the page height less 15 mm at the top and the
    # bottom, in screen units of 1/96 inch (Wine's screen resolution), over 16
    # units per line, whole lines only; less the head, the foot and the empty
    # line beside each.
    local parpage
    parpage=$(awk -v h="$hauteur" 'BEGIN {printf "%d", int((h * 96 / 72 - 2 * 15 / 25.4 * 96) / 16) - 4}')
    # Printed lines of each page (pdftotext ends each page with a form feed),
    # and each page's first and last ones.
    local -a lignes tetes pieds
    mapfile -t lignes < <(awk 'BEGIN {RS = "\f"} NR > 0 {n = 0; m = split($0, l, "\n"); for (i = 1; i <= m; i++) if (l[i] ~ /[^ ]/) n++; print n}' "$texte")
    mapfile -t tetes < <(awk 'BEGIN {RS = "\f"} /[^ \n]/ {m = split($0, l, "\n"); for (i = 1; i <= m; i++) if (l[i] ~ /[^ ]/) {print l[i]; break}}' "$texte")
    mapfile -t pieds < <(awk 'BEGIN {RS = "\f"} /[^ \n]/ {m = split($0, l, "\n"); for (i = m; i >= 1; i--) if (l[i] ~ /[^ ]/) {gsub(/^ +| +$/, "", l[i]); print l[i]; break}}' "$texte")
    # The first page keeps 3 lines for the keywords' header, under the head.
    local premiere
    premiere=$(grep -m 1 -v -E '^ *$|^Dieu amour —' "$texte")
    [[ $premiere == "Dieu amour" ]] || { echo "première ligne sous la tête « $premiere », attendu « Dieu amour »"; return 1; }
    local total=3 p
    for ((p = 0; p < pages; p++)); do
        [[ ${tetes[p]:-} == "Dieu amour — Français (Segond 1910)" ]] ||
            { echo "page $((p + 1)) : tête « ${tetes[p]:-} »"; return 1; }
        [[ ${pieds[p]:-} == "page $((p + 1)) / $pages" ]] || { echo "page $((p + 1)) : pied « ${pieds[p]:-} »"; return 1; }
        local n=$((${lignes[p]:-0} - 2))
        ((p == 0)) && n=$((n - 1))  # the keywords' line is part of the header
        total=$((total + n))
        if ((p < pages - 1)); then
            local plein=$parpage
            ((p == 0)) && plein=$((parpage - 3))
            ((n == plein)) || { echo "page $((p + 1)) : $n lignes de versets, attendu $plein"; return 1; }
        fi
    done
    local attendu=$(((total + parpage - 1) / parpage))
    ((pages == attendu)) || { echo "$pages pages pour $total lignes, attendu $attendu ($parpage lignes par page)"; return 1; }

    # Every reference of the result once, in order, at the start of its line
    # (a page's first line follows the previous page's form feed).
    tr '\f' '\n' <"$texte" >"$texte.lignes"
    texte=$texte.lignes
    local -a references
    local encodage=UTF-8
    iconv -f UTF-8 -t UTF-8 "$attendus" >/dev/null 2>&1 || encodage=CP1252
    mapfile -t references < <(iconv -f "$encodage" -t UTF-8 "$attendus" | tr -d '\r' | awk 'NR > 3 && /^$/ {exit} NR > 3')
    ((${#references[@]} > 0)) || { echo "aucune référence attendue dans $attendus"; return 1; }
    local precedente=0 ref motif numeros
    for ref in "${references[@]}"; do
        motif="^${ref//./\\.}( {2,}|$)"
        numeros=$(grep -n -E "$motif" "$texte" | cut -d: -f1)
        [[ $(grep -c . <<<"$numeros") == 1 && -n $numeros ]] || { echo "« $ref » apparaît $(grep -c . <<<"$numeros") fois"; return 1; }
        ((numeros > precedente)) || { echo "« $ref » n'est pas dans l'ordre"; return 1; }
        precedente=$numeros
    done
    local imprimees
    imprimees=$(grep -c -E '^[^ ]' "$texte")
    ((imprimees == ${#references[@]} + 1 + pages)) || { echo "$imprimees lignes commencent à gauche, attendu ${#references[@]} références, les mots clés et $pages têtes"; return 1; }

    # Every word at least 15 mm (42.5 points) from each edge of the sheet.
    local largeur depasse
    largeur=$(pdfinfo "$pdf" | awk '/^Page size:/ {print $3}')
    depasse=$(pdftotext -bbox "$pdf" - | awk -v l="$largeur" -v h="$hauteur" -F'"' '/<word / {
            for (i = 1; i < NF; i++) {
                if ($i ~ /xMin=$/) x0 = $(i + 1); if ($i ~ /yMin=$/) y0 = $(i + 1)
                if ($i ~ /xMax=$/) x1 = $(i + 1); if ($i ~ /yMax=$/) y1 = $(i + 1)
            }
            if (x0 < 42 || y0 < 42 || x1 > l - 42 || y1 > h - 42) print}' | head -n 3)
    [[ -z $depasse ]] || { echo "texte à moins de 15 mm du bord de la feuille : $depasse"; return 1; }
    echo "PDF de $pages pages, $total lignes ($parpage par page), ${#references[@]} références dans l'ordre"
}

# The printer first: without a spooler the test fails, saying why. Its
# filters run as user lp, who must reach its folder.
chmod 755 "$travail"
serveur=$("$racine/scripts/imprimante-pdf" demarre "$imprimante" "$travail/pdf" 2>"$travail/imprimante.err") ||
    echec "pas d'imprimante PDF : $(cat "$travail/imprimante.err")"
export "${serveur?}"

# The real Bibles, and preferences in an INI file of the folder: no first-run
# dialog, no search dialog at start.
prepare_dossier
lance "$dossier"
attends_fenetre_principale
principale=$fenetre

cherche "Dieu amour"

# Fichier > Imprimer, then OK in the print dialog.
attends_fenetre_principale
touches alt+f
touches i
attends_fenetre "^(Print|Imprimer|Impression)$" 600
touches Return

pdf=
pdf_complet() {
    pdf=$(find "$travail/pdf" -name '*.pdf' 2>/dev/null | head -n 1)
    [[ -n $pdf ]] && pdfinfo "$pdf" >/dev/null 2>&1
}
attends 900 pdf_complet || echec "aucun PDF n'est sorti de la file d'impression en 90 secondes"
ferme_programme

if ! bilan=$(verifie_pdf "$pdf" "$attendus"); then
    cp "$pdf" "${TMPDIR:-/tmp}/e2e-echec-impression.pdf"
    echec "PDF imprimé (gardé dans ${TMPDIR:-/tmp}/e2e-echec-impression.pdf) : $bilan"
fi
echo "$bilan"
