#!/bin/bash
# Printing a search result on a real printer: the program searches « Dieu
# amour » in the French Bible and prints it, through the print dialog, to the
# PDF queue of a private CUPS spooler (scripts/imprimante-pdf). The PDF must
# have the expected number of pages, start with the keywords, show every
# reference of the result once and in order, and keep every line within the
# page.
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

    # Lines per page: the page height in screen units of 1/96 inch (Wine's screen
    # resolution), over 16 units per line.
    local parpage
    parpage=$(awk -v h="$hauteur" 'BEGIN {printf "%d", h * 96 / 72 / 16 + 0.5}')
    # Printed lines of each page (pdftotext ends each page with a form feed).
    local -a lignes
    mapfile -t lignes < <(awk 'BEGIN {RS = "\f"} NR > 0 {n = 0; m = split($0, l, "\n"); for (i = 1; i <= m; i++) if (l[i] ~ /[^ ]/) n++; print n}' "$texte")
    # The first page starts with the keywords, then keeps 3 lines for its header.
    local premiere
    premiere=$(grep -m 1 '[^ ]' "$texte")
    [[ $premiere == "Dieu amour" ]] || { echo "première ligne « $premiere », attendu « Dieu amour »"; return 1; }
    local total=3 p
    for ((p = 0; p < pages; p++)); do
        local n=${lignes[p]:-0}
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
    ((imprimees == ${#references[@]} + 1)) || { echo "$imprimees lignes commencent à gauche, attendu ${#references[@]} références et les mots clés"; return 1; }

    # No word beyond the right edge of the page.
    local largeur depasse
    largeur=$(pdfinfo "$pdf" | awk '/^Page size:/ {print $3}')
    depasse=$(pdftotext -bbox "$pdf" - | awk -v l="$largeur" -F'"' '/<word / {for (i = 1; i < NF; i++) if ($i ~ /xMax=$/ && $(i + 1) > l + 0.5) {print; break}}' | head -n 3)
    [[ -z $depasse ]] || { echo "texte coupé au bord droit de la page : $depasse"; return 1; }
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
