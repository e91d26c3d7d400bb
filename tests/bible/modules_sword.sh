#!/bin/bash
# Every verse of the SWORD modules that Debian packages (KJV, WEB, Reina-Valera
# 1909), compiled by kvx, against the printed text and SWORD's own rendering
# (modules_sword.pl); the books named by the module, found by their identity.
#   modules_sword.sh KVX WORK_FOLDER
# Skipped (77) when mod2imp or every module is absent.
set -uo pipefail
kvx=$1 travail=$2
ici=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if ! command -v mod2imp >/dev/null; then
    echo "mod2imp absent (paquet libsword-utils) : test sauté"
    exit 77
fi
mkdir -p "$travail"
echecs=0 faits=0
# module | name of book 0 | name of book 27 | pattern of a warning expected from kvx
modules=(
    "engKJV2006eb|Genesis|Hosea|"
    "engWEB2015eb|Genesis|Hosea|[0-9]+ livres hors des 66 ignorés \([0-9]+ versets\) : .*Daniel \(Greek\), .*Tobit"
    "spaRV1909eb|Génesis|Oseas|"
)
for ligne in "${modules[@]}"; do
    IFS='|' read -r module genese osee avertissement <<<"$ligne"
    if [[ ! -f /usr/share/sword/mods.d/$module.conf && ! -f $HOME/.sword/mods.d/$module.conf ]]; then
        echo "module SWORD $module absent : sauté"
        continue
    fi
    f=$travail/$module
    mod2imp "$module" >"$f.imp" && mod2imp "$module" -s >"$f.plain" || { echo "ÉCHEC $module : mod2imp"; echecs=$((echecs + 1)); continue; }
    if ! "$kvx" sword "$f.imp" -o "$f.kvx" --langue "$module" >/dev/null 2>"$f.avertissements"; then
        echo "ÉCHEC $module : kvx sword"
        cat "$f.avertissements"
        echecs=$((echecs + 1))
        continue
    fi
    "$kvx" texte "$f.kvx" >"$f.tsv"
    perl "$ici/modules_sword.pl" "$f.imp" "$f.plain" "$f.tsv" "$module" || echecs=$((echecs + 1))
    "$kvx" info "$f.kvx" >"$f.info"
    for attendu in "0 $genese" "27 $osee"; do
        if ! grep -Eq "^ ?$attendu +[0-9]+ chapitres" "$f.info"; then
            echo "ÉCHEC $module : « $attendu » absent de kvx info"
            grep -E "^ ?(0|27) " "$f.info"
            echecs=$((echecs + 1))
        fi
    done
    if [[ -n $avertissement ]] && ! grep -Eq "^avertissement : $avertissement" "$f.avertissements"; then
        echo "ÉCHEC $module : avertissement attendu : $avertissement"
        cat "$f.avertissements"
        echecs=$((echecs + 1))
    fi
    faits=$((faits + 1))
done
((faits > 0)) || exit 77
exit $((echecs > 0))
