#!/bin/bash
# End-to-end test of the command-line concordance on the real French Bible:
# builds the Bible with kvx, runs each search below and compares its output
# and exit code with the checked fixture attendus/<name>.txt.
#   bout_en_bout.sh KVX CONCORDANCE DONNEES_USFM WORK_FOLDER [--refaire]
# --refaire writes the fixtures instead of comparing (they must then be checked
# by hand before they are committed).
set -uo pipefail
kvx=$1 concordance=$2 donnees=$3 travail=$4 refaire=${5:-}
ici=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [[ ! -d $donnees ]]; then
    echo "Bible française absente ($donnees) : test sauté"
    exit 77
fi
mkdir -p "$travail/bibles"
"$kvx" usfm "$donnees" -o "$travail/bibles/Tessaradon-Dididororuv.kvx" --langue "Français (Segond 1910)" \
    --date 01/01/2026 --heure 00:00:00 >/dev/null || { echo "kvx a échoué"; exit 1; }

echecs=0
# cas NAME EXPECTED_CODE ARGUMENTS...
cas() {
    local nom=$1 code=$2
    shift 2
    "$concordance" --dossier "${dossier:-$travail/bibles}" "$@" >"$travail/$nom.txt" 2>"$travail/$nom.err"
    local obtenu=$?
    if [[ $refaire == --refaire ]]; then
        cp "$travail/$nom.txt" "$ici/attendus/$nom.txt"
    elif ! cmp -s "$travail/$nom.txt" "$ici/attendus/$nom.txt"; then
        echo "ÉCHEC $nom : sortie différente de attendus/$nom.txt"
        diff <(cat -A "$ici/attendus/$nom.txt") <(cat -A "$travail/$nom.txt") | head -20
        echecs=$((echecs + 1))
    fi
    if [[ $obtenu != "$code" ]]; then
        echo "ÉCHEC $nom : code $obtenu, attendu $code"
        cat "$travail/$nom.err"
        echecs=$((echecs + 1))
    fi
}

# message_attendu NAME TEXT: the error output of case NAME holds TEXT.
message_attendu() {
    if ! grep -q -F "$2" "$travail/$1.err"; then
        echo "ÉCHEC $1 : pas de « $2 » dans : $(cat "$travail/$1.err")"
        echecs=$((echecs + 1))
    fi
}

cas dieu-amour 0 chercher "Dieu amour"
cas melchisedek-tsv 0 chercher --sortie tsv "Melchisédek"
cas expression-exacte 0 chercher --expression "au commencement"
cas casse-sensible 0 chercher --respecter-casse --sortie tsv "Amen"
cas accents-ignores 0 chercher --ignorer-accents --sortie tsv "melchisedek abraham"
cas fins-de-mots 0 chercher --pas-debuts-de-mots --fins-de-mots --sortie tsv "sédek"
cas ordre 0 chercher --ordre --sortie tsv "lumière monde"
cas sauf 0 chercher --sortie tsv "Melchisédek -ordre"
cas moins-normal 0 chercher --moins-normal --sortie tsv "Jésus-Christ Silvain"
cas ou-toutes 0 chercher --ou --toutes-occurrences --fins-de-mots --sortie tsv "Sem Cham Japhet"
cas ou-premiere 0 chercher --ou --fins-de-mots --sortie tsv "Sem Cham Japhet"
cas ponctuation 0 chercher --expression --respecter-ponctuation --sortie tsv "Amen! Viens"
cas plage 0 chercher --plage 2 --sortie tsv "Goliath Saül"
cas rien 1 chercher "zzzz"
cas lire-psaume 0 lire Psaumes 117
cas lire-verset 0 lire 0 1 3
cas aucun-mot 2 chercher "123"
cas bibles 0 bibles
cas option-inconnue 2 chercher --mot Dieu
cas plage-ou 2 chercher --plage 3 --ou "Dieu amour"

