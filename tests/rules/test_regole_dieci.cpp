// The number-ten draws and the board's rules, apart from the widgets.

#include <memory>

#include "Estrazioni.h"
#include "Prove.h"
#include "rules/RegoleDieci.h"

using namespace supporto;
using Ambiente = finti::AmbienteServizi;
using dieci::Esito;

// Registers Esito with the Qt meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Esito)

class TestRegoleDieci : public QObject {
    Q_OBJECT
    std::unique_ptr<Ambiente> amb;

    // Scripts each value as its own draw, all from the same range n, in list order.
    void script(const QList<int>& valori, int n) {
        for (int v : valori) amb->estrai({Ambiente::per(v, n)});
    }

  private slots:
    // Only scripted values may be drawn; an unscripted draw fails the case.
    void init() {
        amb = std::make_unique<Ambiente>();
        amb->caso.pseudo = false;
    }
    void cleanup() { amb.reset(); }

    // The item of the last right answer is drawn again until another comes.
    void estraiDiverso_data() {
        QTest::addColumn<int>("quanti");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("precedente");
        QTest::addColumn<QList<int>>("estratti");
        QTest::addColumn<int>("atteso");
        // Drawn values are offset by base and compared with the previous value. In units from 1, 3
        // + 1 is 4, equal to the previous value twice, and then 8 + 1 gives 9. In the last row, 0
        // + 1 repeats 1, and the next draw gives 2.
        QTest::newRow("first draw taken") << 11 << 0 << 0 << QList<int>{3} << 3;
        QTest::newRow("zero redrawn at the start") << 11 << 0 << 0 << QList<int>{0, 0, 10} << 10;
        QTest::newRow("units from 1") << 9 << 1 << 4 << QList<int>{3, 3, 8} << 9;
        QTest::newRow("0 drawn: 1 is the previous") << 9 << 1 << 1 << QList<int>{0, 1} << 2;
    }
    void estraiDiverso() {
        QFETCH(int, quanti);
        QFETCH(int, base);
        QFETCH(int, precedente);
        QFETCH(QList<int>, estratti);
        QFETCH(int, atteso);
        script(estratti, quanti);
        QCOMPARE(dieci::EstraiDiverso(quanti, base, precedente), atteso);
        // The draw count equals the script length, so nothing is drawn after an accepted value.
        QCOMPARE(amb->caso.estratti, estratti.size());
    }

    // x from U(11), y again while it is x, z again while it is x or y; the partners
    // may repeat a value.
    void coppie_data() {
        QTest::addColumn<QList<int>>("estratti");  // all U(11)
        QTest::addColumn<QList<int>>("attesi");
        QTest::newRow("no rejection") << QList<int>{3, 5, 0} << QList<int>{3, 5, 0};
        QTest::newRow("y rejected once") << QList<int>{4, 4, 6, 10} << QList<int>{4, 6, 10};
        // 1 and 2 are taken, and z then draws 1 (equal to x), then 2 (equal to y), then 9.
        QTest::newRow("z rejected for x, then y")
            << QList<int>{1, 2, 1, 2, 9} << QList<int>{1, 2, 9};
        // 3 and 7 add up to 10 yet both are kept, because only equal values are rejected.
        QTest::newRow("partner equal to a value") << QList<int>{3, 7, 5} << QList<int>{3, 7, 5};
    }
    void coppie() {
        QFETCH(QList<int>, estratti);
        QFETCH(QList<int>, attesi);
        script(estratti, 11);
        const std::array<int, 3> v = dieci::EstraiCoppie(10);
        QCOMPARE((QList<int>{v[0], v[1], v[2]}), attesi);
        QCOMPARE(amb->caso.estratti, estratti.size());
    }

