#!/bin/bash
# Shared pieces of the end-to-end tests, sourced by each tests/e2e/*.sh after
# it set `programme` (the program's path): a working folder of its own, the
# real Bibles, the program started under Wine on a private virtual display,
# its windows found and driven with xdotool, checks on screenshots.

racine=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
travail=$(mktemp -d)
pid=
fenetre=

echec() {
    echo "ÉCHEC : $*" >&2
    if [[ -s $travail/sortie ]]; then
        echo "--- sortie de wine-run :" >&2
        cat "$travail/sortie" >&2
    fi
    if [[ -n ${DISPLAY:-} ]]; then
        echo "--- fenêtres de l'écran $DISPLAY :" >&2
        xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r f; do
            echo "$f « $(xdotool getwindowname "$f" 2>/dev/null) »" >&2
        done
        import -window root "$travail/echec.png" 2>/dev/null &&
            cp "$travail/echec.png" "${TMPDIR:-/tmp}/e2e-echec-$(basename "$0" .sh).png" &&
            echo "--- capture : ${TMPDIR:-/tmp}/e2e-echec-$(basename "$0" .sh).png" >&2
    fi
    exit 1
}

arrete_programme() {
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    pid=
}
trap 'arrete_programme; rm -rf "$travail"' EXIT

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

# Tests that read the French Bible are skipped (code 77) without its source.
exige_bible_francaise() {
    if [[ ! -d $racine/../shared/data/lsg1910-usfm ]]; then
        echo "Bible française absente : test sauté"
        exit 77
    fi
}

# The four Bibles of the program (French, KJV, WEB, Reina-Valera), built once
# per build tree, and again when the Bible compiler changed; prints their folder.
bibles_construites() {
    local cache=$racine/build/bibles-e2e
    (
        flock 8
        if [[ ! -f $cache/.fait || -n $(find "$racine/bible" "$racine/tools/kvx" "$racine/scripts/bibles" \
            -newer "$cache/.fait" -print -quit) ]]; then
            rm -rf "$cache"
            "$racine/scripts/bibles" "$cache" >"$travail/bibles.log" 2>&1 || exit 1
            touch "$cache/.fait"
        fi
    ) 8>"$racine/build/bibles-e2e.verrou" || echec "les Bibles n'ont pas pu être construites : $(cat "$travail/bibles.log")"
    echo "$cache"
}

