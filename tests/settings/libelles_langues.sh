#!/bin/bash
# Every label number the program uses has a text in each language file of
# resources/langues/ that declares itself complete ("Complet=1"): the menu items
# and top-level entries, the dialogs' titles and controls (resource scripts),
# and the messages and texts the code fetches by number with a French default.
# Usage: libelles_langues.sh SOURCES   (the repository's root)
# With --liste, prints the numbers in use and where each comes from.
set -uo pipefail

racine=$1
liste=${2:-}
cd "$racine" || exit 2

# Identifiers of resources/identifiants.h, and the two standard buttons.
declare -A valeurs=([IDOK]=1 [IDCANCEL]=2)
while read -r nom valeur; do
    valeurs[$nom]=$valeur
done < <(sed -n -E 's/^#define[[:space:]]+([A-Z_][A-Z0-9_]*)[[:space:]]+([0-9]+)[[:space:]]*$/\1 \2/p' \
    resources/identifiants.h)
# Named numbers of the code's enumerations (COMMANDE_COPIER_VERSET = 1004,)
# in the label ranges (a size such as TAILLE_NOM_LIVRE = 36 is no label).
dans_les_plages() { (($1 == 1 || $1 == 2 || $1 == 9 || $1 == 10 || ($1 >= 300 && $1 < 2000) || ($1 >= 5000 && $1 < 6000))); }
while read -r nom valeur; do
    [[ -z ${valeurs[$nom]:-} ]] && dans_les_plages "$valeur" && valeurs[$nom]=$valeur
done < <(grep -r -h -o -P '^\s*\K[A-Z][A-Z0-9_]*\s*=\s*[0-9]+(?=\s*,)' --include='*.h' \
    foundation bible search settings display shell | tr -d ' =' | sed -E 's/([A-Z0-9_]*[A-Z_])([0-9]+)$/\1 \2/')
numero() {
    [[ -n $1 ]] || return 0
    if [[ $1 =~ ^[0-9]+$ ]]; then echo "$1"; else echo "${valeurs[$1]:-}"; fi
}

declare -A origines=()
utilise() {
    local n
    n=$(numero "$1")
    [[ -n $n ]] && origines[$n]=${origines[$n]:-$2}
    return 0
}

# Resource scripts: dialog titles (a dialog with a caption), controls showing a
# text, menu items; the top-level menu entries are numbered 1200 + 100 x their
# position, the Bibles entry being inserted at position 1.
for script in resources/*.rc; do
    while IFS='|' read -r genre id; do
        utilise "$id" "$(basename "$script") ($genre)"
    # A statement continued on the next line (after a comma) is joined first.
    done < <(awk '/,[ \t]*$/ { printf "%s", $0; next } { print }' "$script" | awk '
        match($0, /^[A-Za-z_0-9]+[ \t]+DIALOGEX?[ \t]/) { split($0, m, /[ \t]+/); dialogue = m[1]; next }
        /^CAPTION[ \t]+"/ && dialogue != "" { print "titre|" dialogue; dialogue = ""; next }
        /^[ \t]*(LTEXT|RTEXT|CTEXT|GROUPBOX|PUSHBUTTON|DEFPUSHBUTTON|AUTOCHECKBOX|AUTORADIOBUTTON|CHECKBOX|RADIOBUTTON|AUTO3STATE|CONTROL|MENUITEM)[ \t]+"[^"]/ {
            ligne = $0; sub(/^[ \t]*[A-Z0-9]+[ \t]+"([^"]|"")*"[ \t]*,[ \t]*/, "", ligne)
            split(ligne, m, /[ \t,]+/); if (m[1] != "-1") print "contrôle|" m[1]
        }')
    entrees=$(awk '/ MENU$/ { dans = 1; profondeur = 0; next }
        dans && /^[ \t]*BEGIN/ { profondeur++ ; next }
        dans && /^[ \t]*END/ { profondeur--; if (profondeur == 0) dans = 0; next }
        dans && profondeur == 1 && /^[ \t]*(POPUP|MENUITEM)[ \t]+"/ { n++ }
        END { print n + 0 }' "$script")
    for ((i = 0; i <= entrees && entrees > 0; i++)); do
        utilise $((1200 + 100 * i)) "$(basename "$script") (entrée de la barre de menus)"
    done
done

# The code: a label number (literal or identifier) followed by its French
# default, as in LibelleDefaut(5032, "sous-titre"), iFormateLibelle(.., 5002,
# "%d versets trouvés") or a table entry {5211, "..."} (the default may be a
# named text, pszVersionIllisible), or a number given to
# a variable named for a label (iLibelle = 5300), or the label of a context
# menu item's prefix (AjouteAfficher(menu, 1003, ...)), or a context menu
# item's command, which names its label after its text
# (iAjouteItem("Copier le verset...", 0, COMMANDE_COPIER_VERSET)). Literal
# numbers are taken in the label ranges only (a buffer size is no label). Each
# file is read whole, so a call may run over several lines.
while IFS=: read -r fichier jeton; do
    if [[ $jeton =~ ^[0-9]+$ ]]; then
        dans_les_plages "$jeton" || continue
    fi
    utilise "$jeton" "$fichier"
done < <(grep -r -z -o -P '[({,]\s*\K([0-9]+|[A-Z][A-Z0-9_]*)(?=\s*,\s*("|psz[A-Z]))|\b\w*Libelle\w*\s*=\s*\K[0-9]+\b|\bAjouteAfficher\(\s*\w+\s*,\s*\K[0-9]+|\biAjouteItem\(\s*"([^"\\]|\\.)*"\s*,\s*\w+\s*,\s*\K([0-9]+|[A-Z][A-Z0-9_]*)' \
    --include='*.cpp' --include='*.h' foundation bible search settings display shell | tr '\0' '\n')

if [[ $liste == --liste ]]; then
    for n in "${!origines[@]}"; do echo "$n ${origines[$n]}"; done | sort -n
    exit 0
fi

echec=0
for fichier in resources/langues/*.lng; do
    # The numbers of the labels of the file's section.
    presents=" $(iconv -f CP1252 -t UTF-8 "$fichier" | tr -d '\r' | awk '
        /^\[/ { dans = ($0 == "[Tessaradon Dididororuv]"); next }
        dans && match($0, /^[0-9]+[ \t]*=[ \t]*[^ \t]/) { split($0, m, /[ \t]*=/); printf "%d ", m[1] }') "
    grep -q -i -x 'Complet *= *1' <(tr -d '\r' <"$fichier") || continue
    manquants=()
    for n in "${!origines[@]}"; do
        [[ $presents == *" $n "* ]] || manquants+=("$n (${origines[$n]})")
    done
    if ((${#manquants[@]})); then
        echec=1
        echo "ÉCHEC : $(basename "$fichier") n'a pas de texte pour ${#manquants[@]} libellés :"
        printf '  %s\n' "${manquants[@]}" | sort -n
    else
        echo "$(basename "$fichier") : ${#origines[@]} libellés, tous traduits"
    fi
done
exit "$echec"
