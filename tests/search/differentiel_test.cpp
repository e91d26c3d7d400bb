// The search engine against a deliberately simple matcher written straight from
// the matching rules (slow and obvious: explicit position maps, naive
// comparisons, no shortcuts), on generated verses and expressions. Both must
// keep the same verses with the same highlight runs, and count the same
// occurrences per verse and in total, in plain and range runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "display/proprietetexte.h"
#include "display/reference.h"
#include "display/texteenrichi.h"
#include "foundation/listeobjets.h"
#include "foundation/proprieteschaine.h"
#include "search/motcle.h"
#include "search/motifrecherche.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/stats.h"
#include "search/tables.h"

namespace {

// ---- The reference matcher --------------------------------------------------

const std::string sMinuscules = "àáâãäåæçèéêëìíîïñòóôõöùúûüýœ";
// The four letter tables run in parallel: the byte at index i of sMinuscules has its uppercase,
// flat lowercase and flat uppercase forms at index i of the others, and cPlieRef relies on that.
const std::string sMajuscules = "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝŒ";
const std::string sMinusculesPlates = "aaaaaaæceeeeiiiinooooouuuuyœ";
const std::string sMajusculesPlates = "AAAAAAÆCEEEEIIIINOOOOOUUUUYŒ";
// cD returns '\0' past the text end; bPonctuationRef rejects it explicitly, so the forward scans
// over punctuation stop there.
const std::string sPonctuations = ",'.;-:[]?!*()«»#\xA0";

// Digits, spaces and punctuation are not letters; the word-start and word-end checks test the
// neighbouring byte with this.
bool bLettreRef(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || sMinuscules.find(c) != std::string::npos ||
           sMajuscules.find(c) != std::string::npos;
}
bool bPonctuationRef(char c) { return c != '\0' && sPonctuations.find(c) != std::string::npos; }

// Mode 1 uppercases and keeps accents, mode 2 drops accents and keeps case, mode 3 does both, and
// any other mode leaves the byte alone; for 'é' that gives 'É', 'e' and 'E'. Mode 2 leaves ASCII
// alone, and 'æ' and 'œ' keep their shape, so mode 3 turns 'æ' into 'Æ'.
char cPlieRef(char c, int iMode) {
    size_t iMin = sMinuscules.find(c), iMaj = sMajuscules.find(c);
    bool bAscii = c >= 'a' && c <= 'z';
    switch (iMode) {
    case 1:
        if (bAscii) return static_cast<char>(c - 32);
        if (iMin != std::string::npos) return sMajuscules[iMin];
        return c;
    case 2:
        if (iMin != std::string::npos) return sMinusculesPlates[iMin];
        if (iMaj != std::string::npos) return sMajusculesPlates[iMaj];
        return c;
    case 3:
        if (bAscii) return static_cast<char>(c - 32);
        if (iMin != std::string::npos) return sMajusculesPlates[iMin];
        if (iMaj != std::string::npos) return sMajusculesPlates[iMaj];
        return c;
    default: return c;
    }
}
// Folding is byte for byte, so the folded text keeps its input's length and positions, which
// OccurrencesRef's position map needs.
std::string sPlieRef(const std::string &s, int iMode) {
    std::string r;
    for (char c : s) r += cPlieRef(c, iMode);
    return r;
}
std::string sSansPonctuationRef(const std::string &s) {
    std::string r;
    for (char c : s)
        if (!bPonctuationRef(c)) r += c;
    return r;
}

// The fields are in the same order as the flags iInitialise takes in the test.
struct sOptionsRef {
    int iMode, bMoinsEgalSauf, bDebut, bFin, bIgnorePonctuation, iMotif, bET, bToutes, bOrdonne;
};

// sSaisi is the word as typed, sCle what is searched after folding and optional punctuation
// removal, and uCode the highlight value expected from the engine.
struct sMotRef {
    std::string sSaisi, sCle;
    bool bSauf, bDebutMot, bFinMot;
    uint32_t uCode;
};

struct sMotifRef {
    int iResultat;
    std::vector<sMotRef> aMots;
};

// A word start or end is required only when the option is on and the key begins or ends with a
// letter; with punctuation kept, a typed "ab!" never requires a word end.
sMotRef MotRef(const std::string &sSaisi, bool bSauf, const sOptionsRef &o) {
    sMotRef m;
    m.sSaisi = sSaisi;
    m.sCle = sPlieRef(sSaisi, o.iMode);
    if (o.bIgnorePonctuation) m.sCle = sSansPonctuationRef(m.sCle);
    m.bSauf = bSauf;
    m.bDebutMot = o.bDebut && !m.sCle.empty() && bLettreRef(m.sCle.front());
    m.bFinMot = o.bFin && !m.sCle.empty() && bLettreRef(m.sCle.back());
    m.uCode = 0;
    return m;
}

// iResultat stays 0 unless no keyword could be made.
sMotifRef MotifRef(const std::string &sExpression, const sOptionsRef &o) {
    sMotifRef motif{0, {}};
    // Keywords are maximal letter runs; one is excluded when bMoinsEgalSauf is on and the byte
    // just before it is '-', so "eternel -fils" excludes fils but "eternel - fils" excludes
    // nothing.
    if (o.iMotif == 1) {
        for (size_t i = 0; i < sExpression.size();) {
            if (!bLettreRef(sExpression[i])) {
                i++;
                continue;
            }
            size_t j = i;
            while (j < sExpression.size() && bLettreRef(sExpression[j])) j++;
            bool bSauf = o.bMoinsEgalSauf && i > 0 && sExpression[i - 1] == '-';
            motif.aMots.push_back(MotRef(sExpression.substr(i, j - i), bSauf, o));
            i = j;
        }
        if (motif.aMots.empty()) motif.iResultat = 4;
    } else if (o.iMotif == 2) {
        // The whole expression is one key: 13 for an empty expression, 4 when the key comes out
        // empty, as ",;" does with punctuation ignored.
        if (sExpression.empty()) {
            motif.iResultat = 13;
        } else {
            motif.aMots.push_back(MotRef(sExpression, false, o));
            if (motif.aMots[0].sCle.empty()) {
                motif.aMots.clear();
                motif.iResultat = 4;
            }
        }
    }
    // Duplicates share both key and exclusion flag, and the first is kept, so "dieu Dieu" in mode
    // 1 leaves one keyword with key "DIEU" and typed form "dieu".
    std::vector<sMotRef> aUniques;
    for (const sMotRef &m : motif.aMots) {
        bool bDouble = false;
        for (const sMotRef &u : aUniques) bDouble = bDouble || (u.sCle == m.sCle && u.bSauf == m.bSauf);
        if (!bDouble) aUniques.push_back(m);
    }
    // Non-excluded keywords take 16, 8, 32, 64 in turn, wrapping after four; excluded ones take 0
    // without advancing, so "a -b c" with minus-except on gives 16, 0, 8.
    const uint32_t auCodes[] = {16, 8, 32, 64};
    int iCycle = 0;
    for (sMotRef &m : aUniques) m.uCode = m.bSauf ? 0 : auCodes[iCycle++ % 4];
    motif.aMots = aUniques;
    return motif;
}

struct sPlageRef {
    // iDebut and iFin bound the highlighted span in D, with the end excluded.
    size_t iDebut, iFin;
    size_t s;  // position in the searched text
};

// Accepted occurrences of one keyword from iDepart on, each with its span in
// the displayed text. bToutes: all of them; otherwise the first only.
std::vector<sPlageRef> OccurrencesRef(const sMotRef &m, const std::string &S, const std::string &D, size_t iDepart,
                                      bool bIgnorePonctuation, bool bToutes) {
    std::vector<sPlageRef> a;
    const size_t L = m.sCle.size();
    if (L == 0) return a;
    std::vector<size_t> P;  // P[s]: where the s-th byte of S stands in D
    // With punctuation ignored, S is D without punctuation, so P = {0, 2} for D "a,b" and S "ab";
    // otherwise P stays empty and positions in S and D coincide.
    if (bIgnorePonctuation)
        for (size_t d = 0; d < D.size(); d++)
            if (!bPonctuationRef(D[d])) P.push_back(d);
    auto cD = [&](size_t i) { return i < D.size() ? D[i] : '\0'; };
    // This is the end of the previous accepted span, so a leading-punctuation extension never
    // reaches back into it.
    size_t iFinPrecedente = 0;
    // Every start is tried, overlaps included: key "aa" in "aaa" matches at 0 and at 1.
    for (size_t s = iDepart; s + L <= S.size(); s++) {
        if (S.compare(s, L, m.sCle) != 0) continue;
        sPlageRef p{s, s + L, s};
        // Without punctuation ignoring, boundaries are tested on the folded text S.
        if (!bIgnorePonctuation) {
            if (m.bDebutMot && s > 0 && bLettreRef(S[s - 1])) continue;
            if (m.bFinMot && s + L < S.size() && bLettreRef(S[s + L])) continue;
        } else {
            const size_t d = P[s];
            // With punctuation ignored, boundaries are tested on D: key "b" needing a word start
            // still matches in D "a,b", since ',' is not a letter.
            if (m.bDebutMot && d > 0 && bLettreRef(D[d - 1])) continue;
            p.iDebut = d;
            // These bound the typed word's letters: its leading punctuation ends at iDebutSaisi
            // and its trailing punctuation starts at iFinSaisi.
            size_t iDebutSaisi = 0, iFinSaisi = m.sSaisi.size();
            while (iDebutSaisi < m.sSaisi.size() && bPonctuationRef(m.sSaisi[iDebutSaisi])) iDebutSaisi++;
            while (iFinSaisi > iDebutSaisi && bPonctuationRef(m.sSaisi[iFinSaisi - 1])) iFinSaisi--;
            // When word starts are not required, the code walks D back over the punctuation just
            // before the match, down to the previous span's end; each byte also found in the typed
            // leading punctuation (matched right to left) moves the start. Unmatched bytes are
            // passed over, so typed "(dieu" in D "(«dieu" highlights all of "(«dieu".
            if (!m.bDebutMot && d > 0) {
                size_t j0 = d;
                while (j0 > iFinPrecedente && bPonctuationRef(D[j0 - 1])) j0--;
                long k = static_cast<long>(iDebutSaisi) - 1;
                for (long j = static_cast<long>(d) - 1; j >= static_cast<long>(j0); j--) {
                    long q = k;
                    while (q >= 0 && m.sSaisi[static_cast<size_t>(q)] != D[static_cast<size_t>(j)]) q--;
                    if (q >= 0) {
                        p.iDebut = static_cast<size_t>(j);
                        k = q - 1;
                    }
                }
            }
            // The span ends one past where the key's last byte stands in D.
            p.iFin = P[s + L - 1] + 1;
            // The word end is tested on D just after the span; a '\0' past the end is not a
            // letter.
            if (m.bFinMot && bLettreRef(cD(p.iFin))) continue;
            // When word ends are not required, each trailing typed punctuation byte is sought
            // forward over D's punctuation from the current end, and if found the end moves past
            // it: typed "dieu!" in D "dieu»!" ends after "»!".
            if (!m.bFinMot)
                for (size_t c = iFinSaisi; c < m.sSaisi.size(); c++) {
                    size_t j = p.iFin;
                    while (bPonctuationRef(cD(j)) && cD(j) != m.sSaisi[c]) j++;
                    if (bPonctuationRef(cD(j))) p.iFin = j + 1;
                }
            iFinPrecedente = p.iFin;
        }
        a.push_back(p);
        // An excluded keyword needs only its first occurrence; bToutes false also stops at one.
        if (m.bSauf || !bToutes) break;
    }
    return a;
}

struct sVersetRef {
    int iResultat;                   // the plain test (iCompteOccurrences)
    std::vector<int32_t> aiParMot;   // the per-keyword test (iCompteParMot)
    std::vector<uint32_t> auCellules;        // cells after the plain test
    std::vector<uint32_t> auCellulesParMot;  // cells after the per-keyword test
};

// The keywords are run twice over the verse: pass 0 gives the plain result and its cells, and pass
// 1 gives the per-keyword counts and their cells; an AND failure does not stop pass 1.
sVersetRef TesteRef(const sMotifRef &motif, const sOptionsRef &o, const std::string &D) {
    // Punctuation is stripped before folding, which matches how S is defined for OccurrencesRef.
    const std::string S = sPlieRef(o.bIgnorePonctuation ? sSansPonctuationRef(D) : D, o.iMode);
    sVersetRef v;
    for (int bParMot = 0; bParMot < 2; bParMot++) {
        std::vector<uint32_t> cellules(D.size(), 0);
        long iPremierePrecedente = -1;
        int iTotal = 0;
        bool bSatisfait = false, bFin = false;
        std::vector<int32_t> ai;
        for (const sMotRef &m : motif.aMots) {
            // Keywords after an early stop count 0.
            if (bFin) {
                ai.push_back(0);
                continue;
            }
            // In order mode, each keyword is sought from one past the previous keyword's first
            // match, or from 0 after an excluded or missing one: for "a b" over "b a b", b is
            // sought from 3 and found once, at 4.
            size_t iDepart = o.bOrdonne ? static_cast<size_t>(iPremierePrecedente + 1) : 0;
            std::vector<sPlageRef> a = OccurrencesRef(m, S, D, iDepart, o.bIgnorePonctuation, true);
            int r;
            if (m.bSauf) {
                // An excluded keyword gives -1 when absent and 0 when present, and sets no cell.
                r = a.empty() ? -1 : 0;
                iPremierePrecedente = -1;
            } else {
                r = static_cast<int>(a.size());
                iPremierePrecedente = a.empty() ? -1 : static_cast<long>(a[0].s);
                // Later keywords overwrite earlier ones' cells where their spans overlap.
                for (const sPlageRef &p : a)
                    for (size_t i = p.iDebut; i < p.iFin; i++) cellules[i] = m.uCode;
            }
            ai.push_back(r);
            if (r > 0) iTotal += r;
            if (r != 0) bSatisfait = true;
            // With AND, and in pass 0 only, the first result of 0 ends the verse with a plain
            // result of 0; cells already set stay as they are.
            if (o.bET && r == 0 && !bParMot) {
                bFin = true;
                bSatisfait = false;
                iTotal = -99;
                break;
            }
            // With OR and bToutes off, the first keyword with a nonzero result ends the verse, in
            // both passes.
            if (!o.bET && r != 0 && !o.bToutes) bFin = true;
        }
        if (bParMot) {
            v.aiParMot = ai;
            v.auCellulesParMot = cellules;
        } else {
            // A kept verse with no positive count gives -1, as when only an excluded word's
            // absence satisfies it.
            if (iTotal == -99)
                v.iResultat = 0;
            else if (!o.bET && !bSatisfait)
                v.iResultat = 0;
            else
                v.iResultat = iTotal ? iTotal : -1;
            v.auCellules = cellules;
        }
    }
    return v;
}

struct sRun {
    int32_t iDebut, iLongueur;
    uint32_t uValeur;
    bool operator==(const sRun &a) const { return iDebut == a.iDebut && iLongueur == a.iLongueur && uValeur == a.uValeur; }
};
// The runs cover the whole verse, zero runs included: cells {0,0,16,16,0} give (0,2,0), (2,2,16)
// and (4,1,0); an empty verse gives no runs.
std::vector<sRun> RunsRef(const std::vector<uint32_t> &cellules) {
    std::vector<sRun> a;
    for (size_t i = 0; i < cellules.size();) {  // maximal runs of equal values
        size_t j = i;
        while (j < cellules.size() && cellules[j] == cellules[i]) j++;
        a.push_back({static_cast<int32_t>(i), static_cast<int32_t>(j - i), cellules[i]});
        i = j;
    }
    return a;
}

struct sResultatRef {
    std::vector<size_t> aiVersets;
    std::vector<std::vector<sRun>> aRuns;
    int iTotal = 0;
};

// A verse is kept on any nonzero result, -1 included, but only positive results add to the total.
sResultatRef PlainRef(const std::vector<sVersetRef> &aTests) {
    sResultatRef r;
    for (size_t v = 0; v < aTests.size(); v++) {
        if (aTests[v].iResultat > 0) r.iTotal += aTests[v].iResultat;
        if (aTests[v].iResultat != 0) {
            r.aiVersets.push_back(v);
            r.aRuns.push_back(RunsRef(aTests[v].auCellules));
        }
    }
    return r;
}

// A window of at most n verses slides over the list. Once every one of the K keywords has a
// nonzero summed value in it, each window verse with a nonzero value sum is kept and its sum is
// added to the total, and the window restarts empty. With n = 2 and keywords a and b, a verse with
// a followed by one with b keeps both, for a total of 2.
sResultatRef PlageRef(const std::vector<sVersetRef> &aTests, size_t K, size_t n) {
    sResultatRef r;
    n = std::min(n, aTests.size());
    std::deque<size_t> fenetre;
    for (size_t v = 0; v < aTests.size(); v++) {
        fenetre.push_back(v);
        bool bManquant = false;
        for (size_t k = 0; k < K; k++) {
            long liSomme = 0;
            for (size_t u : fenetre) liSomme += aTests[u].aiParMot[k];
            if (liSomme == 0) bManquant = true;
        }
        if (bManquant) {
            // A full window drops its oldest verse, which leaves room for the next push.
            if (fenetre.size() == n) fenetre.pop_front();
            continue;
        }
        for (size_t u : fenetre) {
            int s = 0;
            for (int32_t x : aTests[u].aiParMot) s += x;
            if (s != 0) {
                r.aiVersets.push_back(u);
                r.aRuns.push_back(RunsRef(aTests[u].auCellulesParMot));
                r.iTotal += s;
            }
        }
        fenetre.clear();
    }
    return r;
}

// ---- Generation -------------------------------------------------------------

const char *const aszMots[] = {"Dieu", "dieu", "DIEU", "Éternel", "éternel", "ETERNEL", "amour", "Amour", "glamour",
                               "amoureux", "élu", "Élu", "elu", "ÉLU", "cœur", "CŒUR", "coeur", "Jésus", "Christ",
                               "l", "aa", "aaa", "père", "Père", "pere", "mal", "animal", "paix", "ça", "Ça", "ñ",
                               "ÿ", "x", "a", "b", "ab", "ba", "œuvre", "Œuvre", "là"};
// Separators mix spaces, punctuation, digits and an empty string; the empty string glues words
// together, as "a" and "b" into "ab".
const char *const aszSeparateurs[] = {" ", " ", " ", "  ", ", ", ". ", "'", "-", "\xA0", "«", "»", " « ", " » ",
                                      "; ", ": ", "[", "]", "?", "!", "*", "(", ")", "#", " 12 ", ",", "", "--",
                                      "\xA0»", "«\xA0", "?!", " \x92 ", "!» ", ".»", "»; ", " («", "«(", "),",
                                      "\x97", "««", " »» ", ",,", "!!", "(«(", ")»)"};

class cGenerateur {
public:
    explicit cGenerateur(uint32_t uGraine) : alea(uGraine) {}
    // Both bounds are inclusive.
    int iEntre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); }
    template <size_t N>
    const char *pszUn(const char *const (&a)[N]) { return a[iEntre(0, static_cast<int>(N) - 1)]; }

    // 1 to 14 words between separators, sometimes with a separator at either end; one verse in 401
    // is padded past 2600 bytes.
    std::string sVerset() {
        std::string s;
        if (iEntre(0, 3) == 0) s += pszUn(aszSeparateurs);
        int n = iEntre(1, 14);
        for (int i = 0; i < n; i++) {
            if (i) s += pszUn(aszSeparateurs);
            s += pszUn(aszMots);
        }
        if (iEntre(0, 2) == 0) s += pszUn(aszSeparateurs);
        if (iEntre(0, 400) == 0)  // longer than the working buffer
            while (s.size() < 2600) s += std::string(" ") + pszUn(aszMots) + pszUn(aszSeparateurs);
        return s;
    }

    std::string sExpression(int iMotif, const std::vector<std::string> &aVersets) {
        if (iMotif == 2) {
            // For a whole-phrase pattern: 1 in 10 is empty or ",;", 6 in 10 is a piece of a
            // generated verse, and the rest fall through to the word list below.
            int iGenre = iEntre(0, 9);
            if (iGenre == 0) return iEntre(0, 1) ? ",;" : "";
            if (iGenre <= 6) {
                // A piece of a verse, sometimes with its punctuation changed.
                const std::string &v = aVersets[static_cast<size_t>(iEntre(0, static_cast<int>(aVersets.size()) - 1))];
                size_t d = static_cast<size_t>(iEntre(0, static_cast<int>(v.size()) - 1));
                // substr stops at the verse end, so the piece may be shorter than the length
                // drawn.
                std::string s = v.substr(d, static_cast<size_t>(iEntre(1, 16)));
                if (iEntre(0, 1) == 0) {
                    // Punctuation dropped, doubled, changed or added around.
                    std::string t;
                    for (char c : s) {
                        // For punctuation bytes, 0 or 1 drops the byte, 2 doubles it, 3 replaces
                        // it with a byte from sPonctuations, and 4 or 5 keeps it; other bytes are
                        // always kept.
                        int iChoix = bPonctuationRef(c) ? iEntre(0, 5) : 5;
                        if (iChoix == 0 || iChoix == 1) continue;
                        if (iChoix == 2) t += c;
                        t += iChoix == 3 ? sPonctuations[static_cast<size_t>(iEntre(0, 16))] : c;
                    }
                    if (iEntre(0, 2) == 0) t = std::string(pszUn(aszSeparateurs)) + t;
                    if (iEntre(0, 2) == 0) t += pszUn(aszSeparateurs);
                    s = t;
                }
                return s;
            }
        }
        // 1 to 4 words, joined by a space three times in four, each sometimes with '-' before it
        // and separators around it.
        std::string s;
        int n = iEntre(1, 4);
        for (int i = 0; i < n; i++) {
            if (i) s += iEntre(0, 3) ? " " : pszUn(aszSeparateurs);
            if (iEntre(0, 4) == 0) s += "-";
            if (iEntre(0, 5) == 0) s += pszUn(aszSeparateurs);
            s += pszUn(aszMots);
            if (iEntre(0, 5) == 0) s += pszUn(aszSeparateurs);
        }
        return s;
    }

