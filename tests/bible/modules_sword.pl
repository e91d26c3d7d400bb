#!/usr/bin/perl
# Checks every verse of a Bible compiled from a SWORD module against two
# renderings made without the compiler's code:
# - the printed text, rendered here from the module's raw export: notes and
#   headings dropped, a note or a word element closing where another opens
#   read as the space the printed page has there, pilcrows dropped, quotes
#   made plain as the Bible file's code page has them;
# - SWORD's own plain rendering (mod2imp -s), letter for letter: it glues words
#   at markup and capitalises divine names its own way, so it is compared with
#   every blank removed, in lower case.
#   perl modules_sword.pl EXPORT.imp PLAIN.imp TEXTE.tsv NAME
# TEXTE.tsv is the output of "kvx texte". Prints the share of verses equal and
# each verse that differs with the reason; exits 1 when under 99.5 %, when a
# verse has words glued, or when a verse loses or gains letters.
use strict;
use warnings;
use utf8;
binmode STDOUT, ':encoding(UTF-8)';

my ($export, $plain, $texte, $nom) = @ARGV;
die "usage: modules_sword.pl EXPORT PLAIN TEXTE NAME\n" unless defined $nom;

# The 66 books under the names of SWORD's keys, in the order of the Bible file.
my @livres = (
    'Genesis', 'Exodus', 'Leviticus', 'Numbers', 'Deuteronomy', 'Joshua', 'Judges', 'Ruth', 'I Samuel',
    'II Samuel', 'I Kings', 'II Kings', 'I Chronicles', 'II Chronicles', 'Ezra', 'Nehemiah', 'Esther', 'Job',
    'Psalms', 'Proverbs', 'Ecclesiastes', 'Song of Solomon', 'Isaiah', 'Jeremiah', 'Lamentations', 'Ezekiel',
    'Daniel', 'Hosea', 'Joel', 'Amos', 'Obadiah', 'Jonah', 'Micah', 'Nahum', 'Habakkuk', 'Zephaniah', 'Haggai',
    'Zechariah', 'Malachi', 'Matthew', 'Mark', 'Luke', 'John', 'Acts', 'Romans', 'I Corinthians',
    'II Corinthians', 'Galatians', 'Ephesians', 'Philippians', 'Colossians', 'I Thessalonians',
    'II Thessalonians', 'I Timothy', 'II Timothy', 'Titus', 'Philemon', 'Hebrews', 'James', 'I Peter',
    'II Peter', 'I John', 'II John', 'III John', 'Jude', 'Revelation of John',
);
my %numero;
@numero{@livres} = (0 .. 65);

# Entries of a mod2imp export: key => text, for the verses of the 66 books.
sub entrees {
    my ($fichier) = @_;
    open my $f, '<:encoding(UTF-8)', $fichier or die "$fichier: $!\n";
    my (%e, $cle);
    while (my $ligne = <$f>) {
        if ($ligne =~ /^\$\$\$/) {
            $cle = $ligne =~ /^\$\$\$(.+?) (\d+):(\d+)\s*$/ && exists $numero{$1} && $3 > 0 ? "$numero{$1} $2:$3" : undef;
            $e{$cle} = '' if defined $cle;
        } elsif (defined $cle) {
            $e{$cle} .= $ligne;
        }
    }
    return \%e;
}

sub plat {
    my ($s) = @_;
    $s =~ tr/\x{2018}\x{2019}\x{201C}\x{201D}\x{A0}/''"" /;
    $s =~ s/\s+/ /g;
    $s =~ s/^ | $//g;
    return $s;
}

my %entites = (amp => '&', lt => '<', gt => '>', quot => '"', apos => "'", nbsp => ' ');
my $mot = qr/(?:w|transChange|divineName|q)/;

