// The screens that show an operation as a row with one term blank and the answer box
// over the blank.

#include <QRegularExpression>
#include <algorithm>
#include <memory>

#include "Prove.h"
#include "Supporto.h"
#include "app/SchedeEsercizi.h"
#include "exercises/add_sub/SchedaRigaOperazione.h"
#include "rules/StatoCondiviso.h"

using namespace supporto;

namespace {

QLabel* etichettaNumero(Schermo* s, int i) {
    // Label i of the row. Labels 0, 2 and 4 hold the terms, 1 holds the sign and 3 holds "=".
    return s->controllo<QLabel>(QStringLiteral("EtichettaNumero(%1)").arg(i));
}

// Full operations are keyed "10+3=13"; rows as shown, "10+_=13".
QString operazione(int x, QChar segno, int y, int z) {
    // operazione(10, '+', 3, 13) gives "10+3=13". Having no spaces, these keys match rows rebuilt
    // from label texts once the leading space is stripped.
    return QStringLiteral("%1%2%3=%4").arg(x).arg(segno).arg(y).arg(z);
}

// One layout of a row: which term is blanked, and whether the first two terms swap first.
struct Posto {
    int vuoto;     // 0 first term, 1 second, 2 result
    bool scambia;  // the two addends change places
};

// Each layout of a row equally likely, independently of the values.
Distribuzione conVuoto(const Distribuzione& valori, const QList<Posto>& posti) {
    static const QRegularExpression forma(QStringLiteral("^(\\d+)([+-])(\\d+)=(\\d+)$"));
    Distribuzione d;
    for (auto it = valori.cbegin(); it != valori.cend(); ++it) {
        const QRegularExpressionMatch m = forma.match(it.key());
        // The terms in order: first, second, result. The sign is kept apart and put back between
        // the first two.
        QStringList t{m.captured(1), m.captured(3), m.captured(4)};
        for (const Posto& p : posti) {
            QStringList r = t;
            // Swapping comes before blanking. {0, true} on "10+3=13" gives [3, 10, 13] and then
            // "_+10=13", so the known 10 stays on view.
            if (p.scambia) r.swapItemsAt(0, 1);
            r[p.vuoto] = QStringLiteral("_");
            // Each layout takes an equal share of the operation's probability. With kAddendo,
            // "10+3=13" at p adds p/2 to "10+_=13" and p/2 to "_+10=13". Equal keys from different
            // operations add up through +=.
            d[r[0] + m.captured(2) + r[1] + QLatin1Char('=') + r[2]] += it.value() / posti.size();
        }
    }
    return d;
}

Distribuzione somme(Intervallo a, Intervallo b, const std::function<bool(int, int)>& ammessa) {
    // Equal chances over the pairs from the two inclusive ranges that ammessa accepts, each keyed
    // as x+y=sum.
    return uniforme(coppie(a, b, ammessa,
                           [](int x, int y) { return operazione(x, QLatin1Char('+'), y, x + y); }));
}
Distribuzione dieciPiuUnita() {
    // 10 + y for y from 0 to 10: 11 operations, from "10+0=10" to "10+10=20".
    return somme({10, 10}, {0, 10}, [](int, int) { return true; });
}
Distribuzione addendiDaUnaCifra() {
    // One-digit addends summing to 10 or more, such as "3+9=12". A pair like 0 + 5 is left out, as
    // the screen's redraws also reject it.
    return somme({0, 9}, {0, 9}, [](int a, int b) { return a + b >= 10; });
}
Distribuzione decinaPiuUnita() {
    // A number from 10 to 19 plus a digit, with the sum at most 20: 19 + 1 is kept and 19 + 5 is
    // not.
    return somme({10, 19}, {0, 9}, [](int a, int b) { return a + b <= 20; });
}
Distribuzione addendiFinoADieci() {
    return somme({0, 10}, {0, 10}, [](int, int) { return true; });
}

Distribuzione minuendi(const std::function<QString(int m)>& chiave) {
    QStringList l;
    // m runs from 10 to 20, giving 11 equally likely keys.
    for (int m = 10; m <= 20; ++m) l << chiave(m);
    return uniforme(l);
}
Distribuzione restoDieci() {
    // m - (m - 10) = 10, such as "14-4=10".
    return minuendi([](int m) { return operazione(m, QLatin1Char('-'), m - 10, 10); });
}
Distribuzione menoDieci() {
    // m - 10 = m - 10, such as "14-10=4".
    return minuendi([](int m) { return operazione(m, QLatin1Char('-'), 10, m - 10); });
}
// m - b = a for the pairs of one-digit numbers that make ten or more.
Distribuzione sottraendoDaUnaCifra() {
    // The pair a = 3, b = 9 gives "12-9=3".
    return uniforme(coppie(
        {0, 9}, {0, 9}, [](int a, int b) { return a + b >= 10; },
        [](int a, int b) { return operazione(a + b, QLatin1Char('-'), b, a); }));
}
// m - a = b for the pairs up to ten that make ten or more.
Distribuzione sottrazioneFinoADieci() {
    // The pair a = 3, b = 9 gives "12-3=9"; a = 0, b = 10 gives "10-0=10".
    return uniforme(coppie(
        {0, 10}, {0, 10}, [](int a, int b) { return a + b >= 10; },
        [](int a, int b) { return operazione(a + b, QLatin1Char('-'), a, b); }));
}

// Addend screens blank either addend. The first-term blank also swaps the addends, so "10+3=13"
// shows as "10+_=13" or "_+10=13".
const QList<Posto> kAddendo{{1, false}, {0, true}};
// Mixed addition screens may also blank the sum, in three equally likely layouts.
const QList<Posto> kMisto{{2, false}, {1, false}, {0, true}};

// Compiled once: the frequency loops split thousands of rows.
const QRegularExpression kSegni(QStringLiteral("[-+=]"));

QString posizioneDelVuoto(const QString& riga) {
    // The blank's index among the three terms split at the signs: "10+_=13" gives "1". Used to
    // compare where the blanks fall, apart from the values.
    const QStringList parti = riga.split(kSegni);
    return QString::number(parti.indexOf(QStringLiteral("_")));
}
QString senzaVuoto(const QString& riga) {
    // \w accepts both digits and "_", so the pattern matches rows with a blank as well as full
    // operations.
    static const QRegularExpression forma(QStringLiteral("^(\\w+)([+-])(\\w+)=(\\w+)$"));
    const QRegularExpressionMatch m = forma.match(riga);
    QList<QString> t{m.captured(1), m.captured(3), m.captured(4)};
    const bool meno = m.captured(2) == QLatin1String("-");
    // A full operation has no "_", so k is -1 and none of the branches below changes it. The
    // blank's own toInt value is read but never used.
    const int k = static_cast<int>(t.indexOf(QStringLiteral("_")));
    const int x = t[0].toInt(), y = t[1].toInt(), z = t[2].toInt();
    // Rebuilds the blank from the other two terms: "_+10=13" gives "3+10=13", "_-3=9" gives
    // "12-3=9", and "12-_=9" gives "12-3=9".
    if (k == 0) t[0] = QString::number(meno ? y + z : z - y);
    if (k == 1) t[1] = QString::number(meno ? x - z : z - x);
    if (k == 2) t[2] = QString::number(meno ? x - y : x + y);
    return t[0] + m.captured(2) + t[1] + QLatin1Char('=') + t[2];
}

// Expected answer-box rectangles for each screen family. Where the box follows the blank, only
// their size and top are compared.
const QRectF kCasellaAddendo(6240, 700, 1140, 690);
const QRectF kCasellaMiste(6540, 1185, 1140, 660);
const QRectF kCasellaSottraendo(2520, 720, 1260, 870);
const QRectF kCasellaMinuendo(480, 700, 1260, 870);
const QRectF kCasellaSottrazioniMiste(360, 720, 1260, 870);

}  // namespace