private:
    std::mt19937 alea;
};

// The engine class is picked from the AND and in-order flags.
std::unique_ptr<cMotifRecherche> NouveauMotif(const sOptionsRef &o) {
    if (o.bET) {
        if (o.bOrdonne) return std::make_unique<cMotifRechercheETOrdonne>();
        return std::make_unique<cMotifRechercheETNonordonne>();
    }
    if (o.bOrdonne) return std::make_unique<cMotifRechercheOUOrdonne>();
    return std::make_unique<cMotifRechercheOUNonordonne>();
}

// The runs with which the result shows the verse, made when asked for.
std::vector<sRun> RunsDe(cResultats *pResultats, cReference *pVerset) {
    std::vector<sRun> a;
    cListeObjets runs(0, 1);
    // Runs are built on request; a nonzero return fails the test, but the list is still read.
    EXPECT_EQ(pResultats->iRunsVerset(pVerset, &runs), 0);
    for (int32_t i = 0; i < runs.iNombre(); i++) {
        cProprieteTexte *p = static_cast<cProprieteTexte *>(runs.pObjet(i));
        a.push_back({p->iDebut, p->iLongueur, p->iValeur});
    }
    return a;
}

class Differentiel : public testing::Test {
protected:
    static void SetUpTestSuite() { ConstruitTablesCaracteres(); }

