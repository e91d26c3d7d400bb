#!/bin/bash
# A passage read from the keyboard alone: F4 opens the passage chooser, Tab
# leaves the typed-reference field for the book list, "P" goes to the Psalms, Tab and the arrows to Psalm 23, Enter shows its verses.
# Another passage, then Ctrl+Page Up brings Psalm 23 back as it was shown.
# Usage: consultation.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"
exige_bible_francaise

# An INI file: no first-run dialog, no search dialog at start, the
# preferences stay in this folder.
prepare_dossier

lance "$dossier"
attends_fenetre_principale
principale=$fenetre

# The verse lines in a capture of the main window: each begins with a check
# box, an outline 8 pixels wide at x 8 to 15 whose top and bottom rows are
# wholly dark; counted below the menu bar and the statistics line, above the
# horizontal scroll bar.
cases_cochables() {
    local hauteur
    hauteur=$(($(identify -format '%h' "$1") - 90))
    convert "$1" -crop "8x$hauteur+8+60" +repage -threshold 50% -negate -scale "1x$hauteur!" txt:- |
        grep -c -i '#FFFFFF' | awk '{print int($1 / 2)}'
}

# Opens the chooser with F4 and picks a passage in its lists: Tab from the
# typed-reference field to the book list, $1 keys to choose the book, then the
# keys that choose a chapter in the chapter list.
choisit_passage() {
    fenetre=$principale
    touches F4
    attends_fenetre "^Choisir le livre, le chapitre ou le verset" 300
    sleep 0.5
    touches Tab "$1"
    shift
    touches Tab "$@"
    sleep 0.3
    touches Return
    attends 300 eval '! trouve_fenetre "^Choisir le livre"' || echec "le dialogue ne s'est pas fermé sur Entrée"
}

# The client area once its painting has settled (two equal captures).
capture_stable() {
    local precedente=$travail/precedente.png
    rm -f "$precedente"
    for _ in $(seq 30); do
        sleep 0.3
        import -window "$principale" "$1" 2>/dev/null || continue
        [[ -f $precedente ]] && cmp -s <(convert "$1" rgb:-) <(convert "$precedente" rgb:-) && return 0
        cp "$1" "$precedente"
    done
    echec "la fenêtre ne cesse de changer"
}

# Psalm 23: "P" goes to the first book of that letter, the Psalms; Home and
# 22 times Down to the 23rd psalm.
# shellcheck disable=SC2046
choisit_passage P Home $(printf 'Down %.0s' $(seq 22))
capture_stable "$travail/psaume23.png"
n=$(cases_cochables "$travail/psaume23.png")
[[ $n == 6 ]] || echec "$n versets affichés pour le psaume 23, attendu 6"

# Genesis 1: the chooser opens on the Psalms; Home goes back to Genesis and
# to its first chapter.
choisit_passage Home Home
capture_stable "$travail/genese1.png"
n=$(cases_cochables "$travail/genese1.png")
((n > 6)) || echec "$n versets affichés pour Genèse 1"

# Ctrl+Page Up: Psalm 23 again, drawn exactly as before.
fenetre=$principale
touches ctrl+Prior
capture_stable "$travail/retour.png"
cmp -s <(convert "$travail/retour.png" rgb:-) <(convert "$travail/psaume23.png" rgb:-) ||
    echec "Ctrl+Page précédente ne ramène pas le psaume 23 tel qu'il était affiché"

# The last passage chosen is kept with the preferences: book 0, chapter position 0.
ferme_programme
ini=$(texte_ini "$dossier")
grep -q $'^Livre=0\r$' <<<"$ini" && grep -q $'^Chapitre=0\r$' <<<"$ini" ||
    echec "passage enregistré : $(grep -E '^(Livre|Chapitre|Verset)=' <<<"$ini" | tr -d '\r' | tr '\n' ' ')"
echo "psaume 23 (6 versets) puis Genèse 1 ($n versets) affichés ; Ctrl+Page précédente ramène le psaume 23"
