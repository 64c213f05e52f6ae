// The screens that ask for the result of an operation written on one line.

#include <QRegularExpression>
#include <memory>

#include "Prove.h"
#include "Supporto.h"
#include "app/SchedeEsercizi.h"
#include "exercises/add_sub/SchedaRigaRisultato.h"
#include "rules/StatoCondiviso.h"

using namespace supporto;

namespace {

// Keys are written without blanks, as in "10+0", so that the expected distributions and the counts
// in frequenze share one format.
QString somma(int a, int b) {
    return QStringLiteral("%1+%2").arg(a).arg(b);
}
QString differenza(int m, int s) {
    return QStringLiteral("%1-%2").arg(m).arg(s);
}

// The eleven items of Form50, "10+0" through "10+10", one for each value of the second addend.
Distribuzione risultatiDieciPiuUnita() {
    QStringList l;
    for (int b = 0; b <= 10; ++b) l << somma(10, b);
    return uniforme(l);
}

// Every sum as likely; for a given sum, every first addend allowed as likely.
Distribuzione sommaPrima(int sommaMinima, const std::function<bool(int, int)>& ammessa) {
    // Each of the nine sums from sommaMinima gets a ninth of the weight, split evenly over the
    // pairs that ammessa allows. Since a stops below s, the second addend is never 0. A sum with
    // no allowed pair adds nothing, so its ninth is missing from the total.
    Distribuzione d;
    for (int s = sommaMinima; s < sommaMinima + 9; ++s) {
        QStringList l;
        for (int a = 0; a < s; ++a)
            if (ammessa(a, s - a)) l << somma(a, s - a);
        for (const QString& c : l) d[c] += 1.0 / 9 / l.size();
    }
    return d;
}
Distribuzione sommaDaUnaCifra() {
    // Form51 uses the sums 10 to 18 with two one-digit addends. For s = 10 the pairs run from 1+9
    // to 9+1, nine pairs at 1/81 each. For s = 18 only 9+9 is allowed, so it gets the whole 1/9.
    return sommaPrima(10, [](int a, int b) { return a <= 9 && b <= 9; });
}
Distribuzione sommaDaDueCifre() {
    // Form52 uses the sums 11 to 19 with a first addend of at least 10. For s = 11 only 10+1 is
    // allowed, at 1/9. For s = 19 the pairs run from 10+9 to 18+1.
    return sommaPrima(11, [](int a, int) { return a >= 10; });
}

// Form60 subtracts 10 from each minuend between 10 and 19.
Distribuzione risultatiMenoDieci() {
    QStringList l;
    for (int m = 10; m <= 19; ++m) l << differenza(m, 10);
    return uniforme(l);
}
// Each pair a, b whose sum is at least 10 is written as (a+b)-a, so the result is b. For example,
// a = 9 and b = 1 give "10-9", as in the row "Form61 10 - 9".
Distribuzione restoDaUnoADieci() {
    return uniforme(coppie(
        {1, 10}, {1, 10}, [](int a, int b) { return a + b >= 10; },
        [](int a, int b) { return differenza(a + b, a); }));
}

// Turns a key into its result, so "12+3" gives "15" and "20-10" gives "10". The keys come only
// from somma and differenza, so the pattern always matches. marginale uses it to group keys by
// their result.
QString risultatoDi(const QString& chiave) {
    static const QRegularExpression forma(QStringLiteral("^(\\d+)([+-])(\\d+)$"));
    const QRegularExpressionMatch m = forma.match(chiave);
    const int a = m.captured(1).toInt();
    const int b = m.captured(3).toInt();
    return QString::number(m.captured(2) == QLatin1String("+") ? a + b : a - b);
}

}  // namespace

class TestRigaRisultato : public ProvaSchermi {
    Q_OBJECT
    void registra() override { RegistraEsercizi(); }