    // Both lists hold the same verse objects: the large one has all verses and the small one the
    // first 80. Verse numbers are 1-based indices into aTextes, which Compare turns back into
    // indices with iVerset - 1.
    void Construit(size_t iNombre, uint32_t uGraine) {
        cGenerateur g(uGraine);
        pGrande.reset(new cListeObjets(0, 1));
        pGrande->iRedimensionne(2000, 0);
        pPetite.reset(new cListeObjets(0, 0));
        for (size_t i = 0; i < iNombre; i++) {
            aTextes.push_back(g.sVerset());
            cReference *pVerset = new cReference(1, 1, static_cast<uint16_t>(i + 1), aTextes.back().c_str());
            pGrande->iAjoute(pVerset);
            if (i < 80) pPetite->iAjoute(pVerset);
        }
    }
    cReference *pVerset(size_t i) { return static_cast<cReference *>(pGrande->pObjet(static_cast<int32_t>(i))); }

    // Compares one run of the engine with the reference; returns the verses tested.
    size_t Compare(cResultats *pResultats, const sResultatRef &attendu, const std::string &sCas) {
        EXPECT_NE(pResultats, nullptr) << sCas;
        if (!pResultats) return 0;
        std::vector<size_t> aiObtenus;
        for (int32_t i = 0; i < pResultats->iNombre(); i++) aiObtenus.push_back(pResultats->pVerset(i)->iVerset - 1u);
        EXPECT_EQ(aiObtenus, attendu.aiVersets) << sCas;
        if (aiObtenus == attendu.aiVersets) {
            for (size_t i = 0; i < aiObtenus.size(); i++) {
                EXPECT_EQ(RunsDe(pResultats, pResultats->pVerset(static_cast<int32_t>(i))), attendu.aRuns[i])
                    << sCas << " verset " << aTextes[aiObtenus[i]];
            }
        }
        EXPECT_EQ(pResultats->pStats->iNombreOccurrences, attendu.iTotal) << sCas;
        return 1;
    }

