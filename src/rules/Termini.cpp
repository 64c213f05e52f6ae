#include "rules/Termini.h"

#include <limits>

namespace termini {

Intero Satura16(long long v) {
    // Example: 40000 gives 32767 and -40000 gives -32768.
    if (v > std::numeric_limits<Intero>::max()) return std::numeric_limits<Intero>::max();
    if (v < std::numeric_limits<Intero>::min()) return std::numeric_limits<Intero>::min();
    return static_cast<Intero>(v);
}

QString TestoNumero(long long v) {
    // Negative numbers already start with their minus sign; the others get a blank in that place.
    return v < 0 ? QString::number(v) : QLatin1Char(' ') + QString::number(v);
}

QString CifreNumero(long long v) {
    return QString::number(v);
}

double ValoreIniziale(const QString& testo) {
    QString compatto;
    // Blanks anywhere are removed first, so "1 2" reads as 12.
    for (QChar c : testo)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            compatto.append(c);
    int i = 0;
    const int n = compatto.size();
    if (i < n && (compatto[i] == QLatin1Char('+') || compatto[i] == QLatin1Char('-'))) ++i;
    const int inizioCifre = i;
    bool punto = false;
    int cifre = 0;
    // Example: "-3.5.2x" stops at the second point, leaving "-3.5".
    while (i < n) {
        const QChar c = compatto[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++cifre;
        } else if (c == QLatin1Char('.') && !punto) {
            punto = true;
        } else {
            break;
        }
        ++i;
    }
    // A text with no digit, such as "+." or "abc", reads as 0.
    if (cifre == 0) return 0.0;
    bool ok = false;
    QString numero = compatto.left(i);
    // "7." becomes "7" and "-.5" becomes "-0.5": the zero goes after any sign.
    if (numero.endsWith(QLatin1Char('.'))) numero.chop(1);
    if (inizioCifre < numero.size() && numero[inizioCifre] == QLatin1Char('.'))
        numero.insert(inizioCifre, QLatin1Char('0'));
    const double v = numero.toDouble(&ok);
    if (ok) return v;
    // The shape is a number, so only its size can have failed: too large for a double.
    return numero.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                               : std::numeric_limits<double>::infinity();
}

}  // namespace termini