  private slots:
    // The draws in their order: the colour, the level where there is one, the values,
    // and the redraws of a rejection loop.
    void estrazioniDellaDomanda_data() {
        // riga is the exact text of the label. risposta is the right answer. corrente is the
        // expected NumeroCorrente: the result for a sum, but the minuend for a difference.
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<QString>("riga");
        QTest::addColumn<int>("risposta");
        QTest::addColumn<int>("corrente");

        const QString fine = QStringLiteral(" = _________");
        // In each row, a pair {v, n} is a draw of v out of n choices, and the first pair is the
        // colour. In Form50 the one value drawn is the second addend added to 10.
        QTest::newRow("Form50 10 + 0")
            << "Form50" << Estrazioni{{3, 18}, {0, 11}} << " 10 +  0" + fine << 10 << 10;
        QTest::newRow("Form50 10 + 10")
            << "Form50" << Estrazioni{{17, 18}, {10, 11}} << " 10 +  10" + fine << 20 << 20;
        // s = 15 stays while the addend is drawn again: 3 leaves 12, 10 is too big.
        QTest::newRow("Form51 addend redrawn")
            << "Form51" << Estrazioni{{5, 18}, {5, 9}, {3, 15}, {10, 15}, {7, 15}}
            << " 7 +  8" + fine << 15 << 15;
        // The draw {0, 9} gives the sum 10. A first addend of 0 is rejected because it would leave
        // 10, so the next draw, 9, gives 9 + 1.
        QTest::newRow("Form51 sum 10") << "Form51" << Estrazioni{{0, 18}, {0, 9}, {0, 10}, {9, 10}}
                                       << " 9 +  1" + fine << 10 << 10;
        QTest::newRow("Form51 sum 18")
            << "Form51" << Estrazioni{{1, 18}, {8, 9}, {9, 18}} << " 9 +  9" + fine << 18 << 18;
        // The draw {8, 9} gives the sum 19. The first addends 9 and 0 are rejected for being under
        // 10, and 18 is kept, which leaves 1.
        QTest::newRow("Form52 addend redrawn")
            << "Form52" << Estrazioni{{2, 18}, {8, 9}, {9, 19}, {0, 19}, {18, 19}}
            << " 18 +  1" + fine << 19 << 19;
        QTest::newRow("Form52 sum 11")
            << "Form52" << Estrazioni{{4, 18}, {0, 9}, {10, 11}} << " 10 +  1" + fine << 11 << 11;
        // Form53 draws its level out of 3 between the colour and the values. A draw of 0 is level
        // 1, which follows the Form52 rule: the sum is 14, 5 is rejected, and 12 is kept.
        QTest::newRow("Form53 level 1 is Form52")
            << "Form53" << Estrazioni{{6, 18}, {0, 3}, {3, 9}, {5, 14}, {12, 14}}
            << " 12 +  2" + fine << 14 << 14;
        QTest::newRow("Form53 level 2 is Form51")
            << "Form53" << Estrazioni{{6, 18}, {1, 3}, {3, 9}, {12, 13}, {4, 13}}
            << " 4 +  9" + fine << 13 << 13;
        QTest::newRow("Form53 level 3 is Form50")
            << "Form53" << Estrazioni{{6, 18}, {2, 3}, {6, 11}} << " 10 +  6" + fine << 16 << 16;
        // The draw is the minuend less 10. corrente is the minuend, 10, while the answer is 0.
        QTest::newRow("Form60 10 - 10")
            << "Form60" << Estrazioni{{7, 18}, {0, 10}} << " 10 -  10" + fine << 0 << 10;
        QTest::newRow("Form60 19 - 10")
            << "Form60" << Estrazioni{{8, 18}, {9, 10}} << " 19 -  10" + fine << 9 << 19;
        // 3 and 4 make 7: both are drawn again.
        QTest::newRow("Form61 pair redrawn")
            << "Form61" << Estrazioni{{9, 18}, {2, 10}, {3, 10}, {9, 10}, {9, 10}}
            << " 20 -  10" + fine << 10 << 20;
        // Each draw plus one gives the subtrahend and then the result. Here 8 and 0 give 9 and 1,
        // so the line reads 10 - 9.
        QTest::newRow("Form61 10 - 9")
            << "Form61" << Estrazioni{{10, 18}, {8, 10}, {0, 10}} << " 10 -  9" + fine << 1 << 10;
        // Form62 draws its level out of 2. Level 0 follows the Form60 rule and level 1 the Form61
        // rule.
        QTest::newRow("Form62 level 0 is Form60")
            << "Form62" << Estrazioni{{11, 18}, {0, 2}, {4, 10}} << " 14 -  10" + fine << 4 << 14;
        QTest::newRow("Form62 level 1 is Form61")
            << "Form62" << Estrazioni{{11, 18}, {1, 2}, {4, 10}, {5, 10}} << " 11 -  5" + fine << 6
            << 11;
    }
    void estrazioniDellaDomanda() {
        QFETCH(QString, schermo);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(QString, riga);
        QFETCH(int, risposta);
        QFETCH(int, corrente);

        // The expected background is computed from the colour draw before the draws are queued.
        const uint32_t sfondo = colore(*amb, estrazioni.first().first);
        estrai(*amb, estrazioni);
        // The count taken before the screen is shown lets the test check that the screen consumed
        // exactly the queued draws, no more and no fewer.
        const int prima = amb->caso.estratti;
        Schermo* s = schermi::mostra(schermo);
        QVERIFY(s);
        QCOMPARE(s->objectName(), schermo);
        // The screen's class name must equal the name it was shown under.
        QCOMPARE(s->metaObject()->className(), qPrintable(schermo));
        QCOMPARE(amb->caso.estratti - prima, estrazioni.size());
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(testo(s, "EtichettaNumero"), riga);
        QCOMPARE(Stato().NumeroCorrente, corrente);
        QVERIFY(casella(s)->text().isEmpty());
        QCOMPARE(s->focusWidget(), casella(s));

        // A right answer makes the right counter read " 1", with a leading blank, while the wrong
        // counter stays "0".
        rispondi(s, QString::number(risposta));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
    }

