#pragma once

// Scripted draws, and checks of the chances of the items over many draws; without
// widgets, so the tests of the rules use them too.

#include <QList>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "Finti.h"

namespace supporto {

// Scripted draws as (k, n): the next U(n) gives k.
using Estrazioni = QList<std::pair<int, int>>;

inline void estrai(finti::AmbienteServizi& amb, const Estrazioni& e) {
    for (const auto& [k, n] : e) amb.estrai({finti::AmbienteServizi::per(k, n)});
}

// A number as the screens write it, with its leading blank.
inline QString numero(int n) {
    return QLatin1Char(' ') + QString::number(n);
}

// The chances of the items a screen may show, by a key of the test's choosing.
using Distribuzione = QMap<QString, double>;

// Everything in `chiavi` equally likely.
inline Distribuzione uniforme(const QStringList& chiavi) {
    Distribuzione d;
    for (const QString& c : chiavi) d[c] += 1.0 / chiavi.size();
    return d;
}

// Each part chosen with the same chance.
inline Distribuzione miscela(const QList<Distribuzione>& parti) {
    Distribuzione d;
    for (const auto& p : parti)
        for (auto it = p.cbegin(); it != p.cend(); ++it) d[it.key()] += it.value() / parti.size();
    return d;
}

// The same chances seen through a coarser key.
inline Distribuzione marginale(const Distribuzione& d,
                               const std::function<QString(const QString&)>& chiave) {
    Distribuzione m;
    for (auto it = d.cbegin(); it != d.cend(); ++it) m[chiave(it.key())] += it.value();
    return m;
}
inline QMap<QString, int> marginale(const QMap<QString, int>& visti,
                                    const std::function<QString(const QString&)>& chiave) {
    QMap<QString, int> m;
    for (auto it = visti.cbegin(); it != visti.cend(); ++it) m[chiave(it.key())] += it.value();
    return m;
}

// Every item seen may occur, and every count lies within five standard deviations
// (plus a little for the rare ones) of its expected value. The fallback draws are a
// fixed sequence, so a run that passes once always passes.
inline void controllaFrequenze(const QMap<QString, int>& visti, const Distribuzione& attese,
                               const QString& cosa) {
    int n = 0;
    for (int v : visti) n += v;
    for (auto it = visti.cbegin(); it != visti.cend(); ++it)
        QVERIFY2(attese.value(it.key()) > 0,
                 qPrintable(QStringLiteral("%1: %2 cannot occur").arg(cosa, it.key())));
    for (auto it = attese.cbegin(); it != attese.cend(); ++it) {
        const double p = it.value();
        const double atteso = n * p;
        // Sums of chances may come out a hair above 1.
        const double tolleranza = 5.0 * std::sqrt(std::max(0.0, n * p * (1.0 - p))) + 3.0;
        const int visto = visti.value(it.key());
        QVERIFY2(std::abs(visto - atteso) <= tolleranza,
                 qPrintable(QStringLiteral("%1: %2 seen %3 times in %4, expected about %5")
                                .arg(cosa, it.key())
                                .arg(visto)
                                .arg(n)
                                .arg(atteso, 0, 'f', 1)));
    }
}

// The pairs (a, b) within the ranges that meet the condition, as keys made by `chiave`.
struct Intervallo {
    int da;
    int a;
};
inline QStringList coppie(Intervallo primo, Intervallo secondo,
                          const std::function<bool(int, int)>& ammessa,
                          const std::function<QString(int, int)>& chiave) {
    QStringList l;
    for (int a = primo.da; a <= primo.a; ++a)
        for (int b = secondo.da; b <= secondo.a; ++b)
            if (ammessa(a, b)) l << chiave(a, b);
    return l;
}

}  // namespace supporto