    std::unique_ptr<cListeObjets> pGrande, pPetite;
    std::vector<std::string> aTextes;
};

std::string sDecrit(const std::string &sExpression, const sOptionsRef &o) {
    char sz[200];
    std::snprintf(sz, sizeof sz, " mode %d sauf %d debut %d fin %d ponct %d motif %d ET %d toutes %d ordre %d",
                  o.iMode, o.bMoinsEgalSauf, o.bDebut, o.bFin, o.bIgnorePonctuation, o.iMotif, o.bET, o.bToutes,
                  o.bOrdonne);
    return "[" + sExpression + "]" + sz;
}

}  // namespace

TEST_F(Differentiel, MoteurContreReference) {
    Construit(1200, 20261213);
    size_t uPlusLong = 0;
    for (const std::string &s : aTextes) uPlusLong = std::max(uPlusLong, s.size());
    // The long-verse path is tested only if the generator produced a verse at least
    // TAILLE_TAMPON_VERSET long.
    ASSERT_GE(uPlusLong, static_cast<size_t>(TAILLE_TAMPON_VERSET)) << "verses longer than the working buffer are tested";
    cGenerateur g(4242);
    cRecherche moteur;
    size_t iCas = 0;
    const int iMotifs = 110;
    // No more patterns are drawn after the first failure.
    for (int iEssai = 0; iEssai < iMotifs && !HasFailure(); iEssai++) {
        // Mode 0 to 3, flags 0 or 1, word-list patterns two times in three, and in-order one time
        // in three.
        sOptionsRef o{g.iEntre(0, 3), g.iEntre(0, 1), g.iEntre(0, 1), g.iEntre(0, 1), g.iEntre(0, 1),
                      g.iEntre(0, 2) ? 1 : 2, g.iEntre(0, 1), g.iEntre(0, 1), g.iEntre(0, 2) == 0};
        std::string sExpression = g.sExpression(o.iMotif, aTextes);
        const std::string sCas = sDecrit(sExpression, o);
        sMotifRef motifRef = MotifRef(sExpression, o);
        std::unique_ptr<cMotifRecherche> pMotif = NouveauMotif(o);
        int iResultat = pMotif->iInitialise(sExpression.c_str(), o.iMode, o.bMoinsEgalSauf, o.bDebut, o.bFin,
                                            o.bIgnorePonctuation, o.iMotif, o.bET, o.bToutes, o.bOrdonne);
        // Return codes and keyword lists have to agree before any verse is tested.
        ASSERT_EQ(iResultat, motifRef.iResultat) << sCas;
        ASSERT_EQ(pMotif->iNombre(), static_cast<int32_t>(motifRef.aMots.size())) << sCas;
        for (size_t k = 0; k < motifRef.aMots.size(); k++) {
            cMotCle *pMot = pMotif->pMotCle(static_cast<int32_t>(k));
            EXPECT_EQ(pMot->pszCle(), motifRef.aMots[k].sCle) << sCas;
            EXPECT_EQ(pMot->bSauf != 0, motifRef.aMots[k].bSauf) << sCas;
            EXPECT_EQ(pMot->iSurbrillance, motifRef.aMots[k].uCode) << sCas;
        }
        // Only patterns initialised with 0 are searched.
        if (iResultat != 0) continue;

        // Every verse through the pattern's own test, against the reference.
        std::vector<sVersetRef> aTests;
        for (size_t v = 0; v < aTextes.size(); v++) {
            aTests.push_back(TesteRef(motifRef, o, aTextes[v]));
            const std::string &D = aTextes[v];
            // The pattern's own test gets D and the text it searches, unfolded, with punctuation
            // stripped only when that option is on.
            const std::string S = o.bIgnorePonctuation ? sSansPonctuationRef(D) : D;
            cProprietesChaine cellules(static_cast<int32_t>(D.size()), 0);
            int r = pMotif->iCompteOccurrences(S.c_str(), D.c_str(), &cellules);
            EXPECT_EQ(r, aTests.back().iResultat) << sCas << " verset " << D;
            EXPECT_EQ(std::vector<uint32_t>(cellules.auCellules, cellules.auCellules + cellules.iTaille),
                      aTests.back().auCellules)
                << sCas << " verset " << D;
            iCas++;
        }

        // The engine's runs over the whole list (folded texts kept) and over a
        // short list (verses folded one by one).
        for (bool bGrande : {true, false}) {
            cListeObjets *pListe = bGrande ? pGrande.get() : pPetite.get();
            size_t n = static_cast<size_t>(pListe->iNombre());
            // These are the reference results for exactly the verses of this list.
            std::vector<sVersetRef> aPortee(aTests.begin(), aTests.begin() + static_cast<long>(n));
            // A pattern belongs to the result it gives: a fresh copy per run.
            auto Copie = [&]() {
                std::unique_ptr<cMotifRecherche> p = NouveauMotif(o);
                p->iInitialise(sExpression.c_str(), o.iMode, o.bMoinsEgalSauf, o.bDebut, o.bFin,
                               o.bIgnorePonctuation, o.iMotif, o.bET, o.bToutes, o.bOrdonne);
                return p;
            };
            // Check marks and the clearing flag are random: after the plain search, marks are all
            // 0 when clearing and unchanged otherwise.
            int bDecocher = g.iEntre(0, 1);
            for (size_t v = 0; v < n; v++) pVerset(v)->bCoche = g.iEntre(0, 1);
            std::vector<int32_t> abAvant;
            for (size_t v = 0; v < n; v++) abAvant.push_back(pVerset(v)->bCoche);
            std::unique_ptr<cResultats> pSimple(moteur.pCherche(pListe, Copie().release(), bDecocher));
            iCas += Compare(pSimple.get(), PlainRef(aPortee), sCas + (bGrande ? " grande" : " petite")) * n;
            for (size_t v = 0; v < n; v++) EXPECT_EQ(pVerset(v)->bCoche, bDecocher ? 0 : abAvant[v]);
            int32_t iLargeur = g.iEntre(1, 6);
            // The range search uses a width of 1 to 6 and is compared with PlageRef over a window
            // of that width.
            std::unique_ptr<cResultats> pPlage(moteur.pChercheSurPlage(pListe, Copie().release(), 0, iLargeur));
            iCas += Compare(pPlage.get(), PlageRef(aPortee, motifRef.aMots.size(), static_cast<size_t>(iLargeur)),
                            sCas + " plage " + std::to_string(iLargeur) + (bGrande ? " grande" : " petite")) *
                    n;
        }
    }
    // The count grows by one per verse tested by a pattern and by the verses searched in each
    // engine run; an early stop or many refused patterns keep it below this.
    EXPECT_GE(iCas, 100000u);
    std::printf("%zu cas comparés\n", iCas);
}