    // The next item empties the box, gives it the focus and draws in the same order.
    void avantiFaLaDomandaSeguente() {
        // Colour 0, then level 3 (the Form50 rule), then 10 + 1.
        estrai(*amb, {{0, 18}, {2, 3}, {1, 11}});
        Schermo* s = schermi::mostra("Form53");
        rispondi(s, "11");
        QVERIFY(avanti(s)->isEnabled());
        QVERIFY(!casella(s)->isEnabled());
        amb->caso.valori.clear();
        const uint32_t sfondo = colore(*amb, 12);
        // The next item draws colour 12, then level 1 (the Form52 rule), then the sum 18 and the
        // first addend 17. The right counter keeps counting across items, so it reaches " 2".
        estrai(*amb, {{12, 18}, {0, 3}, {7, 9}, {17, 18}});
        avanti(s)->click();
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(testo(s, "EtichettaNumero"), QString(" 17 +  1 = _________"));
        QVERIFY(casella(s)->isEnabled());
        QVERIFY(casella(s)->text().isEmpty());
        QCOMPARE(s->focusWidget(), casella(s));
        rispondi(s, "18");
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 2"));
    }

    void disposizione_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QRectF>("etichetta");
        QTest::addColumn<QRectF>("box");
        for (const char* n : {"Form50", "Form51", "Form52", "Form53"})
            QTest::newRow(n) << n << QRectF(420, 840, 4380, 1140) << QRectF(4800, 840, 2175, 1215);
        for (const char* n : {"Form60", "Form61", "Form62"})
            QTest::newRow(n) << n << QRectF(240, 840, 4740, 1140) << QRectF(4080, 840, 1935, 960);
    }
    void disposizione() {
        QFETCH(QString, schermo);
        QFETCH(QRectF, etichetta);
        QFETCH(QRectF, box);
        Schermo* s = schermi::mostra(schermo);
        auto* e = s->controllo<QLabel>("EtichettaNumero");
        QVERIFY(e);
        QCOMPARE(s->twips(e), etichetta);
        QCOMPARE(s->twips(casella(s)), box);
        QCOMPARE(e->font().family(), QString("Arial"));
        QVERIFY(e->font().bold());
        // The line may be a little smaller than the box, so that its widest item fits.
        QVERIFY(e->font().pixelSize() <= casella(s)->font().pixelSize());
        // The bound uses integer division: a box font of 20 px allows a line font of 18 to 20 px.
        QVERIFY(e->font().pixelSize() >= casella(s)->font().pixelSize() * 9 / 10);
        QVERIFY(e->alignment() & Qt::AlignLeft);
        QVERIFY(casella(s)->alignment() & Qt::AlignHCenter);
        // "avanti" under the box, clear of the counters and the feedback icons.
        const QRectF av = s->twips(avanti(s));
        // avanti must start below the box and overlap it horizontally.
        QVERIFY(av.top() >= box.bottom());
        QVERIFY(av.left() < box.right() && av.right() > box.left());
        QCOMPARE(
            sovrapposti(s, {avanti(s)}, {"ComandoIconaSi", "EtichettaEsatti", "EtichettaErrati"}),
            QString());
        // The wrong counter must sit entirely below avanti.
        QVERIFY(s->twips(s->controllo<QWidget>("EtichettaErrati")).top() > av.bottom());
    }

    // Many items through the screen: each one answered with what its line shows, and
    // the items seen against the chances the rule gives.
    void frequenze_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<Distribuzione>("attese");
        // The three distributions of Form53 are listed in level order, levels 1 to 3, as in the
        // rows of estrazioniDellaDomanda_data.
        QTest::newRow("Form50") << "Form50" << risultatiDieciPiuUnita();
        QTest::newRow("Form51") << "Form51" << sommaDaUnaCifra();
        QTest::newRow("Form52") << "Form52" << sommaDaDueCifre();
        QTest::newRow("Form53") << "Form53"
                                << miscela({sommaDaDueCifre(), sommaDaUnaCifra(),
                                            risultatiDieciPiuUnita()});
        QTest::newRow("Form60") << "Form60" << risultatiMenoDieci();
        QTest::newRow("Form61") << "Form61" << restoDaUnoADieci();
        QTest::newRow("Form62") << "Form62" << miscela({risultatiMenoDieci(), restoDaUnoADieci()});
    }
    void frequenze() {
        QFETCH(QString, schermo);
        QFETCH(Distribuzione, attese);
        // The pattern requires one blank before the first number and two after the sign. Any other
        // layout fails the QVERIFY2 and prints the line.
        const QRegularExpression forma(QStringLiteral("^ (\\d+) ([+-])  (\\d+) = _________$"));
        Schermo* s = schermi::mostra(schermo);
        QMap<QString, int> visti;
        for (int i = 0; i < 2000; ++i) {
            const QString riga = testo(s, "EtichettaNumero");
            const QRegularExpressionMatch m = forma.match(riga);
            QVERIFY2(m.hasMatch(), qPrintable(riga));
            const int a = m.captured(1).toInt();
            const int b = m.captured(3).toInt();
            const bool meno = m.captured(2) == QLatin1String("-");
            const int risultato = meno ? a - b : a + b;
            // Like corrente in the rows above, NumeroCorrente is the minuend for a difference and
            // the result for a sum.
            QCOMPARE(Stato().NumeroCorrente, meno ? a : risultato);
            ++visti[meno ? differenza(a, b) : somma(a, b)];
            rispondiSubito(s, QString::number(risultato));
            // An enabled avanti shows that the answer was accepted, and clicking it draws the next
            // item.
            QVERIFY2(avanti(s)->isEnabled(), qPrintable(riga));
            avanti(s)->click();
        }
        controllaFrequenze(visti, attese, schermo);
        // The same counts are checked again grouped by result, so "9+1" and "4+6" both count
        // toward "10". This tests the chances of each result as well as of each item.
        controllaFrequenze(marginale(visti, risultatoDi), marginale(attese, risultatoDi),
                           schermo + QStringLiteral(" results"));
    }
};

PROVA_MAIN(TestRigaRisultato)
#include "test_add_sub_riga_risultato.moc"
