/*
 * Checks the end-of-exercise report that TestoRapporto builds from a name, a count of wrong
 * answers, whether time is tracked, the seconds used and the seconds allowed. The text starts with
 * a greeting line and a blank line. An optional line on errors follows, then an optional line on
 * time and, with no errors, a closing praise. Lines end in CR LF, except the praise, which ends
 * the text bare. The testo slot feeds each row's five inputs and compares the whole string.
 */
#include <QTest>

#include "Prove.h"
#include "rules/Rapporto.h"

using termini::Falso;
using termini::Intero;
using termini::Vero;

class TestRapporto : public QObject {
    Q_OBJECT

  private slots:
    void testo_data();
    void testo();
};

void TestRapporto::testo_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<Intero>("errati");
    QTest::addColumn<Intero>("tempoAttivo");
    QTest::addColumn<Intero>("impiegati");
    QTest::addColumn<Intero>("concessi");
    QTest::addColumn<QString>("atteso");

    QTest::newRow("errori, senza tempo")
        << QStringLiteral("Luca") << Intero(2) << Falso << Intero(500) << Intero(10)
        << QStringLiteral(
               "Hai terminato questo esercizio, Luca.\r\n\r\n"
               "Hai commesso qualche errore.\r\n");
    // With time tracked, 61 seconds against 60 allowed is already too slow, and the errors line
    // still comes before the time line.
    QTest::newRow("errori, fuori tempo")
        << QStringLiteral("Luca") << Intero(1) << Vero << Intero(61) << Intero(60)
        << QStringLiteral(
               "Hai terminato questo esercizio, Luca.\r\n\r\n"
               "Hai commesso qualche errore.\r\n"
               "Hai eseguito l'esercizio più lentamente del previsto. "
               "Allenati per diventare più veloce.\r\n");
    QTest::newRow("errori, in tempo")
        << QStringLiteral("Luca") << Intero(3) << Vero << Intero(40) << Intero(60)
        << QStringLiteral(
               "Hai terminato questo esercizio, Luca.\r\n\r\n"
               "Hai commesso qualche errore.\r\n"
               "Hai eseguito l'esercizio nel tempo richiesto.\r\n");
    // With time not tracked, the seconds are ignored (500 against 10 gives no time line), and zero
    // errors earns the praise ending in Perfetto!
    QTest::newRow("nessun errore, senza tempo")
        << QStringLiteral("Luca") << Intero(0) << Falso << Intero(500) << Intero(10)
        << QStringLiteral(
               "Hai terminato questo esercizio, Luca.\r\n\r\n"
               "Non hai commesso errori.\r\n"
               "Hai eseguito ottimamente l'esercizio. Perfetto!");
    // Zero errors but over time drops the praise entirely, so the praise needs no errors together
    // with either no tracking or time kept.
    QTest::newRow("nessun errore, fuori tempo di un secondo")
        << QStringLiteral("Luca") << Intero(0) << Vero << Intero(61) << Intero(60)
        << QStringLiteral(
               "Hai terminato questo esercizio, Luca.\r\n\r\n"
               "Non hai commesso errori.\r\n"
               "Hai eseguito l'esercizio più lentamente del previsto. "
               "Allenati per diventare più veloce.\r\n");
    // Tracked and in time with zero errors, the report ends in Splendido! rather than Perfetto!
    QTest::newRow("nessun errore, in tempo")
        << QStringLiteral("Luca") << Intero(0) << Vero << Intero(30) << Intero(60)
        << QStringLiteral(
               "Hai terminato questo esercizio, Luca.\r\n\r\n"
               "Non hai commesso errori.\r\n"
               "Hai eseguito l'esercizio nel tempo richiesto.\r\n"
               "Hai eseguito ottimamente l'esercizio. Splendido!");
    // Equal seconds count as in time: 60 used against 60 allowed. The accented name passes through
    // unchanged.
    QTest::newRow("secondi uguali al tempo concesso")
        << QStringLiteral("Niccolò") << Intero(0) << Vero << Intero(60) << Intero(60)
        << QStringLiteral(
               "Hai terminato questo esercizio, Niccolò.\r\n\r\n"
               "Non hai commesso errori.\r\n"
               "Hai eseguito l'esercizio nel tempo richiesto.\r\n"
               "Hai eseguito ottimamente l'esercizio. Splendido!");
    // An empty name leaves the comma right before the full stop; with time untracked, both counts
    // may be 0.
    QTest::newRow("nome vuoto") << QString() << Intero(4) << Falso << Intero(0) << Intero(0)
                                << QStringLiteral(
                                       "Hai terminato questo esercizio, .\r\n\r\n"
                                       "Hai commesso qualche errore.\r\n");
    // A negative count selects neither error sentence and, not being zero, gives no praise either,
    // though the time line is still written.
    QTest::newRow("errati negativi: nessuna frase sugli errori")
        << QStringLiteral("Luca") << Intero(-1) << Vero << Intero(10) << Intero(60)
        << QStringLiteral(
               "Hai terminato questo esercizio, Luca.\r\n\r\n"
               "Hai eseguito l'esercizio nel tempo richiesto.\r\n");
}

void TestRapporto::testo() {
    QFETCH(QString, nome);
    QFETCH(Intero, errati);
    QFETCH(Intero, tempoAttivo);
    QFETCH(Intero, impiegati);
    QFETCH(Intero, concessi);
    QFETCH(QString, atteso);
    QCOMPARE(TestoRapporto(nome, errati, tempoAttivo, impiegati, concessi), atteso);
}

PROVA_MAIN_SENZA_FINESTRE(TestRapporto)
#include "test_rapporto.moc"