class TestRigaOperazione : public ProvaSchermi {
    Q_OBJECT
    void registra() override { RegistraEsercizi(); }

  private slots:
    // The draws in their order: the colour, the level where there is one, the values
    // with the redraws of a rejection loop, then the place of the blank.
    void estrazioniDellaDomanda_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<QStringList>("termini");  // labels 0, 2 and 4
        QTest::addColumn<QString>("segno");
        QTest::addColumn<int>("risposta");
        QTest::addColumn<int>("corrente");
        QTest::addColumn<double>("sinistraCasella");

        const QString piu = QStringLiteral("+");
        const QString meno = QStringLiteral("-");
        // Colour 3, value 4 of 11 and place 0 of 2 give 10 + _ = 14 with answer 4. The box sits at
        // the second term label's left edge, 2400.
        QTest::newRow("Form54 blank second")
            << "Form54" << Estrazioni{{3, 18}, {4, 11}, {0, 2}} << QStringList{" 10", "", " 14"}
            << piu << 4 << 14 << 2400.0;
        QTest::newRow("Form54 blank first, 0")
            << "Form54" << Estrazioni{{4, 18}, {0, 11}, {1, 2}} << QStringList{"", " 10", " 10"}
            << piu << 0 << 10 << 420.0;
        // 0 + 5 is too small: both addends are drawn again.
        QTest::newRow("Form55 pair redrawn")
            << "Form55" << Estrazioni{{5, 18}, {0, 10}, {5, 10}, {3, 10}, {9, 10}, {1, 2}}
            << QStringList{"", " 3", " 12"} << piu << 9 << 12 << 420.0;
        // 19 + 5 is too big: both drawn again; the blank needs no draw.
        QTest::newRow("Form56 pair redrawn")
            << "Form56" << Estrazioni{{6, 18}, {9, 10}, {5, 10}, {9, 10}, {1, 10}}
            << QStringList{" 19", "", " 20"} << piu << 1 << 20 << 2400.0;
        // Form57 first draws a level out of 3 and then makes exactly the draws of the screen that
        // level stands for.
        QTest::newRow("Form57 level 1 is Form56")
            << "Form57" << Estrazioni{{7, 18}, {0, 3}, {2, 10}, {3, 10}, {1, 2}}
            << QStringList{"", " 12", " 15"} << piu << 3 << 15 << 420.0;
        QTest::newRow("Form57 level 2 is Form55")
            << "Form57" << Estrazioni{{7, 18}, {1, 3}, {1, 10}, {2, 10}, {6, 10}, {4, 10}, {0, 2}}
            << QStringList{" 6", "", " 10"} << piu << 4 << 10 << 2400.0;
        QTest::newRow("Form57 level 3 is Form54")
            << "Form57" << Estrazioni{{7, 18}, {2, 3}, {5, 11}, {0, 2}}
            << QStringList{" 10", "", " 15"} << piu << 5 << 15 << 2400.0;
        // Place 0 of 3 blanks the sum, so the box moves to the result label at 4740.
        QTest::newRow("Form58 blank on the sum")
            << "Form58" << Estrazioni{{8, 18}, {0, 11}, {0, 3}} << QStringList{" 10", " 0", ""}
            << piu << 10 << 10 << 4740.0;
        QTest::newRow("Form58 blank second")
            << "Form58" << Estrazioni{{8, 18}, {7, 11}, {1, 3}} << QStringList{" 10", "", " 17"}
            << piu << 7 << 17 << 2700.0;
        QTest::newRow("Form58 blank first")
            << "Form58" << Estrazioni{{8, 18}, {7, 11}, {2, 3}} << QStringList{"", " 10", " 17"}
            << piu << 7 << 17 << 720.0;
        QTest::newRow("Form59 0 + 0") << "Form59" << Estrazioni{{9, 18}, {0, 11}, {0, 11}, {0, 3}}
                                      << QStringList{" 0", " 0", ""} << piu << 0 << 0 << 4740.0;
        QTest::newRow("Form59 blank first")
            << "Form59" << Estrazioni{{9, 18}, {3, 11}, {7, 11}, {2, 3}}
            << QStringList{"", " 3", " 10"} << piu << 7 << 10 << 720.0;
        // Screens whose box never moves draw no place, only the colour and one value: 0 gives 10 -
        // _ = 10 with answer 0.
        QTest::newRow("Form63 10") << "Form63" << Estrazioni{{10, 18}, {0, 11}}
                                   << QStringList{" 10", "", " 10"} << meno << 0 << 10 << 2520.0;
        QTest::newRow("Form63 20") << "Form63" << Estrazioni{{10, 18}, {10, 11}}
                                   << QStringList{" 20", "", " 10"} << meno << 10 << 20 << 2520.0;
        // 4 + 4 makes less than ten and is drawn again; 9 and 9 give 18 - _ = 9.
        QTest::newRow("Form64 pair redrawn")
            << "Form64" << Estrazioni{{11, 18}, {4, 10}, {4, 10}, {9, 10}, {9, 10}}
            << QStringList{" 18", "", " 9"} << meno << 9 << 18 << 2520.0;
        // a = 3 and b = 8 give 11 - _ = 3, answer 8.
        QTest::newRow("Form64 shows the first value")
            << "Form64" << Estrazioni{{11, 18}, {3, 10}, {8, 10}} << QStringList{" 11", "", " 3"}
            << meno << 8 << 11 << 2520.0;
        QTest::newRow("Form65 level 1 is Form63")
            << "Form65" << Estrazioni{{12, 18}, {1, 2}, {5, 11}} << QStringList{" 15", "", " 10"}
            << meno << 5 << 15 << 2520.0;
        QTest::newRow("Form65 level 0 is Form64")
            << "Form65" << Estrazioni{{12, 18}, {0, 2}, {2, 10}, {9, 10}}
            << QStringList{" 11", "", " 2"} << meno << 9 << 11 << 2520.0;
        QTest::newRow("Form66 10") << "Form66" << Estrazioni{{13, 18}, {0, 11}}
                                   << QStringList{"", " 10", " 0"} << meno << 10 << 10 << 480.0;
        QTest::newRow("Form67 10") << "Form67" << Estrazioni{{14, 18}, {0, 11}}
                                   << QStringList{"", " 10", " 0"} << meno << 10 << 10 << 480.0;
        QTest::newRow("Form68 0 and 10")
            << "Form68" << Estrazioni{{15, 18}, {0, 11}, {10, 11}} << QStringList{"", " 0", " 10"}
            << meno << 10 << 10 << 480.0;
        QTest::newRow("Form68 10 and 10")
            << "Form68" << Estrazioni{{15, 18}, {10, 11}, {10, 11}} << QStringList{"", " 10", " 10"}
            << meno << 20 << 20 << 480.0;
        // 2 + 3 makes less than ten and is redrawn; 6 and 5 give _ - 6 = 5, answer 11.
        QTest::newRow("Form68 pair redrawn")
            << "Form68" << Estrazioni{{15, 18}, {2, 11}, {3, 11}, {6, 11}, {5, 11}}
            << QStringList{"", " 6", " 5"} << meno << 11 << 11 << 480.0;
        QTest::newRow("Form69 level 1 is Form68")
            << "Form69" << Estrazioni{{16, 18}, {0, 3}, {4, 11}, {7, 11}}
            << QStringList{"", " 4", " 7"} << meno << 11 << 11 << 480.0;
        QTest::newRow("Form69 level 2 is Form66")
            << "Form69" << Estrazioni{{16, 18}, {1, 3}, {4, 11}} << QStringList{"", " 10", " 4"}
            << meno << 14 << 14 << 480.0;
        QTest::newRow("Form69 level 3 reads as Form67")
            << "Form69" << Estrazioni{{16, 18}, {2, 3}, {4, 11}} << QStringList{"", " 4", " 10"}
            << meno << 14 << 14 << 480.0;
        // 0 + 4 makes less than ten and is redrawn; 0 and 10 give 10 - _ = 10 with answer 0.
        QTest::newRow("Form70 pair redrawn, blank second")
            << "Form70" << Estrazioni{{17, 18}, {0, 11}, {4, 11}, {0, 11}, {10, 11}, {1, 3}}
            << QStringList{" 10", "", " 10"} << meno << 0 << 10 << 2460.0;
        QTest::newRow("Form70 blank first")
            << "Form70" << Estrazioni{{17, 18}, {3, 11}, {9, 11}, {0, 3}}
            << QStringList{"", " 3", " 9"} << meno << 12 << 12 << 480.0;
        QTest::newRow("Form70 blank on the difference")
            << "Form70" << Estrazioni{{17, 18}, {3, 11}, {9, 11}, {2, 3}}
            << QStringList{" 12", " 3", ""} << meno << 9 << 12 << 4500.0;
    }
    void estrazioniDellaDomanda() {
        QFETCH(QString, schermo);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(QStringList, termini);
        QFETCH(QString, segno);
        QFETCH(int, risposta);
        QFETCH(int, corrente);
        QFETCH(double, sinistraCasella);

        // The first draw of every row is the colour with bound 18, so the expected background
        // comes from its value.
        const uint32_t sfondo = colore(*amb, estrazioni.first().first);
        estrai(*amb, estrazioni);
        const int prima = amb->caso.estratti;
        Schermo* s = schermi::mostra(schermo);
        QVERIFY(s);
        QCOMPARE(s->objectName(), schermo);
        QCOMPARE(s->metaObject()->className(), qPrintable(schermo));
        // Showing the screen must consume every queued draw, redraws included, and no more.
        QCOMPARE(amb->caso.estratti - prima, estrazioni.size());
        QCOMPARE(s->sfondo(), sfondo);
        const QStringList riga{testo(s, "EtichettaNumero(0)"), testo(s, "EtichettaNumero(2)"),
                               testo(s, "EtichettaNumero(4)")};
        QCOMPARE(riga, termini);
        QCOMPARE(testo(s, "EtichettaNumero(1)"), segno);
        QCOMPARE(testo(s, "EtichettaNumero(3)"), QString("="));
        // NumeroCorrente holds the sum for additions and the minuend for subtractions: 14 for 10 +
        // _ = 14, and 12 for _ - 3 = 9.
        QCOMPARE(Stato().NumeroCorrente, corrente);
        QCOMPARE(s->twips(casella(s)).left(), sinistraCasella);
        QVERIFY(casella(s)->text().isEmpty());
        QCOMPARE(s->focusWidget(), casella(s));

        rispondi(s, QString::number(risposta));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        // Answered, the box stays disabled on the blank with the answer in it.
        QVERIFY(!casella(s)->isEnabled());
        QCOMPARE(s->twips(casella(s)).left(), sinistraCasella);
        // The right answer leaves the box disabled, in place over the blank, with its text kept.
        QCOMPARE(casella(s)->text(), QString::number(risposta));
    }

    // The box moves with the blank from item to item and stays put while the child
    // corrects a wrong answer.
    void laCasellaSegueIlVuoto() {
        // Value 5 with place 1 gives _ + 10 = 15 on Form54, so the box starts on the first label
        // at 420.
        estrai(*amb, {{0, 18}, {5, 11}, {1, 2}});
        Schermo* s = schermi::mostra("Form54");
        QCOMPARE(s->twips(casella(s)).left(), 420.0);
        rispondi(s, "3");
        QCOMPARE(testo(s, "EtichettaErrati"), QString(" 1"));
        QCOMPARE(s->twips(casella(s)).left(), 420.0);
        QCOMPARE(casella(s)->text(), QString("3"));
        // A wrong answer stays in the box, so the box is cleared before the right one is typed.
        casella(s)->clear();
        rispondi(s, "5");
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
        // The queue is replaced so that the next item is 10 + _ = 16, which moves the box to 2400
        // while its top stays at 700.
        amb->caso.valori.clear();
        estrai(*amb, {{1, 18}, {6, 11}, {0, 2}});
        avanti(s)->click();
        QCOMPARE(s->twips(casella(s)).left(), 2400.0);
        QCOMPARE(s->twips(casella(s)).top(), 700.0);
        QVERIFY(casella(s)->isEnabled());
        QVERIFY(casella(s)->text().isEmpty());
        QCOMPARE(s->focusWidget(), casella(s));
    }

    void disposizione_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QList<double>>("sinistre");
        QTest::addColumn<QList<double>>("alti");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<bool>("mobile");
        using L = QList<double>;
        // Addition screens whose box follows the blank, so only the box's size and top are
        // compared.
        for (const char* n : {"Form54", "Form55", "Form56", "Form57"})
            QTest::newRow(n) << n << L{420, 1800, 2400, 3600, 4440} << L{705, 705, 705, 705, 705}
                             << kCasellaAddendo << true;
        for (const char* n : {"Form58", "Form59"})
            QTest::newRow(n) << n << L{720, 1860, 2700, 3900, 4740}
                             << L{1185, 1185, 1185, 1185, 1185} << kCasellaMiste << true;
        for (const char* n : {"Form63", "Form64", "Form65"})
            QTest::newRow(n) << n << L{480, 1620, 2460, 3660, 4500} << L{700, 700, 700, 700, 700}
                             << kCasellaSottraendo << false;
        for (const char* n : {"Form66", "Form68", "Form69"})
            QTest::newRow(n) << n << L{480, 1620, 2460, 3660, 4500} << L{700, 700, 700, 700, 700}
                             << kCasellaMinuendo << false;
        // Form67's labels 2 and 4 trade places, with tops of 720 where the others have 700.
        QTest::newRow("Form67") << "Form67" << L{480, 1620, 4560, 3660, 2640}
                                << L{700, 700, 720, 700, 720} << kCasellaMinuendo << false;
        QTest::newRow("Form70") << "Form70" << L{480, 1620, 2460, 3660, 4500}
                                << L{700, 700, 700, 700, 700} << kCasellaSottrazioniMiste << true;
    }
    void disposizione() {
        QFETCH(QString, schermo);
        QFETCH(QList<double>, sinistre);
        QFETCH(QList<double>, alti);
        QFETCH(QRectF, box);
        QFETCH(bool, mobile);
        Schermo* s = schermi::mostra(schermo);
        for (int i = 0; i < 5; ++i) {
            QLabel* e = etichettaNumero(s, i);
            QVERIFY(e);
            QCOMPARE(s->twips(e).left(), sinistre[i]);
            QCOMPARE(s->twips(e).top(), alti[i]);
            QVERIFY(e->alignment() & Qt::AlignHCenter);
            QCOMPARE(e->font().family(), QString("Arial"));
            QVERIFY(e->font().bold());
            QCOMPARE(e->font().pixelSize(), casella(s)->font().pixelSize());
        }
        const QRectF c = s->twips(casella(s));
        QCOMPARE(c.size(), box.size());
        QCOMPARE(c.top(), box.top());
        // A box that moves with the blank has no fixed left edge to compare.
        if (!mobile) QCOMPARE(c.left(), box.left());
        // "avanti" below the row at the right, clear of the counters and the icons.
        const QRectF av = s->twips(avanti(s));
        for (int i = 0; i < 5; ++i) QVERIFY(av.top() >= s->twips(etichettaNumero(s, i)).bottom());
        QVERIFY(av.right() > s->twips(etichettaNumero(s, 4)).left());
        QCOMPARE(
            sovrapposti(s, {avanti(s)}, {"ComandoIconaSi", "EtichettaEsatti", "EtichettaErrati"}),
            QString());
    }

    // Form67 has the captions of Form66 on exchanged labels: the row, read from left to
    // right, says blank - (m - 10) = 10.
    void leggereLaRigaDaSinistra_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QString>("lettura");
        QTest::newRow("Form66") << "Form66"
                                << "|-| 10|=| 3";
        QTest::newRow("Form67") << "Form67"
                                << "|-| 3|=| 10";
    }
    void leggereLaRigaDaSinistra() {
        QFETCH(QString, schermo);
        QFETCH(QString, lettura);
        // Value 3 gives m = 13. Read by left edge, Form66 shows _ - 10 = 3 and Form67 shows _ - 3
        // = 10; both want the answer 13.
        estrai(*amb, {{0, 18}, {3, 11}});
        Schermo* s = schermi::mostra(schermo);
        QList<QLabel*> riga;
        for (int i = 0; i < 5; ++i) riga << etichettaNumero(s, i);
        // Sorting by left edge gives the reading order no matter how the labels are numbered.
        std::sort(riga.begin(), riga.end(),
                  [s](QLabel* x, QLabel* y) { return s->twips(x).left() < s->twips(y).left(); });
        QStringList testi;
        for (QLabel* e : riga) testi << e->text();
        QCOMPARE(testi.join(QLatin1Char('|')), lettura);
        rispondi(s, "13");
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
    }

    // Many items through the screen, each answered with what its row implies; the box
    // always on the blank; the items, the blanks and the values against their chances.
    void frequenze_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<Distribuzione>("attese");
        QTest::addColumn<QRectF>("boxFissa");  // empty: the box follows the blank
        // A default QRectF is null, which marks the screens whose box follows the blank.
        const QRectF segue;
        const QList<Posto> sottraendo{{1, false}};
        const QList<Posto> minuendo{{0, false}};
        QTest::newRow("Form54") << "Form54" << conVuoto(dieciPiuUnita(), kAddendo) << segue;
        QTest::newRow("Form55") << "Form55" << conVuoto(addendiDaUnaCifra(), kAddendo) << segue;
        // Form56 only ever blanks the second addend, so the layout needs no draw.
        QTest::newRow("Form56") << "Form56" << conVuoto(decinaPiuUnita(), {{1, false}}) << segue;
        QTest::newRow("Form57")
            << "Form57"
            << conVuoto(miscela({decinaPiuUnita(), addendiDaUnaCifra(), dieciPiuUnita()}), kAddendo)
            << segue;
        QTest::newRow("Form58") << "Form58" << conVuoto(dieciPiuUnita(), kMisto) << segue;
        QTest::newRow("Form59") << "Form59" << conVuoto(addendiFinoADieci(), kMisto) << segue;
        QTest::newRow("Form63") << "Form63" << conVuoto(restoDieci(), sottraendo)
                                << kCasellaSottraendo;
        QTest::newRow("Form64") << "Form64" << conVuoto(sottraendoDaUnaCifra(), sottraendo)
                                << kCasellaSottraendo;
        QTest::newRow("Form65") << "Form65"
                                << conVuoto(miscela({sottraendoDaUnaCifra(), restoDieci()}),
                                            sottraendo)
                                << kCasellaSottraendo;
        QTest::newRow("Form66") << "Form66" << conVuoto(menoDieci(), minuendo) << kCasellaMinuendo;
        QTest::newRow("Form67") << "Form67" << conVuoto(menoDieci(), minuendo) << kCasellaMinuendo;
        QTest::newRow("Form68") << "Form68" << conVuoto(sottrazioneFinoADieci(), minuendo)
                                << kCasellaMinuendo;
        QTest::newRow("Form69")
            << "Form69"
            << conVuoto(miscela({sottrazioneFinoADieci(), menoDieci(), restoDieci()}), minuendo)
            << kCasellaMinuendo;
        // Form70 blanks any of the three terms with equal chance and never swaps.
        QTest::newRow("Form70") << "Form70"
                                << conVuoto(sottrazioneFinoADieci(),
                                            {{0, false}, {1, false}, {2, false}})
                                << segue;
    }
    void frequenze() {
        QFETCH(QString, schermo);
        QFETCH(Distribuzione, attese);
        QFETCH(QRectF, boxFissa);
        Schermo* s = schermi::mostra(schermo);
        // The sign is read once from the first item and must stay the same on every item.
        const QString segno = testo(s, "EtichettaNumero(1)");
        QVERIFY(segno == QLatin1String("+") || segno == QLatin1String("-"));
        QMap<QString, int> visti;
        for (int i = 0; i < 2000; ++i) {
            QStringList t;
            int vuoto = -1;
            for (int k = 0; k < 3; ++k) {
                const QString c = testo(s, QStringLiteral("EtichettaNumero(%1)").arg(2 * k));
                // An empty label is the blank, and at most one term in a row may be empty.
                if (c.isEmpty()) {
                    QCOMPARE(vuoto, -1);
                    vuoto = k;
                    t << QStringLiteral("_");
                } else {
                    // Shown terms carry exactly one leading space, which is stripped so the row
                    // matches the expected keys.
                    QVERIFY2(c.startsWith(QLatin1Char(' ')), qPrintable(c));
                    t << c.mid(1);
                }
            }
            QVERIFY(vuoto >= 0);
            QCOMPARE(testo(s, "EtichettaNumero(1)"), segno);
            QCOMPARE(testo(s, "EtichettaNumero(3)"), QString("="));
            const QString riga = t[0] + segno + t[1] + QLatin1Char('=') + t[2];
            ++visti[riga];

            const QRectF c = s->twips(casella(s));
            // With a null boxFissa, the box's left edge must equal the blank label's left edge;
            // otherwise the whole rectangle is fixed.
            if (boxFissa.isNull())
                QCOMPARE(c.left(), s->twips(etichettaNumero(s, 2 * vuoto)).left());
            else
                QCOMPARE(c, boxFissa);

            // The answer comes from the row itself: "_+10=13" becomes "3+10=13", so valori[vuoto]
            // is "3".
            const QString piena = senzaVuoto(riga);
            const QStringList valori = piena.split(kSegni);
            // The same rule as in estrazioniDellaDomanda: for "+" the sum, for "-" the minuend.
            const int corrente =
                segno == QLatin1String("+") ? valori[2].toInt() : valori[0].toInt();
            QCOMPARE(Stato().NumeroCorrente, corrente);
            rispondiSubito(s, valori[vuoto]);
            // A right answer must enable avanti; the row is printed on failure.
            QVERIFY2(avanti(s)->isEnabled(), qPrintable(riga));
            avanti(s)->click();
        }
        // Three checks: whole rows, blank positions alone, and filled operations alone. Each is
        // compared with the matching grouping of the expected distribution, so a skew in one part
        // is not hidden by the others.
        controllaFrequenze(visti, attese, schermo);
        controllaFrequenze(marginale(visti, posizioneDelVuoto),
                           marginale(attese, posizioneDelVuoto),
                           schermo + QStringLiteral(" blanks"));
        controllaFrequenze(marginale(visti, senzaVuoto), marginale(attese, senzaVuoto),
                           schermo + QStringLiteral(" values"));
    }
};

PROVA_MAIN(TestRigaOperazione)
#include "test_add_sub_riga_operazione.moc"