# Without the default file, the first Bible by language is chosen; damaged
# behind its sound header, it is dropped when loaded and the next one searched.
rm -rf "$travail/abimee"
mkdir -p "$travail/abimee"
cp "$travail/bibles/Tessaradon-Dididororuv.kvx" "$travail/abimee/b.kvx"
"$kvx" usfm "$donnees" -o "$travail/abimee/a.kvx" --langue "Abîmée" >/dev/null || { echo "kvx a échoué"; exit 1; }
truncate -s -4 "$travail/abimee/a.kvx" && printf '\0\0\0\0' >>"$travail/abimee/a.kvx"
dossier=$travail/abimee cas bible-abimee-sautee 0 chercher "Dieu amour"
dossier=$travail/abimee cas bible-abimee-nommee 2 chercher --bible a.kvx "Dieu amour"
# The refused file's message names it first, with its reason.
for nom in bible-abimee-sautee; do
    if ! grep -q "^a.kvx : le fichier est abîmé" "$travail/$nom.err"; then
        echo "ÉCHEC $nom : le message ne nomme pas a.kvx avec sa raison"
        cat "$travail/$nom.err"
        echecs=$((echecs + 1))
    fi
done
message_attendu bible-abimee-nommee "Bible illisible : $travail/abimee/a.kvx (le fichier est abîmé"

# The default Bible that cannot be read (its text, or its header, damaged) is
# an error naming the file and the reason: no other Bible is searched instead.
mkdir -p "$travail/defaut"
cp "$travail/bibles/Tessaradon-Dididororuv.kvx" "$travail/defaut/b.kvx"
cp "$travail/abimee/a.kvx" "$travail/defaut/Tessaradon-Dididororuv.kvx"
dossier=$travail/defaut cas defaut-texte-abime 2 chercher "Melchisédek"
message_attendu defaut-texte-abime "Bible illisible : $travail/defaut/Tessaradon-Dididororuv.kvx (le fichier est abîmé"
printf 'pas une Bible' >"$travail/defaut/Tessaradon-Dididororuv.kvx"
dossier=$travail/defaut cas defaut-entete-abime 2 chercher "Melchisédek"
message_attendu defaut-entete-abime "Bible illisible : $travail/defaut/Tessaradon-Dididororuv.kvx (ce fichier n'est pas une Bible. Dans le cartouche"

# The saved file's exact bytes with -o; a Bible named by its path; counts per
# book; the same search in every Bible of a folder, damaged ones left out.
cas dieu-amour-o 0 chercher -o "$travail/resultat.txt" "Dieu amour"
if ! cmp -s "$travail/resultat.txt" "$ici/attendus/dieu-amour-fichier.txt"; then
    echo "ÉCHEC dieu-amour-o : le fichier écrit diffère de attendus/dieu-amour-fichier.txt"
    echecs=$((echecs + 1))
fi
# A full disk (files limited to 8 KiB): -o fails with exit 2, naming the file
# and the system's reason, and the file saved before stays whole.
cp "$travail/resultat.txt" "$travail/avant.txt"
(
    ulimit -f 8
    trap '' XFSZ
    exec "$concordance" --dossier "$travail/bibles" chercher -o "$travail/resultat.txt" "Dieu"
) >/dev/null 2>"$travail/plein.err"
code=$?
if [[ $code != 2 ]] || ! grep -q "impossible d'écrire $travail/resultat.txt : ." "$travail/plein.err" ||
    ! cmp -s "$travail/avant.txt" "$travail/resultat.txt" || [[ -e $travail/resultat.txt.tmp ]]; then
    echo "ÉCHEC -o sur un disque plein : code $code, $(cat "$travail/plein.err"), $(wc -c <"$travail/resultat.txt") octets"
    echecs=$((echecs + 1))
fi
dossier=$travail/abimee cas bible-chemin 0 --bible "$travail/bibles/Tessaradon-Dididororuv.kvx" chercher --sortie tsv "Melchisédek"
cas par-livre 0 chercher --par-livre "Dieu amour"
"$kvx" usfm "$donnees" -o "$travail/abimee/c.kvx" --langue "Copie" >/dev/null || { echo "kvx a échoué"; exit 1; }
dossier=$travail/abimee cas toutes-bibles 0 chercher --toutes-bibles --sortie tsv --par-livre "Melchisédek"
cas o-avec-tsv 2 chercher --sortie tsv -o "$travail/x.txt" "Dieu"

if ((echecs)); then
    echo "$echecs échec(s)"
    exit 1
fi
echo "concordance : toutes les sorties sont conformes"
