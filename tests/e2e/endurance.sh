#!/bin/bash
# The program hammered as a person would for KVX_MONKEY_SECONDES seconds (20
# when unset) on the four real Bibles: random keys, clicks and wheel moves in
# the window, searches, passages, Bibles chosen, dialogs opened, confirmed or
# left, from a seeded generator (KVX_MONKEY_GRAINE replays a run). It must never
# end or stop answering (WM_NULL within 5 s); after a clean exit the INI file is
# whole and the program starts again from it.
# Usage: endurance.sh PROGRAMME.exe VERSION REPOND.exe
set -uo pipefail

programme=$(realpath "$1")
version=$2
sonde=$(realpath "$3")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"
duree=${KVX_MONKEY_SECONDES:-20}
graine=${KVX_MONKEY_GRAINE:-$(((RANDOM << 15) | RANDOM))}
RANDOM=$graine
actions=0
derniere=

echec_endurance() {
    echec "$* (graine $graine, action $actions : $derniere ; rejouer avec KVX_MONKEY_GRAINE=$graine)"
}

# Saves go to the program's folder, never to the user's Documents.
prepare_dossier "Action Démarrage=0" "Position fenêtre principale X=0" "Position fenêtre principale Y=0" \
    "Position fenêtre principale L=900" "Position fenêtre principale H=600" \
    "Enregistrement - Dossier=$(chemin_wine "$travail/programme")"

lance "$dossier"
attends_fenetre_principale
principale=$fenetre

mots=(Dieu lumière amour "Jésus Christ" "-et paix" God light love Señor "e" "l'Éternel" "x*" "[ ]" "      ")
touches_fenetre=(Up Down Prior Next Home End Left Right ctrl+Prior ctrl+Next shift+Home shift+End ctrl+a
    F2 F3 F4 F5 ctrl+f)
touches_dialogue=(Tab Tab shift+Tab space Down Up Return Return Escape Escape alt+b alt+u alt+m alt+e)
choisit() { local -n liste=$1; echo "${liste[RANDOM % ${#liste[@]}]}"; }

# The window on top: a dialog of the program, or the main window.
fenetre_du_dessus() {
    xdotool search --onlyvisible --name '.' 2>/dev/null | tail -n 1
}

une_action() {
    local dessus nom
    dessus=$(fenetre_du_dessus)
    nom=$(xdotool getwindowname "$dessus" 2>/dev/null)
    if [[ -n $dessus && $dessus != "$principale" && $nom != "Dididororuv Tessaradon v"* ]]; then
        fenetre=$dessus
        case $nom in
        # The options sheet is confirmed or left, never changed: the store
        # and the INI file checked at the end stay where they are.
        *Propri*) derniere="« $nom » : Return/Escape"; touches "$(((RANDOM % 2)) && echo Return || echo Escape)" ;;
        "Entrer l'expression"*)
            if ((RANDOM % 2)); then
                local mot
                mot=$(choisit mots)
                derniere="recherche « $mot »"
                xdotool windowfocus "$fenetre" 2>/dev/null
                xdotool key --clearmodifiers ctrl+a BackSpace
                xdotool type --delay 30 "$mot"
                touches Return
            else
                derniere="« $nom » : $(choisit touches_dialogue)"; touches "${derniere##*: }"
            fi ;;
        *) derniere="« $nom » : $(choisit touches_dialogue)"; touches "${derniere##*: }" ;;
        esac
        return
    fi
    fenetre=$principale
    # Escape minimises: the window is shown again first.
    if xprop -id "$principale" WM_HINTS 2>/dev/null | grep -q "Iconic State"; then
        derniere="fenêtre rétablie"; xdotool windowmap "$principale" windowactivate "$principale" 2>/dev/null
        return
    fi
    case $((RANDOM % 6)) in
    0 | 1) derniere="touche $(choisit touches_fenetre)"; touches "${derniere#touche }" ;;
    2) derniere="clic $((RANDOM % 880 + 5)),$((RANDOM % 480 + 80))"
        xdotool mousemove ${derniere#clic } 2>/dev/null; xdotool mousemove $((RANDOM % 880 + 5)) $((RANDOM % 480 + 80)) click $((RANDOM % 3 == 0 ? 3 : 1)) ;;
    3) derniere="molette"; xdotool mousemove $((RANDOM % 880 + 5)) $((RANDOM % 480 + 80)) click --repeat $((RANDOM % 5 + 1)) $((RANDOM % 2 + 4)) ;;
    4) derniere="double clic"; xdotool mousemove $((RANDOM % 880 + 5)) $((RANDOM % 480 + 80)) click --repeat 2 1 ;;
    5) derniere="Bible $((RANDOM % 4))"; touches alt Right Down $(printf 'Down %.0s' $(seq 0 "${derniere#Bible }")) Up Return ;;
    esac
}

fin=$((SECONDS + duree))
while ((SECONDS < fin)); do
    une_action
    actions=$((actions + 1))
    sleep 0.$((RANDOM % 3))
    kill -0 "$pid" 2>/dev/null || echec_endurance "le programme s'est arrêté"
    if ((actions % 8 == 0)); then
        repond "$sonde" || echec_endurance "la fenêtre ne répond plus (WM_NULL sans réponse en 5 s)"
    fi
done
repond "$sonde" || echec_endurance "la fenêtre ne répond plus à la fin"

# Dialogs left open are closed, then the program is closed as a user would.
for _ in 1 2 3 4 5 6; do
    dessus=$(fenetre_du_dessus)
    [[ -z $dessus || $dessus == "$principale" || $(xdotool getwindowname "$dessus") == "Dididororuv Tessaradon v"* ]] && break
    fenetre=$dessus
    touches Escape
    sleep 0.5
done
xprop -id "$principale" WM_HINTS 2>/dev/null | grep -q "Iconic State" &&
    xdotool windowmap "$principale" windowactivate "$principale" 2>/dev/null
ferme_programme

# The INI file: its section first, then only "name=value" lines ended by CR LF.
ini=$dossier/Tessaradon-Dididororuv.ini
[[ -s $ini ]] || echec_endurance "fichier INI absent ou vide après la fermeture"
texte=$(iconv -f CP1252 -t UTF-8 "$ini") || echec_endurance "fichier INI illisible"
[[ $(head -n 1 <<<"$texte") == $'[Dididororuv Tessaradon]\r' ]] || echec_endurance "fichier INI sans sa section : $texte"
mauvaises=$(tail -n +2 <<<"$texte" | grep -v -E $'^[^=\r]+=[^\r]*\r$')
[[ -z $mauvaises ]] || echec_endurance "lignes abîmées dans le fichier INI : $mauvaises"
[[ $(tail -c 2 "$ini" | od -An -c | tr -d ' ') == '\r\n' ]] || echec_endurance "fichier INI coupé"
grep -q '^Position fenêtre principale X=' <<<"$texte" || echec_endurance "placement absent du fichier INI"

# And the program starts again from it.
lance "$dossier"
attends_fenetre_principale 300
repond "$sonde" || echec_endurance "au redémarrage, la fenêtre ne répond pas"
sleep 1
for _ in 1 2 3; do
    dessus=$(fenetre_du_dessus)
    [[ -z $dessus || $(xdotool getwindowname "$dessus") == "Dididororuv Tessaradon v"* ]] && break
    fenetre=$dessus
    touches Escape
    sleep 0.5
done
ferme_programme
echo "endurance : $actions actions en $duree s sans arrêt ni blocage (graine $graine), fichier INI entier"
