/*
 * Spells a number one three-digit group at a time, from billions down to units, appending words
 * with no blanks between them. Each group gives its hundreds, then either a single word up to 20
 * or a tens word plus a unit, then the word for its scale.
 */
#include "rules/NumeroInLettere.h"

#include "rules/StatoCondiviso.h"

namespace {

// Entry v + 1 is the word of v (0 to 20); entry t + 19 the word of the tens t (2 to 9).
constexpr const char* kParole[28] = {
    "",         "UNO",        "DUE",         "TRE",      "QUATTRO",  "CINQUE",
    "SEI",      "SETTE",      "OTTO",        "NOVE",     "DIECI",    "UNDICI",
    "DODICI",   "TREDICI",    "QUATTORDICI", "QUINDICI", "SEDICI",   "DICIASSETTE",
    "DICIOTTO", "DICIANNOVE", "VENTI",       "TRENTA",   "QUARANTA", "CINQUANTA",
    "SESSANTA", "SETTANTA",   "OTTANTA",     "NOVANTA"};

constexpr long long kMassimo = 999'999'999'999LL;
constexpr long long kPotenze[4] = {1LL, 1'000LL, 1'000'000LL, 1'000'000'000LL};

}  // namespace

QString NumeroInLettere(long long numero) {
    auto& tabella = Stato().TabellaLettere;
    // Entries 1 to 28 of the shared table are refilled from kParole on every call, even before the
    // range test.
    for (int i = 1; i <= 28; ++i) tabella[i] = QString::fromLatin1(kParole[i - 1]);

    // Beyond the range the word table has no entry for the hundreds.
    if (numero < 0 || numero > kMassimo) return QString();

    QString s;
    for (int i = 3; i >= 0; --i) {
        // numero has already lost its higher groups, so g stays below 1000.
        const long long g = numero / kPotenze[i];
        if (g == 0) continue;

        long long v = g;
        if (v > 99) {
            const long long h = v / 100;
            v -= 100 * h;
            // One hundred is CENTO, not UNOCENTO, while 300 gives TRECENTO.
            if (h != 1) s += tabella[h + 1];
            s += QStringLiteral("CENTO");
        }
        if (v <= 20) {
            // A v of 0 takes entry 1, the empty word, so 200 ends as DUECENTO.
            s += tabella[v + 1];
        } else {
            const long long t = v / 10;
            s += tabella[t + 19];
            v -= 10 * t;
            // The tens lose their final vowel before UNO and OTTO: VENTUNO, TRENTOTTO.
            if (v == 1 || v == 8) s.chop(1);
            s += tabella[v + 1];
        }

        switch (i) {
            case 1:
                if (g == 1) {
                    // Removes the UNO just written, so 1 000 becomes MILLE and 2 001 000 becomes
                    // DUEMILIONIMILLE.
                    s.chop(3);
                    s += QStringLiteral("MILLE");
                } else {
                    s += QStringLiteral("MILA");
                }
                break;
            case 2:
                if (g == 1) {
                    s.chop(3);
                    s += QStringLiteral("UNMILIONE");
                } else {
                    s += QStringLiteral("MILIONI");
                }
                break;
            case 3:
                if (g == 1) {
                    // The billions are always the first group, so replacing s here loses nothing.
                    s = QStringLiteral("UNMILIARDO");
                } else {
                    s += QStringLiteral("MILIARDI");
                }
                break;
            default:
                break;
        }
        numero -= g * kPotenze[i];
    }
    // s is empty only when every group was 0, that is, when numero was 0.
    if (s.isEmpty()) s = QStringLiteral("ZERO");
    return s;
}
