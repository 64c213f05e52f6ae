// The arithmetic of a progress bar on its own, from the cases a teacher meets.
#include <QTest>

#include "Prove.h"
#include "rules/CalcoloBarre.h"

using termini::Intero;

class TestCalcoloBarre : public QObject {
    Q_OBJECT

  private slots:
    void larghezze_data() {
        QTest::addColumn<float>("piena");
        QTest::addColumn<int>("esatti");
        QTest::addColumn<int>("errati");
        QTest::addColumn<int>("richiesti");
        QTest::addColumn<int>("soglia");
        QTest::addColumn<float>("progresso");
        QTest::addColumn<bool>("sogliaRaggiunta");
        QTest::newRow("60 % of 10, threshold 60") << 5000.f << 7 << 1 << 10 << 60 << 3000.f << true;
        QTest::newRow("60 % of 10, threshold 61")
            << 5000.f << 7 << 1 << 10 << 61 << 3000.f << false;
        QTest::newRow("all done") << 5000.f << 10 << 0 << 10 << 100 << 5000.f << true;
        QTest::newRow("more than asked") << 5000.f << 12 << 1 << 10 << 100 << 5000.f << true;
        QTest::newRow("half a narrow bar") << 4995.f << 5 << 0 << 10 << 50 << 2497.5f << true;
        QTest::newRow("percent floored") << 5000.f << 1 << 0 << 3 << 34 << 1650.f << false;
        QTest::newRow("more wrong than right") << 5000.f << 2 << 5 << 10 << 1 << 0.f << false;
        QTest::newRow("none asked, some right") << 5000.f << 1 << 0 << 0 << 100 << 5000.f << true;
    }
    void larghezze() {
        QFETCH(float, piena);
        QFETCH(int, esatti);
        QFETCH(int, errati);
        QFETCH(int, richiesti);
        QFETCH(int, soglia);
        QFETCH(float, progresso);
        QFETCH(bool, sogliaRaggiunta);
        const Intero c = barre::Netto(static_cast<Intero>(esatti), static_cast<Intero>(errati));
        const float w = barre::LarghezzaProgresso(piena, c, static_cast<Intero>(richiesti));
        QCOMPARE(w, progresso);
        QCOMPARE(!(barre::LarghezzaSoglia(piena, static_cast<Intero>(soglia)) > w),
                 sogliaRaggiunta);
    }

    void penalitaDiTempo_data() {
        QTest::addColumn<int>("esatti");
        QTest::addColumn<int>("impiegati");
        QTest::addColumn<int>("concessi");
        QTest::addColumn<int>("risultato");
        QTest::newRow("90 s of 60") << 9 << 90 << 60 << 6;
        QTest::newRow("floored") << 10 << 70 << 60 << 8;
    }
    void penalitaDiTempo() {
        QFETCH(int, esatti);
        QFETCH(int, impiegati);
        QFETCH(int, concessi);
        QFETCH(int, risultato);
        QCOMPARE(barre::PenalitaTempo(static_cast<Intero>(esatti), static_cast<Intero>(impiegati),
                                      static_cast<Intero>(concessi)),
                 static_cast<Intero>(risultato));
    }

    // What the page reports as a disk problem instead of drawing nonsense.
    void errori() {
        QVERIFY_THROWS_EXCEPTION(ErroreCalcolo, barre::LarghezzaProgresso(5000, 0, 0));
        QVERIFY_THROWS_EXCEPTION(ErroreCalcolo, barre::LarghezzaProgresso(5000, 400, 500));
        QVERIFY_THROWS_EXCEPTION(ErroreCalcolo, barre::PenalitaTempo(5, 0, 60));
        QVERIFY_THROWS_EXCEPTION(ErroreCalcolo, barre::Netto(-32768, 1));
        QVERIFY_THROWS_EXCEPTION(ErroreCalcolo, barre::PenalitaTempo(32767, 1, 2));
    }
};

PROVA_MAIN_SENZA_FINESTRE(TestCalcoloBarre)
#include "test_calcolo_barre.moc"
