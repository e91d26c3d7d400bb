#!/bin/bash
# Saving results and preferences where things go wrong, and the help pages,
# driven as a person would:
# - F1 with no program for ".htm": the message names the page's full path;
#   then, a program registered for ".htm" that notes what it is asked to
#   open: the page of the program's folder, before and after a save into
#   another folder (which leaves the current directory alone);
# - F2 opens in Documents the first time, then in the folder last saved to
#   (remembered in the INI file); an existing file is replaced only after
#   the prompt: declining keeps it;
# - F2 onto a full disk (a small tmpfs): the old file stays byte for byte and
#   a message says so;
# - the program's folder read-only (the program run without root's override
#   of file permissions): F2 there is reported, and at exit the preferences
#   that cannot be written are reported once, the INI file staying whole.
# Usage: enregistrement.sh PROGRAMME.exe VERSION REPOND.exe NOTE.exe
set -uo pipefail

programme=$(realpath "$1")
note=$(realpath "$4")
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"
exige_bible_francaise

prepare_dossier
cp "$racine"/resources/aide/*.htm "$dossier/"
ailleurs=$travail/ailleurs
plein=$travail/plein
mkdir -p "$ailleurs" "$plein"
ouvertures=$travail/ouvertures.txt
prefixe=${KVX_PREFIXE_WINE:-$racine/build/wineprefix}
documents=$(readlink -f "$prefixe/drive_c/users/$(id -un)/Documents")
premier=kvx-e2e-enregistrement-$$.txt
classe='HKCR'
nettoie() {
    arrete_programme
    mountpoint -q "$plein" && umount "$plein"
    chmod -R u+w "$travail" 2>/dev/null
    rm -f "$documents/$premier"
    wine_commande reg delete "$classe\\.htm" /f
    wine_commande reg delete "$classe\\KvxEssaiAide" /f
    rm -rf "$travail"
}
trap nettoie EXIT

# The message box of the program (its caption, without the version).
BOITE="^Dididororuv Tessaradon$"

# F2, the file name typed (a full path or a name in the dialog's folder),
# Enter; then Enter again for the prompt that asks whether to create the file.
enregistre_sous() {
    touches F2
    attends_fenetre "^Sauvegarder le résultat de la recherche" 100
    sleep 0.5
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 30 "$1"
    xdotool key --clearmodifiers Return
    sleep 1
}
enregistre_nouveau() {
    local fichier=$1 nom=$2
    enregistre_sous "$nom"
    for _ in 1 2 3; do
        [[ -s $fichier ]] && break
        xdotool key --clearmodifiers Return
        sleep 1
    done
    attends 50 test -s "$fichier" || echec "« $nom » n'a pas été enregistré dans $fichier"
    fenetre=$principale
}
# Waits for the program's message box, keeps its screenshot in $1, closes it.
ferme_boite() {
    attends_fenetre "$BOITE" 100
    sleep 0.5
    capture "$1"
    touches Return
    attends 50 eval '! trouve_fenetre "$BOITE"' || echec "le message ne s'est pas fermé"
    fenetre=$principale
}

lance "$dossier"
attends_fenetre_principale
principale=$fenetre

# F1 with nothing registered for ".htm": the message gives the page's full path.
touches F1
attends_fenetre "^Erreur lancement$" 100
sleep 0.5
capture "$travail/aide-impossible.png"
touches Return
fenetre=$principale
cp "$travail/aide-impossible.png" "${TMPDIR:-/tmp}/e2e-enregistrement-aide.png"

# From now on a program notes every ".htm" the shell is asked to open.
wine_dans_la_session reg add "$classe\\.htm" /ve /d KvxEssaiAide /f >/dev/null 2>&1
wine_dans_la_session reg add "$classe\\KvxEssaiAide\\shell\\open\\command" /ve \
    /d "\"$(chemin_wine "$note")\" \"$(chemin_wine "$ouvertures")\" \"%1\"" /f >/dev/null 2>&1
page=$(chemin_wine "$dossier/Tessaradon-Dididororuv-Aide.htm")
aide_ouverte() { [[ $(wc -l <"$ouvertures" 2>/dev/null) -ge $1 ]]; }
touches F1
attends 100 aide_ouverte 1 || echec "F1 n'a rien ouvert"
[[ $(sed -n 1p "$ouvertures" | tr -d '\r') == "$page" ]] || echec "F1 a ouvert « $(sed -n 1p "$ouvertures") », attendu « $page »"

cherche "Melchisédek"
fenetre=$principale
# The first save goes to Documents; the second to another folder.
enregistre_nouveau "$documents/$premier" "$premier"
enregistre_nouveau "$ailleurs/resultat.txt" "$(chemin_wine "$ailleurs/resultat.txt")"
cp "$ailleurs/resultat.txt" "$travail/melchisedek.txt"

# The help page is still the one of the program's folder.
touches F1
attends 100 aide_ouverte 2 || echec "F1 n'a rien ouvert après l'enregistrement"
[[ $(sed -n 2p "$ouvertures" | tr -d '\r') == "$page" ]] ||
    echec "après un enregistrement ailleurs, F1 a ouvert « $(sed -n 2p "$ouvertures") », attendu « $page »"

# Another result; F2, the bare name: the dialog is in the folder saved to, so
# the file exists there and the prompt asks first; No keeps it.
cherche "Dieu amour"
fenetre=$principale
enregistre_sous resultat.txt
xdotool key --clearmodifiers alt+n
sleep 1
attends_fenetre "^Sauvegarder le résultat de la recherche" 50
xdotool key --clearmodifiers Escape
sleep 1
fenetre=$principale
cmp -s "$travail/melchisedek.txt" "$ailleurs/resultat.txt" || echec "un fichier existant a été remplacé sans accord"

# A full disk: the old file stays whole, and a message says so.
if mount -t tmpfs -o size=64k tmpfs "$plein" 2>"$travail/mount.err"; then
    cp "$travail/melchisedek.txt" "$plein/resultat.txt"
    cat /dev/zero >"$plein/remplissage" 2>/dev/null
    enregistre_sous "$(chemin_wine "$plein/resultat.txt")"
    xdotool key --clearmodifiers alt+y
    ferme_boite "$travail/disque-plein.png"
    cmp -s "$travail/melchisedek.txt" "$plein/resultat.txt" || echec "le disque plein a abîmé l'ancien fichier"
    [[ -z $(compgen -G "$plein/*.tmp") ]] || echec "un fichier temporaire est resté sur le disque plein"
    cp "$travail/disque-plein.png" "${TMPDIR:-/tmp}/e2e-enregistrement-disque-plein.png"
else
    echo "disque plein non essayé : montage d'un tmpfs refusé ($(cat "$travail/mount.err"))"
fi

ferme_programme
texte_ini "$dossier" | grep -q -F "Enregistrement - Dossier=$(chemin_wine "$ailleurs")" ||
    echec "le dossier d'enregistrement n'est pas retenu : $(texte_ini "$dossier")"
[[ -s $documents/$premier ]] || echec "le premier enregistrement n'est pas dans Documents"

# The program's folder read-only: a save there and the preferences at exit
# are reported, the INI file left whole.
cp "$dossier/Tessaradon-Dididororuv.ini" "$travail/ini-avant"
chmod a-w "$dossier"
lanceur=(setpriv --bounding-set -dac_override,-dac_read_search)
lance "$dossier"
attends_fenetre_principale
principale=$fenetre
cherche "Goliath"
fenetre=$principale
enregistre_sous "$(chemin_wine "$dossier/lecture-seule.txt")"
# Enter again while the prompt that asks whether to create the file is shown.
for _ in 1 2 3; do
    attends 50 trouve_fenetre "$BOITE" && break
    xdotool key --clearmodifiers Return
done
ferme_boite "$travail/lecture-seule.png"
[[ ! -e $dossier/lecture-seule.txt ]] || echec "un fichier a été écrit dans un dossier en lecture seule"
touches alt+F4
ferme_boite "$travail/preferences.png"
sleep 2
trouve_fenetre "$BOITE" && echec "l'échec d'écriture des préférences est signalé plus d'une fois"
attends 300 eval '! kill -0 "$pid" 2>/dev/null' || echec "le programme ne s'est pas terminé"
wait "$pid"
pid=
cmp -s "$travail/ini-avant" "$dossier/Tessaradon-Dididororuv.ini" || echec "le fichier INI a changé"
cp "$travail/preferences.png" "${TMPDIR:-/tmp}/e2e-enregistrement-preferences.png"
echo "aide : $page avant et après un enregistrement ailleurs ; dossier retenu ; remplacement demandé ; disque plein, dossier en lecture seule et préférences impossibles à écrire signalés, les anciens fichiers intacts"