# Copies the four Bibles into folder $1.
copie_bibles() {
    local cache
    cache=$(bibles_construites) || exit 1
    cp "$cache"/*.kvx "$1/"
}

# The installer (scripts/paquet) of the program under test with the four Bibles,
# built again only when the program or what the package holds changed; prints
# its path.
installateur_construit() {
    local bibles sortie=$racine/build/paquet-e2e
    bibles=$(bibles_construites) || exit 1
    (
        flock 8
        local paquet
        paquet=$(compgen -G "$sortie/*-installation.exe" | head -n 1)
        if [[ -z $paquet || -n $(find "$programme" "$racine/scripts/paquet" "$racine/resources/installation" \
            "$racine/resources/langues" "$racine/resources/aide" -newer "$paquet" 2>/dev/null) ]]; then
            "$racine/scripts/paquet" --programme "$programme" --bibles "$bibles" --sortie "$sortie" \
                >"$travail/paquet.log" 2>&1 || exit 1
        fi
    ) 8>"$racine/build/paquet-e2e.verrou" || echec "le paquet n'a pas pu être construit : $(cat "$travail/paquet.log")"
    compgen -G "$sortie/*-installation.exe" | head -n 1
}

# A Unix path as Wine names it (drive Z:).
chemin_wine() { printf 'Z:%s' "${1//\//\\}"; }

# The program's working folder `dossier`, with the real Bibles and an INI file
# (so no first-run dialog) holding the lines given in UTF-8; by default, no
# search dialog at start.
prepare_dossier() {
    dossier=$travail/programme
    mkdir -p "$dossier"
    copie_bibles "$dossier"
    { printf '[Dididororuv Tessaradon]\r\n'; printf '%s\r\n' "${@:-Action Démarrage=0}"; } |
        iconv -f UTF-8 -t CP1252 >"$dossier/Tessaradon-Dididororuv.ini"
}

# Runs a Windows command in the tests' Wine prefix (reg, for instance).
wine_commande() {
    env -u DISPLAY "$racine/scripts/wine-run" "$@" >/dev/null 2>&1
}

# Runs a Windows program inside the running program's Wine session: its
# prefix and display, without wine-run's lock (which the program's run holds).
wine_dans_la_session() {
    local wine=/usr/lib/wine/wine64
    [[ -x $wine ]] || wine=$(command -v wine64 || command -v wine)
    WINEPREFIX=${KVX_PREFIXE_WINE:-$racine/build/wineprefix} WINEARCH=win64 WINEDEBUG=-all \
        WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d' "$wine" "$@"
}

# Whether the main window answers WM_NULL within 5 s (probe $1, repond.exe).
repond() {
    wine_dans_la_session "$1" "Dididororuv Tessaradon v" 5000 >/dev/null 2>&1
}

# Starts the program in folder $1 (its working directory), or the Windows
# command given after it, and sets DISPLAY to the private virtual display it
# runs on. A command in the array `lanceur` runs the whole session (setpriv,
# for instance).
lanceur=()
lance() {
    local dossier=$1
    shift
    (($#)) || set -- "$programme"
    rm -f "$travail/ecran"
    (cd "$dossier" && env -u DISPLAY KVX_FICHIER_ECRAN="$travail/ecran" "${lanceur[@]}" "$racine/scripts/wine-run" "$@") \
        >"$travail/sortie" 2>&1 &
    pid=$!
    # wine-run may first wait for another run to finish with the Wine prefix.
    attends 9000 test -s "$travail/ecran" || echec "pas d'écran virtuel"
    export DISPLAY
    DISPLAY=$(cat "$travail/ecran")
}

# Sets `fenetre` to the first visible window whose title matches $1 (a regex).
trouve_fenetre() {
    fenetre=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [[ -n $fenetre ]]
}
# Waits for it, at most $2 tenths of a second.
attends_fenetre() {
    attends "${2:-1200}" trouve_fenetre "$1" || echec "aucune fenêtre « $1 »"
}
attends_fenetre_principale() {
    attends_fenetre "^Dididororuv Tessaradon v" "$@"
}

# Gives the keyboard to the window and types keys (xdotool key syntax).
touches() {
    xdotool windowfocus "$fenetre" 2>/dev/null
    sleep 0.3
    xdotool key --clearmodifiers --delay 80 "$@"
}

# Searches an expression from the main window as a person does: F3, the
# expression typed, Enter. The main window stays the current `fenetre`.
cherche() {
    local principale=$fenetre
    touches F3
    attends_fenetre "^Entrer l'expression à chercher dans la Bible" 100
    xdotool type --delay 60 "$1"
    touches Return
    attends 100 eval '! trouve_fenetre "^Entrer l'"'"'expression"' ||
        echec "le dialogue de recherche ne s'est pas fermé sur Entrée"
    fenetre=$principale
}

# Closes the main window with Alt+F4 and waits for the program's end; the
# exit code must be 0.
ferme_programme() {
    local principale
    principale() { [[ -n $(xdotool search --name "^Dididororuv Tessaradon v" 2>/dev/null) ]]; }
    for _ in 1 2 3; do
        attends_fenetre_principale 100
        touches alt+F4
        attends 100 eval '! principale' && break
    done
    principale && echec "la fenêtre ne s'est pas fermée sur Alt+F4"
    attends 300 eval '! kill -0 "$pid" 2>/dev/null' || echec "le programme ne s'est pas terminé après la fermeture"
    wait "$pid"
    local code=$?
    pid=
    [[ $code == 0 ]] || echec "code de sortie $code, attendu 0"
}

# Screenshot of the whole screen into $1.
capture() {
    import -window root "$1" 2>/dev/null || echec "capture d'écran impossible"
}

# The text of window $1 read by OCR (French), on a capture scaled 3x.
texte_fenetre() {
    import -window "$1" "$travail/ocr.png" 2>/dev/null || echec "capture de la fenêtre $1 impossible"
    convert "$travail/ocr.png" -resize 300% "$travail/ocr3.png"
    tesseract "$travail/ocr3.png" - -l fra 2>/dev/null
}

# Number of pixels of colour $2 ("r,g,b") in image $1, within geometry $3 (WxH+X+Y).
pixels_de_couleur() {
    convert "$1" -crop "$3" +repage -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The Bibles menu, opened with the keyboard, item $1 highlighted (a check mark
# is drawn white on the highlight): the number of items and the row of the
# check mark, read from the screen.
SURLIGNE="48,150,250"
lignes_bibles=
coche_bibles=
lit_menu_bibles() {
    capture "$travail/avant.png"
    touches alt Right Down
    (($1 > 0)) && touches $(printf 'Down %.0s' $(seq "$1"))
    sleep 1
    capture "$travail/apres.png"
    # The popup and the highlighted menu bar entry: what changed on screen.
    local zone
    zone=$(convert "$travail/apres.png" "$travail/avant.png" -compose difference -composite -threshold 0 \
        -format '%@' info:)
    [[ $zone =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || echec "aucun menu ouvert ($zone)"
    local l=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
    # Below the menu bar (18 pixels): the highlighted first item gives the
    # items' top and height; the check mark is the dark glyph at their left.
    local bande coche
    bande=$(convert "$travail/apres.png" -crop "${l}x$((h - 18))+$x+$((y + 18))" +repage \
        -fill black +opaque "rgb($SURLIGNE)" -fill white -opaque "rgb($SURLIGNE)" -format '%@' info:)
    [[ $bande =~ ^[0-9]+x([0-9]+)\+[0-9]+\+([0-9]+)$ ]] || echec "aucun élément surligné ($bande)"
    local hauteur=${BASH_REMATCH[1]} haut=$((y + 18 + BASH_REMATCH[2] - $1 * BASH_REMATCH[1]))
    lignes_bibles=$(((y + h - haut) / hauteur))
    coche=$(convert "$travail/apres.png" -crop "16x$((y + h - haut))+$x+$haut" +repage -threshold 30% -negate \
        -format '%@' info:)
    [[ $coche =~ ^[0-9]+x([0-9]+)\+[0-9]+\+([0-9]+)$ ]] || echec "aucune coche dans le menu ($coche)"
    coche_bibles=$(((BASH_REMATCH[2] + BASH_REMATCH[1] / 2) / hauteur))
}

# The INI file's text (Windows-1252) in UTF-8.
texte_ini() {
    iconv -f CP1252 -t UTF-8 "$1/Tessaradon-Dididororuv.ini"
}

# Geometry (WxH+X+Y) of window $1 on the screen.
geometrie_fenetre() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '
        /^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { l = $2 } /^HEIGHT=/ { h = $2 }
        END { printf "%dx%d+%d+%d", l, h, x, y }'
}

# The text of window $1 read from the screen (a crop scaled 3x, tesseract in French).
tesseract_fenetre() {
    capture "$travail/lecture.png"
    convert "$travail/lecture.png" -crop "$(geometrie_fenetre "$1")" +repage -resize 300% "$travail/lecture-3x.png"
    tesseract "$travail/lecture-3x.png" - -l fra 2>/dev/null
}

# Screenshot of window $1 alone into $2.
capture_fenetre() {
    capture "$travail/ecran.png"
    convert "$travail/ecran.png" -crop "$(geometrie_fenetre "$1")" +repage "$2"
}

# The text of image $1 read by OCR (French), on the part $2 (WxH+X+Y, the
# whole image by default) scaled 3x.
lit_texte() {
    convert "$1" -crop "${2:-100%x100%+0+0}" +repage -resize 300% "$travail/ocr.png" &&
        tesseract "$travail/ocr.png" - -l fra 2>/dev/null
}
