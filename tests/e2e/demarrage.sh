#!/bin/bash
# The program starts, shows its main window under its full title on a white
# background, closes on Alt+F4 as a user would close it, and ends with code 0.
# Usage: demarrage.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
version=$2
racine=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
titre="Dididororuv Tessaradon v$version — www.tessaradon.fr"

travail=$(mktemp -d)
pid=
echec() {
    echo "ÉCHEC : $*" >&2
    if [[ -s $travail/sortie ]]; then
        echo "--- sortie de wine-run :" >&2
        cat "$travail/sortie" >&2
    fi
    if [[ -n ${DISPLAY:-} ]]; then
        echo "--- fenêtres de l'écran $DISPLAY :" >&2
        xdotool search --name '.' 2>/dev/null | while read -r f; do
            echo "$f « $(xdotool getwindowname "$f" 2>/dev/null) »" >&2
        done
    fi
    exit 1
}
nettoie() {
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    rm -rf "$travail"
}
trap nettoie EXIT

# Waits (at most $1 tenths of a second) until the command given after it succeeds.
attends() {
    local dixiemes=$1
    shift
    for ((i = 0; i < dixiemes; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A private virtual display, even inside a desktop session, and a working folder
# of its own.
cd "$travail" || exit 1
unset DISPLAY
KVX_FICHIER_ECRAN=$travail/ecran "$racine/scripts/wine-run" "$programme" >"$travail/sortie" 2>&1 &
pid=$!
# wine-run may first wait for another run to finish with the Wine prefix.
attends 9000 test -s "$travail/ecran" || echec "pas d'écran virtuel"
export DISPLAY
DISPLAY=$(cat "$travail/ecran")

fenetre_trouvee() {
    fenetre=$(xdotool search --name "^Dididororuv Tessaradon v" 2>/dev/null | head -n 1)
    [[ -n $fenetre ]]
}
fenetre=
attends 1200 fenetre_trouvee || echec "aucune fenêtre du programme n'est apparue"
nom=$(xdotool getwindowname "$fenetre")
[[ $nom == "$titre" ]] || echec "titre « $nom », attendu « $titre »"

# The client area is painted with the white background of the window class
# (once the window has been painted: the first captures may come before).
centre=
fond_blanc() {
    import -window "$fenetre" "$travail/fenetre.png" 2>/dev/null || return 1
    centre=$(convert "$travail/fenetre.png" -gravity center -crop 1x1+0+0 +repage \
        -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)
    [[ $centre == "255,255,255" ]]
}
attends 200 fond_blanc || echec "fond de fenêtre « $centre », attendu blanc (255,255,255)"

# Alt+F4 on the focused window: Wine turns it into WM_CLOSE.
fermee() { [[ -z $(xdotool search --name "^Dididororuv Tessaradon v" 2>/dev/null) ]]; }
for essai in 1 2 3; do
    xdotool windowfocus "$fenetre" 2>/dev/null
    sleep 0.3
    xdotool key --clearmodifiers alt+F4
    attends 100 fermee && break
done
fermee || echec "la fenêtre ne s'est pas fermée sur Alt+F4"

attends 300 eval '! kill -0 "$pid" 2>/dev/null' || echec "le programme ne s'est pas terminé après la fermeture"
wait "$pid"
code=$?
pid=
[[ $code == 0 ]] || echec "code de sortie $code, attendu 0"
echo "fenêtre « $titre » ouverte puis fermée ; code de sortie 0"
