// The rules of the abacus and sound screens as plain functions: presses on the
// counters, tens and units of a number, the composing abacus draw, the number shown.

#include <memory>

#include "Estrazioni.h"
#include "Prove.h"
#include "rules/RegoleAbacoSuoni.h"

using namespace abacosuoni;
using Ambiente = finti::AmbienteServizi;

// Each slot drives one rule function of the abacus screens directly; only the draw cases need an
// AmbienteServizi.
class TestRegoleAbaco : public QObject {
    Q_OBJECT

  private slots:
    // Button values 1, 2 and 4, as the rows name them: 1 adds a counter up to 9, while 2 and 4
    // each remove one down to 0. A press past either bound leaves the count unchanged.
    void pressione_data() {
        QTest::addColumn<int>("prima");
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<int>("dopo");
        QTest::newRow("left adds") << 0 << 1 << 1;
        QTest::newRow("left up to nine") << 8 << 1 << 9;
        QTest::newRow("left at nine stays") << 9 << 1 << 9;
        QTest::newRow("right removes") << 3 << 2 << 2;
        QTest::newRow("middle removes") << 3 << 4 << 2;
        QTest::newRow("right at zero stays") << 0 << 2 << 0;
        QTest::newRow("middle at zero stays") << 0 << 4 << 0;
        QTest::newRow("right from nine") << 9 << 2 << 8;
    }
    void pressione() {
        QFETCH(int, prima);
        QFETCH(int, pulsante);
        QFETCH(int, dopo);
        QCOMPARE(DopoPressione(prima, pulsante), dopo);
    }

    // Splits 0 to 20 into tens and units, for example 13 into 1 and 3, and numero() must rebuild
    // the same value from the pair.
    void scomponi_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("decine");
        QTest::addColumn<int>("unita");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("9") << 9 << 0 << 9;
        QTest::newRow("10") << 10 << 1 << 0;
        QTest::newRow("13") << 13 << 1 << 3;
        QTest::newRow("15") << 15 << 1 << 5;
        QTest::newRow("19") << 19 << 1 << 9;
        QTest::newRow("20") << 20 << 2 << 0;
    }
    void scomponi() {
        QFETCH(int, numero);
        QFETCH(int, decine);
        QFETCH(int, unita);
        const DecineUnita du = Scomponi(numero);
        QCOMPARE(du, (DecineUnita{decine, unita}));
        QCOMPARE(du.numero(), numero);
    }

    // Units are drawn first, then the tens: U(10), U(2).
    void estrazioneAbaco_data() {
        // The columns follow the draw order, units before tens, so each row reads as the two
        // scripted draws.
        QTest::addColumn<int>("unita");
        QTest::addColumn<int>("decine");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("9") << 9 << 0;
        QTest::newRow("10") << 0 << 1;
        QTest::newRow("19") << 9 << 1;
        QTest::newRow("14") << 4 << 1;
    }
    void estrazioneAbaco() {
        QFETCH(int, unita);
        QFETCH(int, decine);
        Ambiente amb;
        // With pseudo off, a draw beyond the script fails the case. Counting exactly two draws
        // shows EstraiAbaco draws nothing more. For row 19, the units take 9 of 10 and the tens
        // take 1 of 2.
        amb.caso.pseudo = false;
        amb.estrai({Ambiente::per(unita, 10), Ambiente::per(decine, 2)});
        QCOMPARE(EstraiAbaco(), (DecineUnita{decine, unita}));
        QCOMPARE(amb.caso.estratti, 2);
    }

    // Over many draws every number from 0 to 19 comes about as often, 20 never.
    void abacoMaiVenti() {
        // Here pseudo is left as the environment sets it, so the 4000 draws are not scripted.
        // Twenty equally likely values give about 200 each, and the bounds check rules out 20 and
        // anything above 19.
        Ambiente amb;
        QMap<QString, int> visti;
        for (int i = 0; i < 4000; ++i) {
            const DecineUnita du = EstraiAbaco();
            QVERIFY(du.decine <= 1 && du.unita <= 9);
            ++visti[QString::number(du.numero())];
        }
        QStringList numeri;
        for (int n = 0; n <= 19; ++n) numeri << QString::number(n);
        supporto::controllaFrequenze(visti, supporto::uniforme(numeri), "abacus numbers");
    }

    // In figures, the number follows five spaces whatever its width, so 20 gives seven characters
    // and 7 gives six; in words it is the capital Italian name.
    void testo_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("inCifre");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("0 figures") << 0 << true << "     0";
        QTest::newRow("7 figures") << 7 << true << "     7";
        QTest::newRow("20 figures") << 20 << true << "     20";
        QTest::newRow("0 words") << 0 << false << "ZERO";
        QTest::newRow("17 words") << 17 << false << "DICIASSETTE";
        QTest::newRow("14 words") << 14 << false << "QUATTORDICI";
        QTest::newRow("20 words") << 20 << false << "VENTI";
    }
    void testo() {
        QFETCH(int, numero);
        QFETCH(bool, inCifre);
        QFETCH(QString, atteso);
        QCOMPARE(TestoDaComporre(numero, inCifre), atteso);
    }
};

PROVA_MAIN_SENZA_FINESTRE(TestRegoleAbaco)
#include "test_regole_abaco_suoni.moc"