    // Each place in turn takes the drawn tile, or the next free one round the row.
    void posti_data() {
        QTest::addColumn<QList<int>>("estratti");  // six U(6)
        QTest::addColumn<QList<int>>("posti");     // place of each tile
        QTest::newRow("in order") << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{0, 1, 2, 3, 4, 5};
        // All draws are 5: place 0 takes tile 5, and place 1 finds tile 5 taken and wraps to tile
        // 0, and so on. So tile 0 lands in place 1 and tile 5 in place 0.
        QTest::newRow("wrapping from 5")
            << QList<int>{5, 5, 5, 5, 5, 5} << QList<int>{1, 2, 3, 4, 5, 0};
        // Place 3 draws tile 1, which is already placed, and takes tile 2. Place 5 draws tile 2
        // and probes tiles 3, 4 and 5, all placed, before wrapping to tile 0.
        QTest::newRow("probing past taken ones")
            << QList<int>{3, 1, 4, 1, 5, 2} << QList<int>{5, 1, 3, 0, 2, 4};
        QTest::newRow("no probing") << QList<int>{2, 0, 5, 1, 4, 3} << QList<int>{1, 3, 0, 5, 4, 2};
    }
    void posti() {
        QFETCH(QList<int>, estratti);
        QFETCH(QList<int>, posti);
        script(estratti, 6);
        const std::array<int, 6> p = dieci::ScombiccheraPosti();
        QCOMPARE(QList<int>(p.begin(), p.end()), posti);
        QCOMPARE(dieci::SinistraPosto(0), 120.0);
        QCOMPARE(dieci::SinistraPosto(5), 7620.0);
    }

    // Not every order is as likely: the probing puts the tile after a taken one next
    // to it, so tile 1 lands right after tile 0 in 14754 of 6^6 draws, not in 1 of 6.
    void postiNonUniformi() {
        // Pseudo draws are used here, so the 6000 shuffles run on unscripted values. 14754/46656
        // is about 0.316, nearly twice the 1/6 of a uniform order. A wrap from place 5 to place 0
        // does not count as next.
        amb->caso.pseudo = true;
        QMap<QString, int> visti;
        for (int i = 0; i < 6000; ++i) {
            const std::array<int, 6> p = dieci::ScombiccheraPosti();
            ++visti[p[1] == p[0] + 1 ? QStringLiteral("next") : QStringLiteral("other")];
        }
        const double accanto = 14754.0 / 46656.0;
        controllaFrequenze(visti, {{"next", accanto}, {"other", 1 - accanto}}, "tile 1 after 0");
    }

    void giudizio_data() {
        QTest::addColumn<QString>("compagno");
        QTest::addColumn<QString>("pezzo");
        QTest::addColumn<Esito>("esito");
        // The partner text Vuota, an empty partner, makes the tile the first of its pair.
        QTest::newRow("empty partner") << "Vuota"
                                       << "7" << Esito::Primo;
        QTest::newRow("3 and 7") << "3"
                                 << "7" << Esito::Coppia;
        QTest::newRow("7 and 3") << "7"
                                 << "3" << Esito::Coppia;
        QTest::newRow("two fives") << "5"
                                   << "5" << Esito::Coppia;
        QTest::newRow("0 and 10") << "0"
                                  << "10" << Esito::Coppia;
        // A drop is right when the two values add up to 10, in either order. 5 and 5, and 0 and
        // 10, pass; 4 and 7 (11) and 10 and 10 (20) fail.
        QTest::newRow("4 and 7") << "4"
                                 << "7" << Esito::Sbagliata;
        QTest::newRow("10 and 10") << "10"
                                   << "10" << Esito::Sbagliata;
    }
    void giudizio() {
        QFETCH(QString, compagno);
        QFETCH(QString, pezzo);
        QFETCH(Esito, esito);
        QCOMPARE(dieci::GiudicaRilascio(compagno, pezzo, 10), esito);
    }

    void etichette() {
        // Single digits are preceded by two spaces after the words.
        QCOMPARE(dieci::MessaNel(3), QString("Messa nel  3"));
        QCOMPARE(dieci::MessaNel(0), QString("Messa nel  0"));
        QCOMPARE(dieci::DidascaliaCoppia("3", "7", 10), QString("3 e 7 = 10"));
        // Compagno maps 4 to 5 and 5 to 4, so for these two values the mapping is its own inverse.
        QCOMPARE(dieci::Compagno(4), 5);
        QCOMPARE(dieci::Compagno(5), 4);
    }
};

PROVA_MAIN_SENZA_FINESTRE(TestRegoleDieci)
#include "test_regole_dieci.moc"