# The printed text of a raw entry; a psalm title apart.
sub imprime {
    my ($t, $premier) = @_;
    # The text stops where its book ends or where material outside it starts.
    $t =~ s/<div\b(?=[^>]*type="book")(?=[^>]*eID=)[^>]*>.*//s;
    $t =~ s/<div\b[^>]*type="(?:glossary|introduction|front|back|appendix)"[^>]*>.*//s;
    $t =~ s{<(note|rdg|reference|scripRef|speaker)\b[^>]*/>}{}g;
    $t =~ s{<(note|rdg|reference|scripRef|speaker)\b[^>]*>.*?</\1>}{\x01}gs;
    # The divine name is printed in capitals.
    $t =~ s{(<divineName\b[^>]*>)(.*?)(</divineName>)}{my ($o, $n, $f) = ($1, $2, $3); $n =~ s/(^|>)([^<]*)/$1\U$2/g; "$o$n$f"}gse;
    # The title above a psalm (in its first verse) is apart; other titles are headings.
    my $titre = '';
    $t =~ s{<title\b([^>]*)>(.*?)</title>}{my ($a, $s) = ($1, $2); $titre .= " $s" if $a =~ /type="psalm"/ && $premier; ''}gse;
    my $rendu = sub {
        my ($s) = @_;
        $s =~ s{((?:<[^>]*>)+)}{
            my $balises = $1;
            ($balises =~ m{</$mot>.*<$mot[\s>]}s ? "\x01" : '')
                . ($balises =~ m{<(?:l|lg|lb|p|div|br|item|list)\b} ? ' ' : '')
        }ge;
        $s =~ s{&(\w+);}{$entites{$1} // "&$1;"}ge;
        $s =~ s{&#x([0-9a-fA-F]+);}{chr(hex $1)}ge;
        $s =~ s/\x{B6}/ /g;
        $s =~ s/(?<=[^\s(\[{\x{201C}\x{2018}\x{BF}\x{A1}\x{AB}\x{2014}\x{2013}\x{01}-])\x01+
                (?=[^\s.,;:!?)\]}\x{201D}\x{2019}\x{BB}\x{2026}\x{2014}\x{2013}\x{01}-])/ /gx;
        $s =~ s/\x01//g;
        return plat($s);
    };
    return ($rendu->($t), $rendu->($titre));
}

my $brut = entrees($export);
my $sword = entrees($plain);
my %attendu;
for my $cle (keys %$brut) {
    my ($verset, $titre) = imprime($brut->{$cle}, $cle =~ /:1$/);
    $attendu{$cle} = $verset if $verset ne '';
    (my $cle0 = $cle) =~ s/:\d+$/:0/;
    $attendu{$cle0} = $titre if $titre ne '';
}

open my $f, '<:encoding(UTF-8)', $texte or die "$texte: $!\n";
my %compile;
while (my $ligne = <$f>) {
    chomp $ligne;
    my ($livre, $chapitre, $verset, $s) = split /\t/, $ligne, 4;
    $compile{"$livre $chapitre:$verset"} = $s;
}

sub lettres { my ($s) = @_; $s = plat($s // ''); $s =~ s/[\s\x{B6}]//g; return $s; }
sub mots { my @m = split / /, $_[0]; return scalar @m; }
sub nom_cle { my ($l, $r) = split / /, $_[0]; return "$livres[$l] $r"; }

my %cles = (%attendu, %compile);
my ($egaux, $colles, $perdus, @ecarts) = (0, 0, 0);
for my $cle (sort keys %cles) {
    my ($a, $c) = ($attendu{$cle}, $compile{$cle});
    my $raison;
    if (!defined $c) {
        $raison = 'absent de la Bible compilée';
    } elsif (!defined $a) {
        $raison = 'absent du texte imprimé';
    } elsif ($a eq $c) {
        $egaux++;
    } elsif (lettres($a) eq lettres($c)) {
        $raison = mots($c) < mots($a) ? 'mots collés' : 'espace en trop ou déplacé';
        $colles++ if mots($c) < mots($a);
    } else {
        $raison = 'texte différent';
    }
    # SWORD's rendering keeps every letter of the verse (a psalm title in the
    # verse or not).
    if (defined $c && $cle !~ /:0$/) {
        (my $cle0 = $cle) =~ s/:\d+$/:0/;
        my $s = lc lettres(imprime_sword($sword->{$cle}));
        my @l = (lc lettres($c), lc lettres(($compile{$cle0} // '') . $c));
        # The speakers' names above a dialogue's lines are not words of the verse.
        # SWORD keeps some of them: compared with their names taken out of both.
        my @interlocuteurs = map { s/<[^>]*>//gr } ($brut->{$cle} // '') =~ m{<speaker\b[^>]*>(.*?)</speaker>}g;
        $_ = lc lettres($_) for @interlocuteurs;
        my ($s2, $l2) = ($s, $l[0]);
        for my $i (@interlocuteurs) { s/\Q$i\E//g for $s2, $l2; }
        if (@interlocuteurs && $s2 eq $l2) {
            $raison = ($raison ? "$raison ; " : '') . 'interlocuteur écarté (le rendu de SWORD le garde dans le verset)';
        } elsif ($s ne $l[0] && $s ne $l[1]) {
            # What follows the end of the last book (a glossary) is not a verse.
            if ($brut->{$cle} =~ /<div\b[^>]*type="book"[^>]*eID=|<div\b[^>]*eID=[^>]*type="book"/ && index($s, $l[0]) == 0) {
                $raison = ($raison ? "$raison ; " : '') . 'texte après la fin du livre écarté (le rendu de SWORD le garde)';
            } else {
                $raison = ($raison ? "$raison ; " : '') . 'lettres différentes du rendu de SWORD';
                $perdus++;
            }
        }
    }
    push @ecarts, sprintf("  %s : %s\n    compilé : %s\n    attendu : %s\n", nom_cle($cle), $raison, $c // '-', $a // '-')
        if $raison;
}

# SWORD's rendering, less its pilcrows and the second Strong's numbers of a
# word that it leaves in the text ("<H3967>").
sub imprime_sword { my ($s) = @_; $s //= ''; $s =~ s/\x{B6}|<[HG]\d+>//g; return $s; }

my $total = keys %cles;
my $part = $total ? 100 * $egaux / $total : 0;
printf "%s : %d versets, %d égaux au texte imprimé (%.2f %%), %d avec des mots collés, %d aux lettres différentes du rendu de SWORD\n",
    $nom, $total, $egaux, $part, $colles, $perdus;
print "Versets différents :\n", @ecarts if @ecarts;
exit($part >= 99.5 && $colles == 0 && $perdus == 0 ? 0 : 1);
