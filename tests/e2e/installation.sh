#!/bin/bash
# The program as a Windows user gets it: the installer run silently puts the
# program, its Bibles, help pages and language files into Program Files, with a
# Start-menu shortcut and an entry in "Add or remove programs"; the shortcut
# starts the program in its own folder (the four Bibles in its menu); the
# silent uninstall removes the folder, the shortcut and the entry, and keeps
# the preferences.
# Usage: installation.sh PROGRAMME.exe VERSION
set -uo pipefail

programme=$(realpath "$1")
version=$2
source "$(dirname "${BASH_SOURCE[0]}")/commun.bash"
exige_bible_francaise
command -v makensis >/dev/null || { echo "makensis absent : test sauté"; exit 77; }

installateur=$(installateur_construit) || exit 1
[[ $(basename "$installateur") == "Tessaradon-Dididororuv-$version-installation.exe" ]] ||
    echec "installateur « $installateur »"
prefixe=${KVX_PREFIXE_WINE:-$racine/build/wineprefix}
dossier="$prefixe/drive_c/Program Files/Dididororuv Tessaradon"
dossier_windows='C:\Program Files\Dididororuv Tessaradon'
cle_programmes='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaradon-Dididororuv'
cle_preferences='HKCU\Software\Tessaradon\Dididororuv'

# Preferences already in the registry: no first-run dialog.
wine_commande reg add "$cle_preferences" /f || echec "clé des préférences non créée"
rm -rf "$dossier"
wine_commande "$installateur" /S || echec "l'installation silencieuse a échoué"
for fichier in Tessaradon-Dididororuv.exe Tessaradon-Dididororuv.kvx KJV.kvx WEB.kvx RV1909.kvx \
    Tessaradon-Dididororuv-Aide.htm Tessaradon-Dididororuv-Aide.css English.kvx.lng LISEZMOI.txt Desinstaller.exe; do
    [[ -f $dossier/$fichier ]] || echec "$fichier absent du dossier installé"
done
wine_commande reg query "$cle_programmes" /v UninstallString || echec "pas d'entrée dans « Ajout/Suppression de programmes »"

# Started as its shortcut starts it: the shortcut's working folder (a counted
# UTF-16 string of the link) is the program's folder, where it finds its four
# Bibles.
lnk="$prefixe/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Dididororuv Tessaradon.lnk"
[[ -f $lnk ]] || echec "pas de raccourci dans le menu Démarrer"
chaines=$(strings -el "$lnk")
grep -q -F ":\\Program Files\\Dididororuv Tessaradon\\Tessaradon-Dididororuv.exe" <<<"$chaines" ||
    echec "le raccourci ne mène pas au programme installé : $chaines"
dossier_de_travail() {
    local ligne
    while read -r ligne; do
        [[ ${ligne#?} == "$dossier_windows" ]] && return 0
    done <<<"$chaines"
    return 1
}
dossier_de_travail || echec "le dossier de travail du raccourci n'est pas celui du programme : $chaines"
lance "$dossier" "$dossier/Tessaradon-Dididororuv.exe"
attends_fenetre "^Entrer l'expression à chercher dans la Bible"
touches Escape
attends 100 eval '! trouve_fenetre "^Entrer l'"'"'expression"' || echec "Échap n'a pas fermé le dialogue de recherche"
attends_fenetre_principale
lit_menu_bibles 0
((lignes_bibles == 4)) || echec "$lignes_bibles Bibles dans le menu du programme installé, attendu 4"
touches Escape Escape Escape
sleep 0.5
ferme_programme

# The uninstaller runs from a copy outside the folder it empties, as it does
# itself when started from "Add or remove programs" (whose copy outlives the
# run). Its folder argument "_?=" is read unquoted: a batch file passes it as is.
cp "$dossier/Desinstaller.exe" "$travail/"
printf 'Desinstaller.exe /S _?=%s\r\n' "$dossier_windows" >"$travail/desinstalle.bat"
(cd "$travail" && wine_commande cmd /c desinstalle.bat) || echec "la désinstallation silencieuse a échoué"
[[ ! -e $dossier ]] || echec "dossier encore là après la désinstallation : $(ls "$dossier")"
[[ ! -e $lnk ]] ||
    echec "raccourci encore là après la désinstallation"
wine_commande reg query "$cle_programmes" && echec "entrée encore dans « Ajout/Suppression de programmes »"
wine_commande reg query "$cle_preferences" || echec "la désinstallation silencieuse a effacé les préférences"
wine_commande reg delete "$cle_preferences" /f
echo "installation, raccourci, menu des Bibles et désinstallation : conformes"
