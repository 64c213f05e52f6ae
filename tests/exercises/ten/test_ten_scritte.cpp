// The typed number-ten screens: the missing addend of ten, ten minus a number, and
// the number heard.

#include <memory>

#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "exercises/ten/DieciScritti.h"
#include "exercises/ten/Form08.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"

using namespace supporto;

namespace {

// Path of the recorded voice for n under the program folder, as VOCI/12.wav for 12.
QString voce(int n) {
    return piattaforma::PercorsoProgramma(QStringLiteral("VOCI/%1.wav").arg(n));
}

}  // namespace

class TestScritte : public ProvaSchermi {
    Q_OBJECT
    Form08* mostra08(int n) {
        // Colour draw 2, then the number as a draw of 20 less one: 12 is draw 11, so the numbers
        // run from 1 to 20.
        estrai(*amb, {{2, 18}, {n - 1, 20}});
        return qobject_cast<Form08*>(schermi::mostra("Form08"));
    }

    void prepara() override { amb->caso.pseudo = false; }

  private slots:
    // The colour, the missing addend U(10), then where the blank stands; the box lies
    // on the blank; the generator is seeded again on load.
    void addendo_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("riga");
        QTest::addColumn<double>("sinistra");
        // a is the missing addend and k chooses the blank: k = 0 shows 10 - a first and blanks the
        // second place, k = 1 blanks the first place.
        QTest::newRow("3, blank second")
            << 3 << 0 << QStringList{" 7", "+", "", "=", " 10"} << 2400.0;
        QTest::newRow("3, blank first")
            << 3 << 1 << QStringList{"", "+", " 7", "=", " 10"} << 420.0;
        QTest::newRow("0: ten shown") << 0 << 1 << QStringList{"", "+", " 10", "=", " 10"} << 420.0;
        QTest::newRow("9: one shown") << 9 << 0 << QStringList{" 1", "+", "", "=", " 10"} << 2400.0;
    }
    void addendo() {
        QFETCH(int, a);
        QFETCH(int, k);
        QFETCH(QStringList, riga);
        QFETCH(double, sinistra);
        // Exactly one more seed after the load shows the generator is seeded when Form01 loads.
        const int semi = amb->caso.semi.size();
        estrai(*amb, {{4, 18}, {a, 10}, {k, 2}});
        Schermo* f = schermi::mostra("Form01");
        QCOMPARE(f->metaObject()->className(), "Form01");
        QCOMPARE(amb->caso.semi.size(), semi + 1);
        // Colour, addend and blank place: three draws.
        QCOMPARE(amb->caso.estratti, 3);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(testo(f, QStringLiteral("EtichettaNumero(%1)").arg(i)), riga[i]);
        // The box covers the blank label: left 420 or 2400, the same lefts as labels 0 and 2 in
        // rigaDieci.
        QCOMPARE(f->twips(casella(f)), QRectF(sinistra, 700, 1140, 1380));
        QCOMPARE(Stato().NumeroCorrente, termini::Intero(10));
        QCOMPARE(f->focusWidget(), casella(f));
        QCOMPARE(avanti(f)->text(), QString("a&vanti"));
        amb->caso.pseudo = true;
        // One more than the addend is wrong and stays in the box, so the box is cleared before the
        // next try.
        rispondi(f, QString::number(a + 1));
        QCOMPARE(testo(f, "EtichettaErrati"), QString(" 1"));
        casella(f)->clear();
        // A letter before the addend still counts right on this screen.
        rispondi(f, "x" + QString::number(a));
        QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
        QVERIFY(!casella(f)->isEnabled());
        QVERIFY(avanti(f)->isEnabled());
        // The box is turned off, but the focus is not moved to avanti.
        QVERIFY(f->focusWidget() != avanti(f));
    }

    void rigaDieci() {
        estrai(*amb, {{0, 18}, {0, 10}, {0, 2}});
        Schermo* f = schermi::mostra("Form01");
        // Lefts of the five labels; only the last, holding 10, is wider at 1380.
        const QList<double> sinistre{420, 1560, 2400, 3600, 4440};
        for (int i = 0; i < 5; ++i) {
            auto* l = f->controllo<QLabel>(QStringLiteral("EtichettaNumero(%1)").arg(i));
            QCOMPARE(f->twips(l).left(), sinistre[i]);
            QCOMPARE(f->twips(l).width(), i == 4 ? 1380.0 : 1140.0);
        }
    }

    // Ten minus U(11): the line keeps the leading blanks of the numbers.
    void sottrazione_data() {
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("risposta");
        // Each number keeps its leading blank after the blank that follows the minus, so 3 gives
        // "-  3" and 10 gives "-  10".
        QTest::newRow("10 - 3") << 3 << " 10 -  3 = _________"
                                << "7";
        QTest::newRow("10 - 0") << 0 << " 10 -  0 = _________"
                                << "10";
        QTest::newRow("10 - 10") << 10 << " 10 -  10 = _________"
                                 << "0";
    }
    void sottrazione() {
        QFETCH(int, b);
        QFETCH(QString, riga);
        QFETCH(QString, risposta);
        estrai(*amb, {{4, 18}, {b, 11}});
        Schermo* f = schermi::mostra("Form05");
        QCOMPARE(f->metaObject()->className(), "Form05");
        QCOMPARE(amb->caso.estratti, 2);
        QCOMPARE(testo(f, "EtichettaNumero"), riga);
        // Form05's avanti caption has no access key, unlike Form01's.
        QCOMPARE(avanti(f)->text(), QString("avanti"));
        QCOMPARE(f->twips(casella(f)), QRectF(4080, 840, 1935, 960));
        QCOMPARE(Stato().NumeroCorrente, termini::Intero(10));
        amb->caso.pseudo = true;
        rispondi(f, risposta);
        QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
    }

    // The voice is played at once for each item and again on "Riascolta".
    void voceDelNumero() {
        Form08* f = mostra08(12);
        QCOMPARE(f->metaObject()->className(), "Form08");
        QCOMPARE(amb->caso.estratti, 2);
        // The load plays the voice for 12 once.
        QCOMPARE(amb->suoni.suonati, QStringList{voce(12)});
        QVERIFY(amb->suoni.attesi.isEmpty());
        QCOMPARE(f->focusWidget(), f->Text1);
        QCOMPARE(f->Command1->text(), QString("&Riascolta"));
        f->Command1->click();
        f->Command1->click();
        // Two Riascolta clicks add two more plays of the same file.
        QCOMPARE(amb->suoni.suonati, (QStringList{voce(12), voce(12), voce(12)}));
        QCOMPARE(f->focusWidget(), f->Text1);
        amb->caso.pseudo = true;
        QTest::keyClicks(f->Text1, "12");
        QTest::keyClick(f->Text1, Qt::Key_Return);
        QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
        QVERIFY(!f->Text1->isEnabled());
        QVERIFY(avanti(f)->isEnabled());
        QVERIFY(f->focusWidget() != avanti(f));
        // After the answer it still says the same number.
        f->Command1->click();
        QCOMPARE(amb->suoni.suonati.last(), voce(12));
        amb->caso.pseudo = false;
        // Colour 5 and draw 19, the number 20, for the next item.
        estrai(*amb, {{5, 18}, {19, 20}});
        avanti(f)->click();
        QCOMPARE(amb->suoni.suonati.last(), voce(20));
        QVERIFY(f->Text1->isEnabled());
        QVERIFY(f->Text1->text().isEmpty());
        QCOMPARE(f->focusWidget(), f->Text1);
        QVERIFY(!avanti(f)->isEnabled());
    }

    // Judged on the press of Enter by the leading number of the whole text, never
    // narrowed: 65548 would be 12 in 16 bits.
    void valoreIniziale_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<bool>("esatta");
        // Right when the text starts with the number: a leading zero, a plus sign, a trailing
        // letter or dot, and blanks between digits all still read as 12.
        QTest::newRow("12") << 12 << "12" << true;
        QTest::newRow("012") << 12 << "012" << true;
        QTest::newRow("12a") << 12 << "12a" << true;
        QTest::newRow("1 2") << 12 << "1 2" << true;
        QTest::newRow("+12") << 12 << "+12" << true;
        QTest::newRow("12.") << 12 << "12." << true;
        // A leading letter, a minus, a fraction, or a value beyond 16 bits (65548 - 65536 = 12)
        // does not read as 12.
        QTest::newRow("a12") << 12 << "a12" << false;
        QTest::newRow("-12") << 12 << "-12" << false;
        QTest::newRow("12.5") << 12 << "12.5" << false;
        QTest::newRow("65548") << 12 << "65548" << false;
        QTest::newRow("huge") << 12 << "1200000000000000000000000000000" << false;
        QTest::newRow("20") << 20 << "20" << true;
        QTest::newRow("1 of 12") << 1 << "12" << false;
    }
    void valoreIniziale() {
        QFETCH(int, n);
        QFETCH(QString, scritto);
        QFETCH(bool, esatta);
        Form08* f = mostra08(n);
        amb->caso.pseudo = true;
        QTest::keyClicks(f->Text1, scritto);
        // The box keeps every key as typed.
        QCOMPARE(f->Text1->text(), scritto);
        QTest::keyPress(f->Text1, Qt::Key_Return);
        QCOMPARE(testo(f, "EtichettaEsatti"), esatta ? QString(" 1") : QString("0"));
        QCOMPARE(testo(f, "EtichettaErrati"), esatta ? QString("0") : QString(" 1"));
        // A wrong answer leaves the box on, with its text and the focus, for another try.
        QCOMPARE(f->Text1->isEnabled(), !esatta);
        if (!esatta) {
            QCOMPARE(f->Text1->text(), scritto);
            QCOMPARE(f->focusWidget(), f->Text1);
        }
    }

    // Enter over an empty box counts nothing; a held Enter repeats a wrong answer.
    void invioVuotoETenuto() {
        Form08* f = mostra08(7);
        amb->caso.pseudo = true;
        // Enter on an empty box is not judged.
        QTest::keyClick(f->Text1, Qt::Key_Return);
        QCOMPARE(testo(f, "EtichettaErrati"), QString("0"));
        QTest::keyClicks(f->Text1, "8");
        // Four keypad Enter presses with no release stand for a held key; each one judges the 8
        // again and counts wrong.
        for (int i = 0; i < 4; ++i) QTest::keyPress(f->Text1, Qt::Key_Enter);
        QCOMPARE(testo(f, "EtichettaErrati"), QString(" 4"));
        QCOMPARE(testo(f, "EtichettaEsatti"), QString("0"));
    }
};

PROVA_MAIN(TestScritte)
#include "test_ten_scritte.moc"
